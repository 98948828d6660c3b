#pragma once

#include "data/SqlDialect.h"

// The embedded engine: no table hints, the server date is the workstation's local date, no
// procedures (their work as single statements).
class SqlDialectSqlite final : public SqlDialect {
public:
    QString noLock() const override { return QString(); }
    QString serverTimestampSql() const override
    {
        return QStringLiteral("SELECT datetime('now','localtime') as SDate");
    }
    // The embedded engine has no full-text service.
    QString fullTextInstalledSql() const override
    {
        return QStringLiteral("SELECT 0 AS Installed");
    }
    // Every SQLite text literal is Unicode (the database's UTF-8); SQLite has no N'' form.
    QString nationalLiteralPrefix() const override { return QString(); }

    // ---- Row limits and the suite's stored procedures (data lookups) ----
    QString selectTop(int rows) const override;
    QString limitRows(int rows) const override;
    QString generateNumberSql(const QString& company, const QString& branch, const QString& module,
                              const QString& numberType) const override;
    QString vipPointsSql(bool gsmFamily, int vipNo) const override;
    // ---- end of row limits and stored procedures ----

    // Only "%" and "_" have a meaning in SQLite's LIKE.
    QString likeText(const QString& text) const override { return text; }
    // Fires the trigger the engine sets up on each connection (DbEngineSqlite).
    QString failUnlessRowChanged() const override
    {
        return QStringLiteral("INSERT INTO temp.NoRowChanged SELECT 1 WHERE changes() = 0");
    }

    QString dropIndexSql(const QString& table, const QString& index) const override;
    QStringList updateElseInsertSql(const QString& existsQuery, const QString& update,
                                    const QString& table, const QString& columns,
                                    const QString& values) const override;
};
