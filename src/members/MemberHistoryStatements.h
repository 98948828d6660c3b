#pragma once

#include <QString>
#include <QStringList>

#include "members/MarketingConsent.h"

// Who changed a member, where, when (the server's date and time) and with which program: the
// same for every history row one save writes. memberTable names the member's family.
struct HistoryStamp {
    QString memberTable;
    int vipNo = 0;
    QString user, company, branch, machine;
    QString date;  // "yyyy/mm/dd"
    QString time;  // "hh:nn:ss"
    QString program;
};

// One row of a member's history.
struct HistoryChange {
    QString kind;  // one of the kinds below
    QString field;
    QString oldValue, newValue;
    QString reason;

    bool operator==(const HistoryChange&) const = default;
};

// The statements of this module's history and consent tables. Values enter only as quoted
// literals, numbers included.
namespace MemberHistoryStatements {

inline constexpr const char* HistoryTable = "QRMMemberHistory";
inline constexpr const char* ConsentTable = "QRMMemberConsent";

inline const QString Registered = QStringLiteral("Registered");
inline const QString Changed = QStringLiteral("Changed");
inline const QString CategoryAdded = QStringLiteral("Category added");
inline const QString CategoryRemoved = QStringLiteral("Category removed");
inline const QString Anonymised = QStringLiteral("Anonymised");

// " WHERE" the rows of this module's tables that belong to the member.
QString whereMember(const QString& memberTable, int vipNo);

QString insertEntry(const HistoryStamp& stamp, const HistoryChange& change);
// The member's history, newest first.
QString memberEntries(const QString& memberTable, int vipNo);
// Blanks the old and new values of the member's history rows that changed one of `fields`.
QString blankValues(const QString& memberTable, int vipNo, const QStringList& fields);

// The member's consent row, recorded with the stamp; an update deletes the old one first.
QString deleteConsent(const QString& memberTable, int vipNo);
QString insertConsent(const HistoryStamp& stamp, const MarketingConsent& consent);
QString memberConsent(const QString& memberTable, int vipNo);

}  // namespace MemberHistoryStatements
