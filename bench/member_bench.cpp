// The member windows' work on a large embedded site (see BenchSite), both families, each
// figure beside the same statements run straight through the SQLite C library on the same file
// in the same run (argument sqlite:1): the list to its first screen, each prefix search to its
// first screen with a narrow and a one-letter prefix, a one-letter search scrolled to row
// 100,000, a registration, a merge of two members, and each possible-match lookup of the
// registration window. The list
// and the name search go by the members' folded names (ListNames): an accented search is set
// beside the folded statement and beside the stored names' statement for the same rows.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "BenchSession.h"
#include "BenchSite.h"
#include "SilentYes.h"
#include "SqliteTwin.h"
#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/DbConnection.h"
#include "data/SqlDialect.h"
#include "data/TgData.h"
#include "members/ListNameCatchUp.h"
#include "members/ListNameStatements.h"
#include "members/ListNames.h"
#include "members/MatchKeyCatchUp.h"
#include "members/MemberList.h"
#include "members/MemberMerger.h"
#include "members/MemberRegistration.h"
#include "members/PossibleMatches.h"
#include "site/NearDuplicates.h"
#include "site/SqliteFile.h"

namespace {

const MemberSearch searches[] = {MemberSearch::CellNo, MemberSearch::IDNo, MemberSearch::CardNo,
                                 MemberSearch::Name};
const char* const searchNames[] = {"cell", "identity", "card", "name"};
const char* const searchColumns[] = {"CellNo", "IDNo", "VIPCardNo", "Name"};
// One-letter prefixes: each finds a large share of the members.
const char* const oneLetter[] = {"0", "8", "6", "K"};
// A first name typed with an accent and in small letters, and as it is stored.
const QString accentedText = QString::fromUtf8("élmarie");
const QString storedText = QStringLiteral("Elmarie");

// The first 2000 by name, and each search, read a first screen as the grid does.
constexpr int ScreenRows = MemberListModel::FetchRows;

struct Family {
    MemberFamily tables;
    QString branch;
    QString category;
    // Narrow prefixes, from the member in the middle of the table: a few to a few hundred rows.
    QString narrow[4];
    // The middle member's values, as a clerk registering that person again would type them.
    MatchQuery middle;
};

// How SQLite answers the list, each search and the registration's lookups on this site.
void printPlans(const QString& file, const Family& family)
{
    const QString& table = family.tables.members;
    QStringList statements{MemberStatements::memberList(sqliteDialect(), table, {})};
    for (int search = 0; search < 4; ++search)
        for (const QString& prefix :
             {family.narrow[search], QString::fromLatin1(oneLetter[search])})
            statements << MemberStatements::memberList(
                sqliteDialect(), table,
                MemberStatements::searchFilter(sqliteDialect(), searches[search], prefix));
    statements << MemberStatements::cellNumberHolder(table, family.narrow[0])
               << MemberStatements::idNumberHolder(table, family.narrow[1])
               << MemberStatements::cardNumberInUse(table, family.narrow[2])
               << MemberStatements::memberNumberInUse(table, 1)
               << PossibleMatches::statements(sqliteDialect(), table, family.middle)
               << ListNameStatements::list(sqliteDialect(), table, std::nullopt)
               << ListNameStatements::list(sqliteDialect(), table,
                                           ListNames::searchPattern(accentedText))
               << ListNameStatements::list(sqliteDialect(), table, ListNames::searchPattern("k"));
    SqliteFile db(file);
    for (const QString& statement : statements) {
        SqliteFile::Statement plan(db, "EXPLAIN QUERY PLAN " + statement.toUtf8());
        QByteArrayList steps;
        while (plan.next()) steps << plan.text(3);
        std::fprintf(stderr, "plan: %s\n      %s\n", qPrintable(statement.simplified()),
                     steps.join(" / ").constData());
    }
}

// The site connected as the program connects it, with a clerk's session and the twin
// connections beside it.
struct LargeSite {
    SilentYes ui;
    std::unique_ptr<DataModules> modules;
    SqliteTwin twin;
    Family families[2];
    bool ready = false;
    bool matchKeysChecked_ = false;
    bool matchKeysKept_ = false;

