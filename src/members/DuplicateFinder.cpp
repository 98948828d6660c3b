/*
 * Finds member records that may be duplicates. Members are read in six blocks, each ordered by
 * what its rows share: birth date, name, identity start and identity end keys from the match-key
 * table, and raw cell and card numbers. Each worthwhile pair inside a block is weighed with
 * TypedMatch::weighMatch in both directions. A pair found in several blocks is kept once, under
 * its lower and higher RecID, with its best score. Blocks that grow past maxBlockMembers are
 * skipped and counted in blocksSkipped_, and every row read adds to rowsRead_.
 */
#include "members/DuplicateFinder.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <optional>
#include <unordered_map>

#include "base/SqlLiteral.h"
#include "data/DbConnection.h"
#include "data/SqlDialect.h"
#include "members/MatchKeyStatements.h"
#include "members/MatchKeys.h"
#include "members/TypingErrors.h"

namespace {

// What the members of a block share, and so which of their pairs can be shown at all.
enum class Block { BirthDate, Name, IdentityStart, IdentityEnd, Cell, Card };

// A member of a block: folded and cut up only when one of its pairs is worth weighing (most
// pairs of a name block are born on days too far apart, most of an identity block are numbers
// too far apart).
struct BlockMember {
    int recId = 0;
    int vipNo = 0;
    MemberOnFile onFile;
    QString birthDate;  // trimmed
    QString identity;   // the identity key, in the identity blocks
    // Filled on the first call to folded() and kept, so a member that is never weighed is never
    // folded. Being mutable, it can be filled through a const member.
    mutable std::optional<FiledMember> filed;

