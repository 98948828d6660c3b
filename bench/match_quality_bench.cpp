// How well the registration window's possible-match lookup finds a member typed again with
// typing errors: near-duplicates of the site's members (NearDuplicateTyper, fixed seed, its
// documented rates) are typed into the lookup as the panel does, with name and birth date, and
// with the identity number too. For each: recall (the original among the rows shown) and the
// wrong rows shown per query, for the lookup by exact keys alone (the panel before it looked for
// typing errors: the same exact-key statements, every row they return shown, at most five) and
// for the lookup as it is, with the time of each lookup (median and 99th percentile). Then
// recall by kind of error. ORVQRM_QUALITY_QUERIES sets the number of near-duplicates (2000).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "BenchSession.h"
#include "BenchSite.h"
#include "SilentYes.h"
#include "base/UserInterface.h"
#include "catalogue/MemberFamily.h"
#include "data/DataModules.h"
#include "data/DbConnection.h"
#include "data/SqlDialect.h"
#include "data/TgData.h"
#include "members/MatchKeyCatchUp.h"
#include "members/PossibleMatches.h"
#include "site/NearDuplicates.h"
#include "site/SqliteFile.h"

namespace {

constexpr quint64 seed = 2026;
const QString table = QStringLiteral("POSVIPMembers");

struct Original {
    int vipNo = 0;
    TypedPerson person;
};

struct Typed {
    int vipNo = 0;
    NearDuplicate near;
};

int queryCount()
{
    const int n = qEnvironmentVariableIntValue("ORVQRM_QUALITY_QUERIES");
    return n > 0 ? n : 2000;
}

// Members spread evenly over the family, the same on every run of the site.
QList<Original> originals(const QString& file, int count)
{
    SqliteFile db(file);
    const qint64 members = db.scalar("SELECT count(*) FROM " + table.toUtf8()).toLongLong();
    const qint64 step = std::max<qint64>(1, members / count);
    SqliteFile::Statement rows(db, "SELECT VIPNo, Name, BirthDate, IDNo FROM " + table.toUtf8() +
                                       " WHERE RecID % " + QByteArray::number(step) +
                                       " = 0 ORDER BY RecID LIMIT " + QByteArray::number(count));
    QList<Original> out;
    while (rows.next())
        out.append({rows.text(0).toInt(),
                    {QString::fromUtf8(rows.text(1)), QString::fromUtf8(rows.text(2)),
                     QString::fromUtf8(rows.text(3))}});
    return out;
}

struct Site {
    SilentYes ui;
    std::unique_ptr<DataModules> modules;
    QList<Typed> typed;
    bool ready = false;

