// The schema maintenance statements of SqlServerDialect, as the suite writes them.
#include "base/SqlLiteral.h"
#include "data/InformationSchemaProbe.h"
#include "data/SqlServerDialect.h"
#include "data/TableDefinition.h"

// Returns a single statement, so the server decides between update and insert in one step. With
// existsQuery "SELECT 1 FROM T WHERE K=1", update "UPDATE T SET A=2 WHERE K=1", table T, columns
// "K, A" and values "1, 2", it yields "IF EXISTS ( SELECT 1 FROM T WHERE K=1 ) UPDATE T SET A=2
// WHERE K=1 ELSE INSERT INTO T (K, A) VALUES (1, 2)".
QStringList SqlServerDialect::updateElseInsertSql(const QString& existsQuery, const QString& update,
                                                  const QString& table, const QString& columns,
                                                  const QString& values) const
{
    return {QStringLiteral("IF EXISTS ( ") + existsQuery + QStringLiteral(" ) ") + update +
            QStringLiteral(" ELSE ") + QStringLiteral("INSERT INTO ") + table +
            QStringLiteral(" (") + columns + QStringLiteral(") VALUES (") + values +
            QStringLiteral(")")};
}

std::unique_ptr<SchemaProbe> SqlServerDialect::schemaProbe(SchemaLink& link) const
{
    // The probe is built on this dialect and the given link, and the caller owns it.
    return std::make_unique<InformationSchemaProbe>(*this, link);
}

QString SqlServerDialect::tableExistsSql(const QString& table) const
{
    // Returns rows only when a table of that name exists; the match is on the name alone, in any
    // schema.
    return QStringLiteral("SELECT * FROM INFORMATION_SCHEMA.[TABLES] ") +
           QStringLiteral(" WHERE TABLE_NAME = ") + sqlQuote(table);
}

QString SqlServerDialect::columnExistsSql(const QString& table, const QString& column) const
{
    return QStringLiteral("SELECT * FROM INFORMATION_SCHEMA.[COLUMNS] ") +
           QStringLiteral(" WHERE TABLE_NAME = ") + sqlQuote(table) +
           QStringLiteral(" AND COLUMN_NAME = ") + sqlQuote(column);
}

QString SqlServerDialect::indexExistsSql(const QString& name) const
{
    // Both sides are trimmed, so a requested " IX_A " matches a stored "IX_A". The lookup is not
    // limited to one table: an index of that name anywhere in the database matches.
    return QStringLiteral("SELECT * FROM SysIndexes ") + QStringLiteral(" WHERE LTRIM(NAME) = ") +
           sqlQuote(name.trimmed());
}

QString SqlServerDialect::descriptionScanSql(const QStringList& columnNames) const
{
    QStringList literals;
    for (const QString& name : columnNames) literals.append(sqlQuote(name));
    // Each name becomes a quoted literal in the IN list (for example {"Name","Code"} gives IN
    // ('Name','Code')). The ordering keeps each table's rows together.
    return QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH ") +
           QStringLiteral(" FROM INFORMATION_SCHEMA.[Columns] ") +
           QStringLiteral(" WHERE COLUMN_NAME IN (") + literals.join(QLatin1Char(',')) +
           QStringLiteral(")") + QStringLiteral(" ORDER BY TABLE_NAME, COLUMN_NAME ");
}

QString SqlServerDialect::createTableSql(const TableDefinition& table) const
{
    // The name goes in untrimmed, and the column texts are joined with ", " exactly as defined;
    // the primary key is added afterwards by primaryKeySql.
    return QStringLiteral("CREATE TABLE [dbo].[") + table.name + QStringLiteral("] (") +
           table.columnsText() + QStringLiteral(" )");
}

QStringList SqlServerDialect::primaryKeySql(const TableDefinition& table) const
{
    const QString name = table.name.trimmed();
    // The key column is always [RecID]. For a table named " Items" this yields ALTER TABLE
    // [dbo].[Items] ADD CONSTRAINT [Items_idx00] PRIMARY KEY ([RecID]).
    return {QStringLiteral("ALTER TABLE [dbo].[") + name + QStringLiteral("] ") +
            QStringLiteral(" ADD CONSTRAINT [") + name +
            QStringLiteral("_idx00] PRIMARY KEY ([RecID])")};
}

QString SqlServerDialect::dropTableSql(const QString& table) const
{
    // Without a schema prefix, the name resolves through the connection's default schema.
    return QStringLiteral("DROP TABLE [") + table + QStringLiteral("]");
}

QString SqlServerDialect::addColumnSql(const QString& table, const ColumnDefinition& column) const
{
    // column.text is the whole definition as written: name, type and any further clauses.
    return QStringLiteral("ALTER TABLE [dbo].[") + table + QStringLiteral("] ") +
           QStringLiteral("ADD ") + column.text;
}

QStringList SqlServerDialect::alterColumnSql(const QString& table, const ColumnDefinition& column,
                                             const TableShape*) const
{
    // The current shape is ignored because the server changes a type in place; only the declared
    // type goes into the statement, not the column's full text.
    return {QStringLiteral("ALTER TABLE [dbo].[") + table + QStringLiteral("] ") +
            QStringLiteral(" ALTER COLUMN [") + column.name + QStringLiteral("] ") +
            column.declaredType()};
}

QString SqlServerDialect::dropColumnSql(const QString& table, const QString& column) const
{
    return QStringLiteral("ALTER TABLE [dbo].[") + table + QStringLiteral("] ") +
           QStringLiteral(" DROP COLUMN [") + column + QStringLiteral("] ");
}

QString SqlServerDialect::createIndexSql(const QString& table, const QString& name,
                                         const QString& columns) const
{
    // Name, table and column list are trimmed. Because DROP_EXISTING is OFF, the statement fails
    // if the table already has an index of that name; the index is placed on the PRIMARY
    // filegroup.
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
