#include "data/SqlDialectSqlite.h"

#include "base/SqlLiteral.h"

// ---- Row limits and the suite's stored procedures (data lookups) ----

QString SqlDialectSqlite::selectTop(int rows) const
{
    Q_UNUSED(rows);
    return QStringLiteral("SELECT ");
}

QString SqlDialectSqlite::limitRows(int rows) const
{
    return QStringLiteral(" LIMIT ") + QString::number(rows);
}

QString SqlDialectSqlite::generateNumberSql(const QString& company, const QString& branch,
                                            const QString& module, const QString& numberType) const
{
    // SQLite has no procedures. One UPDATE ... RETURNING is a single write transaction: it
    // takes the database's write lock (waiting out the busy time-out), advances the first
    // matching counter and returns the new value, so concurrent processes never share a
    // number. A missing counter returns no row, which the caller reads as 0.
    const QString where = QStringLiteral(" WHERE [CO] = ") + sqlQuote(company) +
                          QStringLiteral(" AND [Branch] = ") + sqlQuote(branch) +
                          QStringLiteral(" AND [ModCode] = ") + sqlQuote(module) +
                          QStringLiteral(" AND [TxTp] = ") + sqlQuote(numberType);
    return QStringLiteral("UPDATE SYSNumbers SET [Number] = [Number] + 1") +
           QStringLiteral(" WHERE [RecID] = (SELECT MIN([RecID]) FROM SYSNumbers") + where +
           QStringLiteral(") RETURNING [Number] AS NUMBER");
}

QString SqlDialectSqlite::vipPointsSql(bool gsmFamily, int vipNo) const
{
    // The procedures' work as one query: the sum of the member's transaction points.
    return QStringLiteral("SELECT CAST(COALESCE(SUM([Points]), 0) AS INTEGER) AS TotalPoints") +
           (gsmFamily ? QStringLiteral(" FROM GSMVIPTxan") : QStringLiteral(" FROM POSVIPTxan")) +
           QStringLiteral(" WHERE [VIPNo] = ") + QString::number(vipNo);
}

// ---- end of row limits and stored procedures ----

QStringList SqlDialectSqlite::updateElseInsertSql(const QString& existsQuery, const QString& update,
                                                  const QString& table, const QString& columns,
                                                  const QString& values) const
{
    return {update, QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns +
                        QStringLiteral(") SELECT ") + values +
                        QStringLiteral(" WHERE NOT EXISTS ( ") + existsQuery +
                        QStringLiteral(" )")};
}

QString SqlDialectSqlite::dropIndexSql(const QString& table, const QString& index) const
{
    // SQLite's index names are the database's; the table is not named.
    Q_UNUSED(table);
    return QStringLiteral("DROP INDEX ") + sqlQuoteName(index);
}