    Site()
    {
        const BenchSite& site = benchSite();
        if (!site.ready()) {
            std::fprintf(stderr, "%s\n", qPrintable(site.error));
            return;
        }
        setUserInterface(&ui);
        modules = openBenchSession(site);
        // Keys of every kind, written as a registration writes them.
        if (SqliteFile(site.mainDb)
                .scalar(
                    "SELECT count(*) FROM QRMMemberKeys WHERE KeyKind = 'D' AND MemberTable = '" +
                    table.toUtf8() + "'") == "0") {
            std::fprintf(stderr, "writing the possible-match keys of %s...\n", qPrintable(table));
            MatchKeyCatchUp(modules->main().Orvella, table).run();
        }
        NearDuplicateTyper typer(seed);
        for (const Original& o : originals(site.mainDb, queryCount()))
            typed.append({o.vipNo, typer.type(o.person)});
        ready = !typed.isEmpty();
    }
};

Site& site()
{
    static Site instance;
    return instance;
}

// The lookup by exact keys alone: the statements the panel had, every row shown, the identity
// number's rows first, then the name's with the birth date typed, at most five.
QList<int> exactKeysOnly(DbConnection& connection, const MatchQuery& query)
{
    std::map<int, std::pair<int, int>> rank;  // RecID -> (order, VIPNo)
    int statementNo = 0;
    for (const QString& statement :
         PossibleMatches::statements(connection.dialect(), table, query)) {
        ++statementNo;
        if (statement.contains(QStringLiteral(".KeyKind = 'D'")) ||
            statement.contains(QStringLiteral(" LIKE ")))
            continue;
        QSqlQuery rows = connection.openOwned(statement);
        while (DbConnection::nextRow(rows)) {
            const int recId = rows.value(0).toInt();
            const bool sameDay = rows.value(7).toString() == query.birthDate;
            const int order = statementNo * 2 + (sameDay ? 0 : 1);
            auto at = rank.find(recId);
            if (at == rank.end() || at->second.first > order)
                rank[recId] = {order, rows.value(1).toInt()};
        }
    }
    std::vector<std::pair<std::pair<int, int>, int>> sorted;  // ((order, RecID), VIPNo)
    for (const auto& [recId, r] : rank) sorted.push_back({{r.first, recId}, r.second});
    std::sort(sorted.begin(), sorted.end());
    QList<int> shown;
    for (const auto& s : sorted)
        if (shown.size() < PossibleMatches::maxCandidates) shown << s.second;
    return shown;
}

struct Tally {
    int queries = 0, found = 0, wrong = 0;
    double recall() const { return queries ? 100.0 * found / queries : 0; }
};

// Arguments: lookup (0 exact keys alone, 1 as it is), query (0 name and birth date, 1 with the
// identity number too).
void BM_MatchQuality(benchmark::State& state)
{
    if (!site().ready) return state.SkipWithError("no site");
    const bool asItIs = state.range(0) == 1;
    const bool withIdentity = state.range(1) == 1;
    DbConnection connection(QStringLiteral("PossibleMatches"), {});
    connection.connect({QStringLiteral("SQLITE"), {}, benchSite().mainDb, {}, {}});
    Tally all;
    std::map<QString, Tally> byKind;
    std::vector<double> ms;
    for (auto _ : state) {
        for (const Typed& t : site().typed) {
            const MatchQuery query{t.near.typed.name,
                                   t.near.typed.birthDate,
                                   {},
                                   withIdentity ? t.near.typed.idNo : QString(),
                                   {}};
            QElapsedTimer timer;
            timer.start();
            QList<int> shown;
            if (asItIs) {
                for (const MatchCandidate& c : PossibleMatches::find(connection, table, query))
                    shown << c.vipNo;
            } else {
                shown = exactKeysOnly(connection, query);
            }
            ms.push_back(timer.nsecsElapsed() / 1e6);
            const bool found = shown.contains(t.vipNo);
            const int wrong = static_cast<int>(shown.size()) - (found ? 1 : 0);
            QStringList kinds;
            for (TypingError e : t.near.errors) kinds << typingErrorText(e);
            if (kinds.isEmpty()) kinds << QStringLiteral("no error");
            for (Tally* tally :
                 {&all, &byKind[t.near.errors.size() > 1 ? QStringLiteral("two or three errors")
                                                         : kinds.first()]}) {
                ++tally->queries;
                tally->found += found;
                tally->wrong += wrong;
            }
        }
    }
    std::sort(ms.begin(), ms.end());
    const auto percentile = [&ms](double p) {
        return ms.empty() ? 0 : ms[std::min(ms.size() - 1, static_cast<size_t>(p * ms.size()))];
    };
    state.counters["recall_pct"] = all.recall();
    state.counters["wrong_per_query"] = double(all.wrong) / std::max(all.queries, 1);
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p99_ms"] = percentile(0.99);
    state.SetLabel(
        std::string(asItIs ? "as it is" : "exact keys alone") +
        (withIdentity ? ", name + birth date + identity number" : ", name + birth date"));
    std::fprintf(stderr, "\n%s, %s: %d queries, recall %.1f %%, %.3f wrong rows per query\n",
                 asItIs ? "as it is" : "exact keys alone",
                 withIdentity ? "name + birth date + identity number" : "name + birth date",
                 all.queries, all.recall(), double(all.wrong) / std::max(all.queries, 1));
    for (const auto& [kind, tally] : byKind)
        std::fprintf(stderr, "  %-38s %5d  recall %5.1f %%  wrong rows %.3f\n", qPrintable(kind),
                     tally.queries, tally.recall(), double(tally.wrong) / tally.queries);
}
BENCHMARK(BM_MatchQuality)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"lookup", "identity"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
