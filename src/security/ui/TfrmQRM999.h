#pragma once

#include <QDialog>
#include <QString>

#include "base/SessionState.h"

class OnScreenKeyboard;
class QLabel;
class QLineEdit;
class QPushButton;

// The log-in dialog: user code and password (upper case, at most 10 characters, the password
// shown as "#"), OK, Cancel and an on-screen keyboard that folds out below. OK runs one log-in
// attempt; the dialog stays open after a refusal.
class TfrmQRM999 : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 788;
    static constexpr int CompactHeight = 220;
    static constexpr int KeyboardHeight = 445;

    explicit TfrmQRM999(QWidget* parent = nullptr);

    // Set by the launcher from the services row; the dialog reads the host and database.
    QString xDBHost, xDBname, xDefCO, xDefBranch;
    // Set by the launcher to the start-up's session; each attempt starts from it and leaves in
    // it what it built: the logged-in session after "OK".
    SessionContext session;
    // "OK" after a log-in, "CANCEL" after Cancel, empty when closed otherwise.
    QString xReturn;

    void FormShow();
    void btnOKClick();
    void btnCancelClick();
    void btnKeyboardClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Image1;
    QLineEdit* edUserCode;
    QLineEdit* edUserPswd;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnKeyboard;
    OnScreenKeyboard* kbKeyboard;
};
