/*
 * Declares the T-SQL form of every SchemaDdl statement. The methods are const and the class holds
 * no state, so one instance serves any number of calls.
 */
#pragma once

#include "data/SchemaDdl.h"

// SQL Server's DDL, as the suite writes it.
class SchemaDdlSqlServer final : public SchemaDdl {
public:
    QString createTableSql(const TableDefinition& table) const override;
    QStringList primaryKeySql(const TableDefinition& table) const override;
    QString dropTableSql(const QString& table) const override;
    QString addColumnSql(const QString& table, const ColumnDefinition& column) const override;
    // current is unused, since the column is altered in place.
    QStringList alterColumnSql(const QString& table, const ColumnDefinition& column,
                               const TableShape* current) const override;
    QString dropColumnSql(const QString& table, const QString& column) const override;
    QString createIndexSql(const QString& table, const QString& name,
                           const QString& columns) const override;
};
