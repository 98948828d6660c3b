#include "members/PossibleMatches.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <map>

#include "base/SqlLiteral.h"
#include "base/TextHelpers.h"
#include "data/DbConnection.h"
#include "data/SqlDialect.h"
#include "members/MatchKeyStatements.h"
#include "members/MatchKeys.h"

namespace PossibleMatches {

namespace {

// Each statement reads a few rows more than are shown: a member may come back once per key.
constexpr int rowsRead = 20;

const QString memberColumns =
    QStringLiteral("RecID, VIPNo, [Name], CellNo, IDNo, SourceBranch, DateJoined");

struct Lookup {
    QString statement;
    // Name lookups tell the birth date's part by the row's key.
    bool byName = false;
    MatchReason reason = MatchReason::Cell;
};

QString quotedList(const QStringList& values)
{
    QStringList quoted;
    for (const QString& value : values) quoted << sqlQuote(value);
    return quoted.join(QLatin1Char(','));
}

// Members whose own column holds the number exactly (the suite's indexes on the cell and card
// numbers serve it).
QString byMemberColumn(const SqlDialect& d, const QString& memberTable, const QString& column,
                       const QString& value)
{
    return d.selectTop(rowsRead) + memberColumns + QStringLiteral(", '' AS KeyBirthDate FROM ") +
           memberTable + d.noLock() + QStringLiteral(" WHERE ") + column + QStringLiteral(" = ") +
           sqlQuote(value) + d.limitRows(rowsRead);
}

// Members found through their keys (the identity number has no index in the store family).
QString byKeys(const SqlDialect& d, const QString& memberTable, const QString& kind,
               const QString& valuesCondition, const QString& birthDateCondition)
{
    const QString keys = QString::fromLatin1(MatchKeyStatements::Table);
    QStringList columns;
    for (const QString& column : memberColumns.split(QStringLiteral(", ")))
        columns << memberTable + QLatin1Char('.') + column;
    return d.selectTop(rowsRead) + columns.join(QStringLiteral(", ")) + QStringLiteral(", ") +
           keys + QStringLiteral(".BirthDate AS KeyBirthDate FROM ") + keys + d.noLock() +
           QStringLiteral(" JOIN ") + memberTable + d.noLock() + QStringLiteral(" ON ") +
           memberTable + QStringLiteral(".VIPNo = ") + keys + QStringLiteral(".VIPNo WHERE ") +
           keys + QStringLiteral(".MemberTable = ") + sqlQuote(memberTable) +
           QStringLiteral(" AND ") + keys + QStringLiteral(".KeyKind = ") + sqlQuote(kind) +
           QStringLiteral(" AND ") + keys + QStringLiteral(".KeyValue ") + valuesCondition +
           birthDateCondition + d.limitRows(rowsRead);
}

bool specific(const QString& number) { return MatchKeys::digitCount(number) >= minDigits; }

QList<Lookup> lookups(const SqlDialect& d, const QString& memberTable, const MatchQuery& q)
{
    QList<Lookup> found;
    const QString cell = trimBlanks(q.cellNo);
    if (specific(cell))
        found.append({byMemberColumn(d, memberTable, QStringLiteral("CellNo"), cell), false,
                      MatchReason::Cell});
    const QString identity = MatchKeys::identityKey(q.idNo);
    if (specific(identity))
        found.append({byKeys(d, memberTable, QString::fromLatin1(MatchKeyStatements::IdentityKind),
                             QStringLiteral("= ") + sqlQuote(identity), QString()),
                      false, MatchReason::Identity});
    const QString card = trimBlanks(q.cardNo);
    if (specific(card))
        found.append({byMemberColumn(d, memberTable, QStringLiteral("VIPCardNo"), card), false,
                      MatchReason::Card});
    const QStringList nameKeys = MatchKeys::nameKeys(q.name);
    const QStringList words = MatchKeys::nameWords(q.name);
    if (!nameKeys.isEmpty() && words.join(QString()).size() >= minNameLetters) {
        // A birth date typed keeps out the members born on another day; those without one stay.
        const QString birthDate = trimBlanks(q.birthDate);
        const QString keys = QString::fromLatin1(MatchKeyStatements::Table);
        const QString birthDateCondition = birthDate.isEmpty()
                                               ? QString()
                                               : QStringLiteral(" AND ") + keys +
                                                     QStringLiteral(".BirthDate IN (") +
                                                     sqlQuote(birthDate) + QStringLiteral(",'')");
        found.append({byKeys(d, memberTable, QString::fromLatin1(MatchKeyStatements::NameKind),
                             QStringLiteral("IN (") + quotedList(nameKeys) + QLatin1Char(')'),
                             birthDateCondition),
                      true, MatchReason::Name});
    }
    return found;
}

}  // namespace

QString reasonText(MatchReason reason)
{
    switch (reason) {
        case MatchReason::Cell:
            return QStringLiteral("same cell");
        case MatchReason::Identity:
            return QStringLiteral("same identity number");
        case MatchReason::Card:
            return QStringLiteral("same card number");
        case MatchReason::NameAndBirthDate:
            return QStringLiteral("same name and birth date");
        case MatchReason::Name:
            return QStringLiteral("same name");
    }
    return {};
}

QString lastFour(const QString& idNo)
{
    const QString trimmed = trimBlanks(idNo);
    return trimmed.right(4);
}

QStringList statements(const SqlDialect& dialect, const QString& memberTable,
                       const MatchQuery& query)
{
    QStringList texts;
    for (const Lookup& lookup : lookups(dialect, memberTable, query)) texts << lookup.statement;
    return texts;
}

QList<MatchCandidate> find(DbConnection& connection, const QString& memberTable,
                           const MatchQuery& query)
{
    std::map<int, MatchCandidate> byRecId;
    const QString birthDate = trimBlanks(query.birthDate);
    for (const Lookup& lookup : lookups(connection.dialect(), memberTable, query)) {
        QSqlQuery rows = connection.openOwned(lookup.statement);
        while (DbConnection::nextRow(rows)) {
            const int recId = rows.value(QStringLiteral("RecID")).toInt();
            MatchCandidate& c = byRecId[recId];
            if (c.recId == 0) {
                c.recId = recId;
                c.vipNo = rows.value(QStringLiteral("VIPNo")).toInt();
                c.name = rows.value(QStringLiteral("Name")).toString();
                c.cellNo = rows.value(QStringLiteral("CellNo")).toString();
                c.idLastFour = lastFour(rows.value(QStringLiteral("IDNo")).toString());
                c.sourceBranch = rows.value(QStringLiteral("SourceBranch")).toString();
                c.dateJoined = rows.value(QStringLiteral("DateJoined")).toString();
            }
            MatchReason reason = lookup.reason;
            if (lookup.byName && !birthDate.isEmpty() &&
                rows.value(QStringLiteral("KeyBirthDate")).toString() == birthDate)
                reason = MatchReason::NameAndBirthDate;
            if (!c.reasons.contains(reason)) c.reasons.append(reason);
        }
    }
    QList<MatchCandidate> candidates;
    for (auto& [recId, candidate] : byRecId) {
        std::sort(candidate.reasons.begin(), candidate.reasons.end());
        candidates.append(candidate);
    }
    // The strongest reason first, then the most reasons, then the oldest member.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const MatchCandidate& a, const MatchCandidate& b) {
                         if (a.reasons.first() != b.reasons.first())
                             return a.reasons.first() < b.reasons.first();
                         return a.reasons.size() > b.reasons.size();
                     });
    if (candidates.size() > maxCandidates) candidates.resize(maxCandidates);
    return candidates;
}

}  // namespace PossibleMatches

QString MatchCandidate::reasonText() const
{
    QStringList texts;
    for (MatchReason reason : reasons) texts << PossibleMatches::reasonText(reason);
    return texts.join(QStringLiteral(", "));
}
