#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class DbConnection;
class DbEngine;
class SqlDialect;

// One row of a schema query, by column name.
using SchemaRow = QVariantMap;

// The path by which the schema maintenance reaches a database: reads and DDL batches. The
// program's link goes to the till database; tests put a recording one in its place.
class SchemaLink {
public:
    virtual ~SchemaLink() = default;

    // The engine of the database the link reaches; dialect() is its dialect.
    virtual const DbEngine& engine() const = 0;
    const SqlDialect& dialect() const;
    // Runs a read on the named load query and hands back every row. Throws DriverError.
    virtual QList<SchemaRow> read(const QString& queryName, const QString& sql) = 0;
    // Runs the statements as one batch in one transaction; false (reported) on failure.
    virtual bool execute(const QStringList& statements) = 0;
    // Connection settings for the length of an upgrade (the dialect's commit sync); failures
    // are ignored, the upgrade is only slower.
    virtual void configure(const QStringList& statements) { Q_UNUSED(statements); }

    // The existence check: true when the statement returned at least one row, which is handed
    // back when asked for. A failure is reported and answers false (absent), so the caller goes
    // on to its DDL statement.
    bool sfg_DropIndex(const QString& statement, QList<SchemaRow>* rows = nullptr);
    // The description scan's read on the second load query; a failure shows a message box and
    // answers false.
    bool scan(const QString& sql, QList<SchemaRow>& rows);

    // Existence queries sent so far (the description scan included).
    int queriesIssued() const { return queriesIssued_; }

protected:
    // A read on the connection's named query, every row kept in memory; the statement is let go
    // so that it holds no lock on the tables the next DDL statement changes.
    static QList<SchemaRow> readRows(DbConnection& connection, const QString& queryName,
                                     const QString& sql);

private:
    int queriesIssued_ = 0;
};
