#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class SqlDialect;

// The statements of the member list's folded names (QRMMemberNames, see ListNames) and of the
// family's mark (QRMMemberNameMarks). The member's table names its family; values enter only
// as quoted literals.
namespace ListNameStatements {

inline constexpr const char* Table = "QRMMemberNames";
inline constexpr const char* MarksTable = "QRMMemberNameMarks";

// Replaces the name row of one member row.
QStringList replaceOfRecId(const QString& memberTable, int recId, const QString& name);
// Replaces the name rows of every member row with that number (a new member: its only row).
QStringList replaceOfMemberNumber(const QString& memberTable, int vipNo, const QString& name);

// The list in the order of the folded names (member RecID between equal ones): the first 2000
// without a pattern, every member whose folded name is LIKE the pattern with one. Its columns
// are the list's, SortName and MemberRecID.
QString list(const SqlDialect& d, const QString& memberTable,
             const std::optional<QString>& pattern);
// The next `rows` rows after the row with that folded name and RecID.
QString listPage(const SqlDialect& d, const QString& memberTable,
                 const std::optional<QString>& pattern, const QString& lastSortName, int lastRecId,
                 int rows);

// One row, CheckedThrough, when the family has its mark.
QString mark(const QString& memberTable);
// Sets the family's mark to `recId`, unless it is there already and higher.
QStringList raiseMark(const SqlDialect& d, const QString& memberTable, int recId);
// One row, LastRecID: the family's highest member RecID (NULL without members).
QString lastRecId(const QString& memberTable);
// The first `rows` member rows above the first RecID and at most the second that have no name
// row, by RecID: RecID, Name. Read without NOLOCK: a save still under way is waited for.
QString withoutNameRow(const SqlDialect& d, const QString& memberTable, int aboveRecId,
                       int throughRecId, int rows);

// The catch-up: the next `rows` member rows after that RecID (RecID, Name), the name rows of a
// RecID range (MemberRecID, SortName), and the name rows of RecIDs no longer there.
QString membersAfter(const SqlDialect& d, const QString& memberTable, int recId, int rows);
QString namesOfRecIds(const QString& memberTable, int fromRecId, int toRecId);
QString countOrphans(const QString& memberTable);
QString deleteOrphans(const QString& memberTable);

}  // namespace ListNameStatements