    LargeSite()
    {
        watchSqliteConnections();
        const BenchSite& site = benchSite();
        if (!site.ready()) {
            std::fprintf(stderr, "%s\n", qPrintable(site.error));
            return;
        }
        setUserInterface(&ui);
        modules = openBenchSession(site);
        families[0] = {MemberFamily::forBranchCategory(QStringLiteral("S")), "002", "S", {}, {}};
        families[1] = {MemberFamily::forBranchCategory(QStringLiteral("H")), "001", "H", {}, {}};
        for (Family& family : families) {
            findNarrowPrefixes(site.mainDb, family);
            printPlans(site.mainDb, family);
            if (!keepListNames(site.mainDb, family)) return;
        }
        ready = true;
    }

    // The possible-match keys, written once on a generated site (only their lookups need them).
    bool matchKeysKept()
    {
        if (!matchKeysChecked_) {
            matchKeysChecked_ = true;
            matchKeysKept_ = keepMatchKeys(benchSite().mainDb, families[0]) &&
                             keepMatchKeys(benchSite().mainDb, families[1]);
        }
        return matchKeysKept_;
    }

    // A generated site has no folded names yet: refresh-match-keys' catch-up writes them once.
    bool keepListNames(const QString& file, const Family& family)
    {
        const QByteArray table = family.tables.members.toUtf8();
        if (SqliteFile(file).scalar("SELECT count(*) FROM QRMMemberNames WHERE MemberTable = '" +
                                    table + "'") != "0")
            return true;
        std::fprintf(stderr, "writing the list names of %s...\n", table.constData());
        try {
            QElapsedTimer timer;
            timer.start();
            const ListNameCounts counts =
                ListNameCatchUp(modules->main().Orvella, family.tables.members).run();
            std::fprintf(stderr, "list names written for %d members in %.1f s\n", counts.missing,
                         timer.elapsed() / 1000.0);
            return true;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the list names could not be written: %s\n", error.what());
            return false;
        }
    }

    // A generated site has no possible-match keys yet: the catch-up writes them once.
    bool keepMatchKeys(const QString& file, const Family& family)
    {
        const QByteArray table = family.tables.members.toUtf8();
        if (SqliteFile(file).scalar("SELECT count(*) FROM QRMMemberKeys WHERE MemberTable = '" +
                                    table + "'") != "0")
            return true;
        std::fprintf(stderr, "writing the possible-match keys of %s...\n", table.constData());
        try {
            const MatchKeyCatchUpCounts counts =
                MatchKeyCatchUp(modules->main().Orvella, family.tables.members).run();
            std::fprintf(stderr, "keys written for %d members\n", counts.missing);
            return true;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the keys could not be written: %s\n", error.what());
            return false;
        }
    }

    static void findNarrowPrefixes(const QString& file, Family& family)
    {
        SqliteFile db(file);
        const QByteArray table = family.tables.members.toUtf8();
        // The middle of the generated members: the same member on every run of the site.
        SqliteFile::Statement middle(
            db, "SELECT CellNo, IDNo, VIPCardNo, Name, BirthDate FROM " + table +
                    " WHERE RecID >= (SELECT MIN(RecID) FROM " + table + ") + " +
                    QByteArray::number(benchSite().members / 2) + " ORDER BY RecID LIMIT 1");
        if (!middle.next()) return;
        const int lengths[] = {7, 6, 8, 100};
        for (int i = 0; i < 4; ++i)
            family.narrow[i] = QString::fromUtf8(middle.text(i)).left(lengths[i]);
        // Typed in another order and case, as a near-duplicate would be.
        QStringList words = QString::fromUtf8(middle.text(3)).split(' ', Qt::SkipEmptyParts);
        std::reverse(words.begin(), words.end());
        family.middle = {words.join(' ').toUpper(), QString::fromUtf8(middle.text(4)),
                         QString::fromUtf8(middle.text(0)), QString::fromUtf8(middle.text(1)),
                         QString::fromUtf8(middle.text(2))};
    }
};

LargeSite& site()
{
    static LargeSite instance;
    return instance;
}

const QString& mainDb() { return benchSite().mainDb; }

// Argument family: 0 the store family, 1 head office.
Family& useFamily(const benchmark::State& state)
{
    Family& family = site().families[state.range(0)];
    SessionContext context = sessionContext();
    context.Branch = family.branch;
    context.BranchCategory = family.category;
    establishSessionContext(context);
    return family;
}

bool viaSqlite(const benchmark::State& state, int argument) { return state.range(argument) == 1; }

void BM_List(benchmark::State& state)
{
    if (!site().ready) return state.SkipWithError("no site");
    const Family& family = useFamily(state);
    if (viaSqlite(state, 1)) {
        const QByteArray sql =
            MemberStatements::memberList(sqliteDialect(), family.tables.members, {}).toUtf8();
        for (auto _ : state)
            if (site().twin.firstRows(mainDb(), sql, ScreenRows) != ScreenRows)
                state.SkipWithError("short first screen");
    } else {
        MemberList list(sessionContext());
        for (auto _ : state)
            if (!list.BuildGrid() || list.model().rowCount() != ScreenRows)
                state.SkipWithError("short first screen");
    }
    state.SetLabel(family.tables.members.toStdString() + " " + std::to_string(benchSite().members));
}
BENCHMARK(BM_List)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"family", "sqlite"})
    ->Unit(benchmark::kMillisecond);

