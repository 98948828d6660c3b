/*
 * Builds the SQL text of the shared lookups from lines joined by sqlLines. Each value is quoted by
 * sqlQuote, and the engine-specific pieces (lock hint, row limit, procedure call) come from the
 * dialect.
 */
#include "services/lookups/LookupStatements.h"

#include "base/SqlLines.h"
#include "base/SqlLiteral.h"
#include "data/SqlDialect.h"

namespace LookupStatements {

QString exeTitle(const SqlDialect& dialect, const QString& programKey)
{
    return sqlLines({QStringLiteral("SELECT * FROM vcMainMenu") + dialect.noLock(),
                     QStringLiteral(" WHERE [PgmName] = ") + sqlQuote(programKey)});
}

QString previousPeriods(const SqlDialect& dialect, const QString& company, int period,
                        int stepsBack)
{
    // Enough rows to reach the wanted one: stepsBack 2 reads 12 rows, newest first.
    const int rows = stepsBack + 10;
    // Both the leading and the trailing row-limit forms come from the dialect, so either engine
    // syntax fits.
    return sqlLines({dialect.selectTop(rows) + QStringLiteral("AP, FromDate, ToDate "),
                     QStringLiteral(" FROM SysAP") + dialect.noLock() + QStringLiteral(" "),
                     QStringLiteral(" WHERE [CO] = ") + sqlQuote(company),
                     QStringLiteral(" AND [AP] <= ") + sqlQuote(period),
                     QStringLiteral(" ORDER BY [AP] DESC ") + dialect.limitRows(rows)});
}

QString smallImage(const SqlDialect& dialect, const QString& company, const QString& imageCode)
{
    return sqlLines({QStringLiteral("SELECT [ImageData] FROM SysRepImages") + dialect.noLock(),
                     QStringLiteral(" WHERE [CO] = ") + sqlQuote(company),
                     QStringLiteral(" AND [ImageCode] = ") + sqlQuote(imageCode)});
}

QString vipPoints(const SqlDialect& dialect, int vipNo, const QString& familyCode)
{
    // " GSM " selects the GSM statement; "gsm" does not.
    return dialect.vipPointsSql(familyCode.trimmed() == QLatin1String("GSM"), vipNo);
}

}  // namespace LookupStatements
