/*
 * Opens the program's side of a benchmark session on a bench site. The session is reset, then the
 * company and Common databases are connected as SQLite files. The current context is adjusted for
 * the bench user and established before the work tables are created and given their parameter row.
 */
#include "BenchSession.h"

#include <QDir>

#include "BenchSite.h"
#include "base/SessionState.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "services/worktables/WorkTables.h"

std::unique_ptr<DataModules> openBenchSession(const BenchSite& site, const QString& branch,
                                              const QString& category)
{
    // Clears any state left by an earlier session in the same process before the new one is built.
    resetSession();
    auto modules = std::make_unique<DataModules>();
    modules->main().Orvella.connect({QStringLiteral("SQLITE"), {}, site.mainDb, {}, {}});
    // The audit stamp's date comes from the Common database.
    modules->common().OrvellaCommon.connect({QStringLiteral("SQLITE"), {}, site.commonDb, {}, {}});
    // Starts from the current context and changes only the fields below, so an empty branch or
    // category keeps its current value.
    SessionContext context = sessionContext();
    context.SQLFolder = QDir(site.folder).filePath(QStringLiteral("SQL/"));
    context.UserCode = QStringLiteral("BENCH");
    context.PCName = QStringLiteral("BENCHPC");
    context.CO = context.ServiceDefCO = QStringLiteral("01");
    context.ServiceDefBranch = QStringLiteral("001");
    if (!branch.isEmpty()) context.Branch = branch;
    if (!category.isEmpty()) context.BranchCategory = category;
    establishSessionContext(context);
    sforv_CreateWorkTables();
    workTables().ParamTable.append({"VIP", "1", "", "Orvella Rewards"});
    // The caller owns the modules, and with them both connections.
    return modules;
}