// Arguments: family, search (cell, identity, card, name), prefix (0 narrow, 1 one letter).
void BM_Search(benchmark::State& state)
{
    if (!site().ready) return state.SkipWithError("no site");
    const Family& family = useFamily(state);
    const int search = static_cast<int>(state.range(1));
    const QString prefix =
        state.range(2) == 1 ? QString::fromLatin1(oneLetter[search]) : family.narrow[search];
    if (prefix.isEmpty()) return state.SkipWithError("no narrow prefix");
    const QByteArray sql =
        MemberStatements::memberList(
            sqliteDialect(), family.tables.members,
            MemberStatements::searchFilter(sqliteDialect(), searches[search], prefix))
            .toUtf8();
    int rows = 0;
    if (viaSqlite(state, 3)) {
        for (auto _ : state) rows = site().twin.firstRows(mainDb(), sql, ScreenRows);
    } else {
        MemberList list(sessionContext());
        for (auto _ : state) {
            list.search(searches[search], prefix);
            rows = list.model().rowCount();
        }
    }
    if (rows == 0) state.SkipWithError("nothing found");
    const QByteArray matching = SqliteFile(mainDb()).scalar(
        "SELECT count(*) FROM " + family.tables.members.toUtf8() + " WHERE " +
        searchColumns[search] + " LIKE '" + prefix.toUtf8().replace('\'', "''") + "%'");
    state.SetLabel(std::string(searchNames[search]) + " '" + prefix.toStdString() + "' " +
                   matching.toStdString() + " rows");
}
BENCHMARK(BM_Search)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}, {0, 1}, {0, 1}})
    ->ArgNames({"family", "search", "oneletter", "sqlite"})
    ->Unit(benchmark::kMillisecond);

// A name search typed with an accent and in small letters ("élmarie") to its first screen,
// beside the folded statement through the SQLite library (sqlite:1) and beside the stored
// names' statement for the name as stored ("Elmarie", sqlite:2), which finds the same rows.
void BM_AccentedSearch(benchmark::State& state)
{
    if (!site().ready) return state.SkipWithError("no site");
    const Family& family = useFamily(state);
    const QString& table = family.tables.members;
    int rows = 0;
    if (state.range(1) == 0) {
        MemberList list(sessionContext());
        for (auto _ : state) {
            list.search(MemberSearch::Name, accentedText);
            rows = list.model().rowCount();
        }
    } else {
        const QByteArray sql =
            (state.range(1) == 1 ? ListNameStatements::list(sqliteDialect(), table,
                                                            ListNames::searchPattern(accentedText))
                                 : MemberStatements::memberList(
                                       sqliteDialect(), table,
                                       MemberStatements::searchFilter(
                                           sqliteDialect(), MemberSearch::Name, storedText)))
                .toUtf8();
        for (auto _ : state) rows = site().twin.firstRows(mainDb(), sql, ScreenRows);
    }
    if (rows != ScreenRows) state.SkipWithError("short first screen");
    const char* const ways[] = {"program", "folded statement", "stored names' statement"};
    state.SetLabel(
        std::string(ways[state.range(1)]) + " " +
        SqliteFile(mainDb())
            .scalar("SELECT count(*) FROM " + table.toUtf8() + " WHERE Name LIKE 'Elmarie%'")
            .toStdString() +
        " rows");
}
BENCHMARK(BM_AccentedSearch)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"family", "sqlite"})
    ->Unit(benchmark::kMillisecond);

