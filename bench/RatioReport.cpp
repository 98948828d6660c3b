/*
 * Prints Google Benchmark's console report and, after it, a table that pairs each benchmark run
 * through the program with its run straight through SQLite. RatioReporter records the load average
 * when the context is reported. As each group of runs arrives, it files the real and CPU time per
 * iteration under the name stripped of its median, manual-time and sqlite suffixes, so both sides
 * of a pair land in one Pair. Finalize prints a row for each pair that has both real times, with
 * the program-to-SQLite ratios, and the load average again.
 */
#include "RatioReport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// The 1, 5 and 15 minute load averages as text, or "unknown" when getloadavg cannot give all
// three.
std::string load()
{
    double averages[3] = {0, 0, 0};
    if (getloadavg(averages, 3) != 3) return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", averages[0], averages[1], averages[2]);
    return text;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    bool ReportContext(const Context& context) override
    {
        startLoad_ = load();
        return ConsoleReporter::ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the median stands for the benchmark (it comes after the runs).
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Failed runs and every aggregate except the median, such as mean or stddev, are
            // skipped. With repetitions, the median arrives last and overwrites the figures of the
            // single runs stored under the same name.
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
            std::string name = run.benchmark_name();
            // The median's name ends in "_median"; cutting it files the median under the same name
            // as its runs.
            if (median) name.resize(name.size() - std::string("_median").size());
            // Benchmarks that time themselves (child processes) carry this after their arguments.
            const std::string manual = "/manual_time";
            if (name.size() > manual.size() &&
                name.compare(name.size() - manual.size(), manual.size(), manual) == 0)
                name.resize(name.size() - manual.size());
            // Nine characters: "/sqlite:1" marks the SQLite twin and "/sqlite:0" the program, so
            // BM_HistoryPage/sqlite:0 and BM_HistoryPage/sqlite:1 both file under BM_HistoryPage.
            // Names with neither suffix stay out of the table.
            const bool twin = name.size() > 9 && name.compare(name.size() - 9, 9, "/sqlite:1") == 0;
            const bool program =
                name.size() > 9 && name.compare(name.size() - 9, 9, "/sqlite:0") == 0;
            if (!twin && !program) continue;
            name.resize(name.size() - 9);
            Pair& pair = pairs_[name];
            // GetTimeUnitMultiplier gives units per second, so this turns a time in the run's unit
            // into milliseconds: 250 in microseconds times 1e3/1e6 is 0.25 ms.
            const double toMs = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Figures& figures = twin ? pair.sqlite : pair.program;
            figures.realMs = run.GetAdjustedRealTime() * toMs;
            // Benchmarks of child processes count the children's CPU time themselves.
            const auto child = run.counters.find("child_cpu_ms");
            // A child_cpu_ms counter is taken as it stands, in milliseconds, instead of this
            // process's CPU time.
            figures.cpuMs =
                child != run.counters.end() ? child->second.value : run.GetAdjustedCPUTime() * toMs;
            // The label shown in the table comes from the program side only.
            if (program) pair.label = run.report_label;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (pairs_.empty()) return;
        std::printf(
            "\nProgram beside SQLite on the same file, per iteration: real time, and CPU "
            "time\n");
        std::printf("load average at the start: %s, at the end: %s\n", startLoad_.c_str(),
                    load().c_str());
        std::printf("%-40s %10s %10s %7s %10s %10s %7s  %s\n", "benchmark", "program", "sqlite",
                    "ratio", "cpu prog", "cpu sqlite", "ratio", "what");
        for (const auto& [name, pair] : pairs_) {
            // A pair with either side missing has a zero real time and gets no row, so the
            // real-time ratio never divides by zero.
            if (pair.program.realMs <= 0 || pair.sqlite.realMs <= 0) continue;
            std::printf("%-40s %10.3f %10.3f %6.2fx %10.3f %10.3f %6.2fx  %s\n", name.c_str(),
                        pair.program.realMs, pair.sqlite.realMs,
                        pair.program.realMs / pair.sqlite.realMs, pair.program.cpuMs,
                        pair.sqlite.cpuMs, pair.program.cpuMs / pair.sqlite.cpuMs,
                        pair.label.c_str());
        }
        std::printf("(milliseconds; for child processes, the CPU time of the children)\n");
        std::fflush(stdout);
    }

private:
    struct Figures {
        double realMs = 0;
        double cpuMs = 0;
    };
    struct Pair {
        Figures program;
        Figures sqlite;
        std::string label;
    };
    std::string startLoad_;
    std::map<std::string, Pair> pairs_;
};

}  // namespace

int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize removes the arguments it knows; any left over ends the run with exit code 1
    // before a benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
