#pragma once

#include <QString>
#include <functional>

struct SessionWorkplace;

// What the System Error dialog shows, filled by sfg_ReportError.
struct ErrorDialogContent {
    QString errorNo;
    QString message;  // already prefixed with a carriage return
    QString comment;  // suggestions text, already prefixed with a carriage return
    QString prgName;
    QString routine;
    QString logMsg;
    QString version;
    bool showSuggestions = true;  // false: the panel is hidden and the dialog is 320 pixels high
};

enum class MessageBoxIcon { Error, Information, Warning };
enum class CursorState { Reset, Busy, Hand, Sql };

// The one seam through which logic talks to the person at the screen. The program installs the
// real dialogs; tests install a scripted implementation that records every call.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    // Modal System Error dialog; returns when it has closed.
    virtual void showError(const ErrorDialogContent& content) = 0;
    // Modal System Message dialog; timerMs > 0 closes it by itself.
    virtual void showMessage(const QString& message, int timerMs) = 0;
    // Modal System Prompt; true when the user answered Yes.
    virtual bool prompt(const QString& title, const QString& message) = 0;
    // Modal Security Access dialog.
    virtual void showSecurityAccess(const QString& errorNo, const QString& prgName,
                                    const QString& routine, int offset) = 0;
    // Plain message box with an OK button.
    virtual void messageBox(MessageBoxIcon icon, const QString& text) = 0;
    // The same with a caption of its own.
    virtual void titledMessageBox(MessageBoxIcon icon, const QString& title, const QString& text)
    {
        Q_UNUSED(title);
        messageBox(icon, text);
    }
    virtual void setCursor(CursorState state) = 0;
    // Lets pending window messages be processed once.
    virtual void processEvents() = 0;
    // Blocks the caller for the given time (retry waits block the whole program, timers included).
    virtual void wait(int milliseconds) = 0;

    // Modal Program Version Mismatch dialog. closeAction runs when the user closes it with Enter
    // or Escape and answers whether the registered version was raised; Ctrl+F12 ignores without
    // it. Returns the dialog's outcome: "OK" or "START". The default acts as Enter.
    virtual QString showVersionMismatch(const QString& exeName, const QString& exeVersion,
                                        const QString& systemVersion,
                                        const std::function<bool()>& closeAction)
    {
        Q_UNUSED(exeName);
        Q_UNUSED(exeVersion);
        Q_UNUSED(systemVersion);
        return closeAction() ? QStringLiteral("OK") : QStringLiteral("START");
    }

    // Modal supervisor override for a function of a module at the session's company and branch:
    // one supervisor (single) or two different ones (double) sign on at this workstation. True when
    // the override was granted; where no dialog can be shown, nothing is granted.
    virtual bool superOverride(const SessionWorkplace& place, const QString& modCode, int accessNo)
    {
        Q_UNUSED(place);
        Q_UNUSED(modCode);
        Q_UNUSED(accessNo);
        return false;
    }
    virtual bool doubleSuperOverride(const SessionWorkplace& place, const QString& modCode,
                                     int accessNo)
    {
        Q_UNUSED(place);
        Q_UNUSED(modCode);
        Q_UNUSED(accessNo);
        return false;
    }

    // Long work in progress: shows the title, what is being done and how far it is (steps 0:
    // no measure, only that work goes on), and lets the screen repaint. hideProgress ends it.
    virtual void showProgress(const QString& title, const QString& text, int step, int steps)
    {
        Q_UNUSED(title);
        Q_UNUSED(text);
        Q_UNUSED(step);
        Q_UNUSED(steps);
    }
    virtual void hideProgress() {}
};

// The process-wide implementation; a console fallback until one is installed.
UserInterface& ui();
// Installs an implementation (not owned); nullptr restores the console fallback.
void setUserInterface(UserInterface* implementation);
