/*
 * Builds the SQL that finds and blanks the text jobs belonging to a member. condition picks rows
 * sent to the member's cell numbers since each member row joined. eraseStatement blanks fields in
 * exactly those rows. The merge snapshot reads text jobs with the same condition.
 */
#include "members/MemberTextJobs.h"

#include "base/SqlLiteral.h"

namespace MemberTextJobs {

QString condition(const QList<Holder>& holders)
{
    QStringList alternatives;
    for (const Holder& holder : holders) {
        // A member row with a blank cell number adds nothing. If every row is blank, the condition
        // is empty and eraseStatement returns nothing.
        if (holder.cellNo.trimmed().isEmpty()) continue;
        QString alternative = QStringLiteral("[CellNo] = ") + sqlQuote(holder.cellNo);
        // A row without a date cannot be shown to be older than the member: it counts.
        if (!holder.dateJoined.trimmed().isEmpty())
            alternative += QStringLiteral(" AND ( [ReqDate] >= ") + sqlQuote(holder.dateJoined) +
                           QStringLiteral(" OR [ReqDate] IS NULL OR [ReqDate] = '' )");
        alternatives << QStringLiteral("( ") + alternative + QStringLiteral(" )");
    }
    if (alternatives.isEmpty()) return {};
    return QStringLiteral(" WHERE ") + alternatives.join(QStringLiteral(" OR "));
}

QString eraseStatement(const QList<Holder>& holders, const QStringList& keys)
{
    const QString where = condition(holders);
    if (where.isEmpty()) return {};
    QStringList literals;
    // Keys are de-duplicated by their quoted form, and blank keys are dropped. With none left,
    // TxTpKey is not touched; otherwise the CASE clears only a key in the list and keeps every
    // other key.
    for (const QString& key : keys)
        if (!key.trimmed().isEmpty() && !literals.contains(sqlQuote(key)))
            literals << sqlQuote(key);
    QString statement = QStringLiteral("UPDATE ") + QLatin1String(Table) +
                        QStringLiteral(" SET [CellNo] = '', [SMSMessage] = ''");
    if (!literals.isEmpty())
        statement += QStringLiteral(", [TxTpKey] = CASE WHEN [TxTpKey] IN ( ") +
                     literals.join(QStringLiteral(", ")) +
                     QStringLiteral(" ) THEN '' ELSE [TxTpKey] END");
    return statement + where;
}

}  // namespace MemberTextJobs
