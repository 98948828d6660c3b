#include "data/SqlServerDialect.h"

#include <sql.h>
#include <sqlext.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>

#include "base/SqlLiteral.h"
#include "data/DbError.h"

namespace {

// True when the ODBC driver runs several statements in one SQLExecDirect (SQL Server's drivers
// do; some other drivers take one statement at a time).
bool driverRunsBatches(QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "void*") != 0) return true;
    SQLHANDLE connection = *static_cast<const SQLHANDLE*>(handle.data());
    SQLUINTEGER support = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(connection, SQL_BATCH_SUPPORT, &support, sizeof support, nullptr)))
        return true;
    return (support & (SQL_BS_ROW_COUNT_EXPLICIT | SQL_BS_ROW_COUNT_PROC)) != 0;
}

void run(QSqlDatabase& db, const QString& text)
{
    QSqlQuery command(db);
    if (!command.exec(text)) throw DriverError::from(command.lastError());
    // SQL Server reports the error of a later statement only when the client moves on to that
    // statement's result: every result is read before the batch counts as done.
    while (command.nextResult()) {
    }
    if (command.lastError().isValid()) throw DriverError::from(command.lastError());
}

}  // namespace

QString SqlServerDialect::batchText(const QStringList& statements) const
{
    // XACT_ABORT: an error rolls the whole transaction back and ends the batch, so no statement
    // after a failing one runs and nothing before it can be committed. NOCOUNT: no row-count
    // results to read through before an error.
    return (QStringList{QStringLiteral("SET XACT_ABORT ON ;"), QStringLiteral("SET NOCOUNT ON ;")} +
            statements)
        .join(QStringLiteral("\r\n"));
}

void SqlServerDialect::executeBatch(QSqlDatabase& db, const QStringList& statements) const
{
    if (driverRunsBatches(db)) {
        const QString text = batchText(statements);
        noteStatement(text);
        run(db, text);  // one command: the server splits the batch itself
        return;
    }
    noteStatement(statements.join(QStringLiteral("\r\n")));
    for (const QString& statement : statements) run(db, statement);
}

void SqlServerDialect::noteStatement(const QString& sql) const
{
    // ORVQRM_TSQL_LOG names a file that collects every T-SQL text of a test run, one JSON
    // object a line, for the syntax check.
    static const QString path = qEnvironmentVariable("ORVQRM_TSQL_LOG");
    if (path.isEmpty()) return;
    QFile file(path);
    // One unbuffered append a record: parallel test programs never interleave their lines.
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered)) return;
    const QJsonObject record{{QStringLiteral("sql"), sql}};
    file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n');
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
