/*
 * Runs the caller's SQL and answers true when it yields at least one row. A driver error is
 * reported and also answered as true. The query is closed either way.
 */
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "services/SysLoadData.h"

bool sld_CheckDuplicates(const QString& xSQL, const QString& xLabel)
{
    DbConnection& main = dataModules().main().Orvella;
    const QString queryName = QStringLiteral("vLoadQuery1");
    bool found = true;
    try {
        // Only whether a first row exists counts; none of its columns are read.
        found = main.open(queryName, xSQL).next();
    } catch (const DriverError& error) {
        // The caller cannot tell a failed check from a found duplicate: it refuses the save.
        sfg_ReportError(
            QStringLiteral("800004"),
            QStringLiteral("SQL Error on : ") + xLabel + QLatin1Char('\r') + error.message(),
            QStringLiteral("SysLoadData"), QStringLiteral("sld_CheckDuplicates"));
        found = true;
    }
    main.closeQuery(queryName);
    return found;
}