// Scrolling a one-letter search (cell "0", identity "8") down to row 100,000 as the grid
// fetches its rows, beside the search's statement read that far through the SQLite library.
constexpr int ScrollRows = 100000;

// Arguments: family, search (0 cell, 1 identity), sqlite.
void BM_Scroll(benchmark::State& state)
{
    if (!site().ready) return state.SkipWithError("no site");
    const Family& family = useFamily(state);
    const int search = static_cast<int>(state.range(1));
    const QString prefix = QString::fromLatin1(oneLetter[search]);
    int rows = 0;
    if (viaSqlite(state, 2)) {
        const QByteArray sql =
            MemberStatements::memberList(
                sqliteDialect(), family.tables.members,
                MemberStatements::searchFilter(sqliteDialect(), searches[search], prefix))
                .toUtf8();
        for (auto _ : state) rows = site().twin.firstRows(mainDb(), sql, ScrollRows);
    } else {
        MemberList list(sessionContext());
        for (auto _ : state) {
            list.search(searches[search], prefix);
            MemberListModel& model = list.model();
            while (model.rowCount() < ScrollRows && model.canFetchMore()) model.fetchMore();
            rows = model.rowCount();
        }
    }
    if (rows < ScrollRows) state.SkipWithError("fewer rows than the scroll needs");
    state.SetLabel(std::string(searchNames[search]) + " '" + prefix.toStdString() + "' to row " +
                   std::to_string(ScrollRows));
}
BENCHMARK(BM_Scroll)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"family", "search", "sqlite"})
    ->Unit(benchmark::kMillisecond);

// Registration entries with cell and identity numbers no generated member has (no mobile
// prefix 070 or 069, no birth year 30 or 31), numbered on from the last run on this site.
struct EntrySeries {
    QString cellPrefix;
    QString idPrefix;
    qint64 serial = 0;

    EntrySeries(const QString& table, const char* cell, const char* id)
        : cellPrefix(QString::fromLatin1(cell)), idPrefix(QString::fromLatin1(id))
    {
        serial = SqliteFile(mainDb())
                     .scalar("SELECT COALESCE(MAX(substr(CellNo, 4)), 0) FROM " + table.toUtf8() +
                             " WHERE CellNo LIKE '" + cell + "%'")
                     .toLongLong();
    }
    QString cellNo() const { return cellPrefix + QString::number(serial).rightJustified(7, '0'); }
    QString idNo() const { return idPrefix + QString::number(serial).rightJustified(11, '0'); }
};

MemberDetails benchEntry(const EntrySeries& series)
{
    MemberDetails entry;
    entry.title = QStringLiteral("Ms.");
    entry.gender = QStringLiteral("F");
    entry.name = QStringLiteral("Bench Member");
    entry.idNo = series.idNo();
    entry.cellNo = series.cellNo();
    return entry;
}

const QStringList benchCategories = {QStringLiteral("GEN"), QStringLiteral("GOLD")};

// Empty when the member was saved, else why not (a failed database step has also been
// reported on standard error by SilentYes).
std::string registerMember(EntrySeries& series, int* vipNo = nullptr)
{
    ++series.serial;
    MemberDetails entry = benchEntry(series);
    MemberRegistration registration(1, 0, sessionContext());
    const SaveResult result = registration.save(entry, benchCategories);
    if (vipNo) *vipNo = registration.vipNo();
    switch (result.status) {
        case SaveStatus::Saved:
            return {};
        case SaveStatus::NotValid:
            return "the save was refused: " + result.check.message.toStdString();
        case SaveStatus::NeedsConfirmation:
        case SaveStatus::Declined:
            return "the save was declined";
        case SaveStatus::Failed:
            break;
    }
    return "the save failed (see the error above)";
}

QByteArray quoted(const QString& value) { return "'" + value.toUtf8() + "'"; }

// The save's statements as the program sent them, with the entry's numbers to put new ones in.
struct SaveTemplate {
    QList<CapturedStatement> statements;
    QByteArray cellNo, idNo, vipNo;
    std::string failure;  // why the save could not be captured
};

SaveTemplate captureSave(EntrySeries& series)
{
    SaveTemplate saved;
    int vipNo = 0;
    StatementCapture capture;
    saved.failure = registerMember(series, &vipNo);
    if (!saved.failure.empty()) return saved;
    saved.statements = capture.statements();
    saved.cellNo = quoted(series.cellNo());
    saved.idNo = quoted(series.idNo());
    saved.vipNo = quoted(QString::number(vipNo));
    return saved;
}

