#pragma once

#include <QString>

#include "base/SessionState.h"

// What came of the log-in or one of its steps: refused with its text for the log-in box,
// empty when a report or a box has already told.
struct LogInOutcome {
    bool passed = true;
    QString failure;
    static LogInOutcome refused(const QString& failure = QString()) { return {false, failure}; }
};

// What came of the whole log-in: its outcome and the session it built. A refused log-in still
// carries what its steps filled, which the next attempt starts from, as the suite has it.
struct LogInResult : LogInOutcome {
    SessionContext session;
};
