// The schema upgrade on the embedded engine: a fresh till database, and a second run on a
// database that is already up to date.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/TtData.h"
#include "dbmaint/SchemaEngine.h"
#include "dbmaint/TillSchemaLink.h"

namespace {

// Each instance has a temporary folder holding an empty SQLite file, a session context that points
// the till at that file, and an open till connection; it is built and destroyed again around each
// timed upgrade.
struct TillDatabase {
    QTemporaryDir dir;
    DataModules modules;

    explicit TillDatabase()
    {
        // The session is reset before it is set up, so values from an earlier TillDatabase in the
        // same process do not carry over.
        resetSession();
        SessionContext context;
        context.PCName = QStringLiteral("BENCHPC");
        context.SQLFolder = dir.filePath(QStringLiteral("SQL")) + "/";
        context.TillDBConnector = QStringLiteral("SQLITE");
        context.LocalDBName = dir.filePath(QStringLiteral("orvella.db"));
        establishSessionContext(context);
        // The database file is made empty before ConnectDB_TIL runs, so the first upgrade starts
        // from a file with no tables.
        QFile file(context.LocalDBName);
        file.open(QIODevice::WriteOnly);
        file.close();
        modules.till().ConnectDB_TIL();
    }

    SchemaUpgradeStats upgrade()
    {
        TillSchemaLink link(modules.till());
        // The date is fixed by the lambda, so every run hands the engine the same value.
        SchemaEngine engine(link, [] { return QStringLiteral("2026/12/13"); });
        engine.sdb_UpgradeSchema();
        return engine.stats();
    }
};

void report(benchmark::State& state, const SchemaUpgradeStats& stats)
{
    state.counters["statements"] = stats.statementsRun;
    state.counters["existence_queries"] = stats.existenceQueries;
    state.counters["failed"] = stats.statementsFailed;
}

void BM_FreshUpgrade(benchmark::State& state)
{
    SchemaUpgradeStats stats;
    for (auto _ : state) {
        // Building and tearing down the database are paused, so only the upgrade itself is timed.
        state.PauseTiming();
        auto till = std::make_unique<TillDatabase>();
        state.ResumeTiming();
        stats = till->upgrade();
        state.PauseTiming();
        till.reset();
        state.ResumeTiming();
    }
    // The counters come from the last iteration only.
    report(state, stats);
}
BENCHMARK(BM_FreshUpgrade)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SecondUpgrade(benchmark::State& state)
{
    // The first upgrade runs outside the loop and brings the file up to date, so each timed pass
    // finds every object already present.
    TillDatabase till;
    till.upgrade();
    SchemaUpgradeStats stats;
    for (auto _ : state) stats = till.upgrade();
    report(state, stats);
}
BENCHMARK(BM_SecondUpgrade)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