    const FiledMember& folded() const
    {
        if (!filed) filed.emplace(onFile);
        return *filed;
    }
};

// The order matters: after Block at index 0, run reads RecID to VIPCardNo from indexes 1 to 7.
const char* const memberColumns = "RecID, VIPNo, [Name], BirthDate, IDNo, CellNo, VIPCardNo";

// The identity halves of the panel's lookup for a number of 13 characters.
constexpr int identityStart = 6;
// 6 + 7 make the 13 characters. The end block takes the left of the ReversedIdentityKind key,
// which run turns back with MatchKeyStatements::reversed.
constexpr int identityEnd = 7;

QString byKey(const SqlDialect& d, const QString& memberTable, const char* kind)
{
    const QString keys = QString::fromLatin1(MatchKeyStatements::Table);
    QStringList columns;
    for (const QString& column : QString::fromLatin1(memberColumns).split(QStringLiteral(", ")))
        columns << memberTable + QLatin1Char('.') + column;
    // The columns are qualified with the member table because VIPNo is in both joined tables.
    // Ordering by KeyValue puts rows with the same key next to each other.
    return QStringLiteral("SELECT ") + keys + QStringLiteral(".KeyValue AS Block, ") +
           columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + keys + d.noLock() +
           QStringLiteral(" JOIN ") + memberTable + d.noLock() + QStringLiteral(" ON ") +
           memberTable + QStringLiteral(".VIPNo = ") + keys + QStringLiteral(".VIPNo WHERE ") +
           keys + QStringLiteral(".MemberTable = ") + sqlQuote(memberTable) +
           QStringLiteral(" AND ") + keys + QStringLiteral(".KeyKind = ") +
           sqlQuote(QString::fromLatin1(kind)) + QStringLiteral(" ORDER BY ") + keys +
           QStringLiteral(".KeyValue");
}

QString byColumn(const SqlDialect& d, const QString& memberTable, const QString& column)
{
    return QStringLiteral("SELECT ") + column + QStringLiteral(" AS Block, ") +
           QString::fromLatin1(memberColumns) + QStringLiteral(" FROM ") + memberTable +
           d.noLock() + QStringLiteral(" ORDER BY ") + column;
}

const struct {
    Block block;
    const char* what;
} blocks[] = {
    {Block::BirthDate, "members born the same day"},
    {Block::Name, "members with the same name key"},
    {Block::IdentityStart, "identity numbers with the same beginning"},
    {Block::IdentityEnd, "identity numbers with the same end"},
    {Block::Cell, "members with the same cell number"},
    {Block::Card, "members with the same card number"},
};

QString statementOf(const SqlDialect& d, Block block, const QString& memberTable)
{
    switch (block) {
        case Block::BirthDate:
            return byKey(d, memberTable, MatchKeyStatements::BirthDateKind);
        case Block::Name:
            return byKey(d, memberTable, MatchKeyStatements::NameKind);
        case Block::IdentityStart:
            return byKey(d, memberTable, MatchKeyStatements::IdentityKind);
        case Block::IdentityEnd:
            return byKey(d, memberTable, MatchKeyStatements::ReversedIdentityKind);
        case Block::Cell:
            return byColumn(d, memberTable, QStringLiteral("CellNo"));
        case Block::Card:
            return byColumn(d, memberTable, QStringLiteral("VIPCardNo"));
    }
    return {};
}

// The value the rows of one block share; empty: the row is in no block.
QString blockValue(Block block, const QString& value)
{
    switch (block) {
        case Block::BirthDate:
        case Block::Name:
            return value;
        case Block::IdentityStart:
            // An identity shorter than minIdentityForHalves gives an empty value, so that row is
            // in no identity block.
            return value.size() >= TypedMatch::minIdentityForHalves ? value.left(identityStart)
                                                                    : QString();
        case Block::IdentityEnd:
            return value.size() >= TypedMatch::minIdentityForHalves ? value.left(identityEnd)
                                                                    : QString();
        case Block::Cell:
        case Block::Card: {
            const QString number = value.trimmed();
            // Numbers with fewer than minDigits digits are left out of the cell and card blocks.
            return MatchKeys::digitCount(number) >= TypedMatch::minDigits ? number : QString();
        }
    }
    return {};
}

// Whether the panel could show the pair for what the two share in this block: the rest of their
// pairs is weighed in the blocks that can (born the same day with a like name in that of the
// birth date, a number one digit apart in those of the identity number).
bool worthWeighing(Block block, const BlockMember& a, const BlockMember& b)
{
    switch (block) {
        case Block::Name:
            // In a name block, two members who both have birth dates are weighed only when day and
            // month look swapped. Members with the same date meet in the birth-date block.
            return a.birthDate.isEmpty() || b.birthDate.isEmpty() ||
                   TypingErrors::dayAndMonthSwapped(a.birthDate, b.birthDate);
        case Block::IdentityStart:
        case Block::IdentityEnd:
            return a.identity == b.identity || TypingErrors::oneDigitApart(a.identity, b.identity);
        default:
            return true;
    }
}

quint64 pairKey(int a, int b)
{
    // a goes in the high 32 bits and b in the low, each through quint32 so a negative id is not
    // sign-extended: (3, 5) gives 0x0000000300000005.
    return (static_cast<quint64>(static_cast<quint32>(a)) << 32) | static_cast<quint32>(b);
}

}  // namespace

DuplicateFinder::DuplicateFinder(DbConnection& connection, QString memberTable)
    : connection_(connection), memberTable_(std::move(memberTable))
{
}

QStringList DuplicateFinder::statements(const SqlDialect& dialect, const QString& memberTable)
{
    QStringList out;
    for (const auto& b : blocks) out << statementOf(dialect, b.block, memberTable);
    return out;
}

