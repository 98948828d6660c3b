#include "data/DbConnection.h"

#include <sql.h>
#include <sqlext.h>

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

#include "base/TextHelpers.h"
#include "data/ConnectionString.h"
#include "data/DbError.h"
#include "data/OdbcConnectionString.h"

namespace {

QString uniqueQtName(const QString& name)
{
    static QAtomicInt counter;
    return name + QLatin1Char('#') + QString::number(counter.fetchAndAddRelaxed(1));
}

bool isSqlite(const QString& connector)
{
    return trimBlanks(connector).compare(QLatin1String("SQLITE"), Qt::CaseInsensitive) == 0;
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

}  // namespace

DbConnection::DbConnection(QString name, QStringList queryNames)
    : name_(std::move(name)),
      qtName_(uniqueQtName(name_)),
      queryNames_(std::move(queryNames)),
      dialect_(&sqlServerDialect())
{
}

DbConnection::~DbConnection()
{
    queries_.clear();
    if (QSqlDatabase::contains(qtName_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(qtName_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(qtName_);
    }
}

QSqlDatabase DbConnection::database() const { return QSqlDatabase::database(qtName_, false); }

QSqlDatabase DbConnection::reachableDatabase() const
{
    // A closed connection has no error of its own to tell: say what is wrong.
    if (!isOpen()) throw notOpen();
    QSqlDatabase db = database();
    dialect_->checkReachable(db);
    return db;
}

bool DbConnection::isOpen() const
{
    return QSqlDatabase::contains(qtName_) && database().isOpen();
}

void DbConnection::useDriver(const QString& qtDriver)
{
    if (QSqlDatabase::contains(qtName_)) {
        if (database().driverName() == qtDriver) return;
        QSqlDatabase::removeDatabase(qtName_);
    }
    const QSqlDatabase added = QSqlDatabase::addDatabase(qtDriver, qtName_);
    if (!added.isValid())
        throw ConnectionError(QStringLiteral("The database driver %1 is not installed.").arg(qtDriver));
}

void DbConnection::checkSettings(const ConnectionTarget& target)
{
    if (isSqlite(target.connector)) {
        if (trimBlanks(target.database).isEmpty())
            throw ConnectionError(QStringLiteral("Database name cannot be empty."));
        return;
    }
    buildConnectionItems(target.connector, target.host, target.database, target.user,
                         target.password);
}

void DbConnection::connect(const ConnectionTarget& target)
{
    close();
    checkSettings(target);
    if (isSqlite(target.connector)) {
        const QString file = trimBlanks(target.database);
        dialect_ = &sqliteDialect();
        useDriver(QStringLiteral("QSQLITE"));
        QSqlDatabase db = database();
        // mode=rw: a database that is not there is an error, not a new empty file.
        const QString path = QFileInfo(QDir::current(), file).absoluteFilePath();
        db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                           QStringLiteral("?mode=rw"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open()) throw DriverError::from(db.lastError());
        // Several workstations (processes) share one site: readers never block the writer.
        QSqlQuery pragma(db);
        pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        return;
    }
    const ConnectionItems items = buildConnectionItems(target.connector, target.host,
                                                       target.database, target.user,
                                                       target.password);
    dialect_ = &sqlServerDialect();
    useDriver(QStringLiteral("QODBC"));
    QSqlDatabase db = database();
    db.setDatabaseName(odbcConnectionString(items, odbcDriverName()));
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=") + loginTimeout(items));
    if (!db.open()) throw DriverError::from(db.lastError());
}

void DbConnection::close()
{
    queries_.clear();
    if (QSqlDatabase::contains(qtName_)) database().close();
}

QSqlQuery& DbConnection::query(const QString& queryName)
{
    Q_ASSERT_X(queryNames_.contains(queryName), "DbConnection::query", qPrintable(queryName));
    auto& slot = queries_[queryName];
    if (!slot) slot = std::make_unique<QSqlQuery>(database());
    return *slot;
}

DriverError DbConnection::notOpen() const
{
    return DriverError(QStringLiteral("The connection %1 is not open.").arg(name_), 0);
}

QSqlQuery& DbConnection::open(const QString& queryName, const QString& sql)
{
    closeQuery(queryName);
    auto& slot = queries_[queryName];
    slot = std::make_unique<QSqlQuery>(openOwned(sql));
    return *slot;
}

QSqlQuery DbConnection::openOwned(const QString& sql)
{
    QSqlQuery query(reachableDatabase());
    query.setForwardOnly(true);
    dialect_->noteStatement(sql);
    if (!query.exec(sql)) throw DriverError::from(query.lastError());
    return query;
}

QSqlQuery& DbConnection::openProcedure(const QString& queryName, const QString& sql)
{
    QSqlQuery& query = open(queryName, sql);
    while (!query.isSelect() && query.nextResult()) {
    }
    if (query.lastError().isValid()) throw DriverError::from(query.lastError());
    return query;
}

bool DbConnection::nextRow(QSqlQuery& query)
{
    if (query.next()) return true;
    if (query.lastError().isValid()) throw DriverError::from(query.lastError());
    return false;
}

void DbConnection::closeQuery(const QString& queryName)
{
    const auto found = queries_.find(queryName);
    if (found != queries_.end() && found->second) found->second->finish();
}

void DbConnection::executeBatch(const QStringList& statements)
{
    QSqlDatabase db = reachableDatabase();
    if (!db.transaction()) throw DriverError::from(db.lastError());
    try {
        dialect_->executeBatch(db, statements);
    } catch (...) {
        abandonTransaction(db);
        throw;
    }
    if (!db.commit()) {
        const DriverError error = DriverError::from(db.lastError());
        abandonTransaction(db);
        throw error;
    }
}

void DbConnection::abandonTransaction(QSqlDatabase& db)
{
    // A connection left inside the transaction would carry its work into the next batch and
    // commit it there.
    if (!db.rollback()) close();
}

void DbConnection::executeCommand(const QString& sql)
{
    QSqlQuery command(reachableDatabase());
    dialect_->noteStatement(sql);
    if (!command.exec(sql)) throw DriverError::from(command.lastError());
}

QString DbConnection::odbcDriverName()
{
    const QString configured = qEnvironmentVariable("ORVQRM_ODBC_DRIVER");
    if (!configured.isEmpty()) return configured;
    static const QString detected = odbcDriverRegistered(QStringLiteral("ODBC Driver 18 for SQL Server"))
                                        ? QStringLiteral("ODBC Driver 18 for SQL Server")
                                        : QStringLiteral("FreeTDS");
    return detected;
}
