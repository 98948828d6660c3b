/*
 * Reads the server's current timestamp from the Common database and formats it as yyyy/MM/dd.
 * sfg_ServerDate builds on sfg_GetServerDate and shifts the result by whole days, while
 * sfg_LocalTime reads the workstation clock.
 */
#include "common/ServerDate.h"

#include <QDate>
#include <QTime>
#include <stdexcept>

#include "common/ReportError.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/TcData.h"

QString sfg_GetServerDate()
{
    // This sentinel stays when there is no row, when the value is not a valid timestamp, or when
    // the driver fails; only the driver failure is reported.
    QString result = QStringLiteral("Not Found");
    DbConnection& common = dataModules().common().OrvellaCommon;
    const QString queryName = QStringLiteral("vcLoadQuery1");
    try {
        QSqlQuery& query = common.open(queryName, common.dialect().serverTimestampSql());
        if (query.next()) {
            const QDateTime stamp =
                common.dialect().toDateTime(query.value(QStringLiteral("SDate")));
            if (stamp.isValid()) result = stamp.toString(QStringLiteral("yyyy/MM/dd"));
        }
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("SFG-007"),
                        QStringLiteral("Error reading GetServerDate\r\r") + error.message(),
                        QStringLiteral("SysFuncGlobal"), QStringLiteral("sfg_GetServerDate"));
    }
    // Reached after both a success and a caught failure, so the query is always closed.
    common.closeQuery(queryName);
    return result;
}

QString sfg_ServerDate(int xDays)
{
    const QString text = sfg_GetServerDate();
    QDate date = QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
    if (!date.isValid())
        throw std::invalid_argument(("'" + text + "' is not a valid date").toStdString());
    // addDays crosses month and year ends, and a negative xDays counts backwards.
    if (xDays != 0) date = date.addDays(xDays);
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

QString sfg_LocalTime() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }
