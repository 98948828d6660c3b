/*
 * ui() returns the implementation installed by setUserInterface, otherwise a console one. The
 * console version writes each dialog's text to stderr and answers every prompt No. The installed
 * pointer is not owned, so it must outlive its installation. Calls not overridden here, such as
 * titledMessageBox and progress, fall to the base class defaults.
 */
#include "base/UserInterface.h"

#include <QTextStream>
#include <QThread>

namespace {

// Used by the command-line companion and before the windows exist: everything goes to stderr,
// questions are answered No.
class ConsoleUserInterface final : public UserInterface {
public:
    void showError(const ErrorDialogContent& c) override
    {
        err() << "System Error " << c.errorNo << " [" << c.prgName << "." << c.routine
              << "]:" << c.message.trimmed() << '\n';
        // The suggestions line is printed only when the dialog would show its suggestions panel.
        if (c.showSuggestions) err() << "  " << c.comment.trimmed() << '\n';
        if (!c.logMsg.isEmpty()) err() << "  Log Message: " << c.logMsg << '\n';
        err().flush();
    }
    void showMessage(const QString& message, int) override
    {
        err() << message << '\n';
        err().flush();
    }
    bool prompt(const QString& title, const QString& message) override
    {
        err() << title << ": " << message << " -> No\n";
        err().flush();
        return false;
    }
    void showSecurityAccess(const QString& errorNo, const QString& prgName,
                            const QString& routine, int) override
    {
        err() << "Security Access " << errorNo << " [" << prgName << "." << routine << "]\n";
        err().flush();
    }
    void messageBox(MessageBoxIcon, const QString& text) override
    {
        err() << text << '\n';
        err().flush();
    }
    // There is no window, so cursor changes and event processing do nothing.
    void setCursor(CursorState) override {}
    void processEvents() override {}
    // It really sleeps, so retry waits last as long as they do with windows.
    void wait(int milliseconds) override { QThread::msleep(milliseconds); }

private:
    static QTextStream& err()
    {
        // One stderr stream, built on first use, is shared by every call.
        static QTextStream stream(stderr);
        return stream;
    }
};

ConsoleUserInterface& console()
{
    static ConsoleUserInterface instance;
    return instance;
}

// Null means the console fallback is in use.
UserInterface* current = nullptr;

}  // namespace

UserInterface& ui() { return current ? *current : console(); }

void setUserInterface(UserInterface* implementation) { current = implementation; }
