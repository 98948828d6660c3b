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

#include "BenchSite.h"
#include "admin/MatchKeyCommand.h"
#include "catalogue/ModuleTables.h"
#include "data/DbConnection.h"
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