// The same statements, with new numbers: the counter's answer becomes the member number of
// the statements after it, as in the program.
bool replaySave(const SaveTemplate& saved, const EntrySeries& series)
{
    SqliteTwin& twin = site().twin;
    QMap<QByteArray, QByteArray> replace{{saved.cellNo, quoted(series.cellNo())},
                                         {saved.idNo, quoted(series.idNo())}};
    for (const CapturedStatement& captured : saved.statements) {
        QByteArray sql = captured.sql;
        for (auto it = replace.cbegin(); it != replace.cend(); ++it)
            sql.replace(it.key(), it.value());
        const QByteArray answer = twin.run(captured.file, sql);
        if (sql.contains("RETURNING")) replace.insert(saved.vipNo, "'" + answer + "'");
    }
    return twin.errorText().isEmpty();
}

void BM_Register(benchmark::State& state)
{
    if (!site().ready) return state.SkipWithError("no site");
    const Family& family = useFamily(state);
    if (viaSqlite(state, 1)) {
        EntrySeries programSeries(family.tables.members, "070", "30");
        const SaveTemplate saved = captureSave(programSeries);
        if (!saved.failure.empty()) return state.SkipWithError(saved.failure.c_str());
        if (saved.statements.isEmpty()) return state.SkipWithError("the save sent no statements");
        EntrySeries series(family.tables.members, "069", "31");
        for (auto _ : state) {
            ++series.serial;
            if (!replaySave(saved, series))
                state.SkipWithError(qPrintable(site().twin.errorText()));
        }
        state.counters["statements"] = static_cast<double>(saved.statements.size());
    } else {
        EntrySeries series(family.tables.members, "070", "30");
        for (auto _ : state) {
            const std::string failure = registerMember(series);
            if (!failure.empty()) {
                state.SkipWithError(failure.c_str());
                break;
            }
        }
    }
    state.SetLabel(family.tables.members.toStdString() + " " + std::to_string(benchSite().members));
}
BENCHMARK(BM_Register)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"family", "sqlite"})
    ->Unit(benchmark::kMillisecond);

// The save's statements without what the member's history adds: its rows, the consent row and
// the read of the server's clock the history stamp made of its own (the last of those reads),
// when there is one: a save that holds one reading for all its stamps reads the clock once.
QList<CapturedStatement> withoutHistory(const QList<CapturedStatement>& statements)
{
    const QByteArray clockRead = sqliteDialect().serverTimestampSql().toUtf8();
    QList<CapturedStatement> kept;
    qsizetype lastClockRead = -1;
    int clockReads = 0;
    for (const CapturedStatement& captured : statements) {
        if (captured.sql.contains("QRMMemberHistory") || captured.sql.contains("QRMMemberConsent"))
            continue;
        if (captured.sql == clockRead) {
            lastClockRead = kept.size();
            ++clockReads;
        }
        kept << captured;
    }
    if (clockReads > 1) kept.removeAt(lastClockRead);
    return kept;
}

// A registration's statements replayed straight through SQLite with the member's history
// (history:1) and without it (history:0, the save as it was before the history): what the
// history adds to a save, like with like, whatever else the machine is doing.
void BM_RegisterHistory(benchmark::State& state)
{
    if (!site().ready) return state.SkipWithError("no site");
    const Family& family = useFamily(state);
    EntrySeries programSeries(family.tables.members, "070", "30");
    SaveTemplate saved = captureSave(programSeries);
    if (!saved.failure.empty()) return state.SkipWithError(saved.failure.c_str());
    const qsizetype all = saved.statements.size();
    if (state.range(1) == 0) saved.statements = withoutHistory(saved.statements);
    if (state.range(1) == 0 && all - saved.statements.size() < 2)
        return state.SkipWithError("the save wrote no history to leave out");
    EntrySeries series(family.tables.members, "069", "31");
    for (auto _ : state) {
        ++series.serial;
        if (!replaySave(saved, series)) state.SkipWithError(qPrintable(site().twin.errorText()));
    }
    state.counters["statements"] = static_cast<double>(saved.statements.size());
    state.SetLabel(family.tables.members.toStdString() + " " + std::to_string(benchSite().members));
}
BENCHMARK(BM_RegisterHistory)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"family", "history"})
    ->Unit(benchmark::kMillisecond);

