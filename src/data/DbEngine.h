#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "data/ConnectionTarget.h"
#include "data/TextRows.h"

class QSqlDatabase;
class SchemaDdl;
class SchemaLink;
class SchemaProbe;
class SqlDialect;

// Everything that differs between the database engines, for one engine (DbEngineSqlite,
// DbEngineSqlServer): how a connection is set up and runs a batch, and the parts that write
// and read its SQL. A connection takes its engine from dbEngineFor(connector); nothing else
// asks which engine it is.
class DbEngine {
public:
    virtual ~DbEngine() = default;

    // ---- connection set-up ----
    // The Qt driver of the engine's connections.
    virtual QString qtDriver() const = 0;
    // Throws ConnectionError when the settings are incomplete for this engine.
    virtual void checkSettings(const ConnectionTarget& target) const = 0;
    // Names the database and sets the open options (time-outs) of a connection about to open.
    virtual void prepare(QSqlDatabase& db, const ConnectionTarget& target) const = 0;
    // Commands run once on each newly opened connection.
    virtual QStringList openingCommands() const { return {}; }
    // Throws DriverError when an open connection no longer reaches the database it was opened
    // on: an embedded file moved, removed or replaced since then, which the connection would go
    // on reading and writing unseen by every other workstation. Servers keep their own files.
    virtual void checkReachable(QSqlDatabase& db) const;

    // ---- batch execution ----
    // The text of a batch (its statements, each ending " ;") sent as one command.
    virtual QString batchText(const QStringList& statements) const;
    // The commands that carry a batch to the database: its text, or its statements one by one
    // where the driver cannot take several in one command.
    virtual QStringList batchCommands(QSqlDatabase& db, const QStringList& statements) const;
    // Runs one command (several statements where the engine allows) and reads every result it
    // gives, so that an error of a later statement is not missed. Throws DriverError.
    virtual void runCommand(QSqlDatabase& db, const QString& text) const = 0;

    // ---- reading ----
    // Runs a statement that returns rows and hands each to `each` as texts (TextRow), the
    // cheapest way the engine's connection can read them. Throws DriverError.
    virtual void readTextRows(QSqlDatabase& db, const QString& text,
                              const TextRowReader& each) const;

    // ---- savepoints ----
    // Whether a batch inside a longer transaction can fail and be rolled back alone while the
    // transaction goes on (DbConnection::beginChunk); the savepoint commands are used only then.
    virtual bool rollsBackBatchAlone() const { return false; }
    virtual QString savepointSql(const QString&) const { return {}; }
    virtual QString releaseSavepointSql(const QString&) const { return {}; }
    virtual QString rollbackToSavepointSql(const QString&) const { return {}; }
    // Settings for the length of a chunk (`during` true) and back after it (false): a chunk
    // changes many more pages before its commit than one batch does.
    virtual QStringList chunkSettings(bool) const { return {}; }

    // ---- commit sync ----
    // Schema maintenance runs hundreds of one-statement batches; an engine that syncs every
    // commit to disk may relax that for the run (a run cut short is simply run again) and must
    // restore it afterwards. Empty where there is nothing to relax.
    virtual QStringList relaxedCommitSyncSql() const { return {}; }
    virtual QStringList restoredCommitSyncSql() const { return {}; }

    // Where the texts its connections send are traced (StatementTrace); empty for none.
    virtual QString traceFile() const { return {}; }

    // ---- the engine's SQL ----
    virtual const SqlDialect& dialect() const = 0;
    virtual const SchemaDdl& schemaDdl() const = 0;
    // The schema maintenance's existence questions, answered through the link.
    virtual std::unique_ptr<SchemaProbe> schemaProbe(SchemaLink& link) const = 0;
};

// True for the embedded engine's connector: "SQLITE" in any case, blanks around it ignored.
bool isEmbeddedConnector(const QString& connector);
// The engine a connector selects: the embedded one, or SQL Server (through ODBC) for every
// other connector.
const DbEngine& dbEngineFor(const QString& connector);
const DbEngine& sqliteEngine();
const DbEngine& sqlServerEngine();
