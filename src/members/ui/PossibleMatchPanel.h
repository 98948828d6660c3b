#pragma once

#include <QFrame>
#include <QList>

#include "members/PossibleMatches.h"

class QLabel;
class QListWidget;

// The members who may be the person being registered, in a strip across the registration window
// below its buttons: at most five (the list scrolls), each with its name, member number, why it
// may be the same person, cell, the last four characters of its identity number, source branch
// and date joined. A tap on one asks to open that member. Hidden while there is nobody to show;
// the window grows by the strip's height while it shows, so that nothing else moves.
class PossibleMatchPanel : public QFrame {
    Q_OBJECT
public:
    // Rows high enough for a finger.
    static constexpr int minRowHeight = 48;
    // A title line and two rows in view.
    static constexpr int panelHeight = 136;

    explicit PossibleMatchPanel(QWidget* parent = nullptr);

    void showCandidates(const QList<MatchCandidate>& candidates);
    void showFailure(const QString& reason);
    int candidateCount() const;

signals:
    void memberChosen(int recId);
    // The panel appeared or went.
    void shownChanged(bool shown);

private:
    int rowHeight() const;
    void showIf(bool wanted);

    QLabel* lblMatches;
    QListWidget* lstMatches;
};
