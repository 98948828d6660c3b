// export-members on a large embedded site, as an administrator runs it: the command's own
// process (start, the site's session, every member of the store family with its categories as
// CSV, written whole into a file and flushed to disk), beside the sqlite3 shell writing the
// member table alone as CSV into a file (sqlite:1). The site is the benchmarks' large site
// (ORVQRM_BENCH_SITE, ORVQRM_BENCH_MEMBERS; made by init-site and generate-members). Each run's
// peak resident memory is given beside its time.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include "BenchSite.h"
#include "ChildProcess.h"

namespace {

QString target(bool sqlite)
{
    return QDir(benchSite().folder)
        .filePath(sqlite ? QStringLiteral("members-sqlite3.csv") : QStringLiteral("members.csv"));
}

QStringList command(bool sqlite)
{
    if (!sqlite)
        return {QStringLiteral(ORVQRM_ADMIN_PROGRAM), QStringLiteral("export-members"),
                target(false), QStringLiteral("--branch"), QStringLiteral("002")};
    // The shell's own CSV of the table, into a file as the export's is (the shell execs it).
    return {
        QStringLiteral("sh"), QStringLiteral("-c"),
        QStringLiteral("exec sqlite3 -csv -header \"$0\" 'SELECT * FROM POSVIPMembers' > \"$1\""),
        benchSite().mainDb, target(true)};
}

void BM_ExportMembers(benchmark::State& state)
{
    if (!benchSite().ready()) return state.SkipWithError(benchSite().error.toUtf8().constData());
    const bool sqlite = state.range(0) == 1;
    double childCpuMs = 0, peakMiB = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        ChildProcess child(command(sqlite), benchSite().folder, {}, ChildProcess::Output::Discard);
        double cpuMs = 0, peak = 0;
        if (!child.wait(&peak, &cpuMs)) {
            state.SkipWithError(sqlite ? "the sqlite3 shell failed" : "export-members failed");
            break;
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        childCpuMs += cpuMs;
        peakMiB = qMax(peakMiB, peak);
    }
    state.counters["child_cpu_ms"] =
        benchmark::Counter(childCpuMs, benchmark::Counter::kAvgIterations);
    state.counters["peak_MiB"] = peakMiB;
    state.counters["file_MiB"] = static_cast<double>(QFileInfo(target(sqlite)).size()) / (1 << 20);
    state.SetLabel("POSVIPMembers " + std::to_string(benchSite().members));
}
BENCHMARK(BM_ExportMembers)
    ->ArgNames({"sqlite"})
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
