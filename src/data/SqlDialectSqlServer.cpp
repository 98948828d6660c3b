/*
 * Writes SQL Server's statement text: TOP for row limits, EXEC of the suite's stored procedures
 * with quoted arguments, a T-SQL check for an update that changed no row, a one-statement IF
 * EXISTS upsert, and bracket-quoted names for DROP INDEX. Every method only builds text; the class
 * holds no state.
 */
#include "data/SqlDialectSqlServer.h"

#include "base/SqlLiteral.h"

// ---- Row limits and the suite's stored procedures (data lookups) ----

QString SqlDialectSqlServer::selectTop(int rows) const
{
    // selectTop(5) gives "SELECT TOP(5) ".
    return QStringLiteral("SELECT TOP(") + QString::number(rows) + QStringLiteral(") ");
}

QString SqlDialectSqlServer::limitRows(int rows) const
{
    Q_UNUSED(rows);
    // Empty because TOP at the start already limits the rows, so callers can append this clause on
    // every engine.
    return QString();
}

QString SqlDialectSqlServer::generateNumberSql(const QString& company, const QString& branch,
                                               const QString& module,
                                               const QString& numberType) const
{
    // Quoted arguments in the procedure's order: company, branch, module, number type.
    return QStringLiteral("EXEC ORVELLA_GENERATE_NUMBER ") + sqlQuote(company) + QLatin1Char(',') +
           sqlQuote(branch) + QLatin1Char(',') + sqlQuote(module) + QLatin1Char(',') +
           sqlQuote(numberType);
}

QString SqlDialectSqlServer::vipPointsSql(bool gsmFamily, int vipNo) const
{
    // The member number is an integer, written bare as the procedures expect.
    return (gsmFamily ? QStringLiteral("EXEC [dbo].GSM_GetVIPPoints ")
                      : QStringLiteral("EXEC [dbo].POS_GetVIPPoints ")) +
           QString::number(vipNo);
}

// ---- end of row limits and stored procedures ----

QString SqlDialectSqlServer::likeText(const QString& text) const
{
    QString escaped = text;
    // In T-SQL LIKE, "[" opens a character class; "[[]" is a class holding only "[". So "A[1]"
    // becomes "A[[]1]" and matches itself, while "%" and "_" stay wildcards.
    return escaped.replace(QLatin1Char('['), QStringLiteral("[[]"));
}

QString SqlDialectSqlServer::failUnlessRowChanged() const
{
    // THROW ends the batch; under XACT_ABORT the whole transaction is rolled back.
    return QStringLiteral("IF @@ROWCOUNT = 0 THROW 50001, ") +
           sqlQuote(QString::fromLatin1(NoRowChangedMessage)) + QStringLiteral(", 1");
}

QStringList SqlDialectSqlServer::updateElseInsertSql(const QString& existsQuery,
                                                     const QString& update, const QString& table,
                                                     const QString& columns,
                                                     const QString& values) const
{
    // A one-element list: the exists query, update, column list and values are joined as given, so
    // each must already be complete SQL.
    return {QStringLiteral("IF EXISTS ( ") + existsQuery + QStringLiteral(" ) ") + update +
            QStringLiteral(" ELSE ") + QStringLiteral("INSERT INTO ") + table +
            QStringLiteral(" (") + columns + QStringLiteral(") VALUES (") + values +
            QStringLiteral(")")};
}

QString SqlDialectSqlServer::dropIndexSql(const QString& table, const QString& index) const
{
    // Both names are bracket-quoted, and the table is taken from the dbo schema.
    return QStringLiteral("DROP INDEX ") + sqlQuoteName(index) + QStringLiteral(" ON [dbo].") +
           sqlQuoteName(table);
}
