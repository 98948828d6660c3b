#include "services/lookups/SysLoadCommon.h"

#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TcData.h"
#include "services/lookups/LookupStatements.h"

QString slc_GetEXETitle(const QString& xPgmName)
{
    QString title;
    // The name up to its first "."; program files here have no extension, so a name without
    // one is its own key.
    const QString key = xPgmName.section(QLatin1Char('.'), 0, 0);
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
    common.closeQuery(queryName);
    return title;
}
