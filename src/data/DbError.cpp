#include "data/DbError.h"

#include <QRegularExpression>

DriverError DriverError::from(const QSqlError& error)
{
    QString message = error.databaseText().trimmed();
    if (message.isEmpty()) message = error.text().trimmed();
    if (message.isEmpty()) message = error.driverText().trimmed();
    // ODBC drivers may give several native codes joined by ";": the first is the driver's own.
    const QString native = error.nativeErrorCode().section(QLatin1Char(';'), 0, 0).trimmed();
    bool ok = false;
    int code = native.toInt(&ok);
    if (!ok) code = 0;
    return DriverError(message, code);
}
