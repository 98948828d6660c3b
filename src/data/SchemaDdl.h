#pragma once

#include <QString>
#include <QStringList>

struct ColumnDefinition;
struct TableDefinition;
struct TableShape;

// The schema maintenance's DDL statements in one engine's form (SchemaDdlSqlServer,
// SchemaDdlSqlite), handed out by the engine of the till connection.
class SchemaDdl {
public:
    virtual ~SchemaDdl() = default;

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
