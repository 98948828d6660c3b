#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "data/SqlDialect.h"

class DriverError;

// Where a connection goes: the site's settings for one database.
struct ConnectionTarget {
    QString connector;
    QString host;
    QString database;
    QString user;
    QString password;
};

// One named database connection with its query objects. The connector picks the engine:
// "SQLITE" opens a file (relative paths against the working directory, host ignored), every
// other connector reaches SQL Server through ODBC. Errors are thrown as DriverError
// (from the driver) or ConnectionError (settings, missing driver). Every statement is refused
// (DriverError) once the connection no longer reaches the database it was opened on.
class DbConnection {
public:
    DbConnection(QString name, QStringList queryNames);
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    const QString& name() const { return name_; }
    const SqlDialect& dialect() const { return *dialect_; }
    bool isOpen() const;

    // Throws ConnectionError when the settings are incomplete for their engine.
    static void checkSettings(const ConnectionTarget& target);
    // Switches the connection off, then on with the new target.
    void connect(const ConnectionTarget& target);
    // Switches the connection off; its query objects are closed.
    void close();

    // Closes the named query object, runs the statement on it (forward-only, read-only) and
    // returns it positioned before its first row.
    QSqlQuery& open(const QString& queryName, const QString& sql);
    // As open, for a stored procedure that answers with a row set: the row counts its own
    // statements may send first are read past.
    QSqlQuery& openProcedure(const QString& queryName, const QString& sql);
    // The query's next row; false after the last. Throws DriverError when the driver fails
    // while reading, which next() alone would take for the end of the rows.
    static bool nextRow(QSqlQuery& query);
    // The same on a query object of the caller's own (a window's query that outlives one
    // read); it becomes inactive when the connection closes.
    QSqlQuery openOwned(const QString& sql);
    // The named query object as it stands (created closed on first use).
    QSqlQuery& query(const QString& queryName);
    void closeQuery(const QString& queryName);
    const QStringList& queryNames() const { return queryNames_; }

    // Runs a batch as one command inside one transaction; rolls back and rethrows on failure.
    // A transaction that cannot be ended (commit and rollback both fail) closes the connection,
    // so that none of its work can be committed later and its next use must reconnect.
    void executeBatch(const QStringList& statements);
    // Runs one statement that returns no rows, outside any transaction.
    void executeCommand(const QString& sql);

    // The ODBC driver used for SQL Server: ORVQRM_ODBC_DRIVER, else "ODBC Driver 18 for SQL
    // Server" when it is registered, else "FreeTDS".
    static QString odbcDriverName();

private:
    void useDriver(const QString& qtDriver);
    QSqlDatabase database() const;
    // The open database, still the one it was opened on; throws DriverError otherwise.
    QSqlDatabase reachableDatabase() const;
    DriverError notOpen() const;
    void abandonTransaction(QSqlDatabase& db);

    QString name_;
    QString qtName_;
    QStringList queryNames_;
    const SqlDialect* dialect_;
    std::map<QString, std::unique_ptr<QSqlQuery>> queries_;
};
