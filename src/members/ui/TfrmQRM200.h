#pragma once

#include <QDialog>
#include <memory>

#include "members/MemberList.h"

class MessageStatusBar;
class OnScreenKeyboard;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableView;

// The member list: browse the members of the session's family, search them by cell, identity,
// card number or name, and open one for update. The caller runs it with exec() and destroys
// it. The work is done by MemberList.
class TfrmQRM200 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmQRM200(QWidget* parent = nullptr);
    ~TfrmQRM200() override;

    // The window is prepared (FormShow) when it is first shown.
    void setVisible(bool visible) override;
    // Every way of closing closes the query (FormClose).
    void done(int result) override;

private:
    void FormShow();
    // Loads the unfiltered list.
    void BuildGrid();
    void btnSearchClick();
    void btnSearchCLoseClick();
    void searchClick(MemberSearch kind, QPushButton* button);
    void btnRestoreGridClick();
    void btnUpdateClick();
    void btnCancelClick();
    QPushButton* searchButton(const QString& objectName, const QString& caption, MemberSearch kind);

    std::unique_ptr<MemberList> list_;
    bool shownOnce_ = false;
    bool running_ = false;

    QTableView* cxGrid1;
    QPushButton* btnSearch;
    QPushButton* btnRestoreGrid;
    QPushButton* btnUpdate;
    QPushButton* btnCancel;
    QFrame* pnlSearch;
    QLineEdit* edSearchText;
    QPushButton* btnSearchCLose;
    OnScreenKeyboard* kbSearch;
    MessageStatusBar* StatusBar1;
};
