/*
 * Builds the SQL text for the log-in checks, the access-right loads and the supervisor override
 * reads; nothing here runs a query. Most statements take a SqlDialect so that the select line and
 * the noLock hint suit the engine. Their conditions are chained from where and andIs pieces joined
 * by sqlLines. Each value passes through sqlQuote, access numbers included, so callers run the
 * text as it stands.
 */
#include "security/SecurityStatements.h"

#include "base/SqlLines.h"
#include "base/SqlLiteral.h"
#include "data/SqlDialect.h"
#include "session/StatementParts.h"

namespace SecurityStatements {

using namespace StatementParts;

namespace {

// Always appended as the last condition of the override reads; the number goes through the same
// sqlQuote as the text values.
QString accessNoIs(int accessNo)
{
    return QStringLiteral(" AND [AccessNo] = ") + sqlQuote(accessNo);
}

}  // namespace

// ---- Log-in dialog and driver ----

QString registeredDatabase(const QString& suite, const QString& host, const QString& database)
{
    // Takes no dialect: plain columns and no hint. VerifyDatabase runs it on the common
    // connection.
    return sqlLines({QStringLiteral("SELECT * FROM vcSettings "),
                     QStringLiteral(" WHERE Suite = ") + sqlQuote(suite),
                     QStringLiteral(" AND DBHost = ") + sqlQuote(host),
                     QStringLiteral(" AND DBDBase = ") + sqlQuote(database)});
}

QString userByCode(const SqlDialect& d, const QString& userCode)
{
    // A select line plus one condition; readUser and the log-in take only the first row it
    // returns.
    return sqlLines({selectAllLine(d, QStringLiteral("SysUser")), where("UserCode", userCode)});
}

QString userGroup(const SqlDialect& d, const QString& company, const QString& group)
{
    return sqlLines({selectAllLine(d, QStringLiteral("SysUserGroup")), where("CO", company),
                     andIs("UserGroup", group)});
}

QString cashOfficeTill(const SqlDialect& d, const QString& company, const QString& branch,
                       const QString& userCode)
{
    return sqlLines({selectAllLine(d, QStringLiteral("POSCOFTillMst")), where("CO", company),
                     andIs("Branch", branch), andIs("VisUser", userCode)});
}

QString userCompany(const SqlDialect& d, const QString& userCode, const QString& company,
                    const QString& branch)
{
    // Built by plain concatenation instead of sqlLines, so unlike the others it forms a single
    // line of query text.
    return selectAllLine(d, QStringLiteral("SysUserComp")) + where("UserCode", userCode) +
           andIs("CO", company) + andIs("Branch", branch);
}

// ---- Access rights ----

QString accessCatalogue(const SqlDialect& d, const QString& suite)
{
    // Ordered by module and then by number; acc_LoadAccessGrid appends the rows in this order, so
    // setLetter's first-match search follows catalogue order.
    return sqlLines({selectAllLine(d, QStringLiteral("vcSysAccess")), where("Suite", suite),
                     QStringLiteral(" ORDER BY [ModCode], [AccessNo]")});
}

QString groupAccess(const SqlDialect& d, const QString& company, const QString& group,
                    const QString& module)
{
    // Selects only the two columns overlayLetters reads. The hint follows the table name, and the
    // ORDER BY fixes the order in which the letters are applied.
    return sqlLines({QStringLiteral("SELECT [AccessNo], [Options] "),
                     QStringLiteral(" FROM SYSGrpAccess") + d.noLock() + QStringLiteral(" "),
                     where("CO", company), andIs("UserGroup", group), andIs("ModCode", module),
                     QStringLiteral(" ORDER BY [AccessNo] ")});
}

QString userAccess(const SqlDialect& d, const QString& company, const QString& branch,
                   const QString& userCode, const QString& module)
{
    // The same shape as groupAccess with Branch and UserCode added, so a user's letters belong to
    // one branch of the company.
    return sqlLines({QStringLiteral("SELECT [AccessNo], [Options] "),
                     QStringLiteral(" FROM SYSUserAccess") + d.noLock() + QStringLiteral(" "),
                     where("CO", company), andIs("Branch", branch), andIs("UserCode", userCode),
                     andIs("ModCode", module), QStringLiteral(" ORDER BY [AccessNo] ")});
}

QString reportLevels(const SqlDialect& d)
{
    // No condition: every report level is listed, ordered by level.
    return sqlLines({selectAllLine(d, QStringLiteral("SysRepAccessLevel")),
                     QStringLiteral(" ORDER BY [AccessLevel] ")});
}

QString groupReportAccess(const SqlDialect& d, const QString& group)
{
    // Filtered by group alone, with no company condition, unlike groupAccess.
    return sqlLines({selectAllLine(d, QStringLiteral("SYSGrpRepAccess")), where("UserGroup", group),
                     QStringLiteral(" ORDER BY [AccessLevel] ")});
}

QString userReportAccess(const SqlDialect& d, const QString& company, const QString& branch,
                         const QString& userCode)
{
    // Company, branch and user, ordered by level. acc_Load_RepAccess applies the rows in that
    // order.
    return sqlLines({selectAllLine(d, QStringLiteral("SYSUserRepAccess")), where("CO", company),
                     andIs("Branch", branch), andIs("UserCode", userCode),
                     QStringLiteral(" ORDER BY [AccessLevel] ")});
}

// ---- Supervisor overrides ----

QString supervisorGroupLetter(const SqlDialect& d, const QString& company, const QString& group,
                              const QString& module, int accessNo)
{
    // Uses selectAll rather than selectAllLine. effectiveLetter reads only Options from the first
    // row returned.
    return sqlLines({selectAll(d, QStringLiteral("SYSGrpAccess")), where("CO", company),
                     andIs("UserGroup", group), andIs("ModCode", module), accessNoIs(accessNo)});
}

QString supervisorUserLetter(const SqlDialect& d, const QString& company, const QString& branch,
                             const QString& userCode, const QString& module, int accessNo)
{
    return sqlLines({selectAll(d, QStringLiteral("SYSUserAccess")), where("CO", company),
                     andIs("Branch", branch), andIs("UserCode", userCode), andIs("ModCode", module),
                     accessNoIs(accessNo)});
}

// No dialect: unbracketed columns and no hint. It returns exactly the four columns
// VerifySupervisor reads.
QString doubleSupervisor(const QString& userCode)
{
    // Status is read too: an inactive supervisor grants nothing.
    return sqlLines({QStringLiteral("SELECT UserCode, UserPswd, UserGroup, Status "),
                     QStringLiteral(" FROM SysUser "),
                     QStringLiteral(" WHERE UserCode = ") + sqlQuote(userCode)});
}

QString doubleGroupLetter(const SqlDialect& d, const QString& company, const QString& group,
                          const QString& module, int accessNo)
{
    // Only Options is selected, with the hint directly after the table name.
    return sqlLines({QStringLiteral("SELECT [Options] FROM SYSGrpAccess") + d.noLock(),
                     where("CO", company), andIs("UserGroup", group), andIs("ModCode", module),
                     accessNoIs(accessNo)});
}

QString doubleUserLetter(const SqlDialect& d, const QString& company, const QString& branch,
                         const QString& userCode, const QString& module, int accessNo)
{
    return sqlLines({QStringLiteral("SELECT [Options] FROM SYSUserAccess") + d.noLock(),
                     where("CO", company), andIs("Branch", branch), andIs("UserCode", userCode),
                     andIs("ModCode", module), accessNoIs(accessNo)});
}

}  // namespace SecurityStatements
