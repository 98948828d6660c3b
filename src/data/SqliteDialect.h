#pragma once

#include "data/SqlDialect.h"

// The embedded engine: no table hints, the server date is the workstation's local date, and
// batches run through SQLite's own statement splitter.
class SqliteDialect final : public SqlDialect {
public:
    QString engineName() const override { return QStringLiteral("SQLite"); }
    QString noLock() const override { return QString(); }
    QString serverTimestampSql() const override
    {
        return QStringLiteral("SELECT datetime('now','localtime') as SDate");
    }
    void executeBatch(QSqlDatabase& db, const QStringList& statements) const override;

    // ---- Row limits and the suite's stored procedures (data lookups) ----
    QString selectTop(int rows) const override;
    QString limitRows(int rows) const override;
    QString generateNumberSql(const QString& company, const QString& branch, const QString& module,
                              const QString& numberType) const override;
    QString vipPointsSql(bool gsmFamily, int vipNo) const override;
    // ---- end of row limits and stored procedures ----
};
