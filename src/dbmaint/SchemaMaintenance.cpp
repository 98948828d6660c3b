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

// Checks the versions and puts them into `context`.
bool checkVersions(SchemaEngine& engine, SessionContext& context)
{
    const bool read = engine.sdb_CheckDBVersions();
    context.MainDBVersion = engine.recordedVersions().main;
    context.TillDBVersion = engine.recordedVersions().till;
    return read;
}

}  // namespace

bool sdb_CheckDBVersions()
{
    SessionContext context = sessionContext();
    const bool read =
        withTillEngine([&context](SchemaEngine& engine) { return checkVersions(engine, context); });
    establishSessionContext(context);
    return read;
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

void sdb_MaintainTillSchema(SessionContext& context,
                            const std::function<void(const QString&, int, int)>& progress)
{
    withTillEngine([&context, &progress](SchemaEngine& engine) {
        checkVersions(engine, context);
        const QString program = operationValues().SchemaVersion;
        if (!SchemaEngine::isNewer(program, context.TillDBVersion)) return true;
        engine.setProgress(progress);
        const int failedBefore = engine.stats().statementsFailed;
        engine.sdb_UpgradeSchema();
        if (engine.stats().statementsFailed == failedBefore) engine.sdb_RecordDBVersion(program);
        return true;
    });
    // The module's tables do not follow the suite's schema version: a site already at this
    // version gains them too.
    sdb_KeepModuleTables();
}

void sdb_MaintainTillSchema(const std::function<void(const QString&, int, int)>& progress)
{
    SessionContext context = sessionContext();
    sdb_MaintainTillSchema(context, progress);
    establishSessionContext(context);
}
