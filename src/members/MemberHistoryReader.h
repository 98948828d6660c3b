#pragma once

#include <QList>
#include <QString>

#include "members/ChangeDescription.h"
#include "members/MemberHistoryStatements.h"

class DbConnection;

// One row of a member's history as the window and the commands show it.
struct HistoryEntry {
    QString date, time;  // the server's
    QString user, company, branch, machine, program;
    HistoryChange change;

    // "2026/12/13 10:15:00"
    QString when() const;
    // "CLERK at 01/002 on TILL-01 (QRM100)"
    QString who() const;
    // What changed, in the window's words: "Members Name: "Old" -> "New"", "Category added:
    // GOLD", "Registered", ... with `arrow` between the old and the new value.
    QString what(const QString& arrow = ChangeDescription::textArrow) const;
};

// The member's history, newest first. Throws DriverError.
QList<HistoryEntry> readMemberHistory(DbConnection& database, const QString& memberTable,
                                      int vipNo);