// A merge of two members registered for it (the registrations not timed): the two members
// loaded and checked, what both were read and kept, the kept member updated, the other
// anonymised, the link and the history entries written, at head office the store triggers
// (sqlite:0, as merge-members does it); beside the same statements, as the program sent them
// for one such merge, replayed through the SQLite library (sqlite:1). The replay writes the
// same rows again, with the same transaction and commit; its guard finds the link already
// written, which the replay lets pass.
std::string mergePair(EntrySeries& series, int* keep = nullptr, int* other = nullptr)
{
    int first = 0, second = 0;
    std::string failure = registerMember(series, &first);
    if (failure.empty()) failure = registerMember(series, &second);
    if (!failure.empty()) return failure;
    if (keep) *keep = first;
    if (other) *other = second;
    return {};
}

std::string merge(int keep, int other)
{
    MemberMerger merger(sessionContext());
    MemberMerger::Result result = merger.load(keep, other);
    if (result.outcome == MemberMerger::Outcome::Done)
        result = merger.merge(
            MemberMerger::chosenDetails(merger.kept().details, merger.merged().details, {}),
            QStringLiteral("bench"));
    if (result.outcome == MemberMerger::Outcome::Done) return {};
    return "the merge was not done: " + result.message.toStdString();
}

void BM_Merge(benchmark::State& state)
{
    if (!site().ready) return state.SkipWithError("no site");
    const Family& family = useFamily(state);
    EntrySeries series(family.tables.members, "070", "30");
    if (viaSqlite(state, 1)) {
        int keep = 0, other = 0;
        std::string failure = mergePair(series, &keep, &other);
        if (!failure.empty()) return state.SkipWithError(failure.c_str());
        QList<CapturedStatement> statements;
        {
            StatementCapture capture;
            failure = merge(keep, other);
            statements = capture.statements();
        }
        if (!failure.empty()) return state.SkipWithError(failure.c_str());
        SqliteTwin& twin = site().twin;
        // The program's connection has this table (and a trigger that fails the batch on a
        // row in it); the replay's connection needs the table only.
        twin.run(mainDb(), "CREATE TEMP TABLE IF NOT EXISTS NoRowChanged (Flag INTEGER)");
        for (auto _ : state)
            for (const CapturedStatement& captured : statements)
                twin.run(captured.file, captured.sql);
        if (!twin.errorText().isEmpty()) state.SkipWithError(qPrintable(twin.errorText()));
        state.counters["statements"] = static_cast<double>(statements.size());
    } else {
        for (auto _ : state) {
            state.PauseTiming();
            int keep = 0, other = 0;
            std::string failure = mergePair(series, &keep, &other);
            state.ResumeTiming();
            if (failure.empty()) failure = merge(keep, other);
            if (!failure.empty()) {
                state.SkipWithError(failure.c_str());
                break;
            }
        }
    }
    state.SetLabel(family.tables.members.toStdString() + " " + std::to_string(benchSite().members));
}
BENCHMARK(BM_Merge)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"family", "sqlite"})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// Each lookup the registration window runs while a member is typed, on the middle member's
// values: one field at a time, then all of them, as the finder's thread runs them (its own
// connection), beside the same statements through the SQLite library.
const char* const lookupNames[] = {"cell",      "identity", "card", "name", "name and birth date",
                                   "all fields"};

MatchQuery lookupQuery(const MatchQuery& middle, int lookup)
{
    switch (lookup) {
        case 0:
            return {{}, {}, middle.cellNo, {}, {}};
        case 1:
            return {{}, {}, {}, middle.idNo, {}};
        case 2:
            return {{}, {}, {}, {}, middle.cardNo};
        case 3:
            return {middle.name, {}, {}, {}, {}};
        case 4:
            return {middle.name, middle.birthDate, {}, {}, {}};
        default:
            return middle;
    }
}

