/*
 * Reads a loyalty member's points from the main database. The result is the first row's
 * TotalPoints, or 0 when no row comes back or the read fails, which is reported as 800021.
 */
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "services/LookupStatements.h"
#include "services/SysLoadData.h"

int sld_GetVIPPoints(int xVIPNo, const QString& xFamilyCode)
{
    DbConnection& main = dataModules().main().Orvella;
    const QString queryName = QStringLiteral("vLoadQuery1");
    int points = 0;
    try {
        QSqlQuery& query =
            main.open(queryName, LookupStatements::vipPoints(main.dialect(), xVIPNo, xFamilyCode));
        if (query.next()) points = query.value(QStringLiteral("TotalPoints")).toInt();
    } catch (const DriverError& error) {
        points = 0;
        sfg_ReportError(QStringLiteral("800021"), error.message(), QStringLiteral("SysLoadData"),
                        QStringLiteral("sld_GetVIPPoints"));
    }
    // Outside the try, so the query is also closed after a failure.
    main.closeQuery(queryName);
    return points;
}
