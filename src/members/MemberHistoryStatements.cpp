/*
 * Builds the SQL text for the history and consent tables without running anything. Every value
 * goes through sqlQuote, and the lines are joined by sqlLines. whereMember is the shared filter
 * for the select, the blanking update and the consent delete and select, so each of them picks a
 * member's rows by family table and number together.
 */
#include "members/MemberHistoryStatements.h"

#include "base/SqlLines.h"
#include "base/SqlLiteral.h"

namespace MemberHistoryStatements {

namespace {

// Quotes each text and joins the results with a comma and a space, ready to place inside VALUES or
// IN parentheses.
QString values(const QStringList& texts)
{
    QStringList quoted;
    for (const QString& text : texts) quoted << sqlQuote(text);
    return quoted.join(QStringLiteral(", "));
}

// Consent flags are stored as the letters Y and N, the same letters MemberChanges writes into the
// history for consent changes.
QString yesNo(bool given) { return given ? QStringLiteral("Y") : QStringLiteral("N"); }

}  // namespace

QString whereMember(const QString& memberTable, int vipNo)
{
    // Rows are matched on both the table name and the number, so equal VIP numbers from different
    // families never pick each other's rows.
    return QStringLiteral(" WHERE [MemberTable] = ") + sqlQuote(memberTable) +
           QStringLiteral(" AND [VIPNo] = ") + sqlQuote(vipNo);
}

QString insertEntry(const HistoryStamp& s, const HistoryChange& c)
{
    // The column list and the value list must stay in step. After MemberTable and VIPNo come kind,
    // field, old, new, then the stamp's user, company, branch, machine, date, time and program,
    // then the change's reason.
    return sqlLines(
        {QStringLiteral("INSERT INTO ") + QLatin1String(HistoryTable) +
             QStringLiteral(" ( [MemberTable], [VIPNo], [EntryKind], [FieldName], [OldValue], "
                            "[NewValue], "),
         QStringLiteral("[UserCode], [CO], [Branch], [MacID], [ChangeDate], [ChangeTime], "
                        "[Program], [Reason] )"),
         QStringLiteral(" VALUES ( ") + sqlQuote(s.memberTable) + QStringLiteral(", ") +
             sqlQuote(s.vipNo) + QStringLiteral(", ") +
             values({c.kind, c.field, c.oldValue, c.newValue, s.user, s.company, s.branch,
                     s.machine, s.date, s.time, s.program, c.reason}) +
             QStringLiteral(" )")});
}

QString memberEntries(const QString& memberTable, int vipNo)
{
    // RecID breaks ties between rows with the same date and time, as all rows of one save have,
    // putting the higher RecID first.
    return sqlLines(
        {QStringLiteral("SELECT [EntryKind], [FieldName], [OldValue], [NewValue], "
                        "[UserCode], [CO], [Branch], [MacID], [ChangeDate], "
                        "[ChangeTime], [Program], [Reason]"),
         QStringLiteral(" FROM ") + QLatin1String(HistoryTable), whereMember(memberTable, vipNo),
         QStringLiteral(" ORDER BY [ChangeDate] DESC, [ChangeTime] DESC, [RecID] DESC")});
}

QString blankValues(const QString& memberTable, int vipNo, const QStringList& fields)
{
    // Only the old and new values are cleared. Kind, field name, stamp and reason stay, and rows
    // of unlisted fields, such as Title or Gender, keep their values.
    return sqlLines({QStringLiteral("UPDATE ") + QLatin1String(HistoryTable) +
                         QStringLiteral(" SET [OldValue] = '', [NewValue] = ''"),
                     whereMember(memberTable, vipNo) + QStringLiteral(" AND [FieldName] IN ( ") +
                         values(fields) + QStringLiteral(" )")});
}

QString deleteConsent(const QString& memberTable, int vipNo)
{
    // Removes every consent row of the member, so the insert that follows leaves exactly one.
    return QStringLiteral("DELETE FROM ") + QLatin1String(ConsentTable) +
           whereMember(memberTable, vipNo);
}

QString insertConsent(const HistoryStamp& s, const MarketingConsent& consent)
{
    // The consent row carries the same user, place and server time as the history rows of that
    // save.
    return sqlLines(
        {QStringLiteral("INSERT INTO ") + QLatin1String(ConsentTable) +
             QStringLiteral(" ( [MemberTable], [VIPNo], [MarketingSMS], [MarketingEMail], "
                            "[RecordedDate], [RecordedTime], [RecordedBy], [CO], [Branch], "
                            "[MacID] )"),
         QStringLiteral(" VALUES ( ") + sqlQuote(s.memberTable) + QStringLiteral(", ") +
             sqlQuote(s.vipNo) + QStringLiteral(", ") +
             values({yesNo(consent.texts), yesNo(consent.email), s.date, s.time, s.user, s.company,
                     s.branch, s.machine}) +
             QStringLiteral(" )")});
}

QString memberConsent(const QString& memberTable, int vipNo)
{
    return sqlLines({QStringLiteral("SELECT [MarketingSMS], [MarketingEMail], [RecordedDate], "
                                    "[RecordedTime], [RecordedBy], [CO], [Branch], [MacID]"),
                     QStringLiteral(" FROM ") + QLatin1String(ConsentTable),
                     whereMember(memberTable, vipNo)});
}

}  // namespace MemberHistoryStatements