QList<DuplicatePair> DuplicateFinder::run(const std::function<void(const QString&)>& progress)
{
    QList<DuplicatePair> pairs;
    std::unordered_map<quint64, qsizetype> found;

    const auto weigh = [&](Block block, const QList<BlockMember>& members) {
        // Every pair i < j is visited, so the work grows with the square of the block size, which
        // maxBlockMembers caps.
        for (qsizetype i = 0; i < members.size(); ++i)
            for (qsizetype j = i + 1; j < members.size(); ++j) {
                const BlockMember* a = &members.at(i);
                const BlockMember* b = &members.at(j);
                if (a->recId == b->recId || !worthWeighing(block, *a, *b)) continue;
                // The lower RecID goes first, so the key and the stored pair are the same
                // whichever order the rows came in.
                if (a->recId > b->recId) std::swap(a, b);
                MatchVerdict verdict = TypedMatch::weighMatch(a->folded(), b->folded());
                const MatchVerdict back = TypedMatch::weighMatch(b->folded(), a->folded());
                // The reverse verdict is taken when the forward one is not shown, or when both are
                // shown and the reverse scores higher. Shown 60 and 80 gives 80; equal scores keep
                // the forward verdict.
                if (!verdict.shown || (back.shown && back.score > verdict.score)) verdict = back;
                if (!verdict.shown) continue;
                const quint64 key = pairKey(a->recId, b->recId);
                const auto at = found.find(key);
                if (at == found.end()) {
                    found.emplace(key, pairs.size());
                    pairs.append(
                        {a->recId, b->recId, a->vipNo, b->vipNo, verdict.score, verdict.reasons});
                } else if (verdict.score > pairs.at(at->second).score) {
                    pairs[at->second].score = verdict.score;
                    pairs[at->second].reasons = verdict.reasons;
                }
            }
    };

    for (const auto& b : blocks) {
        if (progress) progress(QString::fromLatin1(b.what));
        QSqlQuery rows =
            connection_.openOwned(statementOf(connection_.dialect(), b.block, memberTable_));
        QList<BlockMember> members;
        QString current;
        bool tooMany = false;
        // Ends the current block. An overflowed block is counted and not weighed, a block of one
        // member has no pairs, and the state is reset for the next value.
        const auto close = [&] {
            if (tooMany)
                ++blocksSkipped_;
            else if (members.size() > 1)
                weigh(b.block, members);
            members.clear();
            tooMany = false;
        };
        while (DbConnection::nextRow(rows)) {
            ++rowsRead_;
            const QString value = blockValue(b.block, rows.value(0).toString());
            // Rows arrive ordered by the block column, so a change of value ends a block.
            if (value != current) {
                close();
                current = value;
            }
            if (value.isEmpty() || tooMany) continue;
            // The row after maxBlockMembers marks the block as overflowed and drops the members
            // already kept, so the whole block is skipped, not just its tail.
            if (members.size() == maxBlockMembers) {
                tooMany = true;
                members.clear();
                continue;
            }
            BlockMember member;
            member.recId = rows.value(1).toInt();
            member.vipNo = rows.value(2).toInt();
            // The five fields follow memberColumns from Name onward, at indexes 3 to 7.
            member.onFile = {rows.value(3).toString(), rows.value(4).toString(),
                             rows.value(5).toString(), rows.value(6).toString(),
                             rows.value(7).toString()};
            member.birthDate = member.onFile.birthDate.trimmed();
            // The identity comes from the whole key in column 0, not from the cut block value, so
            // the pair check compares full numbers.
            const QString key = rows.value(0).toString();
            if (b.block == Block::IdentityStart) member.identity = key;
            if (b.block == Block::IdentityEnd) member.identity = MatchKeyStatements::reversed(key);
            members.append(std::move(member));
        }
        // Ends the last block, which no change of value closes.
        close();
    }
    std::sort(pairs.begin(), pairs.end(), [](const DuplicatePair& a, const DuplicatePair& b) {
        // Higher scores come first; equal scores are ordered by RecID pair, so the order is the
        // same from run to run.
        if (a.score != b.score) return a.score > b.score;
        return std::tie(a.recIdA, a.recIdB) < std::tie(b.recIdA, b.recIdB);
    });
    return pairs;
}
