/*
 * Brings a family's key rows in line with its members. Run reads the member table in pages of
 * membersPerBatch rows ordered by VIPNo, resuming after the last number read. For each page it
 * builds the rows each member should have and reads the rows stored for the same number range. It
 * then compares the two as sorted sets and rewrites every member whose rows differ, in one batch
 * per page. After the last page, rows whose number no longer has a member are counted and deleted.
 */
#include "members/MatchKeyCatchUp.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <map>

#include "base/SqlBatch.h"
#include "base/SqlLiteral.h"
#include "data/DbConnection.h"
#include "data/SqlDialect.h"
#include "members/MatchKeyStatements.h"

namespace {

using KeyRows = QList<MatchKeyRow>;

// One member row's values that its key rows are built from.
struct MemberKeyValues {
    int vipNo = 0;
    QString name, idNo, birthDate;
};

QString memberColumns() { return QStringLiteral("VIPNo, [Name], IDNo, BirthDate FROM "); }

// Strictly greater than `after`, so each page starts right after the numbers already handled. The
// dialect supplies the row limit and the no-lock hint.
QString membersAfter(const SqlDialect& d, const QString& table, int vipNo, int rows)
{
    return d.selectTop(rows) + memberColumns() + table + d.noLock() +
           QStringLiteral(" WHERE VIPNo > ") + sqlQuote(vipNo) + QStringLiteral(" ORDER BY VIPNo") +
           d.limitRows(rows);
}

// Every row of one number, without a limit; used to complete a run of rows cut off at a page's
// end.
QString membersNumbered(const SqlDialect& d, const QString& table, int vipNo)
{
    return QStringLiteral("SELECT ") + memberColumns() + table + d.noLock() +
           QStringLiteral(" WHERE VIPNo = ") + sqlQuote(vipNo);
}

// Column positions follow memberColumns: VIPNo, Name, IDNo, BirthDate.
QList<MemberKeyValues> readMembers(DbConnection& connection, const QString& statement)
{
    QList<MemberKeyValues> members;
    QSqlQuery rows = connection.openOwned(statement);
    while (DbConnection::nextRow(rows))
        members.append({rows.value(0).toInt(), rows.value(1).toString(), rows.value(2).toString(),
                        rows.value(3).toString()});
    return members;
}

// Orders by all three compared fields and drops repeats, so stored and expected rows compare as
// sets whatever their order. This matters because several member rows with one number add their
// keys twice.
void sortRows(KeyRows& rows)
{
    std::sort(rows.begin(), rows.end(), [](const MatchKeyRow& a, const MatchKeyRow& b) {
        return std::tie(a.kind, a.value, a.birthDate) < std::tie(b.kind, b.value, b.birthDate);
    });
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}

}  // namespace

MatchKeyCatchUp::MatchKeyCatchUp(DbConnection& connection, QString memberTable)
    : connection_(connection), memberTable_(std::move(memberTable))
{
}

MatchKeyCatchUpCounts MatchKeyCatchUp::run(const std::function<void(int)>& progress)
{
    MatchKeyCatchUpCounts counts;
    const SqlDialect& d = connection_.dialect();
    // Member numbers are positive here, but another program may have written any number.
    int after = std::numeric_limits<int>::min();
    for (;;) {
        QList<MemberKeyValues> members =
            readMembers(connection_, membersAfter(d, memberTable_, after, membersPerBatch));
        if (members.isEmpty()) break;
        // Taken before the last number's rows are dropped and read again, so [first, last] still
        // covers them when the stored keys are read.
        const int first = members.first().vipNo;
        const int last = members.last().vipNo;
        // A full batch may end inside a run of members sharing a number: take the run whole.
        if (members.size() == membersPerBatch) {
            members.erase(
                std::remove_if(members.begin(), members.end(),
                               [last](const MemberKeyValues& m) { return m.vipNo == last; }),
                members.end());
            members += readMembers(connection_, membersNumbered(d, memberTable_, last));
        }
        counts.members += static_cast<int>(members.size());

        // Keyed by number: every row of a number adds to one list, which sortRows then
        // deduplicates.
        std::map<int, KeyRows> expected;
        for (const MemberKeyValues& m : members) {
            KeyRows& rows = expected[m.vipNo];
            rows += MatchKeyStatements::rowsFor(m.name, m.idNo, m.birthDate);
        }
        std::map<int, KeyRows> stored;
        {
            QSqlQuery rows =
                connection_.openOwned(MatchKeyStatements::keysOfNumbers(memberTable_, first, last));
            while (DbConnection::nextRow(rows))
                stored[rows.value(0).toInt()].append(
                    {rows.value(1).toString(), rows.value(2).toString(), rows.value(3).toString()});
        }
        SqlBatch batch;
        for (auto& [vipNo, rows] : expected) {
            sortRows(rows);
            // The lookup makes an empty entry for a number with no stored rows, which then counts
            // as missing.
            KeyRows& had = stored[vipNo];
            sortRows(had);
            // A member with no keys to have and none stored is equal and skipped. One with stored
            // rows but none expected is stale, and replaceKeys only deletes for it.
            if (had == rows) continue;
            if (had.isEmpty())
                ++counts.missing;
            else
                ++counts.stale;
            batch.append(MatchKeyStatements::replaceKeys(memberTable_, vipNo, rows));
        }
        if (!batch.isEmpty()) connection_.executeBatch(batch.statements());
        // Stored rows for numbers without a member inside this range are left here; the orphan
        // step below removes them.
        after = last;
        if (progress) progress(counts.members);
    }

    QSqlQuery orphans = connection_.openOwned(MatchKeyStatements::countOrphans(memberTable_));
    const int orphanRows = DbConnection::nextRow(orphans) ? orphans.value(0).toInt() : 0;
    // The count's query is let go before the delete runs on the same connection.
    orphans = QSqlQuery();
    if (orphanRows > 0) {
        SqlBatch removal;
        removal.add(MatchKeyStatements::deleteOrphans(memberTable_));
        connection_.executeBatch(removal.statements());
        counts.orphansRemoved = orphanRows;
    }
    return counts;
}
