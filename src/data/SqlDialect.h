#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

// The error of a batch whose update found no row (SqlDialect::failUnlessRowChanged).
inline constexpr const char* NoRowChangedMessage =
    "The row to update no longer exists: another program has deleted it. Nothing was saved.";

// The statement text that differs between the database engines: one implementation per engine
// (SqlDialectSqlServer, SqlDialectSqlite), handed out by the engine of a connection, never
// chosen by an `if` in the logic. It only writes text; running it is the connection's.
class SqlDialect {
public:
    virtual ~SqlDialect() = default;

    // Table hint for reads of suite tables: " WITH (NOLOCK)" where the engine has it.
    virtual QString noLock() const = 0;
    // Query giving the server's current date and time in a column SDate.
    virtual QString serverTimestampSql() const = 0;
    // Query giving 1 in a column Installed when the server has full-text search installed.
    virtual QString fullTextInstalledSql() const = 0;
    // The SDate value above as a date and time in the workstation's clock.
    virtual QDateTime toDateTime(const QVariant& value) const;
    // What goes before a string literal that holds a character outside ASCII, so that the
    // engine keeps it as Unicode (withNationalLiterals): "N" on SQL Server, whose plain
    // literals go through the database's code page; empty where every literal is Unicode.
    virtual QString nationalLiteralPrefix() const = 0;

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

    // A search text for LIKE as the server reads it: the characters this engine gives a meaning
    // of its own beyond "%" and "_" (both stay wildcards) match themselves.
    virtual QString likeText(const QString& text) const = 0;
    // A statement of a batch that fails the batch (nothing of it is written) when the
    // statement before it changed no row: the row it meant is gone, deleted by another program.
    virtual QString failUnlessRowChanged() const = 0;
    // Drops an index of a table (the schema engine's createIndexSql makes it again).
    virtual QString dropIndexSql(const QString& table, const QString& index) const = 0;

    // Updates the rows existsQuery finds, or inserts one row when it finds none: one batch.
    virtual QStringList updateElseInsertSql(const QString& existsQuery, const QString& update,
                                            const QString& table, const QString& columns,
                                            const QString& values) const = 0;
};

// The dialects of the two engines, for statements built without a connection.
const SqlDialect& sqlServerDialect();
const SqlDialect& sqliteDialect();