// Arguments: family, lookup (see lookupNames), sqlite.
void BM_PossibleMatch(benchmark::State& state)
{
    if (!site().ready || !site().matchKeysKept()) return state.SkipWithError("no site");
    const Family& family = useFamily(state);
    const MatchQuery query = lookupQuery(family.middle, static_cast<int>(state.range(1)));
    int found = 0;
    if (viaSqlite(state, 2)) {
        QList<QByteArray> statements;
        for (const QString& statement :
             PossibleMatches::statements(sqliteDialect(), family.tables.members, query))
            statements << statement.toUtf8();
        for (auto _ : state) {
            found = 0;
            for (const QByteArray& sql : statements)
                found += site().twin.firstRows(mainDb(), sql, 20);
        }
    } else {
        // The finder's thread opens a connection of its own on the same file.
        DbConnection connection(QStringLiteral("PossibleMatches"), {});
        connection.connect({QStringLiteral("SQLITE"), {}, mainDb(), {}, {}});
        for (auto _ : state)
            found = static_cast<int>(
                PossibleMatches::find(connection, family.tables.members, query).size());
    }
    if (found == 0) state.SkipWithError("the middle member was not found");
    state.SetLabel(std::string(lookupNames[state.range(1)]) + " '" +
                   (state.range(1) >= 3 ? query.name : query.cellNo + query.idNo + query.cardNo)
                       .toStdString() +
                   "' " + std::to_string(found) + " found");
}
BENCHMARK(BM_PossibleMatch)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4, 5}, {0, 1}})
    ->ArgNames({"family", "lookup", "sqlite"})
    ->Unit(benchmark::kMillisecond);

// Lookups of members typed again with typing errors (NearDuplicateTyper, fixed seed), with name
// and birth date and then with the identity number too, over 300 members spread through the
// family: each lookup timed on its own (median and 99th percentile), beside the same statements
// through the SQLite library.
const QList<MatchQuery>& typedQueries(const Family& family, bool withIdentity)
{
    static std::map<std::pair<QString, bool>, QList<MatchQuery>> made;
    QList<MatchQuery>& queries = made[{family.tables.members, withIdentity}];
    if (!queries.isEmpty()) return queries;
    constexpr int count = 300;
    SqliteFile db(mainDb());
    const QByteArray table = family.tables.members.toUtf8();
    const qint64 members = db.scalar("SELECT count(*) FROM " + table).toLongLong();
    SqliteFile::Statement rows(db, "SELECT Name, BirthDate, IDNo FROM " + table +
                                       " WHERE RecID % " +
                                       QByteArray::number(std::max<qint64>(1, members / count)) +
                                       " = 0 LIMIT " + QByteArray::number(count));
    NearDuplicateTyper typer(2026);
    while (rows.next()) {
        const TypedPerson typed =
            typer
                .type({QString::fromUtf8(rows.text(0)), QString::fromUtf8(rows.text(1)),
                       QString::fromUtf8(rows.text(2))})
                .typed;
        queries.append(
            {typed.name, typed.birthDate, {}, withIdentity ? typed.idNo : QString(), {}});
    }
    return queries;
}

// Arguments: family, identity (0 name and birth date, 1 with the identity number), sqlite.
void BM_TypedPossibleMatch(benchmark::State& state)
{
    if (!site().ready) return state.SkipWithError("no site");
    const Family& family = useFamily(state);
    const QList<MatchQuery>& queries = typedQueries(family, state.range(1) == 1);
    if (queries.isEmpty()) return state.SkipWithError("no members");
    std::vector<double> ms;
    qsizetype next = 0;
    int shown = 0;
    DbConnection connection(QStringLiteral("PossibleMatches"), {});
    if (!viaSqlite(state, 2)) connection.connect({QStringLiteral("SQLITE"), {}, mainDb(), {}, {}});
    for (auto _ : state) {
        const MatchQuery& query = queries.at(next++ % queries.size());
        QElapsedTimer timer;
        timer.start();
        if (viaSqlite(state, 2)) {
            for (const QString& statement :
                 PossibleMatches::statements(sqliteDialect(), family.tables.members, query))
                shown += site().twin.firstRows(mainDb(), statement.toUtf8(), 1000);
        } else {
            shown += static_cast<int>(
                PossibleMatches::find(connection, family.tables.members, query).size());
        }
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.SetLabel(std::string(state.range(1) ? "name, birth date, identity" : "name, birth date") +
                   ", " + std::to_string(queries.size()) + " typed members, " +
                   std::to_string(shown) + (viaSqlite(state, 2) ? " rows read" : " shown"));
}
BENCHMARK(BM_TypedPossibleMatch)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"family", "identity", "sqlite"})
    ->Iterations(900)
    ->Unit(benchmark::kMillisecond);

}  // namespace
