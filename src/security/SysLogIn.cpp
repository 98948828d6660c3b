/*
 * Runs the module log-in as a chain of steps that stops at the first one refused. The steps are
 * company settings, till schema upgrade, user and group, company and branch, and then loading the
 * context and the access tables. After those come the module right, the session file, the session
 * name and the birthday messages. Each step returns a LogInOutcome whose `passed` flag gates the
 * next step, and a refusal is returned unchanged. LogInWorkValues carries the typed code, password
 * and record id and the user's defaults from step to step, while the context is filled in place.
 * The named log-in queries on all three connections are closed after every attempt, whether it
 * passed or not.
 */
#include "security/SysLogIn.h"

#include <QSqlRecord>

#include "base/SessionFile.h"
#include "base/SessionState.h"
#include "base/TextHelpers.h"
#include "base/UserInterface.h"
#include "catalogue/SchemaVersion.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "data/TtData.h"
#include "security/AccessCheck.h"
#include "security/SecurityStatements.h"
#include "security/SysLoadAccess.h"
#include "security/TillSchemaStep.h"
#include "security/UserRow.h"
#include "session/LogInContext.h"
#include "session/LogInUnit.h"
#include "session/QueryRows.h"

namespace {

// Brings the till database up to this program's schema with a progress window while it works.
void maintainTillSchema(SessionContext& context)
{
    // Set only when the step reports progress, so the window is hidden only if it was shown; with
    // no step installed, or one that reports nothing, no window appears.
    bool shown = false;
    runTillSchemaStep(context, [&shown](const QString& phase, int step, int steps) {
        shown = true;
        ui().showProgress(QStringLiteral("Database Upgrade"), phase, step, steps);
    });
    if (shown) ui().hideProgress();
}

// Reports a driver failure while reading one of the user tables, giving the table name, a carriage
// return and the driver's message, under the log-in unit's name and the calling routine.
void reportUserRead(const QString& table, const QString& routine, const DriverError& error)
{
    sfg_ReportError(QStringLiteral("999999"),
                    QStringLiteral("SQL Error reading Table: ") + table + QStringLiteral("\r") +
                        error.message(),
                    LogInUnit::Name, routine);
}

void loginBox(const QString& text)
{
    ui().titledMessageBox(MessageBoxIcon::Error, QStringLiteral("Log-in Process"), text);
}

// Closes every named query the log-in steps may have left open on the common, company and till
// connections. Queries a step never opened are closed here too.
void closeLogInQueries()
{
    DbConnection& common = dataModules().common().OrvellaCommon;
    for (const char* name : {"vcLoadQuery1", "vcQuery1", "vcQuery2", "vcQuery3"})
        common.closeQuery(QString::fromLatin1(name));
    DbConnection& company = dataModules().main().Orvella;
    for (const char* name : {"vLoadQuery1", "vQuery1", "vQuery2", "vQuery3", "vQuery4"})
        company.closeQuery(QString::fromLatin1(name));
    dataModules().till().OrvellaTILL.closeQuery(QStringLiteral("tLoadQuery1"));
}

// Databases, schema, user, company and branch, and the context, filled into `context`.
LogInOutcome buildContext(LogInWorkValues& work, SessionContext& context, const QString& xCO,
                          const QString& xBranch)
{
    // The first step that is refused ends the build, and its outcome, with any message, is what
    // the caller gets.
    if (const LogInOutcome settings = sli_GetCompanySettings(work, context); !settings.passed)
        return settings;
    // Runs only after the settings step passed, and before any user row is read.
    maintainTillSchema(context);
    if (const LogInOutcome user = sli_VerifyUser(work, context); !user.passed) return user;
    // Both values must be non-blank after trimming, or neither is used. With xCO "01" and xBranch
    // "  ", the work values stay as the earlier steps left them. The group lookup in
    // sli_VerifyUser has already run with the earlier work.LogInCO.
    if (!trimBlanks(xCO).isEmpty() && !trimBlanks(xBranch).isEmpty()) {
        work.LogInCO = xCO;
        work.LogInBranch = xBranch;
    }
    if (const LogInOutcome company = sli_VerifyUserCompany(work, context); !company.passed)
        return company;
    const LogInOutcome loaded = sli_LoadContext(context);
    // The access tables are loaded only into a context that loaded, and the load does not change
    // the outcome returned.
    if (loaded.passed) acc_LoadAllAccess(context);
    return loaded;
}

// What follows in the session the context made: the module right (whose supervisor override
// checks the session's company and branch), the session file, the session's name and the
// day's birthday messages.
LogInOutcome enterModule(SessionContext& s)
{
    // These three module codes skip the module-right check; every other module must pass
    // sforv_CheckUserAccess for its own code and access number.
    const QStringList withoutModuleRight{"MNU", "SYS", "TSH"};
    if (!withoutModuleRight.contains(s.ModuleCode) &&
        !sforv_CheckUserAccess(s, s.ModuleCode, s.ModuleAccessNo, QStringLiteral("N")))
        return LogInOutcome::refused(QStringLiteral("Access DENIED to this Module"));
    // The session file is still the one of the session's name before the log-in.
    sfg_WriteSession(s, QStringLiteral("DBDisplayName"), s.DBDisplayName);
    // For example, CO " 01 ", Branch "B1" and UserCode "ADMIN" give "01-B1-ADMIN"; only CO and
    // Branch are trimmed.
    s.SessionID = trimBlanks(s.CO) + QStringLiteral("-") + trimBlanks(s.Branch) +
                  QStringLiteral("-") + s.UserCode;
    // The birthday messages run last, once the session has its name; an empty outcome counts as
    // passed, as every caller's `passed` check treats it.
    sli_Process_Birthday_SMSs(s);
    return {};
}

}  // namespace

