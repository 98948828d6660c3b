/*
 * Walks the rows the dialect produces for the session's company around period xAP and takes the
 * row at zero-based index xSteps. It returns that row's AP and also stores AP in WorkInt[1], its
 * from and to dates in WorkText[1] and WorkText[2], and "from - to" in WorkText[3]. When there are
 * too few rows, it returns 0 and leaves the work variables as they were. A driver error is
 * reported and also gives 0.
 */
#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "services/LookupStatements.h"
#include "services/SysLoadData.h"

int sld_GetPrevAP(int xAP, int xSteps)
{
    SessionState& s = session();
    DbConnection& main = dataModules().main().Orvella;
    const QString queryName = QStringLiteral("vLoadQuery1");
    int result = 0;
    try {
        QSqlQuery& query = main.open(
            queryName, LookupStatements::previousPeriods(main.dialect(), s.CO, xAP, xSteps));
        // For example, with xSteps 2 rows 0 and 1 are skipped and row 2 is taken; a negative
        // xSteps never matches, so the result stays 0.
        for (int count = 0; query.next(); ++count) {
            if (count != xSteps) continue;
            result = query.value(QStringLiteral("AP")).toInt();
            const QString from = query.value(QStringLiteral("FromDate")).toString();
            const QString to = query.value(QStringLiteral("ToDate")).toString();
            s.WorkInt[1] = result;
            s.WorkText[1] = from;
            s.WorkText[2] = to;
            s.WorkText[3] = from + QStringLiteral(" - ") + to;
            break;
        }
    } catch (const DriverError& error) {
        result = 0;
        sfg_ReportError(QStringLiteral("800011"),
                        QStringLiteral("SQL Error on Table: SYSAP :-\r") + error.message(),
                        QStringLiteral("SysLoadData"), QStringLiteral("sld_GetPrevAP"));
    }
    main.closeQuery(queryName);
    return result;
}
