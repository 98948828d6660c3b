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

namespace {

template <typename Work>
bool withTillEngine(Work work)
{
    TtData& till = dataModules().till();
    TillSchemaLink link(till);
    SchemaEngine engine(link, [&till] { return tillServerDate(till.OrvellaTILL); });
    engine.setMainDatabase(&dataModules().main().Orvella);
    return work(engine);
}

}  // namespace

bool sdb_CheckDBVersions()
{
    return withTillEngine([](SchemaEngine& engine) { return engine.sdb_CheckDBVersions(); });
}

bool sdb_UpgradeSchema()
{
    return withTillEngine([](SchemaEngine& engine) { return engine.sdb_UpgradeSchema(); });
}

bool sdb_RecordDBVersion(const QString& version)
{
    return withTillEngine(
        [&version](SchemaEngine& engine) { return engine.sdb_RecordDBVersion(version); });
}

bool sdb_KeepModuleTables()
{
    MainSchemaLink link(dataModules().main());
    SchemaEngine engine(link, [] { return sfg_ServerDate(0); });
    return engine.createTables(moduleTables(), moduleIndexes());
}

void sdb_MaintainTillSchema(const std::function<void(const QString&, int, int)>& progress)
{
    withTillEngine([&progress](SchemaEngine& engine) {
        engine.sdb_CheckDBVersions();
        const SessionState& s = session();
        if (!SchemaEngine::isNewer(s.SchemaVersion, s.TillDBVersion)) return true;
        engine.setProgress(progress);
        const int failedBefore = engine.stats().statementsFailed;
        engine.sdb_UpgradeSchema();
        if (engine.stats().statementsFailed == failedBefore)
            engine.sdb_RecordDBVersion(s.SchemaVersion);
        return true;
    });
    // The module's tables do not follow the suite's schema version: a site already at this
    // version gains them too.
    sdb_KeepModuleTables();
}
