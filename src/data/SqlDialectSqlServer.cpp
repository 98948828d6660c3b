#include "data/SqlDialectSqlServer.h"

#include "base/SqlLiteral.h"

// ---- Row limits and the suite's stored procedures (data lookups) ----

QString SqlDialectSqlServer::selectTop(int rows) const
{
    return QStringLiteral("SELECT TOP(") + QString::number(rows) + QStringLiteral(") ");
}

QString SqlDialectSqlServer::limitRows(int rows) const
{
    Q_UNUSED(rows);
    return QString();
}

QString SqlDialectSqlServer::generateNumberSql(const QString& company, const QString& branch,
                                               const QString& module,
                                               const QString& numberType) const
{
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

QStringList SqlDialectSqlServer::updateElseInsertSql(const QString& existsQuery,
                                                     const QString& update, const QString& table,
                                                     const QString& columns,
                                                     const QString& values) const
{
    return {QStringLiteral("IF EXISTS ( ") + existsQuery + QStringLiteral(" ) ") + update +
            QStringLiteral(" ELSE ") + QStringLiteral("INSERT INTO ") + table +
            QStringLiteral(" (") + columns + QStringLiteral(") VALUES (") + values +
            QStringLiteral(")")};
}
