#pragma once

#include <QDialog>
#include <QList>
#include <memory>

#include "members/MemberMerger.h"

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class MessageStatusBar;

// The merge page: the member to keep (opened from its update window, after a supervisor's
// override) and the member to merge into it, typed by number, side by side. For each field
// whose values differ a row 48 pixels high offers both values; a tap picks the one to keep
// (at first the kept member's, or the other's where the kept one is empty). Save asks once,
// listing what will change, and merges (MemberMerger). The caller runs it with exec().
class MemberMergePage : public QDialog {
    Q_OBJECT
public:
    MemberMergePage(int keptVipNo, const SessionContext& context, QWidget* parent = nullptr);
    ~MemberMergePage() override;

    // Loads the member typed in the number field beside the kept one; false with the reason
    // in the status bar when they cannot be merged.
    bool btnShowClick();
    void btnSaveClick();

    // The chosen values as the taps left them.
    MemberDetails chosenDetails() const;

private:
    struct Row {
        QString field;
        QPushButton* kept;
        QPushButton* other;
    };
    void showPair();
    void status(const QString& message);

    int keptVipNo_;
    MemberMerger merger_;
    bool loaded_ = false;
    QList<Row> rows_;
    QLineEdit* edOtherVIPNo;
    QLineEdit* edReason;
    QPushButton* btnShow;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QLabel* lblKept;
    QLabel* lblOther;
    QWidget* pnlRows;
    QGridLayout* grdRows;
    QLabel* lblJoined;
    MessageStatusBar* StatusBar1;
};
