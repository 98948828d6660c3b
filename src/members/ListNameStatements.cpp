/*
 * Builds the SQL text for the folded-name table and the marks table. Every statement is scoped to
 * one family through the MemberTable column, which holds the member table's name. Values enter
 * through sqlQuote, while the member table name is spliced in as given. Engine differences (row
 * limits, the no-lock hint, LIKE text, update-else-insert) come from the SqlDialect. Each
 * replacement is a delete followed by an insert, returned as a statement list meant to run
 * together in one batch.
 */
#include "members/ListNameStatements.h"

#include "base/SqlLiteral.h"
#include "data/SqlDialect.h"
#include "members/ListNames.h"

namespace ListNameStatements {

namespace {

QString table() { return QString::fromLatin1(Table); }
QString marksTable() { return QString::fromLatin1(MarksTable); }

// Ends in a WHERE, so every caller adds its further conditions with AND.
QString ofFamily(const QString& memberTable)
{
    return QStringLiteral(" WHERE MemberTable = ") + sqlQuote(memberTable);
}

QString insertColumns()
{
    return QStringLiteral("INSERT INTO ") + table() +
           QStringLiteral(" ( [MemberTable], [MemberRecID], [SortName] ) ");
}

// The list's columns, from the member row M and its name row N.
QString listFrom(const QString& memberTable)
{
    return QStringLiteral(
               "M.RecID, M.Title, M.[Name], M.CellNo, M.VIPCardNo, M.VIPNo, M.IDNo, N.SortName, "
               "N.MemberRecID FROM ") +
           table() + QStringLiteral(" N INNER JOIN ") + memberTable +
           QStringLiteral(" M ON M.RecID = N.MemberRecID WHERE N.MemberTable = ") +
           sqlQuote(memberTable);
}

// RecID breaks ties between equal folded names, giving the total order that listPage continues
// from.
const QString listOrder = QStringLiteral(" ORDER BY N.SortName, N.MemberRecID");

}  // namespace

QStringList replaceOfRecId(const QString& memberTable, int recId, const QString& name)
{
    return {QStringLiteral("DELETE FROM ") + table() + ofFamily(memberTable) +
                QStringLiteral(" AND MemberRecID = ") + sqlQuote(recId),
            insertColumns() + QStringLiteral("VALUES ( ") + sqlQuote(memberTable) +
                QLatin1Char(',') + sqlQuote(recId) + QLatin1Char(',') +
                sqlQuote(ListNames::sortName(name)) + QLatin1Char(')')};
}

// INSERT ... SELECT writes one name row for each member row with that VIPNo, all with the same
// folded name. The delete first clears whatever name rows those RecIDs had.
QStringList replaceOfMemberNumber(const QString& memberTable, int vipNo, const QString& name)
{
    const QString rowsOfNumber = QStringLiteral(" FROM ") + memberTable +
                                 QStringLiteral(" WHERE VIPNo = ") + sqlQuote(vipNo);
    return {QStringLiteral("DELETE FROM ") + table() + ofFamily(memberTable) +
                QStringLiteral(" AND MemberRecID IN ( SELECT RecID") + rowsOfNumber +
                QStringLiteral(" )"),
            insertColumns() + QStringLiteral("SELECT ") + sqlQuote(memberTable) +
                QStringLiteral(", RecID, ") + sqlQuote(ListNames::sortName(name)) + rowsOfNumber};
}

QString list(const SqlDialect& d, const QString& memberTable, const std::optional<QString>& pattern)
{
    if (pattern)
        return QStringLiteral("SELECT ") + listFrom(memberTable) +
               QStringLiteral(" AND N.SortName LIKE ") + sqlQuote(d.likeText(*pattern)) + listOrder;
    // The row limit is asked of the dialect twice, before the columns and after the order, as in
    // every limited statement here.
    return d.selectTop(2000) + listFrom(memberTable) + listOrder + d.limitRows(2000);
}

QString listPage(const SqlDialect& d, const QString& memberTable,
                 const std::optional<QString>& pattern, const QString& lastSortName, int lastRecId,
                 int rows)
{
    QString sql = d.selectTop(rows) + listFrom(memberTable);
    // On an expression the pattern serves no index: the embedded engine then goes on in the
    // index from the last row shown, not from the start of the pattern's range on every page.
    if (pattern)
        sql +=
            QStringLiteral(" AND COALESCE(N.SortName, '') LIKE ") + sqlQuote(d.likeText(*pattern));
    const QString key = sqlQuote(lastSortName);
    // Selects the rows after (lastSortName, lastRecId) in list order: a greater sort name, or the
    // same one with a greater RecID. The >= term gives an index on SortName a starting point.
    // After ("SMITH J", 40), the rows ("SMITH J", 41) and ("SMITHS", 3) follow, but ("SMITH J",
    // 39) does not.
    return sql + QStringLiteral(" AND N.SortName >= ") + key +
           QStringLiteral(" AND (N.SortName > ") + key + QStringLiteral(" OR N.MemberRecID > ") +
           sqlQuote(lastRecId) + QStringLiteral(")") + listOrder + d.limitRows(rows);
}

QString mark(const QString& memberTable)
{
    return QStringLiteral("SELECT CheckedThrough FROM ") + marksTable() + ofFamily(memberTable);
}

// Built from the dialect's update-else-insert, using the mark's SELECT, an UPDATE, and the
// insert's table, columns and values. The UPDATE's CheckedThrough < recId condition means a lower
// value never lowers an existing mark.
QStringList raiseMark(const SqlDialect& d, const QString& memberTable, int recId)
{
    return d.updateElseInsertSql(mark(memberTable),
                                 QStringLiteral("UPDATE ") + marksTable() +
                                     QStringLiteral(" SET CheckedThrough = ") + sqlQuote(recId) +
                                     ofFamily(memberTable) +
                                     QStringLiteral(" AND CheckedThrough < ") + sqlQuote(recId),
                                 marksTable(), QStringLiteral("[MemberTable], [CheckedThrough]"),
                                 sqlQuote(memberTable) + QLatin1Char(',') + sqlQuote(recId));
}

QString lastRecId(const QString& memberTable)
{
    return QStringLiteral("SELECT MAX(RecID) AS LastRecID FROM ") + memberTable;
}

// Covers the range above aboveRecId through throughRecId. For example, above 100 through 180 reads
// RecIDs 101 to 180, in RecID order. The name table's columns are qualified so the NOT EXISTS
// correlates on the outer member row.
QString withoutNameRow(const SqlDialect& d, const QString& memberTable, int aboveRecId,
                       int throughRecId, int rows)
{
    return d.selectTop(rows) + QStringLiteral("RecID, [Name] FROM ") + memberTable +
           QStringLiteral(" WHERE RecID > ") + sqlQuote(aboveRecId) +
           QStringLiteral(" AND RecID <= ") + sqlQuote(throughRecId) +
           QStringLiteral(" AND NOT EXISTS ( SELECT 1 FROM ") + table() + ofFamily(memberTable) +
           QStringLiteral(" AND ") + table() + QStringLiteral(".MemberRecID = ") + memberTable +
           QStringLiteral(".RecID ) ORDER BY RecID") + d.limitRows(rows);
}

// Unlike withoutNameRow, this adds the dialect's no-lock hint, so the catch-up's reads do not wait
// on saves under way.
QString membersAfter(const SqlDialect& d, const QString& memberTable, int recId, int rows)
{
    return d.selectTop(rows) + QStringLiteral("RecID, [Name] FROM ") + memberTable + d.noLock() +
           QStringLiteral(" WHERE RecID > ") + sqlQuote(recId) + QStringLiteral(" ORDER BY RecID") +
           d.limitRows(rows);
}

QString namesOfRecIds(const QString& memberTable, int fromRecId, int toRecId)
{
    return QStringLiteral("SELECT MemberRecID, SortName FROM ") + table() + ofFamily(memberTable) +
           QStringLiteral(" AND MemberRecID >= ") + sqlQuote(fromRecId) +
           QStringLiteral(" AND MemberRecID <= ") + sqlQuote(toRecId) +
           QStringLiteral(" ORDER BY MemberRecID");
}

namespace {

// Matches the family's name rows whose MemberRecID has no RecID in the member table. Count and
// delete share it, so both see the same rows.
QString orphanCondition(const QString& memberTable)
{
    return ofFamily(memberTable) + QStringLiteral(" AND NOT EXISTS ( SELECT 1 FROM ") +
           memberTable + QStringLiteral(" WHERE ") + memberTable + QStringLiteral(".RecID = ") +
           table() + QStringLiteral(".MemberRecID )");
}

}  // namespace

QString countOrphans(const QString& memberTable)
{
    return QStringLiteral("SELECT COUNT(*) AS Orphans FROM ") + table() +
           orphanCondition(memberTable);
}

QString deleteOrphans(const QString& memberTable)
{
    return QStringLiteral("DELETE FROM ") + table() + orphanCondition(memberTable);
}

}  // namespace ListNameStatements
