#include "data/SqlServerDialect.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "common/SqlLiteral.h"
#include "data/DbError.h"

void SqlServerDialect::executeBatch(QSqlDatabase& db, const QString& text) const
{
    noteStatement(text);
    QSqlQuery command(db);
    // One SQLExecDirect: the server splits the batch itself.
    if (!command.exec(text)) throw DriverError::from(command.lastError());
}

void SqlServerDialect::noteStatement(const QString& sql) const
{
    // ORVQRM_TSQL_LOG names a file that collects every T-SQL text of a test run, one JSON
    // object a line, for the syntax check.
    static const QString path = qEnvironmentVariable("ORVQRM_TSQL_LOG");
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text)) return;
    QJsonObject record{{QStringLiteral("sql"), sql}};
    file.write(QJsonDocument(record).toJson(QJsonDocument::Compact));
    file.write("\n");
}

const SqlDialect& sqlServerDialect()
{
    static const SqlServerDialect dialect;
    return dialect;
}

// ---- Row limits and the suite's stored procedures (data lookups) ----

QString SqlServerDialect::selectTop(int rows) const
{
    return QStringLiteral("SELECT TOP(") + QString::number(rows) + QStringLiteral(") ");
}

QString SqlServerDialect::limitRows(int rows) const
{
    Q_UNUSED(rows);
    return QString();
}

QString SqlServerDialect::generateNumberSql(const QString& company, const QString& branch,
                                            const QString& module, const QString& numberType) const
{
    return QStringLiteral("EXEC ORVELLA_GENERATE_NUMBER ") + sqlQuote(company) + QLatin1Char(',') +
           sqlQuote(branch) + QLatin1Char(',') + sqlQuote(module) + QLatin1Char(',') +
           sqlQuote(numberType);
}

QString SqlServerDialect::vipPointsSql(bool gsmFamily, int vipNo) const
{
    // The member number is an integer, written bare as the procedures expect.
    return (gsmFamily ? QStringLiteral("EXEC [dbo].GSM_GetVIPPoints ")
                      : QStringLiteral("EXEC [dbo].POS_GetVIPPoints ")) +
           QString::number(vipNo);
}

// ---- end of row limits and stored procedures ----
