// The first fill of the possible-match keys on a large embedded site without keys: both
// families through the catch-up alone, with the key-order index kept throughout, beside
// refresh-match-keys' own run, which builds that index once at the end; then a run with nothing
// left to do. Each fill starts from a fresh copy of the site's company database; beside the time
// are the bytes the process wrote (/proc/self/io write_bytes). ORVQRM_BENCH_MEMBERS sets the
// members per family (default 1000000), ORVQRM_BENCH_SITE keeps the site between runs.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <map>
#include <memory>

#include "BenchSite.h"
#include "admin/MatchKeyCommand.h"
#include "catalogue/ModuleTables.h"
#include "data/DbConnection.h"
#include "data/SqlDialect.h"
#include "members/MatchKeyCatchUp.h"
#include "site/SiteSchema.h"

namespace {

const QStringList families{QStringLiteral("POSVIPMembers"), QStringLiteral("GSMVIPMembers")};

double writtenMiB()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("write_bytes:")) return line.mid(12).trimmed().toDouble() / (1 << 20);
    return 0;
}

// A copy of the generated site's company database, which has members and no keys.
struct FreshCopy {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("orvella.db"));
    DbConnection connection{QStringLiteral("Orvella"), {}};

    bool make()
    {
        if (!QFile::copy(benchSite().mainDb, file)) return false;
        connection.connect({QStringLiteral("SQLITE"), {}, file, {}, {}});
        return true;
    }
};

bool catchUpAlone(DbConnection& connection)
{
    for (const QString& table : families) MatchKeyCatchUp(connection, table).run();
    return true;
}

bool refreshCommand(DbConnection& connection, const QString& file)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const auto keepModuleTables = [&file] {
        QString errorText;
        SchemaUpgradeStats stats;
        return upgradeSiteTables(file, moduleTables(), moduleIndexes(), QStringLiteral("module"),
                                 &errorText, &stats);
    };
    return refreshMatchKeys(connection, families, keepModuleTables, outStream, errStream);
}

// Argument 0: the catch-up alone (the index kept); 1: refresh-match-keys.
void BM_FirstFill(benchmark::State& state)
{
    if (!benchSite().ready()) return state.SkipWithError(qPrintable(benchSite().error));
    const bool command = state.range(0) == 1;
    double written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshCopy copy;
        if (!copy.make()) return state.SkipWithError("the site could not be copied");
        const double before = writtenMiB();
        state.ResumeTiming();
        if (!(command ? refreshCommand(copy.connection, copy.file) : catchUpAlone(copy.connection)))
            return state.SkipWithError("the fill failed");
        state.PauseTiming();
        written += writtenMiB() - before;
        copy.connection.close();
        state.ResumeTiming();
    }
    state.counters["written_MiB"] = written / static_cast<double>(state.iterations());
    state.SetLabel((command ? "refresh-match-keys, " : "catch-up alone, ") +
                   std::to_string(benchSite().members) + " members per family");
}
BENCHMARK(BM_FirstFill)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

// A large catch-up on a table that already holds keys: the keys of `percent` of each family's
// members (spread over the number range, as members another program saved) are gone. Argument
// 1: the index kept throughout (the catch-up alone); 2: dropped first and made again at the end,
// as a first fill does. Each run starts from the same prepared copy.
struct PartlyKeyedSite {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("keyed.db"));
    bool ready = false;

    explicit PartlyKeyedSite(int percent)
    {
        FreshCopy copy;
        if (!copy.make() || !refreshCommand(copy.connection, copy.file)) return;
        copy.connection.executeCommand(
            QStringLiteral("DELETE FROM QRMMemberKeys WHERE VIPNo % 100 < %1").arg(percent));
        copy.connection.close();
        ready = QFile::copy(copy.file, file);
    }
};

bool catchUpWithIndexRebuilt(DbConnection& connection, const QString& file)
{
    connection.executeCommand(connection.dialect().dropIndexSql(
        QStringLiteral("QRMMemberKeys"), QStringLiteral("QRMMemberKeys_idx01")));
    catchUpAlone(connection);
    QString errorText;
    SchemaUpgradeStats stats;
    return upgradeSiteTables(file, moduleTables(), moduleIndexes(), QStringLiteral("module"),
                             &errorText, &stats);
}

void BM_LargeCatchUp(benchmark::State& state)
{
    if (!benchSite().ready()) return state.SkipWithError(qPrintable(benchSite().error));
    const int percent = static_cast<int>(state.range(0));
    const bool rebuilt = state.range(1) == 2;
    static std::map<int, std::unique_ptr<PartlyKeyedSite>> prepared;
    auto& site = prepared[percent];
    if (!site) site = std::make_unique<PartlyKeyedSite>(percent);
    if (!site->ready) return state.SkipWithError("the keyed site could not be prepared");
    double written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("orvella.db"));
        if (!QFile::copy(site->file, file)) return state.SkipWithError("no copy");
        DbConnection connection{QStringLiteral("Orvella"), {}};
        connection.connect({QStringLiteral("SQLITE"), {}, file, {}, {}});
        const double before = writtenMiB();
        state.ResumeTiming();
        if (!(rebuilt ? catchUpWithIndexRebuilt(connection, file) : catchUpAlone(connection)))
            return state.SkipWithError("the catch-up failed");
        state.PauseTiming();
        written += writtenMiB() - before;
        connection.close();
        state.ResumeTiming();
    }
    state.counters["written_MiB"] = written / static_cast<double>(state.iterations());
    state.SetLabel(std::to_string(percent) + "% of keys missing, index " +
                   (rebuilt ? "rebuilt" : "kept") + ", " + std::to_string(benchSite().members) +
                   " members per family");
}
BENCHMARK(BM_LargeCatchUp)
    ->ArgsProduct({{2, 5, 20, 50}, {1, 2}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3);

// A filled site: refresh-match-keys finds nothing to do.
void BM_NothingToDo(benchmark::State& state)
{
    if (!benchSite().ready()) return state.SkipWithError(qPrintable(benchSite().error));
    FreshCopy copy;
    if (!copy.make() || !refreshCommand(copy.connection, copy.file))
        return state.SkipWithError("the site could not be filled");
    double written = 0;
    for (auto _ : state) {
        const double before = writtenMiB();
        if (!refreshCommand(copy.connection, copy.file))
            return state.SkipWithError("the run failed");
        written += writtenMiB() - before;
    }
    state.counters["written_MiB"] = written / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NothingToDo)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

}  // namespace
