/*
 * Builds the lookup statements for a typed member and turns their rows into ranked candidates.
 * lookups picks, from what TypedMatch finds specific enough, which exact-column and key-table
 * selects to run; find runs them in order, weighs each member once against what was typed, keeps
 * those shown, sorts them by score and cuts the list to maxCandidates.
 */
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
#include "members/TypingErrors.h"

namespace PossibleMatches {

namespace {

// The exact lookups read a few rows more than are shown: a member may come back once per key.
constexpr int rowsRead = 20;

// This order fixes the indexes find reads: 0 RecID, 1 VIPNo, 2 Name, 3 CellNo, 4 IDNo, 5
// SourceBranch, 6 DateJoined, 7 BirthDate, 8 VIPCardNo.
const QString memberColumns = QStringLiteral(
    "RecID, VIPNo, [Name], CellNo, IDNo, SourceBranch, DateJoined, BirthDate, VIPCardNo");

// Each value is quoted with sqlQuote and the results are joined by commas, for use inside an IN
// list.
QString quotedList(const QStringList& values)
{
    QStringList quoted;
    for (const QString& value : values) quoted << sqlQuote(value);
    return quoted.join(QLatin1Char(','));
}

QString keysTable() { return QString::fromLatin1(MatchKeyStatements::Table); }

// Members whose own column holds the number exactly (the suite's indexes on the cell and card
// numbers serve it).
QString byMemberColumn(const SqlDialect& d, const QString& memberTable, const QString& column,
                       const QString& value)
{
    return d.selectTop(rowsRead) + memberColumns + QStringLiteral(" FROM ") + memberTable +
           d.noLock() + QStringLiteral(" WHERE ") + column + QStringLiteral(" = ") +
           sqlQuote(value) + d.limitRows(rowsRead);
}

// Members found through their keys of one kind (QRMMemberKeys_idx01).
QString byKeys(const SqlDialect& d, const QString& memberTable, int rows, const char* kind,
               const QString& keyCondition)
{
    const QString keys = keysTable();
    QStringList columns;
    // Each member column is prefixed with the member table's name, because VIPNo is in both joined
    // tables.
    for (const QString& column : memberColumns.split(QStringLiteral(", ")))
        columns << memberTable + QLatin1Char('.') + column;
    // Only keys of this member table and this kind count; keyCondition is appended after KeyValue
    // as it stands, such as "= 'x'", "IN (...)" or a LIKE.
    return d.selectTop(rows) + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
           keys + d.noLock() + QStringLiteral(" JOIN ") + memberTable + d.noLock() +
           QStringLiteral(" ON ") + memberTable + QStringLiteral(".VIPNo = ") + keys +
           QStringLiteral(".VIPNo WHERE ") + keys + QStringLiteral(".MemberTable = ") +
           sqlQuote(memberTable) + QStringLiteral(" AND ") + keys + QStringLiteral(".KeyKind = ") +
           sqlQuote(QString::fromLatin1(kind)) + QStringLiteral(" AND ") + keys +
           QStringLiteral(".KeyValue ") + keyCondition + d.limitRows(rows);
}

QString beginsWith(const SqlDialect& d, const QString& text)
{
    // A prefix match: the dialect's likeText form of the text, followed by %.
    return QStringLiteral("LIKE ") + sqlQuote(d.likeText(text) + QLatin1Char('%'));
}

QStringList lookups(const SqlDialect& d, const QString& memberTable, const TypedMatch& typed)
{
    const MatchQuery& q = typed.query();
    QStringList found;
    const QString cell = trimBlanks(q.cellNo);
    // A cell or card number is looked up only when it has at least minDigits digits, so a number
    // that is only half typed finds nothing.
    if (MatchKeys::digitCount(cell) >= minDigits)
        found << byMemberColumn(d, memberTable, QStringLiteral("CellNo"), cell);
    const QString& identity = typed.identityKey();
    if (typed.identitySpecific())
        found << byKeys(d, memberTable, rowsRead, MatchKeyStatements::IdentityKind,
                        QStringLiteral("= ") + sqlQuote(identity));
    const QString card = trimBlanks(q.cardNo);
    if (MatchKeys::digitCount(card) >= minDigits)
        found << byMemberColumn(d, memberTable, QStringLiteral("VIPCardNo"), card);
    const QString& birthDate = typed.birthDate();
    if (typed.nameSpecific()) {
        // A birth date typed keeps out the members born on another day; those without one stay.
        const QString keys = keysTable();
        // Empty when no birth date is typed; otherwise " AND <keys>.BirthDate IN ('<date>','')",
        // so key rows with no birth date still pass.
        const QString birthDateCondition = birthDate.isEmpty()
                                               ? QString()
                                               : QStringLiteral(" AND ") + keys +
                                                     QStringLiteral(".BirthDate IN (") +
                                                     sqlQuote(birthDate) + QStringLiteral(",'')");
        found << byKeys(d, memberTable, rowsRead, MatchKeyStatements::NameKind,
                        QStringLiteral("IN (") + quotedList(MatchKeys::nameKeys(q.name)) +
                            QLatin1Char(')') + birthDateCondition);
        // The members born that day, or on the day with day and month swapped: their names are
        // weighed one by one.
        if (!birthDate.isEmpty()) {
            QStringList dates{birthDate};
            // An empty result means there is no swapped form, and then only the typed date is
            // read.
            const QString swapped = TypingErrors::swappedDayAndMonth(birthDate);
            if (!swapped.isEmpty()) dates << swapped;
            found << byKeys(d, memberTable, rowsReadByBirthDate, MatchKeyStatements::BirthDateKind,
                            QStringLiteral("IN (") + quotedList(dates) + QLatin1Char(')'));
        }
    }
    // One digit wrong, missing or doubled leaves one half of the number as it was: the members
    // whose number begins with the first half, or ends with the second (kept reversed).
    if (typed.identitySpecific() && identity.size() >= minIdentityForHalves) {
        // For an eight-character key "12345678", half is 4: identity keys beginning "1234", and
        // reversed keys beginning "8765", that is, numbers ending "5678". With an odd length the
        // extra character goes to the second half.
        const qsizetype half = identity.size() / 2;
        found << byKeys(d, memberTable, rowsReadByIdentityHalf, MatchKeyStatements::IdentityKind,
                        beginsWith(d, identity.left(half)));
        found << byKeys(d, memberTable, rowsReadByIdentityHalf,
                        MatchKeyStatements::ReversedIdentityKind,
                        beginsWith(d, MatchKeyStatements::reversed(identity.mid(half))));
    }
    return found;
}

}  // namespace

QString reasonText(MatchReason reason) { return matchReasonText(reason); }

// Trimmed first, so trailing blanks do not take the place of characters; a number shorter than
// four characters comes back whole.
QString lastFour(const QString& idNo)
{
    const QString trimmed = trimBlanks(idNo);
    return trimmed.right(4);
}

QStringList statements(const SqlDialect& dialect, const QString& memberTable,
                       const MatchQuery& query)
{
    return lookups(dialect, memberTable, TypedMatch(query));
}

QList<MatchCandidate> find(DbConnection& connection, const QString& memberTable,
                           const MatchQuery& query)
{
    // Built once, it serves both the statements and the weighing of every row.
    const TypedMatch typed(query);
    std::map<int, MatchCandidate> byRecId;
    for (const QString& statement : lookups(connection.dialect(), memberTable, typed)) {
        QSqlQuery rows = connection.openOwned(statement);
        while (DbConnection::nextRow(rows)) {
            const int recId = rows.value(0).toInt();
            // A member found by several lookups or keys is weighed only once: its first row
            // decides. A member that is not shown still gets an entry, so its later rows are
            // skipped too.
            if (byRecId.count(recId)) continue;
            const MemberOnFile member{rows.value(2).toString(), rows.value(7).toString(),
                                      rows.value(4).toString(), rows.value(3).toString(),
                                      rows.value(8).toString()};
            const MatchVerdict verdict = typed.against(member);
            // operator[] creates the entry; a member not shown keeps empty reasons and is left out
            // below.
            MatchCandidate& c = byRecId[recId];
            c.recId = recId;
            if (!verdict.shown) continue;
            c.vipNo = rows.value(1).toInt();
            c.name = member.name;
            c.cellNo = member.cellNo;
            c.idLastFour = lastFour(member.idNo);
            c.sourceBranch = rows.value(5).toString();
            c.dateJoined = rows.value(6).toString();
            c.reasons = verdict.reasons;
            c.score = verdict.score;
        }
    }
    QList<MatchCandidate> candidates;
    // std::map walks in ascending RecID, and the stable sort keeps that order among equal scores.
    for (auto& [recId, candidate] : byRecId)
        if (!candidate.reasons.isEmpty()) candidates.append(candidate);
    // The strongest evidence first, then the oldest member.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const MatchCandidate& a, const MatchCandidate& b) { return a.score > b.score; });
    if (candidates.size() > maxCandidates) candidates.resize(maxCandidates);
    return candidates;
}

}  // namespace PossibleMatches

// Each reason's text in list order, joined by ", "; empty when there are no reasons.
QString MatchCandidate::reasonText() const
{
    QStringList texts;
    for (MatchReason reason : reasons) texts << PossibleMatches::reasonText(reason);
    return texts.join(QStringLiteral(", "));
}
