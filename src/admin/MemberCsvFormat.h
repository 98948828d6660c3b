#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The columns of a member file, as export-members writes them and import-members reads them.
// Column names are those of the member table. The entry columns are what the registration
// window takes; "Categories" holds the member's category codes separated by ";"; the record
// columns tell where a member came from and are not read back (an import registers a new
// member, with a new number, at the importing branch, joined today).
namespace MemberCsv {

inline const QString categoriesColumn = QStringLiteral("Categories");
inline constexpr QChar categorySeparator = u';';

inline const QStringList entryColumns{"Title",    "Name",      "Gender",    "BirthDate", "IDNo",
                                      "CellNo",   "VIPCardNo", "Address1",  "Address2",  "Address3",
                                      "Address4", "PostCode",  "Telephone", "EMail"};
inline const QStringList recordColumns{"VIPNo", "CO", "SourceBranch", "DateJoined", "Status"};
// The member's marketing choices, "Y" or "N"; absent or empty on import: no consent.
inline const QStringList consentColumns{"MarketingSMS", "MarketingEMail"};
// Without these a row could never be registered: a file that lacks one is refused whole.
inline const QStringList requiredColumns{"Title", "Name", "Gender", "IDNo", "CellNo"};

// The header of an exported file, in its order.
QStringList exportHeader();
// A cell that begins with "=", "+", "-", "@", a tab or a carriage return is taken for a formula
// when the file is opened in a spreadsheet: the export puts a "'" in front of it. So that every
// value comes back as it was, a value that begins with apostrophes followed by one of those
// characters gets one more. The import takes off exactly that guard: one "'" in front of
// apostrophes followed by one of those characters; any other cell is read as it stands.
QString guardCell(const QString& value);
// Whether a cell, as UTF-8, needs that guard.
bool needsGuard(QByteArrayView value);
inline constexpr QByteArrayView cellGuard = "'";
QString unguardCell(const QString& cell);
// The codes of a Categories cell: split at ";", each trimmed, empty ones left out.
QStringList splitCategories(const QString& cell);

}  // namespace MemberCsv
