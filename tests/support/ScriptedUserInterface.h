#pragma once

#include <QList>
#include <QString>
#include <deque>
#include <functional>

#include "base/SessionState.h"
#include "base/UserInterface.h"

// Records every call of the logic to the user interface and answers prompts from a queue.
// Installed for the lifetime of the object.
class ScriptedUserInterface final : public UserInterface {
public:
    struct Call {
        // "error", "message", "prompt", "security", "box", "cursor", "wait", "version",
        // "override", "double-override", "progress", "progress-end"
        QString kind;
        ErrorDialogContent error;
        QString text;    // message, prompt message, box text, override module, progress text
        QString title;   // prompt, box or progress title
        int number = 0;  // timer, offset, wait milliseconds, cursor state, access number, step
        int steps = 0;   // progress
        QString errorNo, prgName, routine;  // security access
        QString exeVersion, systemVersion;  // version mismatch (text holds the program name)
    };

    ScriptedUserInterface();
    ~ScriptedUserInterface() override;

    void answerPrompt(bool yes) { promptAnswers_.push_back(yes); }
    // Runs once, while the next error report or question is open (after it is recorded): what
    // a user could do meanwhile, such as clicking again.
    std::function<void(const Call&)> whileOpen;
    // Run when a question is asked and when the logic waits, before the call is recorded: a
    // test acts there as the world outside the program would in that moment.
    std::function<void()> onPrompt;
    std::function<void(int milliseconds)> onWait;

    QList<Call> calls;
    int processEventsCalls = 0;
    QList<Call> ofKind(const QString& kind) const;
    QList<ErrorDialogContent> errors() const;

    void showError(const ErrorDialogContent& content) override;
    void showMessage(const QString& message, int timerMs) override;
    bool prompt(const QString& title, const QString& message) override;
    void showSecurityAccess(const QString& errorNo, const QString& prgName, const QString& routine,
                            int offset) override;
    void messageBox(MessageBoxIcon icon, const QString& text) override;
    void titledMessageBox(MessageBoxIcon icon, const QString& title, const QString& text) override;
    void setCursor(CursorState state) override;
    // Counted apart from `calls`: many routines let window messages through after their work.
    void processEvents() override { ++processEventsCalls; }
    void wait(int milliseconds) override;
    QString showVersionMismatch(const QString& exeName, const QString& exeVersion,
                                const QString& systemVersion,
                                const std::function<bool()>& closeAction) override;

    // How the version dialog is closed: "enter" (runs the close action) or "ignore" (Ctrl+F12).
    QString versionDialogKey = QStringLiteral("enter");

    // The supervisor overrides: each answers with its handler (module, access number), or
    // refuses when none is set; overridePlace is the workplace the last one was asked for.
    bool superOverride(const SessionWorkplace& place, const QString& modCode,
                       int accessNo) override;
    bool doubleSuperOverride(const SessionWorkplace& place, const QString& modCode,
                             int accessNo) override;
    SessionWorkplace overridePlace;
    std::function<bool(const QString&, int)> singleOverrideHandler;
    std::function<bool(const QString&, int)> doubleOverrideHandler;

    void showProgress(const QString& title, const QString& text, int step, int steps) override;
    void hideProgress() override;

private:
    std::deque<bool> promptAnswers_;
};
