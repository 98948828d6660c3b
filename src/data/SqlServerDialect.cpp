#include "data/SqlServerDialect.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>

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
