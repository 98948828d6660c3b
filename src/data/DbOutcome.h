#pragma once

#include <QString>

// What came of a data routine: done, or failed with the text that says why (empty when a
// report has already told the user).
struct DbOutcome {
    bool ok = true;
    QString failure;

    static DbOutcome failed(const QString& failure = QString()) { return {false, failure}; }
    explicit operator bool() const { return ok; }
};
