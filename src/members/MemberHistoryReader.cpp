#include "members/MemberHistoryReader.h"

#include <QSqlQuery>

#include "data/DbConnection.h"

namespace {

QString quoted(const QString& value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

}  // namespace

QString HistoryEntry::when() const { return date + QLatin1Char(' ') + time; }

QString HistoryEntry::who() const
{
    return user + QStringLiteral(" at ") + company + QLatin1Char('/') + branch +
           QStringLiteral(" on ") + machine + QStringLiteral(" (") + program + QLatin1Char(')');
}

QString HistoryEntry::what() const
{
    namespace H = MemberHistoryStatements;
    const HistoryChange& c = change;
    if (c.kind == H::Changed)
        return c.field + QStringLiteral(": ") + quoted(c.oldValue) + QStringLiteral(" -> ") +
               quoted(c.newValue);
    if (c.kind == H::CategoryAdded) return c.kind + QStringLiteral(": ") + c.newValue;
    if (c.kind == H::CategoryRemoved) return c.kind + QStringLiteral(": ") + c.oldValue;
    if (!c.reason.isEmpty()) return c.kind + QStringLiteral(": ") + c.reason;
    return c.kind;
}

QList<HistoryEntry> readMemberHistory(DbConnection& database, const QString& memberTable, int vipNo)
{
    QSqlQuery query =
        database.openOwned(MemberHistoryStatements::memberEntries(memberTable, vipNo));
    QList<HistoryEntry> entries;
    const auto text = [&query](int column) { return query.value(column).toString(); };
    // The columns in the statement's order.
    while (DbConnection::nextRow(query))
        entries.append(HistoryEntry{text(8), text(9), text(4), text(5), text(6), text(7), text(10),
                                    HistoryChange{text(0), text(1), text(2), text(3), text(11)}});
    return entries;
}