LogInResult sli_LogIn(const SessionContext& start, const QString& xUserCode,
                      const QString& xPassword, int xRecID, const QString& xCO,
                      const QString& xBranch)
{
    // LogInStatus in the suite's shared operation values is "0" while the attempt runs and becomes
    // "1" on any refusal.
    OperationValues& s = operationValues();
    s.LogInStatus = QStringLiteral("0");
    s.SchemaVersion = QString::fromLatin1(ProgramSchemaVersion);
    LogInWorkValues work;
    work.LogInUserCode = xUserCode;
    work.LogInPswd = xPassword;
    work.LogInRecID = xRecID;

    LogInResult result;
    // The steps fill this copy in place, so a refused attempt still returns whatever it had filled
    // before the refusal.
    result.session = start;
    // Assigns only the LogInOutcome base of the result, so the session being built is left as it
    // is.
    static_cast<LogInOutcome&>(result) = buildContext(work, result.session, xCO, xBranch);
    if (result.passed) static_cast<LogInOutcome&>(result) = enterModule(result.session);
    if (!result.passed) s.LogInStatus = QStringLiteral("1");
    // Runs on every path after the steps, including a refusal.
    closeLogInQueries();
    return result;
}

LogInOutcome sli_VerifyUser(LogInWorkValues& work, SessionContext& s)
{
    DbConnection& company = LogInUnit::company();
    std::optional<QSqlRecord> user;
    try {
        // readUserRow throws DriverError on a read failure. The error is reported here, and the
        // refusal carries no message of its own.
        user = readUserRow(work.LogInUserCode);
    } catch (const DriverError& error) {
        reportUserRead(QStringLiteral("SysUser"), QStringLiteral("sli_VerifyUser"), error);
        return LogInOutcome::refused();
    }
    if (!user) {
        return LogInOutcome::refused(QStringLiteral("The User Code is INVALID"));
    }
    // The group code is taken from the user row first because the group query is keyed by it.
    s.UserGroup = columnText(*user, QStringLiteral("UserGroup"));

    std::optional<QSqlRecord> group;
    try {
        // Looked up by the log-in company and the user's group.
        group = readFirstRow(
            company, QStringLiteral("vQuery3"),
            SecurityStatements::userGroup(company.dialect(), work.LogInCO, s.UserGroup));
    } catch (const DriverError& error) {
        reportUserRead(QStringLiteral("SysUserGroup"), QStringLiteral("sli_VerifyUser"), error);
        return LogInOutcome::refused();
    }
    if (!group) {
        return LogInOutcome::refused(
            QStringLiteral("User Group : [") + work.LogInCO + QStringLiteral("] ") + s.UserGroup +
            QStringLiteral(" for User : ") + work.LogInUserCode + QStringLiteral(" WAS NOT FOUND"));
    }
    // The three view and profit flags are overwritten by the user's own columns in takeUserRow, so
    // only PswdExp and PswdExpDays from the group remain after a successful log-in.
    s.AllowViewCost = columnText(*group, QStringLiteral("AllowViewCost"));
    s.AllowViewProfit = columnText(*group, QStringLiteral("AllowViewProfit"));
    s.ProfitCalcCost = columnText(*group, QStringLiteral("ProfitCalcCost"));
    s.PswdExp = columnText(*group, QStringLiteral("PswdExp"));
    s.PswdExpDays = columnInt(*group, QStringLiteral("PswdExpDays"));

    // Only the typed password is trimmed before the compare, so "ABC " typed matches a stored
    // "ABC". A mismatch both shows a box and returns a refusal message.
    if (columnText(*user, QStringLiteral("UserPswd")) != trimBlanks(work.LogInPswd)) {
        loginBox(QStringLiteral("Password is INVALID"));
        return LogInOutcome::refused(QStringLiteral("Password INVALID"));
    }
    // Any status other than exactly "A" refuses the log-in.
    if (columnText(*user, QStringLiteral("Status")) != QLatin1String("A")) {
        loginBox(QStringLiteral("The User as marked as INACTIVE"));
        return LogInOutcome::refused();
    }
    // The user row is copied only after the password and status checks pass; the group code and
    // group flags were already written before them.
    takeUserRow(*user, work, s);
    // Cleared first, so a till left in the context by an earlier attempt does not stay when this
    // user has none.
    s.COFTillNo.clear();
    s.COFTillName.clear();
    if (trimBlanks(s.DefTillNo).isEmpty()) s.DefTillNo = QStringLiteral("999");

    try {
        // Keyed by the user's default company and branch, which takeUserRow has just put into
        // work, and not by the log-in company.
        if (const auto till =
                readFirstRow(company, QStringLiteral("vQuery1"),
                             SecurityStatements::cashOfficeTill(company.dialect(), work.UserDefCO,
                                                                work.UserDefBranch, s.UserCode))) {
            s.COFTillNo = columnText(*till, QStringLiteral("COFTillNo"));
            s.COFTillName = columnText(*till, QStringLiteral("Name"));
        }
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: POSCOFTillMst :-\r") + error.message(),
                        QStringLiteral("MAIN000"), QStringLiteral("Get_CashOffice_Data"));
        return LogInOutcome::refused();
    }
    return {};
}

