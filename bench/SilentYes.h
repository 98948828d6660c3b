#pragma once

#include <cstdio>

#include "base/UserInterface.h"

// Answers every question with yes and shows nothing; an error goes to standard error, so that a
// benchmark that went wrong says why.
class SilentYes final : public UserInterface {
public:
    void showError(const ErrorDialogContent& content) override
    {
        std::fprintf(stderr, "error %s: %s\n", qPrintable(content.routine),
                     qPrintable(content.message));
    }
    void showMessage(const QString&, int) override {}
    bool prompt(const QString&, const QString&) override { return true; }
    void showSecurityAccess(const QString&, const QString&, const QString&, int) override {}
    void messageBox(MessageBoxIcon, const QString& message) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(message));
    }
    void setCursor(CursorState) override {}
    void processEvents() override {}
    void wait(int) override {}
};
