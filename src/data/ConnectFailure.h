#pragma once

#include <QString>

// The texts a failed connect leaves in LastErrorText / LastErrorHint and reports, shared by the
// Common and main database objects.
namespace ConnectFailure {
QString driverText(const QString& database, const QString& driverMessage);
QString otherText(const QString& database, const QString& message);
QString stillClosedText(const QString& database);
extern const char* const DriverHint;
extern const char* const OtherHint;
extern const char* const StillClosedHint;
extern const char* const ReconnectHint;
extern const char* const DisconnectHint;

// Sets LastErrorText/Hint and reports them (text, CR LF, hint) under the given number.
void report(const QString& errorNo, const QString& text, const QString& hint,
            const QString& unit, const QString& routine);
}  // namespace ConnectFailure
