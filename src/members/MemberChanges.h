#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "members/MemberDetails.h"
#include "members/MemberHistoryStatements.h"

// A member as one save sees it: the written fields, the category codes and the consent.
struct MemberSnapshot {
    MemberDetails details;
    QStringList categories;
};

// What a save changes, as history rows and the statements that record them in the member's own
// batch. A registration (no `before`) is one entry and records the consent; an update records
// each changed field with its old and new value, each category added or removed, each changed
// consent (and replaces the consent row): nothing at all when nothing changed.
namespace MemberChanges {

QList<HistoryChange> changes(const std::optional<MemberSnapshot>& before,
                             const MemberSnapshot& after);
QStringList statements(const HistoryStamp& stamp, const std::optional<MemberSnapshot>& before,
                       const MemberSnapshot& after);

// The member's personal data: each identifying column (as the history names it) with its value
// in `details`. Title and gender are not among them.
QList<std::pair<QString, QString>> personalValues(const MemberDetails& details);
// Their column names (the history of an anonymised member is blanked for these).
QStringList personalFields();

// The columns an update writes, in the window's order, and the value of one of them in
// `details` (a pointer to it; nullptr for any other column name, compared without case).
QStringList updatedFields();
QString* fieldValue(MemberDetails& details, const QString& column);

}  // namespace MemberChanges
