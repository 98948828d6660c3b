/*
 * Builds the SQL text of the session reads and writes. Most statements join a dialect select line
 * and filter lines with sqlLines. openPeriod, birthdays and birthdayRecord are concatenated by
 * hand instead. Every value goes through sqlQuote, and the dialect supplies the select line and
 * the lock hint.
 */
#include "session/SessionStatements.h"

#include <QStringList>

#include "base/SqlLines.h"
#include "base/SqlLiteral.h"
#include "data/SqlDialect.h"
#include "session/StatementParts.h"

namespace SessionStatements {

using namespace StatementParts;

// ---- Company, branch and period context ----

QString companySettings(const SqlDialect& d, int recId)
{
    // The integer RecID is passed through sqlQuote like any text value.
    return sqlLines({selectAllLine(d, QStringLiteral("vcSettings")),
                     QStringLiteral(" WHERE [RecID] = ") + sqlQuote(recId)});
}

QString company(const SqlDialect& d, const QString& company)
{
    return sqlLines({selectAllLine(d, QStringLiteral("SysCompany")), where("CO", company)});
}

QString branch(const SqlDialect& d, const QString& company, const QString& branch)
{
    return sqlLines({selectAllLine(d, QStringLiteral("SysBranch")), where("CO", company),
                     andIs("Branch", branch)});
}

QString periodOfDate(const SqlDialect& d, const QString& company, const QString& date)
{
    // Matches the period whose range contains the date, both ends inclusive; the date enters as a
    // quoted literal.
    return sqlLines({selectAllLine(d, QStringLiteral("SYSAP")), where("CO", company),
                     QStringLiteral(" AND [FromDate] <= ") + sqlQuote(date),
                     QStringLiteral(" AND [ToDate] >= ") + sqlQuote(date)});
}

QString openPeriod(const QString& company, int period)
{
    // Uses no dialect. It sets both Apactive and Apopen to "Y" for one company and period number,
    // the number quoted like text.
    return QStringLiteral("UPDATE SYSAP SET ") + QStringLiteral("[Apactive] = ") +
           sqlQuote(QStringLiteral("Y")) + QStringLiteral(",") + QStringLiteral("[Apopen] = ") +
           sqlQuote(QStringLiteral("Y")) + QStringLiteral(" WHERE CO = ") + sqlQuote(company) +
           QStringLiteral(" AND AP = ") + sqlQuote(period);
}

QString sharedBranches(const SqlDialect& d, const QString& company, const QString& branch)
{
    return sqlLines({selectAllLine(d, QStringLiteral("SysBRShare")), where("CO", company),
                     andIs("Branch", branch)});
}

QString bank(const SqlDialect& d, const QString& company, const QString& bankCode)
{
    return sqlLines({selectAllLine(d, QStringLiteral("GLGBankMaster")), where("CO", company),
                     andIs("BankCode", bankCode)});
}

QString currency(const SqlDialect& d, const QString& currencyCode)
{
    return sqlLines(
        {selectAllLine(d, QStringLiteral("SysCurrencyMst")), where("CCYCode", currencyCode)});
}

QString programs(const SqlDialect& d)
{
    return sqlLines(
        {selectAllLine(d, QStringLiteral("vcMainMenu")), QStringLiteral("ORDER BY [PgmName] ")});
}

QString birthdays(const SqlDialect& d, const QString& company, const QString& branch,
                  const QString& today)
{
    const QString columns = QStringLiteral(
        "T0.[EmplNo], T0.[EmplName], T0.[BirthDate], T0.[IDNo], T0.[Telephone], T0.[CellPhone]");
    // Returns one row per employee of the company and branch whose BirthDate characters 6 to 10
    // equal today's. For "yyyy/mm/dd" text that is the "mm/dd" part. SMSSent counts that
    // employee's POSEMP transactions dated today; the left join gives 0 when there are none.
    return QStringLiteral("SELECT ") + columns + QStringLiteral(", ") +
           QStringLiteral(" COUNT(T1.EmplNo) AS [SMSSent]") + QStringLiteral(" FROM EMPMaster T0") +
           d.noLock() + QStringLiteral(" LEFT OUTER JOIN EMPTxans T1") +
           QStringLiteral(" ON T1.[CO] = T0.[CO]") +
           QStringLiteral(" AND T1.[Branch] = T0.[Branch]") +
           QStringLiteral(" AND T1.[EmplNo] = T0.[EmplNo]") +
           QStringLiteral(" AND T1.[TranDate] = ") + sqlQuote(today) +
           QStringLiteral(" AND T1.[TxTp] = ") + sqlQuote(QStringLiteral("POSEMP")) +
           QStringLiteral(" WHERE T0.[CO] = ") + sqlQuote(company) +
           QStringLiteral(" AND T0.[Branch] = ") + sqlQuote(branch) +
           QStringLiteral(" AND SUBSTRING(T0.[BirthDate], 6, 5) = SUBSTRING(") + sqlQuote(today) +
           QStringLiteral(", 6, 5)") + QStringLiteral(" GROUP BY ") + columns +
           QStringLiteral(" ORDER BY [EmplName]");
}

QString birthdayRecord(const QString& company, const QString& branch, const QString& emplNo,
                       const QString& today, const QString& cellPhone, const QString& idNo)
{
    QStringList values;
    // Nine values in column order: the cell phone goes into Details and the ID number into
    // Reference. DrCr is empty, and Amount is the quoted text "0".
    for (const QString& value : {company, branch, emplNo, today, QStringLiteral("POSEMP"),
                                 cellPhone, idNo, QString(), QStringLiteral("0")})
        values << sqlQuote(value);
    return QStringLiteral("INSERT INTO EMPTxans ( ") +
           QStringLiteral(
               "[CO], [Branch], [EmplNo], [TranDate], [TxTp], [Details], [Reference], "
               "[DrCr], [Amount]") +
           QStringLiteral(" ) VALUES ( ") + values.join(QLatin1Char(',')) + QStringLiteral(")");
}

// ---- Parameters ----

QString parameterCatalogue(const SqlDialect& d, const QString& suite)
{
    // Sorted by type, module and number, so parameters of one module come together.
    return sqlLines({selectAll(d, QStringLiteral("vcSysParmControl")), where("Suite", suite),
                     QStringLiteral(" ORDER BY [ParmType], [ModCode], [ParmNo] ")});
}

QString parameters(const SqlDialect& d, const QString& company, const QString& branch,
                   const QString& module)
{
    // Reads only number, name and value. UserCode is compared with an empty text, matching the
    // header's "empty texts for none".
    return sqlLines({QStringLiteral("SELECT [ParamNo], [ParamName], [ParamValue] "),
                     QStringLiteral(" FROM SYSParameter") + d.noLock() + QStringLiteral(" "),
                     where("CO", company), andIs("Branch", branch), andIs("ModCode", module),
                     andIs("UserCode", QString()), QStringLiteral(" ORDER BY [ParamNo] ")});
}

QString groupParameters(const SqlDialect& d, const QString& company, const QString& group)
{
    // Group parameters of one company and user group, in parameter-number order.
    return sqlLines({selectAllLine(d, QStringLiteral("SYSGrpParam")), where("CO", company),
                     andIs("UserGroup", group), QStringLiteral(" ORDER BY [ParamNo] ")});
}

QString taxRates(const SqlDialect& d)
{
    // Every tax row, in SeqNo order.
    return sqlLines({selectAll(d, QStringLiteral("SysTax")), QStringLiteral(" ORDER BY [SeqNo] ")});
}

}  // namespace SessionStatements
