/*
 * Reads the Common database's clock through the dialect's timestamp query and formats it as
 * "yyyy/MM/dd HH:mm:ss"; sfg_GetServerDate keeps the date word. ServerClockHold scopes share two
 * thread_local values: the nesting count and the first successful reading. While any scope is
 * open, sfg_GetServerDateTime returns that reading, and the outermost scope's destructor clears
 * it. addDaysToDateText does date arithmetic on the same text form.
 */
#include "data/ServerDate.h"

#include <QDate>
#include <QTime>

#include "base/ConversionError.h"
#include "base/TextHelpers.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TcData.h"

namespace {
const QString DateFormat = QStringLiteral("yyyy/MM/dd");

// The reading held by the ServerClockHold scopes open on this thread.
thread_local int holds = 0;
// Empty means no reading has been kept yet.
thread_local QString heldReading;

QString readServerDateTime();
}  // namespace

ServerClockHold::ServerClockHold() { ++holds; }

ServerClockHold::~ServerClockHold()
{
    // Cleared only when the last scope closes, so inner scopes keep the outer reading.
    if (--holds == 0) heldReading.clear();
}

QString sfg_GetServerDateTime()
{
    if (holds > 0 && !heldReading.isEmpty()) return heldReading;
    const QString reading = readServerDateTime();
    // "Not Found" is not kept, so the next call inside the hold tries the server again.
    if (holds > 0 && reading != QLatin1String("Not Found")) heldReading = reading;
    return reading;
}

namespace {

QString readServerDateTime()
{
    QString result = QStringLiteral("Not Found");
    DbConnection& common = dataModules().common().OrvellaCommon;
    const QString queryName = QStringLiteral("vcLoadQuery1");
    try {
        QSqlQuery& query = common.open(queryName, common.dialect().serverTimestampSql());
        // With no row returned, the result stays "Not Found" and nothing is reported.
        if (query.next()) {
            const QDateTime stamp =
                common.dialect().toDateTime(query.value(QStringLiteral("SDate")));
            result = stamp.toString(DateFormat + QStringLiteral(" HH:mm:ss"));
        }
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("SFG-007"),
                        QStringLiteral("Error reading GetServerDate\r\r") + error.message(),
                        QStringLiteral("SysFuncGlobal"), QStringLiteral("sfg_GetServerDate"));
    }
    // Reached after success and after a reported DriverError alike.
    common.closeQuery(queryName);
    return result;
}

}  // namespace

QString sfg_GetServerDate()
{
    const QString stamp = sfg_GetServerDateTime();
    // The date is the stamp's first word; a failed read keeps its whole text.
    return stamp == QLatin1String("Not Found") ? stamp : sfg_FirstWord(stamp);
}

QString addDaysToDateText(const QString& xDate, int xDays)
{
    // Strict format: "Not Found" fails here, which is how sfg_ServerDate comes to throw.
    QDate date = QDate::fromString(xDate, DateFormat);
    if (!date.isValid())
        throw ConversionError(QLatin1Char('\'') + xDate + QStringLiteral("' is not a valid date"));
    // Negative xDays go back; month and year boundaries are handled by QDate.
    if (xDays != 0) date = date.addDays(xDays);
    return date.toString(DateFormat);
}

QString sfg_ServerDate(int xDays) { return addDaysToDateText(sfg_GetServerDate(), xDays); }

QString sfg_LocalTime() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }
