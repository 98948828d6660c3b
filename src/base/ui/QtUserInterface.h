#pragma once

#include "base/UserInterface.h"

// The program's user interface: the suite's standard dialogs, shown modally on top of the
// active window, each destroyed when it has closed.
class QtUserInterface final : public UserInterface {
public:
    void showError(const ErrorDialogContent& content) override;
    void showMessage(const QString& message, int timerMs) override;
    bool prompt(const QString& title, const QString& message) override;
    void showSecurityAccess(const QString& errorNo, const QString& prgName, const QString& routine,
                            int offset) override;
    void messageBox(MessageBoxIcon icon, const QString& text) override;
    QString showVersionMismatch(const QString& exeName, const QString& exeVersion,
                                const QString& systemVersion,
                                const std::function<bool()>& closeAction) override;
    void setCursor(CursorState state) override;
    void processEvents() override;
    // Blocks the user-interface thread, as the suite's connection retries do.
    void wait(int milliseconds) override;
};
