/*
 * Builds the two reads of the branch table as plain SQL text, with every value quoted through
 * sqlQuote.
 */
#include "shell/MainWindowStatements.h"

#include "base/SqlLines.h"
#include "base/SqlLiteral.h"

// Only rows with TradingBranch "Y" and a BranchCategory other than "H" qualify. Under SQL
// comparison rules, a NULL BranchCategory fails the "<>" test and is not listed. The Loyalty
// filter is left to the caller.
QString MainWindowStatements::branchList()
{
    return QStringLiteral("SELECT CO, Branch, ShortName, Loyalty ") +
           QStringLiteral(" FROM SYSBRANCH") + QStringLiteral(" WHERE TradingBranch = ") +
           sqlQuote(QStringLiteral("Y")) + QStringLiteral(" AND BranchCategory <> ") +
           sqlQuote(QStringLiteral("H")) + QStringLiteral(" ORDER BY Branch");
}

QString MainWindowStatements::branchLookup(const QString& company, const QString& branch)
{
    // The list spans companies, and two companies may use the same branch code.
    return sqlLines({QStringLiteral("SELECT CO, Branch, BRName"), QStringLiteral(" FROM SysBranch"),
                     QStringLiteral(" WHERE Branch = ") + sqlQuote(branch),
                     QStringLiteral(" AND CO = ") + sqlQuote(company)});
}
