#pragma once

#include <QString>

// The large embedded site the benchmarks run on: ORVQRM_BENCH_SITE names its folder (kept, and
// made there when it holds no site yet), else a temporary folder made for this run. A new site
// gets ORVQRM_BENCH_MEMBERS members per family (default 1000000) from `orvqrm-admin init-site`
// and `generate-members`, run as their own processes: the benchmark process never holds the
// generator's memory, and the generator's own report (its time) goes to standard error.
struct BenchSite {
    QString folder;
    QString mainDb;
    QString commonDb;
    qint64 members = 0;  // generated store members on the site
    QString error;       // why there is no site

    bool ready() const { return error.isEmpty(); }
};

// Made on first use, for the whole run.
const BenchSite& benchSite();

// Resident set and its peak of this process in MiB, from /proc/self/status.
double residentMiB();
double peakResidentMiB();
