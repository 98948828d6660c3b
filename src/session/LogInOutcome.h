#pragma once

#include <QString>
#include <functional>

struct SessionContext;

// What came of the log-in or one of its steps: refused with its text for the log-in box,
// empty when a report or a box has already told.
struct LogInOutcome {
    bool passed = true;
    QString failure;
    static LogInOutcome refused(const QString& failure = QString()) { return {false, failure}; }
};

// A step of the log-in's context run on the session's context, for the suite's routines that
// work on it: the session takes whatever the step filled, and a refusal's text goes to
// LastErrorText.
bool onSessionContext(const std::function<LogInOutcome(SessionContext&)>& step);
