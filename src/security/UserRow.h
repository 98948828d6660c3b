#pragma once

#include <QSqlRecord>
#include <QString>
#include <optional>

struct LogInWorkValues;
struct SessionContext;

// The user a session opens for: the row of a user code in the company database's user table,
// and that row taken into the session. The module log-in and the administrator's session both
// open a session this way (the log-in checks the group and the password in between).

// Empty when no user has the code; throws DriverError when the table cannot be read.
std::optional<QSqlRecord> readUserRow(const QString& userCode);
// The user's code, name, defaults, tenders and limits into the context being built (the group's
// view flags are replaced by the user's own); the password is the one the log-in was given.
// The user's default company and branch go into work.
void takeUserRow(const QSqlRecord& user, LogInWorkValues& work, SessionContext& context);
