// The History page of the registration window for a member with 1000 history entries, on the
// large site: from choosing the page to its first painted screen of rows (the read, the table
// and the paint), beside the same read run straight through SQLite.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <QTableView>
#include <cstdio>
#include <memory>

#include "BenchSession.h"
#include "BenchSite.h"
#include "RatioReport.h"
#include "SilentYes.h"
#include "data/DataModules.h"
#include "members/MemberHistoryStatements.h"
#include "members/ui/TfrmQRM100.h"
#include "site/SqliteFile.h"

namespace {

// How many history entries the member is given, and the row count the page must show for the run
// to count.
constexpr int Entries = 1000;

// The store member the page shows, given its entries on first use; its RecID.
int memberWithHistory(const BenchSite& site)
{
    SqliteFile db(site.mainDb);
    // Takes the member with the lowest RecID and its VIPNo; both are spliced into the SQL as text.
    const QByteArray recId = db.scalar("SELECT RecID FROM POSVIPMembers ORDER BY RecID LIMIT 1");
    const QByteArray vipNo = db.scalar("SELECT VIPNo FROM POSVIPMembers WHERE RecID = " + recId);
    const int have = db.scalar(
                           "SELECT count(*) FROM QRMMemberHistory WHERE MemberTable = "
                           "'POSVIPMembers' AND VIPNo = " +
                           vipNo)
                         .toInt();
    // Only the missing entries are added, numbered from have+1 up to 1000, so a kept site is
    // topped up once and later runs insert nothing: with 400 present, i runs from 401 to 1000.
    // Each entry's time comes from i; for example, i of 75 gives 03:15:00.
    if (have < Entries)
        db.exec("WITH RECURSIVE n(i) AS (SELECT " + QByteArray::number(have + 1) +
                " UNION ALL SELECT i + 1 FROM n WHERE i < " + QByteArray::number(Entries) +
                ") INSERT INTO QRMMemberHistory (MemberTable, VIPNo, EntryKind, FieldName, "
                "OldValue, NewValue, UserCode, CO, Branch, MacID, ChangeDate, ChangeTime, "
                "Program, Reason) SELECT 'POSVIPMembers', " +
                vipNo +
                ", 'Changed', 'Address1', 'Old address ' || i, 'New address ' || i, 'BENCH', "
                "'01', '002', 'BENCHPC', '2026/' || printf('%02d/%02d', 1 + i % 12, 1 + i % 28), "
                "printf('%02d:%02d:00', i % 24, i % 60), 'QRM100', '' FROM n");
    if (!db.ok()) std::fprintf(stderr, "%s\n", qPrintable(db.errorText()));
    // 0 marks a failure, which the benchmark treats as having no member.
    return db.ok() ? recId.toInt() : 0;
}

// Shared by both arguments of the benchmark; pageSite makes it once, on first use.
struct PageSite {
    SilentYes ui;
    std::unique_ptr<DataModules> modules;
    int recId = 0;
    int vipNo = 0;

    PageSite()
    {
        const BenchSite& site = benchSite();
        if (!site.ready()) {
            std::fprintf(stderr, "%s\n", qPrintable(site.error));
            return;
        }
        recId = memberWithHistory(site);
        // The VIPNo is read here as well, for the twin's statement.
        vipNo = SqliteFile(site.mainDb)
                    .scalar("SELECT VIPNo FROM POSVIPMembers WHERE RecID = " +
                            QByteArray::number(recId))
                    .toInt();
        setUserInterface(&ui);
        // Opens the session at branch 002, the branch the added entries carry.
        modules = openBenchSession(site, QStringLiteral("002"), QStringLiteral("S"));
    }
};

PageSite& pageSite()
{
    static PageSite site;
    return site;
}

void BM_HistoryPage(benchmark::State& state)
{
    PageSite& site = pageSite();
    // recId 0 means the site or the member's history could not be made.
    if (site.recId == 0) return state.SkipWithError("no member with history");
    const bool viaSqlite = state.range(0) == 1;
    int rows = 0;
    for (auto _ : state) {
        if (viaSqlite) {
            // The twin opens its own connection each iteration and steps through every row without
            // reading the columns, giving the bare read to set beside the page.
            SqliteFile db(benchSite().mainDb);
            SqliteFile::Statement read(db, MemberHistoryStatements::memberEntries(
                                               QStringLiteral("POSVIPMembers"), site.vipNo)
                                               .toUtf8());
            rows = 0;
            while (read.next()) ++rows;
            continue;
        }
        // Building and showing the window stays out of the time; only switching to the page and
        // painting it are timed.
        state.PauseTiming();
        TfrmQRM100 window;
        window.xFunction = 2;
        window.xRecID = site.recId;
        window.show();
        auto* pages = window.findChild<QTabWidget*>(QStringLiteral("pgMain"));
        state.ResumeTiming();
        // Index 3 is taken as the History page. grab() paints it, so the timed part covers the
        // read, the table and the paint.
        pages->setCurrentIndex(3);
        const QPixmap painted = pages->currentWidget()->grab();
        // Keeps the painted pixmap from being optimised away.
        benchmark::DoNotOptimize(painted);
        state.PauseTiming();
        // Counted outside the time; the check after the loop uses the last iteration's count.
        rows = window.findChild<QTableView*>(QStringLiteral("grdHistory"))->model()->rowCount();
        window.hide();
        state.ResumeTiming();
    }
    // Both arguments must end with 1000 rows; any other count marks the run as failed, with the
    // count seen.
    if (rows != Entries)
        state.SkipWithError(("the page showed " + std::to_string(rows) + " entries").c_str());
    state.counters["entries"] = rows;
}
BENCHMARK(BM_HistoryPage)->ArgNames({"sqlite"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless one is already chosen, so windows can be shown and
    // grabbed without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
