/*
 * Looks up a program's display title in the Common database's menu table. The key is the program
 * name up to its first dot, and a name without a dot looks up an empty key. The result is the
 * first row's DisplayName, or empty when there is no row or the read fails, which is reported as
 * SLC-004.
 */
#include "services/SysLoadCommon.h"

#include "common/ReportError.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/TcData.h"
#include "services/LookupStatements.h"

QString slc_GetEXETitle(const QString& xPgmName)
{
    QString title;
    const qsizetype dot = xPgmName.indexOf(QLatin1Char('.'));
    const QString key = dot >= 0 ? xPgmName.left(dot) : QString();
    DbConnection& common = dataModules().common().OrvellaCommon;
    const QString queryName = QStringLiteral("vcLoadQuery1");
    try {
        QSqlQuery& query =
            common.open(queryName, LookupStatements::exeTitle(common.dialect(), key));
        if (query.next()) title = query.value(QStringLiteral("DisplayName")).toString();
    } catch (const DriverError&) {
        sfg_ReportError(QStringLiteral("SLC-004"), QStringLiteral("SQL Error on : vcMainMenu"),
                        QStringLiteral("SysLoadCommon"), QStringLiteral("slc_GetEXETitle"));
    }
    // Outside the try, so the named query is also released after a failure.
    common.closeQuery(queryName);
    return title;
}
