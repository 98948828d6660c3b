/*
 * Builds the session that an administrator's command runs in, step by step: open reads the ini and
 * the databases and loads the company's settings into work_, chooseBranch loads a company and
 * branch, and logInAs takes on a user with that user's rights. open comes first, because the other
 * steps use the work values it fills. Each step works on a copy of the shared session context and
 * hands it back with establishSessionContext, whether or not the loading passed. A failing step
 * returns false through failed, which builds errorText.
 */
#include "admin/SiteSession.h"

#include <QDir>
#include <QSqlRecord>

#include "admin/CommandLineUserInterface.h"
#include "base/InitGlobals.h"
#include "base/SessionState.h"
#include "base/TextHelpers.h"
#include "data/DbError.h"
#include "data/TcData.h"
#include "security/AccessCheck.h"
#include "security/LogInAttempt.h"
#include "security/SysLoadAccess.h"
#include "security/SysLogIn.h"
#include "security/UserRow.h"
#include "services/worktables/WorkTables.h"
#include "session/LogInContext.h"
#include "session/QueryRows.h"
#include "shell/StartupSequence.h"

SiteSession::SiteSession(CommandLineUserInterface& ui) : ui_(ui) {}

bool SiteSession::failed(const QString& reason)
{
    QStringList lines;
    // A blank reason adds no line. simplified collapses inner whitespace, so a reason that spans
    // several lines becomes one line, followed by the reports that the interface gathered.
    if (!trimBlanks(reason).isEmpty()) lines << reason.simplified();
    lines << ui_.takeReports();
    errorText_ = lines.join(QLatin1Char('\n'));
    return false;
}

bool SiteSession::open(const QString& serverName)
{
    applyRegionalFormats();
    sfg_InitGlobals();
    sforv_CreateWorkTables();
    // A blank name keeps the ServerName that the context already holds.
    if (!trimBlanks(serverName).isEmpty()) {
        SessionContext named = sessionContext();
        named.ServerName = serverName;
        establishSessionContext(named);
    }
    const SessionContext& s = sessionContext();

    StartupSequence startup;
    // settingsMissing_ lets the caller tell an unreadable ini apart from the other failures.
    if (!startup.GetINISettings()) {
        settingsMissing_ = true;
        return failed(QStringLiteral("Cannot read orvQRM.ini in ") + QDir::currentPath());
    }
    if (!modules_.common().ConnectDB_Common())
        return failed(QStringLiteral("Cannot open the Common database ") + s.CommonDBName);
    if (!startup.GetDatabaseSettings())
        return failed(QStringLiteral("Cannot open the company database of the services server ") +
                      s.ServerName);
    SessionContext context = sessionContext();
    // VerifyDatabase works on this copy, and its DBSettingsRecID then chooses which company
    // settings are read below.
    if (!VerifyDatabase(context, startup.sDBHost, startup.sDBName))
        return failed(QStringLiteral("The company database ") + startup.sDBName +
                      QStringLiteral(" is not registered in vcSettings"));
    // Reset, so that a second open starts from fresh values rather than an earlier company or
    // branch.
    work_ = LogInWorkValues();
    work_.LogInRecID = context.DBSettingsRecID;
    const LogInOutcome settings = sli_GetCompanySettings(work_, context);
    // Established before the outcome is checked, so the session keeps whatever the settings step
    // loaded even when it failed.
    establishSessionContext(context);
    if (!settings.passed) return failed(settings.failure);
    return true;
}

void SiteSession::useBranch(const QString& company, const QString& branch, SessionContext& context)
{
    // A blank company or branch keeps what work_ holds: the defaults from open, or an earlier
    // choice. chooseBranch("A", "") followed by logInAs with a blank company therefore stays at
    // company A.
    if (!trimBlanks(company).isEmpty()) work_.LogInCO = company;
    if (!trimBlanks(branch).isEmpty()) work_.LogInBranch = branch;
    context.CO = work_.LogInCO;
    context.Branch = work_.LogInBranch;
}

bool SiteSession::chooseBranch(const QString& company, const QString& branch)
{
    SessionContext context = sessionContext();
    useBranch(company, branch, context);
    LogInOutcome loaded = sli_LoadCompany(context);
    // The branch is loaded only once its company has loaded.
    if (loaded.passed) loaded = sli_LoadBranch(context);
    establishSessionContext(context);
    if (!loaded.passed) return failed(loaded.failure);
    return true;
}

bool SiteSession::adoptUser(const QString& userCode, SessionContext& context)
{
    std::optional<QSqlRecord> user;
    // A DriverError becomes the step's failure, and an empty result means there is no user with
    // that code.
    try {
        user = readUserRow(userCode);
    } catch (const DriverError& error) {
        return failed(QStringLiteral("Cannot read the user table: ") + error.message());
    }
    if (!user) return failed(QStringLiteral("The User Code is INVALID: ") + userCode);
    // Only status "A" counts as active; any other value, blank included, is refused.
    if (columnText(*user, QStringLiteral("Status")) != QLatin1String("A"))
        return failed(QStringLiteral("The User as marked as INACTIVE: ") + userCode);
    context.UserGroup = columnText(*user, QStringLiteral("UserGroup"));
    takeUserRow(*user, work_, context);
    return true;
}

bool SiteSession::logInAs(const QString& userCode, const QString& company, const QString& branch)
{
    // Built as the log-in builds it, and taken by the session as a whole.
    SessionContext context = sessionContext();
    if (!adoptUser(userCode, context)) return false;
    useBranch(company, branch, context);
    LogInOutcome outcome = sli_VerifyUserCompany(work_, context);
    // Each step runs only when the one before it passed; rights are loaded only after the whole
    // context loaded.
    if (outcome.passed) outcome = sli_LoadContext(context);
    if (outcome.passed) acc_LoadAllAccess(context);
    establishSessionContext(context);
    if (!outcome.passed) return failed(outcome.failure);
    // Read after the context is established, so the module check sees the module code and rights
    // just loaded.
    const SessionContext& s = sessionContext();
    // No supervisor can sign on here: a right that needs one is no right.
    if (!sforv_CheckUserAccess(s, s.ModuleCode, s.ModuleAccessNo, QStringLiteral("N")))
        return failed(QStringLiteral("Access DENIED to this Module for ") + s.UserCode);
    return true;
}

int reportSessionFailure(QTextStream& err, const SiteSession& site)
{
    // Every session failure gives exit code 2, the code for a site or user that cannot be used.
    err << site.errorText() << '\n';
    err.flush();
    return 2;
}
