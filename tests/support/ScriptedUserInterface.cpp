/*
 * Implements the scripted user interface: each dialog, message, cursor change, wait and progress
 * step is appended to `calls` in the order it happens, with only the fields that kind uses filled
 * in, so a test can read them back through ofKind or errors. Prompts are answered from the queue,
 * the version dialog from versionDialogKey, and the supervisor overrides from their handlers. The
 * one-shot whileOpen action fires from inside an error report or a prompt. The object calls
 * setUserInterface with itself when built and with nullptr when destroyed, so it must outlive
 * every call the logic makes to it.
 */
#include "support/ScriptedUserInterface.h"

#include <utility>

ScriptedUserInterface::ScriptedUserInterface() { setUserInterface(this); }

ScriptedUserInterface::~ScriptedUserInterface() { setUserInterface(nullptr); }

// Keeps the recorded order; a kind that never occurred gives an empty list.
QList<ScriptedUserInterface::Call> ScriptedUserInterface::ofKind(const QString& kind) const
{
    QList<Call> result;
    for (const Call& call : calls)
        if (call.kind == kind) result << call;
    return result;
}

// The error dialog contents in the order they were shown, taken from the calls of kind "error".
QList<ErrorDialogContent> ScriptedUserInterface::errors() const
{
    QList<ErrorDialogContent> result;
    for (const Call& call : ofKind("error")) result << call.error;
    return result;
}

void ScriptedUserInterface::showError(const ErrorDialogContent& content)
{
    Call call;
    call.kind = "error";
    call.error = content;
    calls << call;
    // std::exchange clears whileOpen before the action runs, so it fires only once, and an error
    // or prompt the action itself raises does not run it again unless the action sets a new one.
    if (auto act = std::exchange(whileOpen, nullptr)) act(call);
}

void ScriptedUserInterface::showMessage(const QString& message, int timerMs)
{
    Call call;
    call.kind = "message";
    call.text = message;
    call.number = timerMs;
    calls << call;
}

bool ScriptedUserInterface::prompt(const QString& title, const QString& message)
{
    // Runs before the call is recorded, so any interface calls the hook makes appear in `calls`
    // ahead of this prompt.
    if (onPrompt) onPrompt();
    Call call;
    call.kind = "prompt";
    call.title = title;
    call.text = message;
    calls << call;
    if (auto act = std::exchange(whileOpen, nullptr)) act(call);
    // Answers are used first queued, first used, each once: answerPrompt(true) then
    // answerPrompt(false) answer two prompts Yes then No, and a third prompt, with the queue
    // empty, reads as No.
    if (promptAnswers_.empty()) return false;
    const bool answer = promptAnswers_.front();
    promptAnswers_.pop_front();
    return answer;
}

void ScriptedUserInterface::showSecurityAccess(const QString& errorNo, const QString& prgName,
                                               const QString& routine, int offset)
{
    Call call;
    call.kind = "security";
    call.errorNo = errorNo;
    call.prgName = prgName;
    call.routine = routine;
    call.number = offset;
    calls << call;
}

void ScriptedUserInterface::messageBox(MessageBoxIcon icon, const QString& text)
{
    Call call;
    call.kind = "box";
    call.text = text;
    // The icon is kept as its integer value; a box from messageBox leaves title empty, which tells
    // it apart from one from titledMessageBox.
    call.number = static_cast<int>(icon);
    calls << call;
}

void ScriptedUserInterface::titledMessageBox(MessageBoxIcon icon, const QString& title,
                                             const QString& text)
{
    Call call;
    call.kind = "box";
    call.title = title;
    call.text = text;
    call.number = static_cast<int>(icon);
    calls << call;
}

void ScriptedUserInterface::setCursor(CursorState state)
{
    Call call;
    call.kind = "cursor";
    call.number = static_cast<int>(state);
    calls << call;
}

void ScriptedUserInterface::wait(int milliseconds)
{
    // Like onPrompt, the hook runs before the wait is recorded, so what it causes is listed first.
    if (onWait) onWait(milliseconds);
    Call call;
    call.kind = "wait";
    call.number = milliseconds;
    calls << call;
}

QString ScriptedUserInterface::showVersionMismatch(const QString& exeName,
                                                   const QString& exeVersion,
                                                   const QString& systemVersion,
                                                   const std::function<bool()>& closeAction)
{
    Call call;
    call.kind = "version";
    call.text = exeName;
    call.exeVersion = exeVersion;
    call.systemVersion = systemVersion;
    calls << call;
    // With "ignore" the close action never runs and the dialog reports "OK"; with any other key
    // the action runs and its result picks "OK" (true) or "START" (false).
    if (versionDialogKey == QLatin1String("ignore")) return QStringLiteral("OK");
    return closeAction() ? QStringLiteral("OK") : QStringLiteral("START");
}

namespace {
// Shared by both override kinds: records the module in text and the access number in number, then
// asks the handler; with no handler set the override is refused.
bool answerOverride(QList<ScriptedUserInterface::Call>& calls, const char* kind,
                    const QString& modCode, int accessNo,
                    const std::function<bool(const QString&, int)>& handler)
{
    ScriptedUserInterface::Call call;
    call.kind = QString::fromLatin1(kind);
    call.text = modCode;
    call.number = accessNo;
    calls << call;
    return handler ? handler(modCode, accessNo) : false;
}
}  // namespace

bool ScriptedUserInterface::superOverride(const SessionWorkplace& place, const QString& modCode,
                                          int accessNo)
{
    // Stored before the handler runs, so a handler can read overridePlace for the very request it
    // answers.
    overridePlace = place;
    return answerOverride(calls, "override", modCode, accessNo, singleOverrideHandler);
}

bool ScriptedUserInterface::doubleSuperOverride(const SessionWorkplace& place,
                                                const QString& modCode, int accessNo)
{
    overridePlace = place;
    return answerOverride(calls, "double-override", modCode, accessNo, doubleOverrideHandler);
}

void ScriptedUserInterface::showProgress(const QString& title, const QString& text, int step,
                                         int steps)
{
    Call call;
    call.kind = "progress";
    call.title = title;
    call.text = text;
    call.number = step;
    call.steps = steps;
    calls << call;
}

void ScriptedUserInterface::hideProgress()
{
    Call call;
    call.kind = "progress-end";
    calls << call;
}
