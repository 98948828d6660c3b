#pragma once

#include <QMainWindow>

#include "base/SessionState.h"
#include "shell/StartupSequence.h"

class MessageStatusBar;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

// The main window. Its first showing runs the start-up; a failed start-up closes it, which
// ends the program. Once the user has logged in it shows the site's picture, the branch list
// and the buttons that open the member windows. Closing it ends the program.
class TfrmMAIN000 : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMAIN000(QStringList arguments, QWidget* parent = nullptr);

    const StartupSequence& startup() const { return startup_; }
    // The session this window owns: the log-in's, then each branch chosen; the member windows
    // are opened in it.
    const SessionContext& session() const { return session_; }
    // Takes a session as a whole: the log-in's, then each chosen branch's.
    void takeSession(SessionContext session);
    // The program's title. Qt would append an application display name to every window's
    // caption on X11 and Windows, so the title travels as the main window's icon text (the
    // name task bars show for it) and captions stay exactly their own.
    void setApplicationTitle(const QString& title);
    // True once the start-up, log-in and dressing included, has run to its end.
    bool started() const { return started_; }

    // Start-up step 12: the log-in dialog; true when the user logged in.
    bool UserLogIn();

    static constexpr int ClientWidth = 784;
    static constexpr int ClientHeight = 561;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void dressForUse();
    void LoadBranchCombo();
    void cmbBranchChange();
    void btnRegisterClick();
    void btnViewMembersClick();
    void btnCloseClick();
    bool memberWindowsReady();
    void showCurrentBranch();

    QStringList arguments_;
    StartupSequence startup_;
    bool shownOnce_ = false;
    bool started_ = false;
    SessionContext session_;

    QLabel* imgMain;
    QFrame* pnlMain;
    QComboBox* cmbBranch;
    QFrame* AdvPanel1;
    QPushButton* btnRegister;
    QPushButton* btnViewMembers;
    QPushButton* btnClose;
    MessageStatusBar* StatusBar1;
};
