// The log-in as the log-in dialog runs it (one press of OK, user DEMO) on the benchmark site,
// after the program's start-up steps: databases, schema check, user, company and branch, the
// context with its parameters and rights, the module right, the session file and the day's
// staff birthday messages.
#include <benchmark/benchmark.h>

#include <QDir>

#include "BenchSite.h"
#include "SilentYes.h"
#include "base/InitGlobals.h"
#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/TcData.h"
#include "dbmaint/SchemaMaintenance.h"
#include "security/LogInAttempt.h"
#include "security/TillSchemaStep.h"
#include "services/worktables/WorkTables.h"
#include "shell/StartupSequence.h"

namespace {

void BM_LogIn(benchmark::State& state)
{
    if (!benchSite().ready()) return state.SkipWithError("no site");
    const QString before = QDir::currentPath();
    QDir::setCurrent(benchSite().folder);
    SilentYes ui;
    setUserInterface(&ui);
    DataModules modules;
    // The start-up's steps up to the log-in dialog, as the main window runs them.
    sfg_InitGlobals();
    sforv_CreateWorkTables();
    setTillSchemaStep([](SessionContext& context, const SchemaProgress& progress) {
        sdb_MaintainTillSchema(context, progress);
    });
    StartupSequence start;
    if (!start.GetINISettings() || !modules.common().ConnectDB_Common() ||
        !start.GetDatabaseSettings()) {
        state.SkipWithError("the start-up failed");
    } else {
        for (auto _ : state) {
            const LogInAttempt attempt =
                logInAttempt(sessionContext(), QStringLiteral("DEMO"), QStringLiteral("DEMO1"),
                             start.sDBHost, start.sDBName);
            if (!attempt.loggedIn) {
                state.SkipWithError("the log-in was refused");
                break;
            }
        }
    }
    setTillSchemaStep(nullptr);
    setUserInterface(nullptr);
    QDir::setCurrent(before);
    state.SetLabel("OK to logged in, " + std::to_string(benchSite().members) +
                   " members per family");
}
BENCHMARK(BM_LogIn)->Unit(benchmark::kMillisecond);

}  // namespace
