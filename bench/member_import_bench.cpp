// import-members on a large embedded site (see BenchSite), as an administrator runs it: the
// command's own process (start, the site's session, a file of new members read and registered
// with every check, its categories, possible-match keys, list name, history and consent and, at
// head office, one trigger per active store), in both families; beside it (sqlite:1) the limit:
// the same rows written straight through the SQLite library in one transaction with prepared
// statements. The rows of the limit are those the command wrote in the run before it, read out
// and deleted first (not timed), so both write the same rows into a site of the same size.
// Each file has ORVQRM_BENCH_IMPORT_ROWS new members (default 20000), new on every run of the
// site; rows per second, the command's peak resident memory and its CPU time are given beside
// the times. Run with --benchmark_repetitions for medians. ORVQRM_BENCH_ADMIN names another
// build's orvqrm-admin to measure instead (before and after a change, on the same site).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "BenchSite.h"
#include "ChildProcess.h"
#include "site/MemberFaker.h"
#include "site/SqliteFile.h"

namespace {

// The command measured: this build's, or another build's named by ORVQRM_BENCH_ADMIN (to set
// two builds side by side on the same site).
QString adminProgram()
{
    const QString given = qEnvironmentVariable("ORVQRM_BENCH_ADMIN");
    return given.isEmpty() ? QStringLiteral(ORVQRM_ADMIN_PROGRAM) : given;
}

qint64 importRows()
{
    const qint64 given = qEnvironmentVariable("ORVQRM_BENCH_IMPORT_ROWS").toLongLong();
    return given > 0 ? given : 20000;
}

struct ImportFamily {
    const char* branch;
    QByteArray members;
    QByteArray memberCats;
    bool triggers;  // head office queues the member for every active store
};

const ImportFamily families[] = {{"002", "POSVIPMembers", "POSVIPMemCats", false},
                                 {"001", "GSMVIPMembers", "GSMVIPMemCats", true}};

// The first member number of the command's last run in each family; 0 before one.
qint64 lastRunFirst[2] = {0, 0};

// Made-up members no generated one shares a number with: numbered on from the last file made
// for this site (kept in the site's folder), far above the generated member numbers.
QString writeMemberFile(qint64 rows, QString* error)
{
    const QString folder = benchSite().folder;
    QFile serialFile(QDir(folder).filePath(QStringLiteral("import-bench-serial")));
    qint64 serial = 50000000;
    if (serialFile.open(QIODevice::ReadOnly)) serial = serialFile.readAll().trimmed().toLongLong();
    serialFile.close();
    const QString path = QDir(folder).filePath(QStringLiteral("import-bench.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = file.errorString();
        return {};
    }
    static const char* const codes[] = {"GEN", "GOLD", "GEN;GOLD"};
    QByteArray text =
        "Title,Name,Gender,BirthDate,IDNo,CellNo,VIPCardNo,Address1,Address3,PostCode,Telephone,"
        "EMail,Categories,MarketingSMS,MarketingEMail\r\n";
    for (qint64 i = 0; i < rows; ++i) {
        const FakeMember m = fakeMember(++serial);
        for (const QByteArray& value :
             {m.title, m.name, m.gender, m.birthDate, m.idNo, m.cellNo, m.cardNo, m.address1,
              m.address3, m.postCode, m.telephone, m.email})
            text += value + ',';
        text += QByteArray(codes[serial % 3]) + (serial % 2 ? ",Y," : ",N,") +
                (serial % 5 ? "N" : "Y") + "\r\n";
        if (text.size() > (1 << 20) || i + 1 == rows) {
            file.write(text);
            text.clear();
        }
    }
    if (!file.flush()) {
        *error = file.errorString();
        return {};
    }
    if (!serialFile.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        serialFile.write(QByteArray::number(serial)) <= 0) {
        *error = QStringLiteral("the serial cannot be kept");
        return {};
    }
    return path;
}

void importByProgram(benchmark::State& state, const ImportFamily& family, int index)
{
    const qint64 rows = importRows();
    double childCpuMs = 0, peakMiB = 0, seconds = 0;
    for (auto _ : state) {
        QString error;
        const QString file = writeMemberFile(rows, &error);
        if (file.isEmpty()) return state.SkipWithError(qPrintable(error));
        lastRunFirst[index] =
            SqliteFile(benchSite().mainDb)
                .scalar("SELECT COALESCE(MAX(VIPNo), 0) FROM " + family.members)
                .toLongLong() +
            1;
        QElapsedTimer clock;
        clock.start();
        ChildProcess child({adminProgram(), QStringLiteral("import-members"),
                            file, QStringLiteral("--user"), QStringLiteral("DEMO"),
                            QStringLiteral("--branch"), QString::fromLatin1(family.branch)},
                           benchSite().folder, {}, ChildProcess::Output::Discard);
        double cpuMs = 0, peak = 0;
        if (!child.wait(&peak, &cpuMs)) return state.SkipWithError("import-members failed");
        // The counter is shared by both families: the run's numbers may start further on.
        lastRunFirst[index] =
            SqliteFile(benchSite().mainDb)
                .scalar("SELECT MIN(VIPNo) FROM " + family.members +
                        " WHERE VIPNo >= " + QByteArray::number(lastRunFirst[index]))
                .toLongLong();
        const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        childCpuMs += cpuMs;
        peakMiB = qMax(peakMiB, peak);
    }
    const qint64 imported =
        SqliteFile(benchSite().mainDb)
            .scalar("SELECT count(*) FROM " + family.members +
                    " WHERE VIPNo >= " + QByteArray::number(lastRunFirst[index]))
            .toLongLong();
    if (imported != rows) state.SkipWithError("the command did not import every row");
    state.counters["rows_per_s"] = static_cast<double>(rows) * state.iterations() / seconds;
    state.counters["child_cpu_ms"] =
        benchmark::Counter(childCpuMs, benchmark::Counter::kAvgIterations);
    state.counters["peak_MiB"] = peakMiB;
}

// The rows one table holds for the members of the last run, in the members' order.
struct TableRows {
    QByteArray table;
    QByteArray insert;  // INSERT INTO table VALUES (?, ...)
    // Per member of the run (by its position), the rows as values to bind.
    std::vector<std::vector<std::vector<sqlite3_value*>>> ofMember;

    ~TableRows()
    {
        for (auto& rows : ofMember)
            for (auto& row : rows)
                for (sqlite3_value* value : row) sqlite3_value_free(value);
    }
};

// Reads the rows of `where` and deletes them; `memberOf` gives the member's position from the
// row's key column (the first selected column beyond the table's own).
bool takeRows(SqliteFile& db, TableRows& rows, const QByteArray& where, const QByteArray& key,
              const std::function<qsizetype(qint64)>& memberOf, qsizetype members)
{
    rows.ofMember.assign(members, {});
    SqliteFile::Statement select(db, "SELECT " + key + ", * FROM " + rows.table + " WHERE " +
                                         where + " ORDER BY rowid");
    const int columns = sqlite3_column_count(select.handle()) - 1;
    QByteArray marks;
    for (int i = 0; i < columns; ++i) marks += i ? ",?" : "?";
    rows.insert = "INSERT INTO " + rows.table + " VALUES (" + marks + ")";
    while (select.next()) {
        const qsizetype member = memberOf(sqlite3_column_int64(select.handle(), 0));
        if (member < 0 || member >= members) return false;
        std::vector<sqlite3_value*> row;
        for (int i = 1; i <= columns; ++i)
            row.push_back(sqlite3_value_dup(sqlite3_column_value(select.handle(), i)));
        rows.ofMember[member].push_back(std::move(row));
    }
    return db.exec("DELETE FROM " + rows.table + " WHERE " + where);
}

void importBySqlite(benchmark::State& state, const ImportFamily& family, int index)
{
    const qint64 first = lastRunFirst[index];
    if (first == 0) return state.SkipWithError("run the command's benchmark (sqlite:0) first");
    const qint64 rows = importRows();
    double seconds = 0;
    for (auto _ : state) {
        SqliteFile db(benchSite().mainDb);
        db.exec("PRAGMA busy_timeout = 10000");
        const QByteArray from = QByteArray::number(first);
        const QByteArray table = "'" + family.members + "'";
        // Each member's place in the run, from its number or its row (for its list name).
        std::map<qint64, qsizetype> byVipNo, byRecId;
        {
            SqliteFile::Statement ids(db, "SELECT VIPNo, RecID FROM " + family.members +
                                              " WHERE VIPNo >= " + from + " ORDER BY VIPNo");
            while (ids.next()) {
                const qsizetype position = static_cast<qsizetype>(byVipNo.size());
                byVipNo[sqlite3_column_int64(ids.handle(), 0)] = position;
                byRecId[sqlite3_column_int64(ids.handle(), 1)] = position;
            }
        }
        const qsizetype members = static_cast<qsizetype>(byVipNo.size());
        const auto place = [](const std::map<qint64, qsizetype>& of) {
            return [&of](qint64 key) {
                const auto found = of.find(key);
                return found == of.end() ? qsizetype(-1) : found->second;
            };
        };
        const auto byNumber = place(byVipNo);
        const auto byRow = place(byRecId);
        std::vector<TableRows> tables(family.triggers ? 7 : 6);
        const char* const names[] = {nullptr,           nullptr,          "QRMMemberKeys",
                                     "QRMMemberNames",  "QRMMemberHistory", "QRMMemberConsent",
                                     "SVRTrig"};
        tables[0].table = family.members;
        tables[1].table = family.memberCats;
        for (size_t i = 2; i < tables.size(); ++i) tables[i].table = names[i];
        db.exec("BEGIN IMMEDIATE");
        bool taken =
            takeRows(db, tables[0], "VIPNo >= " + from, "VIPNo", byNumber, members) &&
            takeRows(db, tables[1], "VIPNo >= " + from, "VIPNo", byNumber, members) &&
            takeRows(db, tables[2], "MemberTable = " + table + " AND VIPNo >= " + from, "VIPNo",
                     byNumber, members) &&
            takeRows(db, tables[3],
                     "MemberTable = " + table + " AND MemberRecID >= " +
                         QByteArray::number(byRecId.empty() ? 0 : byRecId.begin()->first),
                     "MemberRecID", byRow, members) &&
            takeRows(db, tables[4], "MemberTable = " + table + " AND VIPNo >= " + from, "VIPNo",
                     byNumber, members) &&
            takeRows(db, tables[5], "MemberTable = " + table + " AND VIPNo >= " + from, "VIPNo",
                     byNumber, members);
        if (family.triggers)
            taken = taken && takeRows(db, tables[6],
                                      "TxTp = 'VIPVMX' AND CAST(Account AS INTEGER) >= " + from,
                                      "CAST(Account AS INTEGER)", byNumber, members);
        taken = taken && db.exec("COMMIT");
        if (!taken || members != rows) {
            db.execAnyway("ROLLBACK");
            return state.SkipWithError(db.ok() ? "the command's rows are not all there"
                                               : qPrintable(db.errorText()));
        }

        QElapsedTimer clock;
        clock.start();
        db.exec("BEGIN IMMEDIATE");
        std::vector<std::unique_ptr<SqliteFile::Statement>> inserts;
        for (const TableRows& t : tables)
            inserts.push_back(std::make_unique<SqliteFile::Statement>(db, t.insert));
        for (qsizetype member = 0; member < members && db.ok(); ++member)
            for (size_t t = 0; t < tables.size(); ++t)
                for (const auto& row : tables[t].ofMember[member]) {
                    for (size_t i = 0; i < row.size(); ++i)
                        sqlite3_bind_value(inserts[t]->handle(), static_cast<int>(i + 1), row[i]);
                    inserts[t]->run();
                }
        inserts.clear();
        if (!db.exec("COMMIT")) {
            db.execAnyway("ROLLBACK");
            return state.SkipWithError(qPrintable(db.errorText()));
        }
        const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
    }
    state.counters["rows_per_s"] = static_cast<double>(rows) * state.iterations() / seconds;
}

// Arguments: family (0 the store family, 1 head office), sqlite.
void BM_ImportMembers(benchmark::State& state)
{
    if (!benchSite().ready()) return state.SkipWithError(benchSite().error.toUtf8().constData());
    const int index = static_cast<int>(state.range(0));
    const ImportFamily& family = families[index];
    if (state.range(1) == 1)
        importBySqlite(state, family, index);
    else
        importByProgram(state, family, index);
    state.SetLabel(family.members.toStdString() + " " + std::to_string(benchSite().members) +
                   " + " + std::to_string(importRows()) + " rows");
}
BENCHMARK(BM_ImportMembers)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"family", "sqlite"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