LogInOutcome sli_VerifyUserCompany(const LogInWorkValues& work, SessionContext& s)
{
    // For UTL, the log-in company and branch are taken without a database check, and UserCompCO
    // and UserCompBranch are not set.
    if (s.ModuleCode == QLatin1String("UTL")) {
        s.CO = work.LogInCO;
        s.Branch = work.LogInBranch;
        return {};
    }
    DbConnection& company = LogInUnit::company();
    std::optional<QSqlRecord> row;
    try {
        row = readFirstRow(company, QStringLiteral("vLoadQuery1"),
                           SecurityStatements::userCompany(company.dialect(), s.UserCode,
                                                           work.LogInCO, work.LogInBranch));
    } catch (const DriverError& error) {
        reportUserRead(QStringLiteral("SysUserComp"), QStringLiteral("sli_VerifyUserCompany"),
                       error);
        return LogInOutcome::refused();
    }
    if (!row) {
        return LogInOutcome::refused(
            QStringLiteral("This User is NOT Allowed Access to :-\rCompany : ") + work.LogInCO +
            QStringLiteral(" - Branch : ") + work.LogInBranch);
    }
    // The company and branch come from the row rather than the typed values, and the same values
    // become the user's company fields.
    s.CO = columnText(*row, QStringLiteral("CO"));
    s.Branch = columnText(*row, QStringLiteral("Branch"));
    s.UserCompCO = s.CO;
    s.UserCompBranch = s.Branch;
    return {};
}
