/*
 * Writes SQL Server's DDL statements as text. Each table is named under the dbo schema, and table,
 * column and constraint names pass through sqlQuoteName. Column declarations come from the table
 * and column definitions; nothing is run here.
 */
#include "data/SchemaDdlSqlServer.h"

#include "base/SqlLiteral.h"
#include "data/TableDefinition.h"

QString SchemaDdlSqlServer::createTableSql(const TableDefinition& table) const
{
    return QStringLiteral("CREATE TABLE [dbo].") + sqlQuoteName(table.name) + QStringLiteral(" (") +
           table.columnsText() + QStringLiteral(" )");
}

// This is a single statement that puts the key on RecID. The name is trimmed first, so "Sales "
// gives the constraint name "Sales_idx00".
QStringList SchemaDdlSqlServer::primaryKeySql(const TableDefinition& table) const
{
    const QString name = table.name.trimmed();
    return {QStringLiteral("ALTER TABLE [dbo].") + sqlQuoteName(name) + QStringLiteral(" ") +
            QStringLiteral(" ADD CONSTRAINT ") + sqlQuoteName(name + QStringLiteral("_idx00")) +
            QStringLiteral(" PRIMARY KEY ([RecID])")};
}

QString SchemaDdlSqlServer::dropTableSql(const QString& table) const
{
    return QStringLiteral("DROP TABLE ") + sqlQuoteName(table);
}

QString SchemaDdlSqlServer::addColumnSql(const QString& table, const ColumnDefinition& column) const
{
    return QStringLiteral("ALTER TABLE [dbo].") + sqlQuoteName(table) + QStringLiteral(" ") +
           QStringLiteral("ADD ") + column.text;
}

// The current shape is ignored because the server changes the declared type in place.
QStringList SchemaDdlSqlServer::alterColumnSql(const QString& table, const ColumnDefinition& column,
                                               const TableShape*) const
{
    return {QStringLiteral("ALTER TABLE [dbo].") + sqlQuoteName(table) + QStringLiteral(" ") +
            QStringLiteral(" ALTER COLUMN ") + sqlQuoteName(column.name) + QStringLiteral(" ") +
            column.declaredType()};
}

QString SchemaDdlSqlServer::dropColumnSql(const QString& table, const QString& column) const
{
    return QStringLiteral("ALTER TABLE [dbo].") + sqlQuoteName(table) + QStringLiteral(" ") +
           QStringLiteral(" DROP COLUMN ") + sqlQuoteName(column) + QStringLiteral(" ");
}

// Name and table are trimmed and quoted, but the column list goes in unquoted after trimming, so
// it must already be bracketed, as in "[CO], [Branch]". The index options and the PRIMARY
// filegroup are fixed.
QString SchemaDdlSqlServer::createIndexSql(const QString& table, const QString& name,
                                           const QString& columns) const
{
    return QStringLiteral("CREATE NONCLUSTERED INDEX ") + sqlQuoteName(name.trimmed()) +
           QStringLiteral(" ON [dbo].") + sqlQuoteName(table.trimmed()) + QStringLiteral(" ") +
           QStringLiteral(" (") + columns.trimmed() + QStringLiteral(")") +
           QStringLiteral(" WITH ( ") + QStringLiteral(" PAD_INDEX = OFF, ") +
           QStringLiteral(" DROP_EXISTING = OFF, ") +
           QStringLiteral(" STATISTICS_NORECOMPUTE = OFF, ") +
           QStringLiteral(" SORT_IN_TEMPDB = OFF, ") + QStringLiteral(" ONLINE = OFF, ") +
           QStringLiteral(" ALLOW_ROW_LOCKS = ON, ") + QStringLiteral(" ALLOW_PAGE_LOCKS = ON) ") +
           QStringLiteral(" ON [PRIMARY] ");
}
