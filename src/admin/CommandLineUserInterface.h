#pragma once

#include <QString>
#include <QStringList>

#include "base/UserInterface.h"

// The user-interface seam of the administrator's commands: nobody sits at the screen. Every
// dialog the logic would show is kept as one line of text for the command to report; a question
// is answered No (a command decides its own steps without asking).
// Installed for the lifetime of the object; the seam it replaced comes back afterwards.
class CommandLineUserInterface final : public UserInterface {
public:
    CommandLineUserInterface();
    ~CommandLineUserInterface() override;
    CommandLineUserInterface(const CommandLineUserInterface&) = delete;
    CommandLineUserInterface& operator=(const CommandLineUserInterface&) = delete;

    // Every dialog shown since the last take, one line each, in order.
    QStringList takeReports();

    void showError(const ErrorDialogContent& content) override;
    void showMessage(const QString& message, int timerMs) override;
    bool prompt(const QString& title, const QString& message) override;
    void showSecurityAccess(const QString& errorNo, const QString& prgName, const QString& routine,
                            int offset) override;
    void messageBox(MessageBoxIcon icon, const QString& text) override;
    void titledMessageBox(MessageBoxIcon icon, const QString& title, const QString& text) override;
    void setCursor(CursorState) override {}
    void processEvents() override {}
    void wait(int milliseconds) override;

private:
    UserInterface* previous_;
    QStringList reports_;
};
