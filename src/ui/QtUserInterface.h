#pragma once

#include <QPointer>

#include "base/UserInterface.h"

class QProgressDialog;

// The program's user interface: the suite's standard dialogs, shown modally on top of the
// active window, each destroyed when it has closed. Windows of higher layers (the supervisor
// overrides) are added by a subclass.
class QtUserInterface : public UserInterface {
public:
    void showError(const ErrorDialogContent& content) override;
    void showMessage(const QString& message, int timerMs) override;
    bool prompt(const QString& title, const QString& message) override;
    void showSecurityAccess(const QString& errorNo, const QString& prgName, const QString& routine,
                            int offset) override;
    void messageBox(MessageBoxIcon icon, const QString& text) override;
    void titledMessageBox(MessageBoxIcon icon, const QString& title, const QString& text) override;
    QString showVersionMismatch(const QString& exeName, const QString& exeVersion,
                                const QString& systemVersion,
                                const std::function<bool()>& closeAction) override;
    void setCursor(CursorState state) override;
    void processEvents() override;
    // Blocks the user-interface thread, as the suite's connection retries do.
    void wait(int milliseconds) override;
    // A modal progress window without a Cancel button; the screen repaints, input waits.
    void showProgress(const QString& title, const QString& text, int step, int steps) override;
    void hideProgress() override;

private:
    QPointer<QProgressDialog> progress_;
};
