/*
 * Builds the messages and hints reported when connecting fails, and wraps a retrying reconnect
 * that reports through the same path. The text builders quote the database name and append the
 * driver's message. report joins a text with its hint and hands both to sfg_ReportError, so each
 * failure a caller reports reaches the user in the same form.
 */
#include "data/ConnectFailure.h"

#include "data/ConnectAttempts.h"
#include "data/DbError.h"
#include "data/ReportError.h"

namespace ConnectFailure {

namespace {
QString quoted(const QString& database) { return QLatin1Char('"') + database + QLatin1Char('"'); }
}  // namespace

const char* const DriverHint =
    "Please check your network connection, SQL Server configuration, or contact your database "
    "administrator.";
const char* const OtherHint = "Please contact your database administrator for assistance.";
const char* const StillClosedHint =
    "Please verify the SQL Server driver, host address, or credentials in the Setup Module or "
    "Machine Registration Utility.";
const char* const ReconnectHint =
    "Please check your network connection or contact your database administrator.";
const char* const DisconnectHint =
    "The application may still function, but please contact your administrator if issues "
    "persist.";

QString driverText(const QString& database, const QString& driverMessage)
{
    return QStringLiteral("Failed to connect to database ") + quoted(database) +
           QStringLiteral(": ") + driverMessage;
}

QString otherText(const QString& database, const QString& message)
{
    return QStringLiteral("Unexpected error connecting to database ") + quoted(database) +
           QStringLiteral(": ") + message;
}

QString stillClosedText(const QString& database)
{
    return QStringLiteral("Failed to connect to database ") + quoted(database) + QLatin1Char('.');
}

bool reconnect(DbConnection& connection, const ConnectionTarget& target,
               const std::function<void(const QString&, int)>& log, const QString& errorNo,
               const QString& unit, const QString& routine)
{
    QString lastMessage;
    if (connectWithRetries(
            connection, target, {1000, 2000}, [&](int attempt, const DriverError& error) {
                lastMessage = error.message();
                log(QStringLiteral("Reconnection attempt %1 failed: ").arg(attempt) + lastMessage,
                    error.code());
            }))
        return true;
    // Reached only when connectWithRetries returns false. Each attempt's driver error has already
    // been logged with its code.
    report(errorNo,
           QStringLiteral("Failed to reconnect to database after 3 attempts: ") + lastMessage,
           ReconnectHint, unit, routine);
    return false;
}

void report(const QString& errorNo, const QString& text, const QString& hint, const QString& unit,
            const QString& routine)
{
    // The hint appears twice: after a CR LF in the message body, and again as the last argument.
    sfg_ReportError(errorNo, text + QStringLiteral("\r\n") + hint, unit, routine, hint);
}

}  // namespace ConnectFailure
