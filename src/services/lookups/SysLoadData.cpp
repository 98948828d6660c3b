/*
 * Small reads of the main database. Each opens one named query, catches the driver's error,
 * reports it under its own code and falls back to a neutral result. The query is closed outside
 * the try, so it is released on both paths. The period lookup also writes its result into the
 * shared work slots. The document number comes back through a reference argument, alongside the
 * failure text.
 */
#include "services/lookups/SysLoadData.h"

#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "services/lookups/LookupStatements.h"

QString sg_GenerateDocNo(const QString& xCO, const QString& xBranch, const QString& xModule,
                         QString& xNumber, const QString& xTxTp)
{
    QString failure;
    // Set before the read, so a driver error leaves "0" for the caller.
    xNumber = QStringLiteral("0");
    DbConnection& main = dataModules().main().Orvella;
    const QString queryName = QStringLiteral("vLoadQuery1");
    try {
        QSqlQuery& query = main.openProcedure(
            queryName, main.dialect().generateNumberSql(xCO, xBranch, xModule, xTxTp));
        // A counter that cannot give a number answers 0 or no row at all.
        const int number = query.next() ? query.value(QStringLiteral("NUMBER")).toInt() : 0;
        xNumber = QString::number(number);
        // A counter answering 0 for module "AR", type "INV" gives xNumber "0" and the text "ERROR
        // Generating Document No. [AR] - INV".
        if (number == 0)
            failure = QStringLiteral("ERROR Generating Document No. [") + xModule +
                      QStringLiteral("] - ") + xTxTp;
    } catch (const DriverError& error) {
        // A driver failure is reported here, so the returned text stays empty.
        xNumber = QStringLiteral("0");
        sfg_ReportError(QStringLiteral("100030"),
                        QStringLiteral("Error Reading SYSNUMBERS on GetNumber\r") +
                            QStringLiteral("Company: ") + xCO + QStringLiteral(" - Branch: ") +
                            xBranch + QLatin1Char('\r') + QStringLiteral("Module: ") + xModule +
                            QStringLiteral(" - TxTp: ") + xTxTp + QLatin1Char('\r') +
                            error.message(),
                        QStringLiteral("SysLoadData"), QStringLiteral("sg_GenerateDocNo"));
    }
    // Closing also ends the engine's write step that advanced the counter.
    main.closeQuery(queryName);
    return failure;
}

bool sld_CheckDuplicates(const QString& xSQL, const QString& xLabel)
{
    DbConnection& main = dataModules().main().Orvella;
    const QString queryName = QStringLiteral("vLoadQuery1");
    // Stays true unless the statement runs and returns no row.
    bool found = true;
    try {
        // Only the existence of a first row matters; no column is read.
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

int sld_GetPrevAP(int xAP, int xSteps) { return sld_GetPrevAP(sessionContext().CO, xAP, xSteps); }

int sld_GetPrevAP(const QString& xCO, int xAP, int xSteps)
{
    // The shared work slots that a found period fills.
    OperationValues& s = operationValues();
    DbConnection& main = dataModules().main().Orvella;
    const QString queryName = QStringLiteral("vLoadQuery1");
    int result = 0;
    try {
        QSqlQuery& query = main.open(
            queryName, LookupStatements::previousPeriods(main.dialect(), xCO, xAP, xSteps));
        // Rows come newest first up to xAP, so count n is n periods back. For xAP 202405 and
        // xSteps 2, the rows 202405, 202404, 202403 give 202403. If xAP itself is not stored,
        // count 0 is the newest earlier period. A negative xSteps never matches and gives 0.
        for (int count = 0; query.next(); ++count) {
            if (count != xSteps) continue;
            result = query.value(QStringLiteral("AP")).toInt();
            const QString from = query.value(QStringLiteral("FromDate")).toString();
            const QString to = query.value(QStringLiteral("ToDate")).toString();
            // The slots change only when the period is found; otherwise they keep their earlier
            // values.
            s.WorkInt[1] = result;
            s.WorkText[1] = from;
            s.WorkText[2] = to;
            s.WorkText[3] = from + QStringLiteral(" - ") + to;
            break;
        }
    } catch (const DriverError& error) {
        // Any period read before the failure is dropped.
        result = 0;
        sfg_ReportError(QStringLiteral("800011"),
                        QStringLiteral("SQL Error on Table: SYSAP :-\r") + error.message(),
                        QStringLiteral("SysLoadData"), QStringLiteral("sld_GetPrevAP"));
    }
    main.closeQuery(queryName);
    return result;
}

std::optional<QByteArray> sld_LoadSmallImage(const QString& xImageCode)
{
    DbConnection& main = dataModules().main().Orvella;
    const QString queryName = QStringLiteral("qryImages");
    // Empty means no row or a failed read; a row whose image is NULL or blank still gives a value,
    // an empty array.
    std::optional<QByteArray> loaded;
    try {
        QSqlQuery& query = main.open(
            queryName,
            LookupStatements::smallImage(main.dialect(), sessionContext().CO, xImageCode));
        if (query.next()) loaded = query.value(QStringLiteral("ImageData")).toByteArray();
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: SysRepImages :-\r") + error.message(),
                        QStringLiteral("SysLoadData"), QStringLiteral("sld_LoadSmallImage"));
        // Drops any image taken before the failure.
        loaded.reset();
    }
    main.closeQuery(queryName);
    return loaded;
}

int sld_GetVIPPoints(int xVIPNo, const QString& xFamilyCode)
{
    DbConnection& main = dataModules().main().Orvella;
    const QString queryName = QStringLiteral("vLoadQuery1");
    int points = 0;
    try {
        // The points come from a procedure, so this opens it as one.
        QSqlQuery& query = main.openProcedure(
            queryName, LookupStatements::vipPoints(main.dialect(), xVIPNo, xFamilyCode));
        if (query.next()) points = query.value(QStringLiteral("TotalPoints")).toInt();
    } catch (const DriverError& error) {
        // A failure counts as no points.
        points = 0;
        sfg_ReportError(QStringLiteral("800021"), error.message(), QStringLiteral("SysLoadData"),
                        QStringLiteral("sld_GetVIPPoints"));
    }
    main.closeQuery(queryName);
    return points;
}
