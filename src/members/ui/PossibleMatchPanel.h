#pragma once

#include <QFrame>
#include <QList>

#include "members/PossibleMatches.h"

class QLabel;
class QListWidget;

// The members who may be the person being registered, beside the registration window's
// pages: at most five (the list scrolls), each with its name, member number, cell, the last four
// characters of its identity number, source branch, date joined and why it may be the same person.
// A tap on one asks to open that member. Hidden while there is nobody to show.
class PossibleMatchPanel : public QFrame {
    Q_OBJECT
public:
    // Rows high enough for a finger.
    static constexpr int minRowHeight = 48;
    // What the window's width leaves beside the pages.
    static constexpr int panelWidth = 224;

    explicit PossibleMatchPanel(QWidget* parent = nullptr);

    void showCandidates(const QList<MatchCandidate>& candidates);
    void showFailure(const QString& reason);
    int candidateCount() const;

signals:
    void memberChosen(int recId);

private:
    int rowHeight() const;

    QLabel* lblMatches;
    QListWidget* lstMatches;
};
