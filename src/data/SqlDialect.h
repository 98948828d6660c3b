#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlDatabase;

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
    // The SDate value above as a date and time in the workstation's clock.
    virtual QDateTime toDateTime(const QVariant& value) const;

    // Runs a batch (its statements in order, each ending " ;") as one command inside the
    // caller's transaction. Throws DriverError on failure.
    virtual void executeBatch(QSqlDatabase& db, const QStringList& statements) const = 0;

    // Sees every statement text sent to this engine (the SQL Server dialect keeps a trace of
    // them for the syntax check of the test run).
    virtual void noteStatement(const QString& sql) const { Q_UNUSED(sql); }
};

const SqlDialect& sqlServerDialect();
const SqlDialect& sqliteDialect();
