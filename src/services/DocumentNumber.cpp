/*
 * Asks the database's counter for the next document number for a company, branch, module and
 * transaction type, using SQL built by the connection's dialect, and writes it as text into
 * xNumber. A result of "0" means no number. For a zero answer or no row, the session's
 * LastErrorText names the module and type. For a driver error, the failure is reported through
 * sfg_ReportError. The named query is closed on both paths.
 */
#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "services/SysLoadData.h"

void sg_GenerateDocNo(const QString& xCO, const QString& xBranch, const QString& xModule,
                      QString& xNumber, const QString& xTxTp)
{
    // xNumber is set before the query, so the caller never sees its old value.
    xNumber = QStringLiteral("0");
    DbConnection& main = dataModules().main().Orvella;
    const QString queryName = QStringLiteral("vLoadQuery1");
    try {
        QSqlQuery& query =
            main.open(queryName, main.dialect().generateNumberSql(xCO, xBranch, xModule, xTxTp));
        // A counter that cannot give a number answers 0 or no row at all.
        const int number = query.next() ? query.value(QStringLiteral("NUMBER")).toInt() : 0;
        // For example, a counter answer of 1042 leaves "1042" in xNumber.
        xNumber = QString::number(number);
        if (number == 0)
            session().LastErrorText = QStringLiteral("ERROR Generating Document No. [") + xModule +
                                      QStringLiteral("] - ") + xTxTp;
    } catch (const DriverError& error) {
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
}
