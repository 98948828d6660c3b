/*
 * Builds the SQL text for the two merge tables; nothing here runs a statement, and callers put the
 * returned text into batches. Every value is written as a literal through sqlQuote, and every
 * statement about one member starts its condition with family(), so the members of different
 * member tables can share the two tables without mixing. The guard against a second merge lives in
 * insertLink's NOT EXISTS, and deleteLink plays the same part for the undo; both only refuse to
 * change a row, so the caller follows them with the dialect's failUnlessRowChanged.
 */
#include "members/MemberMergeStatements.h"

#include "base/SqlLines.h"
#include "base/SqlLiteral.h"

namespace MemberMergeStatements {

namespace {

// Quotes each text and joins them with ", " for a value list, keeping the order given.
QString values(const QStringList& texts)
{
    QStringList quoted;
    for (const QString& text : texts) quoted << sqlQuote(text);
    return quoted.join(QStringLiteral(", "));
}

// The condition that keeps a statement to one family: the member table's name as it is stored in
// [MemberTable].
QString family(const QString& memberTable)
{
    return QStringLiteral("[MemberTable] = ") + sqlQuote(memberTable);
}

QString link() { return QLatin1String(LinkTable); }
QString kept() { return QLatin1String(KeptTable); }

}  // namespace

// An INSERT … SELECT of literals, so the NOT EXISTS can decide whether any row goes in. Merging 5
// into 7 writes nothing if some link of the family has MergedVIPNo 5 or 7, or KeptVIPNo 5. The
// fifteen columns match the three leading literals followed by the twelve of values(), and
// KeptValues always starts as ValuesKept.
QString insertLink(const HistoryStamp& s, const Link& l)
{
    return sqlLines(
        {QStringLiteral("INSERT INTO ") + link() +
             QStringLiteral(" ( [MemberTable], [MergedVIPNo], [KeptVIPNo], [MergedCardNo], "
                            "[MergedCellNo], "),
         QStringLiteral("[UserCode], [CO], [Branch], [MacID], [MergeDate], [MergeTime], "
                        "[Program], [Reason], [KeepUntil], [KeptValues] )"),
         QStringLiteral(" SELECT ") + sqlQuote(s.memberTable) + QStringLiteral(", ") +
             sqlQuote(l.mergedVipNo) + QStringLiteral(", ") + sqlQuote(l.keptVipNo) +
             QStringLiteral(", ") +
             values({l.mergedCardNo, l.mergedCellNo, s.user, s.company, s.branch, s.machine, s.date,
                     s.time, s.program, l.reason, l.keepUntil, QString::fromLatin1(ValuesKept)}),
         QStringLiteral(" WHERE NOT EXISTS ( SELECT 1 FROM ") + link() + QStringLiteral(" WHERE ") +
             family(s.memberTable) + QStringLiteral(" AND ( [MergedVIPNo] IN ( ") +
             sqlQuote(l.mergedVipNo) + QStringLiteral(", ") + sqlQuote(l.keptVipNo) +
             QStringLiteral(" ) OR [KeptVIPNo] = ") + sqlQuote(l.mergedVipNo) +
             QStringLiteral(" ) )")});
}

// No guard of its own: it relies on the link insert just before it in the same batch.
QString insertKeptValues(const QString& memberTable, const Link& l, const QString& snapshot)
{
    return sqlLines({QStringLiteral("INSERT INTO ") + kept() +
                         QStringLiteral(" ( [MemberTable], [MergedVIPNo], [KeptVIPNo], "
                                        "[KeepUntil], [Snapshot] )"),
                     QStringLiteral(" VALUES ( ") + sqlQuote(memberTable) + QStringLiteral(", ") +
                         sqlQuote(l.mergedVipNo) + QStringLiteral(", ") + sqlQuote(l.keptVipNo) +
                         QStringLiteral(", ") + values({l.keepUntil, snapshot}) +
                         QStringLiteral(" )")});
}

// Not ordered, since insertLink lets each merged number have only one link.
QString linkOfMerged(const QString& memberTable, int vipNo)
{
    return sqlLines({QStringLiteral("SELECT * FROM ") + link(),
                     QStringLiteral(" WHERE ") + family(memberTable) +
                         QStringLiteral(" AND [MergedVIPNo] = ") + sqlQuote(vipNo)});
}

QString linksOfKept(const QString& memberTable, int vipNo)
{
    return sqlLines({QStringLiteral("SELECT * FROM ") + link(),
                     QStringLiteral(" WHERE ") + family(memberTable) +
                         QStringLiteral(" AND [KeptVIPNo] = ") + sqlQuote(vipNo),
                     QStringLiteral(" ORDER BY [RecID]")});
}

// The column is quoted as a name and the number is compared as text.
QString linksOfNumber(const QString& memberTable, const QString& column, const QString& number)
{
    return sqlLines({QStringLiteral("SELECT * FROM ") + link(),
                     QStringLiteral(" WHERE ") + family(memberTable) + QStringLiteral(" AND ") +
                         sqlQuoteName(column) + QStringLiteral(" = ") + sqlQuote(number),
                     QStringLiteral(" ORDER BY [RecID]")});
}

QString keptValues(const QString& memberTable, int mergedVipNo)
{
    return sqlLines({QStringLiteral("SELECT [KeptVIPNo], [KeepUntil], [Snapshot] FROM ") + kept(),
                     QStringLiteral(" WHERE ") + family(memberTable) +
                         QStringLiteral(" AND [MergedVIPNo] = ") + sqlQuote(mergedVipNo)});
}

namespace {

// The WHERE fragment for rows where the member is on either side of a merge.
QString eitherNumber(const QString& memberTable, int vipNo)
{
    return QStringLiteral(" WHERE ") + family(memberTable) +
           QStringLiteral(" AND ( [MergedVIPNo] = ") + sqlQuote(vipNo) +
           QStringLiteral(" OR [KeptVIPNo] = ") + sqlQuote(vipNo) + QStringLiteral(" )");
}

}  // namespace

QString linksOfEither(const QString& memberTable, int vipNo)
{
    return sqlLines({QStringLiteral("SELECT * FROM ") + link(), eitherNumber(memberTable, vipNo),
                     QStringLiteral(" ORDER BY [RecID]")});
}

QString keptValuesOfEither(const QString& memberTable, int vipNo)
{
    return sqlLines({QStringLiteral("SELECT * FROM ") + kept(), eitherNumber(memberTable, vipNo),
                     QStringLiteral(" ORDER BY [RecID]")});
}

// Counts the history rows of either member whose RecID is above that of the latest "Merged" entry
// with the merged number as OldValue. For example, if the merge's entries are RecIDs 40 and 41 and
// a later change was 45, the count is 1. If no such entry exists, MAX gives NULL, no row passes
// the comparison and the count is 0.
QString entriesSinceMerge(const QString& memberTable, int mergedVipNo, int keptVipNo)
{
    const QString history = QLatin1String(MemberHistoryStatements::HistoryTable);
    return sqlLines({QStringLiteral("SELECT COUNT(*) AS [Entries] FROM ") + history,
                     QStringLiteral(" WHERE ") + family(memberTable) +
                         QStringLiteral(" AND [VIPNo] IN ( ") + sqlQuote(mergedVipNo) +
                         QStringLiteral(", ") + sqlQuote(keptVipNo) + QStringLiteral(" )"),
                     QStringLiteral(" AND [RecID] > ( SELECT MAX([RecID]) FROM ") + history +
                         QStringLiteral(" WHERE ") + family(memberTable) +
                         QStringLiteral(" AND [VIPNo] IN ( ") + sqlQuote(mergedVipNo) +
                         QStringLiteral(", ") + sqlQuote(keptVipNo) +
                         QStringLiteral(" ) AND [EntryKind] = ") + sqlQuote(Merged) +
                         QStringLiteral(" AND [OldValue] = ") +
                         sqlQuote(QString::number(mergedVipNo)) + QStringLiteral(" )")});
}

// Both numbers must match, so the statement deletes only this one link, and failUnlessRowChanged
// after it shows whether a row was there.
QString deleteLink(const QString& memberTable, int mergedVipNo, int keptVipNo)
{
    return QStringLiteral("DELETE FROM ") + link() + QStringLiteral(" WHERE ") +
           family(memberTable) + QStringLiteral(" AND [MergedVIPNo] = ") + sqlQuote(mergedVipNo) +
           QStringLiteral(" AND [KeptVIPNo] = ") + sqlQuote(keptVipNo);
}

QString deleteKeptValues(const QString& memberTable, int mergedVipNo)
{
    return QStringLiteral("DELETE FROM ") + kept() + QStringLiteral(" WHERE ") +
           family(memberTable) + QStringLiteral(" AND [MergedVIPNo] = ") + sqlQuote(mergedVipNo);
}

// Two statements: the kept values of every merge the member took part in are deleted, and the
// links keep only the member numbers. Only "Y" becomes "E"; a link already marked "X" stays marked
// as expired.
QStringList eraseForMember(const QString& memberTable, int vipNo)
{
    const QString either = eitherNumber(memberTable, vipNo);
    return {QStringLiteral("DELETE FROM ") + kept() + either,
            sqlLines({QStringLiteral("UPDATE ") + link() +
                          QStringLiteral(" SET [MergedCardNo] = '', [MergedCellNo] = '', "
                                         "[KeptValues] = CASE WHEN [KeptValues] = ") +
                          sqlQuote(QString::fromLatin1(ValuesKept)) + QStringLiteral(" THEN ") +
                          sqlQuote(QString::fromLatin1(ValuesErased)) +
                          QStringLiteral(" ELSE [KeptValues] END"),
                      either})};
}

// Has no family condition, so it covers both families at once. "yyyy/mm/dd" strings compare as
// text in date order because every part is zero-padded. The links are marked "X" by the same
// KeepUntil test that the DELETE then applies to the kept values.
QStringList expire(const QString& today)
{
    return {QStringLiteral("UPDATE ") + link() + QStringLiteral(" SET [KeptValues] = ") +
                sqlQuote(QString::fromLatin1(ValuesExpired)) +
                QStringLiteral(" WHERE [KeptValues] = ") +
                sqlQuote(QString::fromLatin1(ValuesKept)) + QStringLiteral(" AND [KeepUntil] < ") +
                sqlQuote(today),
            QStringLiteral("DELETE FROM ") + kept() + QStringLiteral(" WHERE [KeepUntil] < ") +
                sqlQuote(today)};
}

// Uses the same test as the DELETE in expire(), so a count of 0 means expire() would change
// nothing.
QString countExpired(const QString& today)
{
    return QStringLiteral("SELECT COUNT(*) AS [Expired] FROM ") + kept() +
           QStringLiteral(" WHERE [KeepUntil] < ") + sqlQuote(today);
}

}  // namespace MemberMergeStatements
