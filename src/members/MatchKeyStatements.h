#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class SqlDialect;

// The possible-match keys of one member (QRMMemberKeys), as rows and as the statements that
// write them. The member's table names its family.
struct MatchKeyRow {
    QString kind;  // "N" name, "I" identity number, "D" birth date, "R" identity number reversed
    QString value;
    QString birthDate;
    bool operator==(const MatchKeyRow&) const = default;
};

namespace MatchKeyStatements {

inline constexpr const char* Table = "QRMMemberKeys";
inline constexpr const char* NameKind = "N";
inline constexpr const char* IdentityKind = "I";
// The birth date itself: the members born on a day, whose names are then weighed one by one.
inline constexpr const char* BirthDateKind = "D";
// The identity key written backwards, so that its end can be looked up like its beginning.
inline constexpr const char* ReversedIdentityKind = "R";

QString reversed(const QString& text);

// The rows a member with these values has, in a fixed order.
QList<MatchKeyRow> rowsFor(const QString& name, const QString& idNo, const QString& birthDate);

// Replaces the member's rows: a delete of those it had, then one insert per row.
QStringList replaceKeys(const QString& memberTable, int vipNo, const QList<MatchKeyRow>& rows);
QStringList replaceKeys(const QString& memberTable, int vipNo, const QString& name,
                        const QString& idNo, const QString& birthDate);

// The rows of members whose numbers lie in [fromVipNo, toVipNo], ordered by number.
QString keysOfNumbers(const QString& memberTable, int fromVipNo, int toVipNo);
// Every row of the family whose member number no longer has a member.
QString deleteOrphans(const QString& memberTable);
QString countOrphans(const QString& memberTable);
// One row: the family's members (Members) and those of them without a key row (WithoutKeys).
QString membersWithoutKeys(const SqlDialect& d, const QString& memberTable);

}  // namespace MatchKeyStatements
