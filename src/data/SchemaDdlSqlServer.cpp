#include "data/SchemaDdlSqlServer.h"

#include "data/TableDefinition.h"

QString SchemaDdlSqlServer::createTableSql(const TableDefinition& table) const
{
    return QStringLiteral("CREATE TABLE [dbo].[") + table.name + QStringLiteral("] (") +
           table.columnsText() + QStringLiteral(" )");
}

QStringList SchemaDdlSqlServer::primaryKeySql(const TableDefinition& table) const
{
    const QString name = table.name.trimmed();
    return {QStringLiteral("ALTER TABLE [dbo].[") + name + QStringLiteral("] ") +
            QStringLiteral(" ADD CONSTRAINT [") + name +
            QStringLiteral("_idx00] PRIMARY KEY ([RecID])")};
}

QString SchemaDdlSqlServer::dropTableSql(const QString& table) const
{
    return QStringLiteral("DROP TABLE [") + table + QStringLiteral("]");
}

QString SchemaDdlSqlServer::addColumnSql(const QString& table, const ColumnDefinition& column) const
{
    return QStringLiteral("ALTER TABLE [dbo].[") + table + QStringLiteral("] ") +
           QStringLiteral("ADD ") + column.text;
}

QStringList SchemaDdlSqlServer::alterColumnSql(const QString& table, const ColumnDefinition& column,
                                               const TableShape*) const
{
    return {QStringLiteral("ALTER TABLE [dbo].[") + table + QStringLiteral("] ") +
            QStringLiteral(" ALTER COLUMN [") + column.name + QStringLiteral("] ") +
            column.declaredType()};
}

QString SchemaDdlSqlServer::dropColumnSql(const QString& table, const QString& column) const
{
    return QStringLiteral("ALTER TABLE [dbo].[") + table + QStringLiteral("] ") +
           QStringLiteral(" DROP COLUMN [") + column + QStringLiteral("] ");
}

QString SchemaDdlSqlServer::createIndexSql(const QString& table, const QString& name,
                                           const QString& columns) const
{
    return QStringLiteral("CREATE NONCLUSTERED INDEX [") + name.trimmed() +
           QStringLiteral("] ON [dbo].[") + table.trimmed() + QStringLiteral("] ") +
           QStringLiteral(" (") + columns.trimmed() + QStringLiteral(")") +
           QStringLiteral(" WITH ( ") + QStringLiteral(" PAD_INDEX = OFF, ") +
           QStringLiteral(" DROP_EXISTING = OFF, ") +
           QStringLiteral(" STATISTICS_NORECOMPUTE = OFF, ") +
           QStringLiteral(" SORT_IN_TEMPDB = OFF, ") + QStringLiteral(" ONLINE = OFF, ") +
           QStringLiteral(" ALLOW_ROW_LOCKS = ON, ") + QStringLiteral(" ALLOW_PAGE_LOCKS = ON) ") +
           QStringLiteral(" ON [PRIMARY] ");
}
