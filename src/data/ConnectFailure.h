#pragma once

#include <QString>
#include <functional>

#include "data/DbConnection.h"

// The texts and hints a failed connect reports, shared by the Common and main database objects.
namespace ConnectFailure {
QString driverText(const QString& database, const QString& driverMessage);
QString otherText(const QString& database, const QString& message);
QString stillClosedText(const QString& database);
extern const char* const DriverHint;
extern const char* const OtherHint;
extern const char* const StillClosedHint;
extern const char* const ReconnectHint;
extern const char* const DisconnectHint;

// Up to three attempts to connect, waiting 1 s then 2 s; each failure is logged through log as
// "Reconnection attempt n failed: " and the driver message; after the third the failure is
// reported under errorNo. Errors other than driver errors pass to the caller.
bool reconnect(DbConnection& connection, const ConnectionTarget& target,
               const std::function<void(const QString&, int)>& log, const QString& errorNo,
               const QString& unit, const QString& routine);

// Reports the text and its hint (text, CR LF, hint; the hint also as the report's comment)
// under the given number.
void report(const QString& errorNo, const QString& text, const QString& hint, const QString& unit,
            const QString& routine);
}  // namespace ConnectFailure
