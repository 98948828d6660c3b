// The company database row, its connections and the context loader.
#include <QSqlRecord>

#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "data/TtData.h"
#include "security/LogInContext.h"
#include "security/LogInUnit.h"
#include "security/QueryRows.h"
#include "security/SecurityStatements.h"
#include "security/SysLogIn.h"

// Reads the settings row for work.LogInRecID on the common connection, fills the session's DB
// fields, copies the default company, branch, HQ branch and display name into work, and then
// connects.
bool sli_GetCompanySettings(LogInWorkValues& work)
{
    SessionState& s = session();
    DbConnection& common = LogInUnit::common();
    std::optional<QSqlRecord> row;
    try {
        row = readFirstRow(common, QStringLiteral("vcQuery1"),
                           SecurityStatements::companySettings(common.dialect(), work.LogInRecID));
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("500004"),
                        QStringLiteral("SQL Error on Table: vcSettings\r") + error.message(),
                        LogInUnit::Name, QStringLiteral("sli_GetCompanySettings"));
        // The error is reported and also set as LastErrorText, so the log-in box can show it as
        // well.
        s.LastErrorText = QStringLiteral("SQL Error read table : vcSettings\r") + error.message();
        return false;
    }
    if (!row) {
        // This message uses the DBName held on entry, because it is only overwritten below.
        s.LastErrorText = QStringLiteral("Database Settings NOT FOUND for : ") + s.DBName;
        return false;
    }
    s.DBSettingsRecID = columnInt(*row, QStringLiteral("RecID"));
    s.DBDisplayName = columnText(*row, QStringLiteral("DisplayName"));
    s.DBConnector = columnText(*row, QStringLiteral("DBConnector"));
    s.DBHost = columnText(*row, QStringLiteral("DBHost"));
    s.DBName = columnText(*row, QStringLiteral("DBDBase"));
    s.DBUser = columnText(*row, QStringLiteral("DBUser"));
    s.DBPswd = columnText(*row, QStringLiteral("DBPswd"));
    s.DBDefCO = columnText(*row, QStringLiteral("DefCO"));
    s.DBDefBranch = columnText(*row, QStringLiteral("DefBranch"));
    s.DBDefHQBranch = columnText(*row, QStringLiteral("DefHQBranch"));
    work.LogInCO = s.DBDefCO;
    work.LogInBranch = s.DBDefBranch;
    work.LogInHQBranch = s.DBDefHQBranch;
    work.LogInDBName = s.DBDisplayName;
    // The result of the connection attempt is what the caller gets back.
    return sli_DBConnect();
}

bool sli_DBConnect()
{
    SessionState& s = session();
    const QString connector = s.DBConnector;
    // Returns false without setting LastErrorText when the main connection fails.
    if (!dataModules().main().ConnectDB_ORV(connector, s.DBHost, s.DBName, s.DBUser, s.DBPswd))
        return false;
    try {
        if (!dataModules().till().ConnectDB_TIL()) return false;
    } catch (const ConnectionError& error) {
        // Settings too incomplete to try: the log-in box says so.
        s.LastErrorText = QStringLiteral("TILL Database Connection Error:\r") + error.message();
        return false;
    }
    DbConnection& company = LogInUnit::company();
    try {
        // The full-text check runs on the company connection, once both connections are up.
        const auto row = readFirstRow(company, QStringLiteral("vQuery1"),
                                      company.dialect().fullTextInstalledSql());
        // This only ever sets the flag to true; a missing row or any value other than 1 leaves it
        // as it was.
        if (row && columnInt(*row, QStringLiteral("Installed")) == 1) s.FullTextInstalled = true;
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: FREETEXT :-\r") + error.message(),
                        LogInUnit::Name, QStringLiteral("sli_DBConnect"));
        return false;
    }
    return true;
}

bool sli_LoadContext()
{
    // The order matters: sli_LoadCompany copies CO into the session, and the branch, period and
    // share reads use it. Short-circuiting stops at the first step that fails.
    if (!sli_LoadCompany() || !sli_LoadBranch() || !sli_GetPeriod() || !sli_SharedBranches())
        return false;
    // Parameters and visible programs are loaded only after all four steps before them have
    // succeeded.
    sli_LoadParameters();
    sli_LoadVisProgs();
    return true;
}
