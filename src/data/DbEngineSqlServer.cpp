#include "data/DbEngineSqlServer.h"

#include <sql.h>
#include <sqlext.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include "data/ConnectionString.h"
#include "data/DbError.h"
#include "data/OdbcConnectionString.h"
#include "data/SchemaProbeSqlServer.h"

namespace {

ConnectionItems itemsOf(const ConnectionTarget& target)
{
    return buildConnectionItems(target.connector, target.host, target.database, target.user,
                                target.password);
}

QString loginTimeout(const ConnectionItems& items)
{
    for (const auto& [key, value] : items)
        if (key.endsWith(QLatin1String("Timeout"), Qt::CaseInsensitive)) return value;
    return QStringLiteral("15");
}

bool odbcDriverRegistered(const QString& wanted)
{
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return false;
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    bool found = false;
    SQLCHAR description[512];
    SQLCHAR attributes[2048];
    SQLSMALLINT descriptionLength = 0;
    SQLSMALLINT attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (!found && SQL_SUCCEEDED(SQLDrivers(env, direction, description, sizeof description,
                                              &descriptionLength, attributes, sizeof attributes,
                                              &attributesLength))) {
        found = wanted == QString::fromUtf8(reinterpret_cast<const char*>(description));
        direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return found;
}

// The ODBC driver: ORVQRM_ODBC_DRIVER, else "ODBC Driver 18 for SQL Server" when it is
// registered, else "FreeTDS".
QString odbcDriverName()
{
    const QString configured = qEnvironmentVariable("ORVQRM_ODBC_DRIVER");
    if (!configured.isEmpty()) return configured;
    static const QString detected =
        odbcDriverRegistered(QStringLiteral("ODBC Driver 18 for SQL Server"))
            ? QStringLiteral("ODBC Driver 18 for SQL Server")
            : QStringLiteral("FreeTDS");
    return detected;
}

// True when the ODBC driver runs several statements in one SQLExecDirect (SQL Server's drivers
// do; some other drivers take one statement at a time).
bool driverRunsBatches(QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "void*") != 0) return true;
    SQLHANDLE connection = *static_cast<const SQLHANDLE*>(handle.data());
    SQLUINTEGER support = 0;
    if (!SQL_SUCCEEDED(
            SQLGetInfo(connection, SQL_BATCH_SUPPORT, &support, sizeof support, nullptr)))
        return true;
    return (support & (SQL_BS_ROW_COUNT_EXPLICIT | SQL_BS_ROW_COUNT_PROC)) != 0;
}

}  // namespace

void DbEngineSqlServer::checkSettings(const ConnectionTarget& target) const { itemsOf(target); }

void DbEngineSqlServer::prepare(QSqlDatabase& db, const ConnectionTarget& target) const
{
    const ConnectionItems items = itemsOf(target);
    db.setDatabaseName(odbcConnectionString(items, odbcDriverName()));
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=") + loginTimeout(items));
}

QString DbEngineSqlServer::batchText(const QStringList& statements) const
{
    // XACT_ABORT: an error rolls the whole transaction back and ends the batch, so no statement
    // after a failing one runs and nothing before it can be committed. NOCOUNT: no row-count
    // results to read through before an error.
    return DbEngine::batchText(
        QStringList{QStringLiteral("SET XACT_ABORT ON ;"), QStringLiteral("SET NOCOUNT ON ;")} +
        statements);
}

QStringList DbEngineSqlServer::batchCommands(QSqlDatabase& db, const QStringList& statements) const
{
    // One command where the driver takes it: the server splits the batch itself.
    if (driverRunsBatches(db)) return {batchText(statements)};
    return statements;
}

void DbEngineSqlServer::runCommand(QSqlDatabase& db, const QString& text) const
{
    QSqlQuery command(db);
    if (!command.exec(text)) throw DriverError::from(command.lastError());
    // SQL Server reports the error of a later statement only when the client moves on to that
    // statement's result: every result is read before the command counts as done.
    while (command.nextResult()) {
    }
    if (command.lastError().isValid()) throw DriverError::from(command.lastError());
}

QString DbEngineSqlServer::traceFile() const
{
    static const QString path = qEnvironmentVariable("ORVQRM_TSQL_LOG");
    return path;
}

std::unique_ptr<SchemaProbe> DbEngineSqlServer::schemaProbe(SchemaLink& link) const
{
    return std::make_unique<SchemaProbeSqlServer>(link);
}
