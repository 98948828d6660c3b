// The company database row, its connections and the context loader.
#include <QSqlRecord>

#include "base/SessionState.h"
#include "base/TextHelpers.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "data/TtData.h"
#include "session/LogInContext.h"
#include "session/LogInUnit.h"
#include "session/LogInWorkValues.h"
#include "session/QueryRows.h"
#include "session/SessionStatements.h"

LogInOutcome sli_GetCompanySettings(LogInWorkValues& work, SessionContext& context)
{
    DbConnection& common = LogInUnit::common();
    std::optional<QSqlRecord> row;
    try {
        row = readFirstRow(common, QStringLiteral("vcQuery1"),
                           SessionStatements::companySettings(common.dialect(), work.LogInRecID));
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("500004"),
                        QStringLiteral("SQL Error on Table: vcSettings\r") + error.message(),
                        LogInUnit::Name, QStringLiteral("sli_GetCompanySettings"));
        return LogInOutcome::refused(QStringLiteral("SQL Error read table : vcSettings\r") +
                                     error.message());
    }
    if (!row)
        return LogInOutcome::refused(QStringLiteral("Database Settings NOT FOUND for : ") +
                                     context.DBName);
    // A RecID column that is missing or not a number gives 0.
    context.DBSettingsRecID = columnInt(*row, QStringLiteral("RecID"));
    context.DBDisplayName = columnText(*row, QStringLiteral("DisplayName"));
    context.DBConnector = columnText(*row, QStringLiteral("DBConnector"));
    context.DBHost = columnText(*row, QStringLiteral("DBHost"));
    context.DBName = columnText(*row, QStringLiteral("DBDBase"));
    context.DBUser = columnText(*row, QStringLiteral("DBUser"));
    context.DBPswd = columnText(*row, QStringLiteral("DBPswd"));
    context.DBDefCO = columnText(*row, QStringLiteral("DefCO"));
    context.DBDefBranch = columnText(*row, QStringLiteral("DefBranch"));
    context.DBDefHQBranch = columnText(*row, QStringLiteral("DefHQBranch"));
    // The log-in's company, branch, head office and database name are overwritten by this row's
    // defaults, whatever they held before.
    work.LogInCO = context.DBDefCO;
    work.LogInBranch = context.DBDefBranch;
    work.LogInHQBranch = context.DBDefHQBranch;
    work.LogInDBName = context.DBDisplayName;
    // The connections use the DB fields just filled, so this call must stay after them; its
    // outcome becomes this step's.
    return sli_DBConnect(context);
}

// Connects in order: main, then till, then the full-text check. The first failure refuses and
// stops the rest.
LogInOutcome sli_DBConnect(SessionContext& context)
{
    // A connection that fails reports why. The session keeps the connector trimmed.
    const bool connected = dataModules().main().ConnectDB_ORV(
        context.DBConnector, context.DBHost, context.DBName, context.DBUser, context.DBPswd);
    // Trimmed only after the connect call, so ConnectDB_ORV receives the connector as it was
    // stored; it is trimmed whether or not the connection succeeded.
    context.DBConnector = trimBlanks(context.DBConnector);
    if (!connected) return LogInOutcome::refused();
    try {
        // A plain false refuses with no text. A ConnectionError, caught below, refuses with the
        // till message.
        if (!dataModules().till().ConnectDB_TIL()) return LogInOutcome::refused();
    } catch (const ConnectionError& error) {
        // Settings too incomplete to try: the log-in box says so.
        return LogInOutcome::refused(QStringLiteral("TILL Database Connection Error:\r") +
                                     error.message());
    }
    DbConnection& company = LogInUnit::company();
    try {
        const auto row = readFirstRow(company, QStringLiteral("vQuery1"),
                                      company.dialect().fullTextInstalledSql());
        // Only ever sets the flag; a missing row or an Installed value other than 1 leaves
        // FullTextInstalled as it already was.
        if (row && columnInt(*row, QStringLiteral("Installed")) == 1)
            context.FullTextInstalled = true;
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: FREETEXT :-\r") + error.message(),
                        LogInUnit::Name, QStringLiteral("sli_DBConnect"));
        return LogInOutcome::refused();
    }
    return {};
}

LogInOutcome sli_LoadContext(SessionContext& context)
{
    // Order matters: the branch read needs CO, and the sharing branches need CO and Branch. The
    // first refusal is returned at once, and nothing after it, including parameters and programs,
    // runs.
    for (const auto step : {sli_LoadCompany, sli_LoadBranch, sli_GetPeriod, sli_SharedBranches})
        if (const LogInOutcome outcome = step(context); !outcome.passed) return outcome;
    // These two return nothing: their read errors are reported inside, and the context still
    // passes.
    sli_LoadParameters(context);
    sli_LoadVisProgs(context);
    return {};
}
