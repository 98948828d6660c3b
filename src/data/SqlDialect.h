#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QSqlDatabase;
class SchemaProbe;
class SchemaLink;
struct ColumnDefinition;
struct TableDefinition;
struct TableShape;

// Everything that differs between the database engines lives behind this interface: one
// implementation per engine, chosen by the connection, never by an `if` in the logic.
class SqlDialect {
public:
    virtual ~SqlDialect() = default;

    virtual QString engineName() const = 0;

    // Table hint for reads of suite tables: " WITH (NOLOCK)" where the engine has it.
    virtual QString noLock() const = 0;
    // Query giving the server's current date and time in a column SDate.
    virtual QString serverTimestampSql() const = 0;
    // Query giving 1 in a column Installed when the server has full-text search installed.
    virtual QString fullTextInstalledSql() const = 0;
    // The SDate value above as a date and time in the workstation's clock.
    virtual QDateTime toDateTime(const QVariant& value) const;

    // Runs a batch (its statements in order, each ending " ;") as one command inside the
    // caller's transaction. Throws DriverError on failure.
    virtual void executeBatch(QSqlDatabase& db, const QStringList& statements) const = 0;
    // The text of a batch sent as one command.
    virtual QString batchText(const QStringList& statements) const
    {
        return statements.join(QStringLiteral("\r\n"));
    }

    // Throws DriverError when the connection no longer reaches the database it was opened on:
    // an embedded file moved, removed or replaced since then, which the connection would go on
    // reading and writing unseen by every other workstation. Servers keep their own files.
    virtual void checkReachable(QSqlDatabase& db) const { Q_UNUSED(db); }

    // Sees every statement text sent to this engine (the SQL Server dialect keeps a trace of
    // them for the syntax check of the test run).
    virtual void noteStatement(const QString& sql) const { Q_UNUSED(sql); }

    // ---- Row limits and the suite's stored procedures (data lookups) ----
    // The start of a SELECT that returns at most `rows` rows ("SELECT TOP(n) " where the
    // engine has it) and the clause that ends such a statement (" LIMIT n" where it has that).
    virtual QString selectTop(int rows) const = 0;
    virtual QString limitRows(int rows) const = 0;
    // Draws the next number of a document counter: one row whose integer column NUMBER is the
    // new number (no row, or 0, when the counter cannot give one); the counter is advanced in
    // the same atomic step, so two workstations never draw the same number.
    virtual QString generateNumberSql(const QString& company, const QString& branch,
                                      const QString& module, const QString& numberType) const = 0;
    // One row whose integer column TotalPoints is a loyalty member's points balance, from the
    // GSM family when `gsmFamily`, otherwise from the POS family.
    virtual QString vipPointsSql(bool gsmFamily, int vipNo) const = 0;
    // ---- end of row limits and stored procedures ----

    // Updates the rows existsQuery finds, or inserts one row when it finds none: one batch.
    virtual QStringList updateElseInsertSql(const QString& existsQuery, const QString& update,
                                            const QString& table, const QString& columns,
                                            const QString& values) const = 0;

    // Schema maintenance. It runs hundreds of one-statement batches; an engine that syncs every
    // commit to disk may relax that for the run (a run cut short is simply run again) and must
    // restore it afterwards. Empty where there is nothing to relax.
    virtual QStringList relaxedCommitSyncSql() const { return {}; }
    virtual QStringList restoredCommitSyncSql() const { return {}; }
    // The inspector answers existence questions through the link.
    virtual std::unique_ptr<SchemaProbe> schemaProbe(SchemaLink& link) const = 0;
    virtual QString createTableSql(const TableDefinition& table) const = 0;
    // Statements, each its own batch, that give a new table its primary key when the CREATE
    // statement does not.
    virtual QStringList primaryKeySql(const TableDefinition& table) const = 0;
    virtual QString dropTableSql(const QString& table) const = 0;
    virtual QString addColumnSql(const QString& table, const ColumnDefinition& column) const = 0;
    // One batch that gives an existing column the column's type; current is the table as it
    // stands (engines that alter in place do not need it). Empty when it cannot be done.
    virtual QStringList alterColumnSql(const QString& table, const ColumnDefinition& column,
                                       const TableShape* current) const = 0;
    virtual QString dropColumnSql(const QString& table, const QString& column) const = 0;
    virtual QString createIndexSql(const QString& table, const QString& name,
                                   const QString& columns) const = 0;
};

const SqlDialect& sqlServerDialect();
const SqlDialect& sqliteDialect();
