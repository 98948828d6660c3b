#pragma once

#include "data/SqlDialect.h"
#include "data/TableShape.h"

// The embedded engine: no table hints, the server date is the workstation's local date, and
// batches run through SQLite's own statement splitter. Text columns compare without regard to
// case (COLLATE NOCASE), as the suite's server collation does; a column's type is changed by
// rebuilding its table.
class SqliteDialect final : public SqlDialect {
public:
    QString engineName() const override { return QStringLiteral("SQLite"); }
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
    void executeBatch(QSqlDatabase& db, const QStringList& statements) const override;
    void checkReachable(QSqlDatabase& db) const override;

    // ---- Row limits and the suite's stored procedures (data lookups) ----
    QString selectTop(int rows) const override;
    QString limitRows(int rows) const override;
    QString generateNumberSql(const QString& company, const QString& branch, const QString& module,
                              const QString& numberType) const override;
    QString vipPointsSql(bool gsmFamily, int vipNo) const override;
    // ---- end of row limits and stored procedures ----

    QStringList updateElseInsertSql(const QString& existsQuery, const QString& update,
                                    const QString& table, const QString& columns,
                                    const QString& values) const override;

    // WAL with NORMAL syncs at checkpoints only; FULL is the connection's setting otherwise.
    QStringList relaxedCommitSyncSql() const override
    {
        return {QStringLiteral("PRAGMA synchronous = NORMAL")};
    }
    QStringList restoredCommitSyncSql() const override
    {
        return {QStringLiteral("PRAGMA synchronous = FULL")};
    }
    std::unique_ptr<SchemaProbe> schemaProbe(SchemaLink& link) const override;
    QString createTableSql(const TableDefinition& table) const override;
    QStringList primaryKeySql(const TableDefinition& table) const override;
    QString dropTableSql(const QString& table) const override;
    QString addColumnSql(const QString& table, const ColumnDefinition& column) const override;
    QStringList alterColumnSql(const QString& table, const ColumnDefinition& column,
                               const TableShape* current) const override;
    QString dropColumnSql(const QString& table, const QString& column) const override;
    QString createIndexSql(const QString& table, const QString& name,
                           const QString& columns) const override;

    // One read each of every table's columns and of every index, for the kept schema picture.
    QString schemaColumnsSql() const;
    QString schemaIndexesSql() const;
    // The column's type as this engine declares it ("nvarchar(-1)" for "nvarchar(max)").
    static QString declaredType(const ColumnDefinition& column);
    // How a defined column stands in a table this engine created.
    static TableShape::Column shapeOf(const ColumnDefinition& column);
};
