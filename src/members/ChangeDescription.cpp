#include "members/ChangeDescription.h"

namespace ChangeDescription {

namespace {

struct Label {
    const char* column;
    const char* label;
};

// The labels of the window's fields; the address lines have their group's title.
const Label labels[] = {
    {"Name", "Members Name"},
    {"Title", "Title"},
    {"Gender", "Gender"},
    {"VIPCardNo", "Card Number"},
    {"BirthDate", "Date of Birth"},
    {"IDNo", "I.D. / Reg No."},
    {"CellNo", "Cell Phone"},
    {"Address1", "Address line 1"},
    {"Address2", "Address line 2"},
    {"Address3", "Address line 3"},
    {"Address4", "Address line 4"},
    {"PostCode", "Postal Code"},
    {"Telephone", "Telephone"},
    {"EMail", "E-Mail"},
    {"MarketingSMS", "Marketing texts (SMS)"},
    {"MarketingEMail", "Marketing e-mail"},
    {"VIPCatCode", "Category"},
};

bool isConsent(const QString& column)
{
    return column == QLatin1String("MarketingSMS") || column == QLatin1String("MarketingEMail");
}

// A consent is a tick: "Y" reads as Yes, anything else as No.
QString shown(const QString& column, const QString& value)
{
    if (isConsent(column))
        return value == QLatin1String("Y") ? QStringLiteral("Yes") : QStringLiteral("No");
    return QLatin1Char('"') + value + QLatin1Char('"');
}

}  // namespace

QString fieldLabel(const QString& column)
{
    for (const Label& known : labels)
        if (column == QLatin1String(known.column)) return QString::fromLatin1(known.label);
    return column;
}

QString describe(const HistoryChange& change, const QString& arrow)
{
    namespace H = MemberHistoryStatements;
    const HistoryChange& c = change;
    if (c.kind == H::Changed) {
        const QString head = fieldLabel(c.field) + QStringLiteral(": ");
        // A change always has two different values: two empty ones were blanked afterwards.
        if (c.oldValue.isEmpty() && c.newValue.isEmpty()) return head + removedByAnonymisation;
        return head + shown(c.field, c.oldValue) + QLatin1Char(' ') + arrow + QLatin1Char(' ') +
               shown(c.field, c.newValue);
    }
    // A merge names both numbers: the one merged, then the one kept.
    if (c.kind == QLatin1String("Merged") || c.kind == QLatin1String("Unmerged")) {
        const QString what = c.kind + QStringLiteral(": member ") + c.oldValue +
                             (c.kind == QLatin1String("Merged") ? QStringLiteral(" into member ")
                                                                : QStringLiteral(" from member ")) +
                             c.newValue;
        return c.reason.isEmpty() ? what : what + QStringLiteral(" (") + c.reason + ')';
    }
    if (c.kind == H::CategoryAdded) return c.kind + QStringLiteral(": ") + c.newValue;
    if (c.kind == H::CategoryRemoved) return c.kind + QStringLiteral(": ") + c.oldValue;
    if (!c.reason.isEmpty()) return c.kind + QStringLiteral(": ") + c.reason;
    return c.kind;
}

}  // namespace ChangeDescription
