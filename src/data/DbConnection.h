#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "data/ConnectionTarget.h"
#include "data/DbEngine.h"
#include "data/SqlDialect.h"

class DriverError;

// One named database connection with its query objects. The connector picks the engine
// (dbEngineFor): its set-up, batch execution and SQL. Errors are thrown as DriverError (from
// the driver) or ConnectionError (settings, missing driver). Every statement is refused
// (DriverError) once the connection no longer reaches the database it was opened on.
class DbConnection {
public:
    DbConnection(QString name, QStringList queryNames);
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    const QString& name() const { return name_; }
    const DbEngine& engine() const { return *engine_; }
    const SqlDialect& dialect() const { return engine_->dialect(); }
    bool isOpen() const;

    // Throws ConnectionError when the settings are incomplete for their engine.
    static void checkSettings(const ConnectionTarget& target)
    {
        dbEngineFor(target.connector).checkSettings(target);
    }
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
    // Runs the statement and hands every row to `each` as UTF-8 texts (TextRow), for readers
    // of whole tables that pass the values on. Throws DriverError.
    void readTextRows(const QString& sql, const TextRowReader& each);
    // The named query object as it stands (created closed on first use).
    QSqlQuery& query(const QString& queryName);
    void closeQuery(const QString& queryName);
    void closeAllQueries();

    // Runs a batch inside one transaction (Transaction): rolled back and rethrown on failure.
    void executeBatch(const QStringList& statements);
    // Runs one statement that returns no rows, outside any transaction.
    void executeCommand(const QString& sql);

    // A chunk: one transaction for many batches, each batch in a savepoint of its own, so a
    // failed batch is rolled back alone and the chunk goes on; its work is kept only when the
    // chunk is committed (one sync to disk for all of it). Only where the engine
    // rollsBackBatchAlone; elsewhere beginChunk does nothing and each batch stays its own
    // transaction. Throws DriverError; a chunk not committed is rolled back by abandonChunk.
    void beginChunk();
    void commitChunk();
    void abandonChunk();
    bool inChunk() const { return inChunk_; }

private:
    friend class Transaction;

    void useDriver(const QString& qtDriver);
    QSqlDatabase database() const;
    // The open database, still the one it was opened on; throws DriverError otherwise.
    QSqlDatabase reachableDatabase() const;
    DriverError notOpen() const;
    // Every text the connection sends is first put in the engine's literal form (sentText),
    // then passes through trace; commands go through run.
    QString sentText(const QString& sql) const;
    void trace(const QString& text) const;
    void run(QSqlDatabase& db, const QString& command) const;
    void endChunkSettings();

    QString name_;
    QString qtName_;
    QStringList queryNames_;
    const DbEngine* engine_;
    std::map<QString, std::unique_ptr<QSqlQuery>> queries_;
    bool inChunk_ = false;
};
