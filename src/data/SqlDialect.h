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
};

const SqlDialect& sqlServerDialect();
const SqlDialect& sqliteDialect();
