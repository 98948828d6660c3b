// How fast one workstation draws document numbers from an embedded (SQLite) site: every draw
// is its own write transaction on the counter row.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/TgData.h"
#include "services/lookups/SysLoadData.h"

namespace {

// Makes a fresh file holding one SYSNumbers row for C01, B01, POS and POSVPM, with Number starting
// from its default of 0; these are the keys the benchmark draws with.
void createCounter(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE SYSNumbers ([RecID] INTEGER PRIMARY KEY AUTOINCREMENT, "
                 "[CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, "
                 "[ModCode] nvarchar(6) COLLATE NOCASE, [TxTp] nvarchar(12) COLLATE NOCASE, "
                 "[FieldCode] nvarchar(40) COLLATE NOCASE, [Number] int DEFAULT 0 NOT NULL);"
                 "INSERT INTO SYSNumbers (CO, Branch, ModCode, TxTp) "
                 "VALUES ('C01', 'B01', 'POS', 'POSVPM');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_GenerateDocNo(benchmark::State& state)
{
    // Each run gets its own temporary file, removed when dir goes out of scope, so every run's
    // counter starts fresh.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("orvella.db"));
    createCounter(file);
    resetSession();
    DataModules modules;
    modules.main().Orvella.connect({QStringLiteral("SQLITE"), {}, file, {}, {}});
    QString number;
    // Each iteration draws one number, so items per second are draws per second. A number of "0"
    // marks a draw that produced nothing.
    for (auto _ : state) {
        sg_GenerateDocNo(QStringLiteral("C01"), QStringLiteral("B01"), QStringLiteral("POS"),
                         number, QStringLiteral("POSVPM"));
        if (number == QLatin1String("0")) state.SkipWithError("no number drawn");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateDocNo)->Unit(benchmark::kMicrosecond);

}  // namespace
