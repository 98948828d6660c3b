/*
 * Builds the SQL text for the shared key table, with the rows of a member first derived in C++ by
 * rowsFor. Every statement is limited to one family through the MemberTable column, so families
 * share the table. Values pass through sqlQuote, while the member table name is put into the
 * orphan and count queries as it is.
 */
#include "members/MatchKeyStatements.h"

#include "base/SqlLiteral.h"
#include "base/TextHelpers.h"
#include "data/SqlDialect.h"
#include "members/MatchKeys.h"

namespace MatchKeyStatements {

namespace {

QString table() { return QString::fromLatin1(Table); }

QString familyCondition(const QString& memberTable)
{
    return QStringLiteral(" WHERE MemberTable = ") + sqlQuote(memberTable);
}

}  // namespace

// Character by character: "AB123" becomes "321BA".
QString reversed(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = text.size() - 1; i >= 0; --i) out += text.at(i);
    return out;
}

QList<MatchKeyRow> rowsFor(const QString& name, const QString& idNo, const QString& birthDate)
{
    QList<MatchKeyRow> rows;
    for (const QString& key : MatchKeys::nameKeys(name))
        rows.append({QString::fromLatin1(NameKind), key, birthDate});
    const QString identity = MatchKeys::identityKey(idNo);
    if (!identity.isEmpty()) rows.append({QString::fromLatin1(IdentityKind), identity, birthDate});
    const QString date = trimBlanks(birthDate);
    if (!date.isEmpty())
        rows.append(
            {QString::fromLatin1(BirthDateKind), date.left(MatchKeys::keyLength), birthDate});
    if (!identity.isEmpty())
        rows.append({QString::fromLatin1(ReversedIdentityKind), reversed(identity), birthDate});
    return rows;
}

// The delete comes first, so the member ends with exactly these rows. An empty list leaves only
// the delete, which clears the member's keys.
QStringList replaceKeys(const QString& memberTable, int vipNo, const QList<MatchKeyRow>& rows)
{
    QStringList statements{QStringLiteral("DELETE FROM ") + table() + familyCondition(memberTable) +
                           QStringLiteral(" AND VIPNo = ") + sqlQuote(vipNo)};
    for (const MatchKeyRow& row : rows)
        statements << QStringLiteral("INSERT INTO ") + table() +
                          QStringLiteral(
                              " ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], "
                              "[BirthDate] ) VALUES ( ") +
                          sqlQuote(memberTable) + QLatin1Char(',') + sqlQuote(vipNo) +
                          QLatin1Char(',') + sqlQuote(row.kind) + QLatin1Char(',') +
                          sqlQuote(row.value) + QLatin1Char(',') + sqlQuote(row.birthDate) +
                          QLatin1Char(')');
    return statements;
}

QStringList replaceKeys(const QString& memberTable, int vipNo, const QString& name,
                        const QString& idNo, const QString& birthDate)
{
    return replaceKeys(memberTable, vipNo, rowsFor(name, idNo, birthDate));
}

// Both ends are included, matching the first and last numbers of a catch-up page.
QString keysOfNumbers(const QString& memberTable, int fromVipNo, int toVipNo)
{
    return QStringLiteral("SELECT VIPNo, KeyKind, KeyValue, BirthDate FROM ") + table() +
           familyCondition(memberTable) + QStringLiteral(" AND VIPNo >= ") + sqlQuote(fromVipNo) +
           QStringLiteral(" AND VIPNo <= ") + sqlQuote(toVipNo) +
           QStringLiteral(" ORDER BY VIPNo, KeyKind, KeyValue");
}

namespace {

// Correlated on VIPNo against the member table, within this family only.
QString orphanCondition(const QString& memberTable)
{
    return familyCondition(memberTable) + QStringLiteral(" AND NOT EXISTS ( SELECT 1 FROM ") +
           memberTable + QStringLiteral(" WHERE ") + memberTable + QStringLiteral(".VIPNo = ") +
           table() + QStringLiteral(".VIPNo )");
}

}  // namespace

QString deleteOrphans(const QString& memberTable)
{
    return QStringLiteral("DELETE FROM ") + table() + orphanCondition(memberTable);
}

QString countOrphans(const QString& memberTable)
{
    return QStringLiteral("SELECT COUNT(*) AS Orphans FROM ") + table() +
           orphanCondition(memberTable);
}

// Returns one row for the whole member table. Each member counts once in WithoutKeys when no key
// row of this family carries its number.
QString membersWithoutKeys(const SqlDialect& d, const QString& memberTable)
{
    return QStringLiteral("SELECT COUNT(*) AS Members, SUM(CASE WHEN EXISTS ( SELECT 1 FROM ") +
           table() + d.noLock() + familyCondition(memberTable) + QStringLiteral(" AND ") + table() +
           QStringLiteral(".VIPNo = ") + memberTable +
           QStringLiteral(".VIPNo ) THEN 0 ELSE 1 END) AS WithoutKeys FROM ") + memberTable +
           d.noLock();
}

}  // namespace MatchKeyStatements
