#pragma once

#include "data/SchemaDdl.h"
#include "data/TableShape.h"

// The embedded engine's DDL: the primary key declared in the CREATE TABLE, text columns
// COLLATE NOCASE (the suite relies on a case-insensitive collation), and a column's type
// changed by rebuilding its table.
class SchemaDdlSqlite final : public SchemaDdl {
public:
    QString createTableSql(const TableDefinition& table) const override;
    QStringList primaryKeySql(const TableDefinition& table) const override;
    QString dropTableSql(const QString& table) const override;
    QString addColumnSql(const QString& table, const ColumnDefinition& column) const override;
    QStringList alterColumnSql(const QString& table, const ColumnDefinition& column,
                               const TableShape* current) const override;
    QString dropColumnSql(const QString& table, const QString& column) const override;
    QString createIndexSql(const QString& table, const QString& name,
                           const QString& columns) const override;

    // The column's type as this engine declares it ("nvarchar(-1)" for "nvarchar(max)").
    static QString declaredType(const ColumnDefinition& column);
    // How a defined column stands in a table this engine created.
    static TableShape::Column shapeOf(const ColumnDefinition& column);
};
