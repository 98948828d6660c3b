#pragma once

#include <QString>

#include "members/MemberHistoryStatements.h"

// What a change of a member says to a person: the registration window's own words for the field
// ("Cell Phone", not CellNo) and its values, as the History page, the question before an update
// and member-history show them.
namespace ChangeDescription {

// Shown for a value that anonymisation blanked (the entry keeps which field changed).
inline const QString removedByAnonymisation =
    QStringLiteral("(removed when the member was anonymised)");

// Between an old and a new value: as the windows show it, and in plain text output.
inline const QString windowArrow = QStringLiteral("\u2192");
inline const QString textArrow = QStringLiteral("->");

// The window's label of the member table's column; a column the window does not show as it is.
QString fieldLabel(const QString& column);

// "Cell Phone: "0821110000" -> "0827770000"", "Category added: GOLD", "Registered", ...
// with `arrow` between the old and the new value.
QString describe(const HistoryChange& change, const QString& arrow);

}  // namespace ChangeDescription
