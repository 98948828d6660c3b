// export-members on a large embedded site, the command as an administrator runs it: the site's
// session, then every member of the store family with its categories as CSV into a file. The
// peak memory of the export alone is given beside the time. ORVQRM_BENCH_MEMBERS sets the
// members (default 1000000), with the generator's categories (most one, some two, some none).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include "admin/AdminCommands.h"
#include "site/MemberGenerator.h"
#include "site/SiteBuilder.h"

namespace {

struct ExportSite {
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("site"));
    int members = qEnvironmentVariableIsSet("ORVQRM_BENCH_MEMBERS")
                      ? qEnvironmentVariableIntValue("ORVQRM_BENCH_MEMBERS")
                      : 1000000;
    bool ready = false;
    std::string error;  // why the site could not be made

    ExportSite()
    {
        SiteBuilder builder;
        if (!builder.create(folder)) {
            error = "the site could not be made: " + builder.errorText().toStdString();
            return;
        }
        MemberGeneration generation;
        generation.count = members;
        GeneratedMembers generated;
        QString generationError;
        const QString main = QDir(folder).filePath(QStringLiteral("orvella.db"));
        if (!generateMembers(main, generation, &generated, &generationError)) {
            error = "the members could not be made: " + generationError.toStdString();
            return;
        }
        QDir::setCurrent(folder);
        ready = true;
    }

    // Empty when the command succeeded, else what it said on standard error.
    static std::string run(const QStringList& arguments)
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int code = runAdminCommand(arguments, outStream, errStream);
        if (code == 0) return {};
        return "exit code " + std::to_string(code) + ": " + err.trimmed().toStdString();
    }
};

ExportSite& site()
{
    static ExportSite instance;
    return instance;
}

// A memory figure of this process from /proc/self/status ("VmHWM:" the peak resident memory
// since the last reset, "VmRSS:" the resident memory now), in MiB.
double statusMiB(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}
double peakMiB() { return statusMiB("VmHWM:"); }

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

void BM_ExportMembers(benchmark::State& state)
{
    if (!site().ready) return state.SkipWithError(site().error.c_str());
    const QString target = site().dir.filePath(QStringLiteral("members.csv"));
    const double before = peakMiB();
    resetPeak();
    // What the site's making left resident is not the export's: its growth is the peak above it.
    const double resident = statusMiB("VmRSS:");
    for (auto _ : state) {
        const std::string failure =
            ExportSite::run({QStringLiteral("export-members"), target, QStringLiteral("--branch"),
                             QStringLiteral("002")});
        if (!failure.empty()) {
            state.SkipWithError(("the export failed: " + failure).c_str());
            break;
        }
    }
    state.counters["peak_MiB"] = peakMiB();
    state.counters["growth_MiB"] = peakMiB() - resident;
    state.counters["peak_before_MiB"] = before;
    state.counters["file_MiB"] = static_cast<double>(QFileInfo(target).size()) / (1 << 20);
    state.counters["members_per_s"] = benchmark::Counter(
        static_cast<double>(site().members) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    state.SetLabel("POSVIPMembers " + std::to_string(site().members));
}
BENCHMARK(BM_ExportMembers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
