/*
 * Turns a member's state before and after a save into history rows and the SQL that records them.
 * One table of written fields drives all of it: each row pairs a column name with a pointer to the
 * matching MemberDetails member and a personal flag. changes compares field by field, then the
 * categories, then the consent. statements turns each change into an insert and adds the consent
 * row. personalValues, personalFields, updatedFields and fieldValue read the same table, so adding
 * a row to it changes the history, the anonymised fields and the column lookup together.
 */
#include "members/MemberChanges.h"

#include "base/TextHelpers.h"

namespace MemberChanges {

namespace {

// One row of the written-field table. value is a pointer to a member, read as details.*value, so
// one loop serves every column. personal marks the columns whose history is blanked when a member
// is anonymised.
struct Field {
    const char* name;  // the member table's column
    QString MemberDetails::*value;
    bool personal;
};

// The columns an update writes (the card number is set at registration only).
const Field writtenFields[] = {
    {"Name", &MemberDetails::name, true},           {"Title", &MemberDetails::title, false},
    {"Address1", &MemberDetails::address1, true},   {"Address2", &MemberDetails::address2, true},
    {"Address3", &MemberDetails::address3, true},   {"Address4", &MemberDetails::address4, true},
    {"PostCode", &MemberDetails::postCode, true},   {"CellNo", &MemberDetails::cellNo, true},
    {"Telephone", &MemberDetails::telephone, true}, {"EMail", &MemberDetails::email, true},
    {"BirthDate", &MemberDetails::birthDate, true}, {"IDNo", &MemberDetails::idNo, true},
    {"Gender", &MemberDetails::gender, false},
};

const QString yes = QStringLiteral("Y");
const QString no = QStringLiteral("N");

// Codes are compared after trimBlanks on both sides, so codes that differ only in what it strips
// count as the same code and yield no added or removed row.
bool listed(const QStringList& codes, const QString& code)
{
    for (const QString& other : codes)
        if (trimBlanks(other) == trimBlanks(code)) return true;
    return false;
}

// A consent flag is recorded only when it flips, with Y and N as old and new values. For example,
// texts going from false to true gives Changed, MarketingSMS, N, Y.
void addConsentChange(QList<HistoryChange>& list, const char* field, bool before, bool after)
{
    if (before != after)
        list.append({MemberHistoryStatements::Changed, QString::fromLatin1(field),
                     before ? yes : no, after ? yes : no, QString()});
}

}  // namespace

QList<HistoryChange> changes(const std::optional<MemberSnapshot>& before,
                             const MemberSnapshot& after)
{
    QList<HistoryChange> list;
    // No snapshot before means a registration: one Registered row and no per-field rows, whatever
    // the details hold.
    if (!before) {
        list.append(
            {MemberHistoryStatements::Registered, QString(), QString(), QString(), QString()});
        return list;
    }
    for (const Field& field : writtenFields) {
        const QString& old = before->details.*field.value;
        const QString& now = after.details.*field.value;
        // Compared as exact strings, so a change of case or spacing is recorded as a change.
        if (old != now)
            list.append(
                {MemberHistoryStatements::Changed, QString::fromLatin1(field.name), old, now, {}});
    }
    // Both directions are scanned against the other list. A code that appears twice in after but
    // not in before yields two added rows.
    for (const QString& code : after.categories)
        if (!listed(before->categories, code))
            list.append({MemberHistoryStatements::CategoryAdded, QStringLiteral("VIPCatCode"),
                         QString(), code, QString()});
    for (const QString& code : before->categories)
        if (!listed(after.categories, code))
            list.append({MemberHistoryStatements::CategoryRemoved, QStringLiteral("VIPCatCode"),
                         code, QString(), QString()});
    const MarketingConsent& was = before->details.consent;
    const MarketingConsent& is = after.details.consent;
    addConsentChange(list, "MarketingSMS", was.texts, is.texts);
    addConsentChange(list, "MarketingEMail", was.email, is.email);
    return list;
}

QStringList statements(const HistoryStamp& stamp, const std::optional<MemberSnapshot>& before,
                       const MemberSnapshot& after)
{
    QStringList list;
    // Every history insert comes first and all share one stamp; the consent delete and insert
    // follow, delete before insert.
    for (const HistoryChange& change : changes(before, after))
        list << MemberHistoryStatements::insertEntry(stamp, change);
    // A new member has no consent row yet; an update replaces it only when a choice changed.
    if (before && before->details.consent != after.details.consent)
        list << MemberHistoryStatements::deleteConsent(stamp.memberTable, stamp.vipNo);
    if (!before || before->details.consent != after.details.consent)
        list << MemberHistoryStatements::insertConsent(stamp, after.details.consent);
    return list;
}

QList<std::pair<QString, QString>> personalValues(const MemberDetails& details)
{
    // The card number leads the list although no update writes it, because it still identifies the
    // member. The personal written fields then follow in table order.
    QList<std::pair<QString, QString>> values{{QStringLiteral("VIPCardNo"), details.cardNo}};
    for (const Field& field : writtenFields)
        if (field.personal) values.append({QString::fromLatin1(field.name), details.*field.value});
    return values;
}

QStringList personalFields()
{
    QStringList names;
    // Only the names are taken from a default MemberDetails, giving VIPCardNo, Name, Address1 to
    // Address4, PostCode, CellNo, Telephone, EMail, BirthDate, IDNo.
    for (const auto& [name, value] : personalValues(MemberDetails{})) names << name;
    return names;
}

QStringList updatedFields()
{
    QStringList names;
    for (const Field& field : writtenFields) names << QString::fromLatin1(field.name);
    return names;
}

QString* fieldValue(MemberDetails& details, const QString& column)
{
    // Matching ignores case, so "cellno" finds CellNo. VIPCardNo is not in the table and gives
    // nullptr.
    for (const Field& field : writtenFields)
        if (column.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0)
            return &(details.*field.value);
    return nullptr;
}

}  // namespace MemberChanges
