/*
 * Keeps the folded-name rows of one member family in line with its member rows, either in full
 * (run) or cheaply before a list loads (readyForList). run walks the member table in RecID batches
 * and compares each row's stored name rows with the fold of its current name. It queues the
 * replacements and the family's mark in one batch per block, then deletes name rows whose member
 * row is gone. readyForList only folds rows above the mark that have no name row, up to a cap, and
 * raises the mark no further than the rows it has covered.
 */
#include "members/ListNameCatchUp.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <map>

#include "base/SqlBatch.h"
#include "data/DbConnection.h"
#include "data/SqlDialect.h"
#include "members/ListNameStatements.h"
#include "members/ListNames.h"

namespace S = ListNameStatements;

namespace {

struct MemberName {
    int recId = 0;
    QString name;
};

// Reads every row as RecID in column 0 and name in column 1, holding the whole result in memory,
// so callers bound the statement with a row limit.
QList<MemberName> readNames(DbConnection& connection, const QString& statement)
{
    QList<MemberName> members;
    QSqlQuery rows = connection.openOwned(statement);
    while (DbConnection::nextRow(rows))
        members.append({rows.value(0).toInt(), rows.value(1).toString()});
    return members;
}

// The first column of the statement's first row; none without a row or for NULL.
std::optional<int> readNumber(DbConnection& connection, const QString& statement)
{
    QSqlQuery rows = connection.openOwned(statement);
    if (!DbConnection::nextRow(rows) || rows.value(0).isNull()) return std::nullopt;
    return rows.value(0).toInt();
}

}  // namespace

ListNameCatchUp::ListNameCatchUp(DbConnection& connection, QString memberTable)
    : connection_(connection), memberTable_(std::move(memberTable))
{
}

ListNameCounts ListNameCatchUp::run(const std::function<void(int)>& progress)
{
    ListNameCounts counts;
    const SqlDialect& d = connection_.dialect();
    // RecIDs are the engine's own numbers, but another program may have written any.
    int after = std::numeric_limits<int>::min();
    for (;;) {
        const QList<MemberName> members =
            readNames(connection_, S::membersAfter(d, memberTable_, after, membersPerBatch));
        if (members.isEmpty()) break;
        // Name rows are listed per member RecID, so a member with more than one name row shows up
        // and is counted as stale.
        std::map<int, QStringList> stored;
        {
            // The first and last RecIDs bound the whole batch because membersAfter orders by
            // RecID.
            QSqlQuery rows = connection_.openOwned(
                S::namesOfRecIds(memberTable_, members.first().recId, members.last().recId));
            while (DbConnection::nextRow(rows))
                stored[rows.value(0).toInt()] << rows.value(1).toString();
        }
        SqlBatch batch;
        for (const MemberName& member : members) {
            const QStringList& had = stored[member.recId];
            // A row is current only with exactly one name row equal to its folded name. No row
            // counts as missing; a different or duplicated row counts as stale. The [] lookup adds
            // an empty list for a member with no name rows.
            if (had == QStringList{ListNames::sortName(member.name)}) continue;
            ++(had.isEmpty() ? counts.missing : counts.stale);
            batch.append(S::replaceOfRecId(memberTable_, member.recId, member.name));
        }
        counts.members += static_cast<int>(members.size());
        after = members.last().recId;
        // The mark is raised to the batch's last RecID even when nothing was written, so
        // readyForList later looks only above it.
        batch.append(S::raiseMark(d, memberTable_, after));
        connection_.executeBatch(batch.statements());
        if (progress) progress(counts.members);
    }

    // Orphans are counted first, so the delete runs only when there are some, and the reported
    // number is the one read before deleting.
    const std::optional<int> orphans = readNumber(connection_, S::countOrphans(memberTable_));
    if (orphans.value_or(0) > 0) {
        SqlBatch removal;
        removal.add(S::deleteOrphans(memberTable_));
        connection_.executeBatch(removal.statements());
        counts.orphansRemoved = *orphans;
    }
    return counts;
}

bool ListNameCatchUp::readyForList()
{
    const SqlDialect& d = connection_.dialect();
    try {
        const std::optional<int> mark = readNumber(connection_, S::mark(memberTable_));
        // Without a mark, the minimum int puts every member row above it.
        const int checked = mark.value_or(std::numeric_limits<int>::min());
        // Read first: rows saved after it are the next load's.
        const std::optional<int> last = readNumber(connection_, S::lastRecId(memberTable_));
        // MAX(RecID) is NULL for a family without members: there is nothing to fold.
        if (!last) return true;
        if (mark && *last <= checked) return true;
        const QList<MemberName> unnamed =
            readNames(connection_,
                      S::withoutNameRow(d, memberTable_, checked, *last, foldedWhileListing + 1));
        const bool allFolded = unnamed.size() <= foldedWhileListing;
        SqlBatch batch;
        for (int i = 0; i < std::min<int>(unnamed.size(), foldedWhileListing); ++i)
            batch.append(S::replaceOfRecId(memberTable_, unnamed[i].recId, unnamed[i].name));
        // Every row below the first one left over has its name row now.
        batch.append(S::raiseMark(d, memberTable_,
                                  allFolded ? *last : unnamed[foldedWhileListing].recId - 1));
        connection_.executeBatch(batch.statements());
        return allFolded;
    } catch (const std::exception&) {
        // The list stays whole without the folded names: it orders and searches them as stored.
        return false;
    }
}
