/*
 * Reads a member's history through the statement MemberHistoryStatements builds and formats each
 * row for display. when and who only join the stored texts; what hands the change to
 * ChangeDescription.
 */
#include "members/MemberHistoryReader.h"

#include <QSqlQuery>

#include "data/DbConnection.h"

QString HistoryEntry::when() const { return date + QLatin1Char(' ') + time; }

QString HistoryEntry::who() const
{
    return user + QStringLiteral(" at ") + company + QLatin1Char('/') + branch +
           QStringLiteral(" on ") + machine + QStringLiteral(" (") + program + QLatin1Char(')');
}

QString HistoryEntry::what(const QString& arrow) const
{
    return ChangeDescription::describe(change, arrow);
}

QList<HistoryEntry> readMemberHistory(DbConnection& database, const QString& memberTable, int vipNo)
{
    QSqlQuery query =
        database.openOwned(MemberHistoryStatements::memberEntries(memberTable, vipNo));
    QList<HistoryEntry> entries;
    // Mapping by position: 0 to 3 are kind, field, old and new values; 4 to 7 are user, company,
    // branch and machine; 8 and 9 are date and time; 10 is program; 11 is reason.
    const auto text = [&query](int column) { return query.value(column).toString(); };
    // The columns in the statement's order.
    while (DbConnection::nextRow(query))
        entries.append(HistoryEntry{text(8), text(9), text(4), text(5), text(6), text(7), text(10),
                                    HistoryChange{text(0), text(1), text(2), text(3), text(11)}});
    return entries;
}
