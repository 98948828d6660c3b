/*
 * Runs the schema upkeep on the shared data modules. sdb_MaintainTillSchema reads the recorded
 * versions into the session context and upgrades the till database only when the program's schema
 * version compares newer as text. It records that version only when the upgrade added no failed
 * statement, so an incomplete upgrade is tried again on the next run. sdb_KeepModuleTables then
 * creates the module's tables on the main database every time.
 */
#include "dbmaint/SchemaMaintenance.h"

#include "base/SessionState.h"
#include "catalogue/ModuleTables.h"
#include "data/DataModules.h"
#include "data/ServerDate.h"
#include "data/TgData.h"
#include "data/TtData.h"
#include "dbmaint/MainSchemaLink.h"
#include "dbmaint/SchemaEngine.h"
#include "dbmaint/TillSchemaLink.h"
#include "dbmaint/TillServerDate.h"

bool sdb_KeepModuleTables()
{
    MainSchemaLink link(dataModules().main());
    SchemaEngine engine(link, [] { return sfg_ServerDate(0); });
    return engine.createTables(moduleTables(), moduleIndexes());
}

void sdb_MaintainTillSchema(SessionContext& context,
                            const std::function<void(const QString&, int, int)>& progress)
{
    TtData& till = dataModules().till();
    TillSchemaLink link(till);
    SchemaEngine engine(link, [&till] { return tillServerDate(till.OrvellaTILL); });
    engine.setMainDatabase(&dataModules().main().Orvella);
    // Its result is ignored; a failed read leaves "0.0.0", which leads to an upgrade.
    engine.sdb_CheckDBVersions();
    context.MainDBVersion = engine.recordedVersions().main;
    context.TillDBVersion = engine.recordedVersions().till;
    const QString program = operationValues().SchemaVersion;
    if (SchemaEngine::isNewer(program, context.TillDBVersion)) {
        engine.setProgress(progress);
        const int failedBefore = engine.stats().statementsFailed;
        engine.sdb_UpgradeSchema();
        if (engine.stats().statementsFailed == failedBefore) engine.sdb_RecordDBVersion(program);
    }
    // The module's tables do not follow the suite's schema version: a site already at this
    // version gains them too.
    sdb_KeepModuleTables();
}
