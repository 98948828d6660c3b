#pragma once

#include <QString>

// What came of the log-in or one of its steps: refused with its text for the log-in box,
// empty when a report or a box has already told.
struct LogInOutcome {
    bool passed = true;
    QString failure;
    static LogInOutcome refused(const QString& failure = QString()) { return {false, failure}; }
};
