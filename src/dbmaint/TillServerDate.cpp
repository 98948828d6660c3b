/*
 * Asks the till connection for the server's timestamp, using the dialect's SQL on the tLoadQuery2
 * query, and formats its date as yyyy/MM/dd.
 */
#include "dbmaint/TillServerDate.h"

#include <QDate>

#include "data/DbConnection.h"
#include "data/DbError.h"

QString tillServerDate(DbConnection& connection)
{
    const QString format = QStringLiteral("yyyy/MM/dd");
    try {
        QSqlQuery& query = connection.open(QStringLiteral("tLoadQuery2"),
                                           connection.dialect().serverTimestampSql());
        QString date;
        if (query.next())
            date = connection.dialect().toDateTime(query.value(0)).date().toString(format);
        connection.closeQuery(QStringLiteral("tLoadQuery2"));
        // No row, or an empty formatted date, falls through to the workstation's date, as a
        // DriverError does.
        if (!date.isEmpty()) return date;
    } catch (const DriverError&) {
    }
    return QDate::currentDate().toString(format);
}
