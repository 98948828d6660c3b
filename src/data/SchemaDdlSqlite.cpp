#include "data/SchemaDdlSqlite.h"

#include "base/SqlLiteral.h"
#include "data/TableDefinition.h"

namespace {

QString bracketed(const QString& name) { return sqlQuoteName(name.trimmed()); }

// "[Name] nvarchar(10) COLLATE NOCASE NOT NULL DEFAULT ''". SQLite takes a constant default
// without parentheses only, which ALTER TABLE ADD COLUMN requires.
QString columnSql(const QString& name, const TableShape::Column& shape, bool text)
{
    QString sql = bracketed(name) + QLatin1Char(' ') + shape.declaredType;
    if (text) sql += QStringLiteral(" COLLATE NOCASE");
    if (shape.notNull) sql += QStringLiteral(" NOT NULL");
    if (!shape.defaultValue.isEmpty()) sql += QStringLiteral(" DEFAULT ") + shape.defaultValue;
    return sql;
}

QString columnSql(const ColumnDefinition& column)
{
    return columnSql(column.name, SchemaDdlSqlite::shapeOf(column), column.isText());
}

bool isTextType(const QString& declaredType)
{
    const QString type = declaredType.section(QLatin1Char('('), 0, 0).trimmed().toLower();
    return ColumnDefinition{QString(), type, {}, false, false, {}, {}}.isText();
}

QString primaryKeyClause(const QString& table, const QString& keyColumn)
{
    return QStringLiteral(", CONSTRAINT ") + bracketed(table + QStringLiteral("_idx00")) +
           QStringLiteral(" PRIMARY KEY (") + bracketed(keyColumn) + QStringLiteral(")");
}

}  // namespace

QString SchemaDdlSqlite::declaredType(const ColumnDefinition& column)
{
    // SQLite takes only a number as a width; -1 stands for "max", as the server's catalogue
    // reports it.
    if (column.width == QLatin1String("max")) return column.type + QStringLiteral("(-1)");
    return column.declaredType();
}

TableShape::Column SchemaDdlSqlite::shapeOf(const ColumnDefinition& column)
{
    // An INTEGER primary key is SQLite's row id: numbered by the engine like an identity.
    if (column.identity) return {column.name, QStringLiteral("INTEGER"), true, QString(), true};
    return {column.name, declaredType(column), column.notNull, column.defaultValue, false};
}

QString SchemaDdlSqlite::createTableSql(const TableDefinition& table) const
{
    QStringList columns;
    for (const ColumnDefinition& column : table.columns) columns.append(columnSql(column));
    return QStringLiteral("CREATE TABLE ") + bracketed(table.name) + QStringLiteral(" (") +
           columns.join(QStringLiteral(", ")) + primaryKeyClause(table.name, table.keyColumn()) +
           QStringLiteral(" )");
}

QStringList SchemaDdlSqlite::primaryKeySql(const TableDefinition&) const { return {}; }

QString SchemaDdlSqlite::dropTableSql(const QString& table) const
{
    return QStringLiteral("DROP TABLE ") + bracketed(table);
}

QString SchemaDdlSqlite::addColumnSql(const QString& table, const ColumnDefinition& column) const
{
    return QStringLiteral("ALTER TABLE ") + bracketed(table) + QStringLiteral(" ADD COLUMN ") +
           columnSql(column);
}

QStringList SchemaDdlSqlite::alterColumnSql(const QString& table, const ColumnDefinition& column,
                                            const TableShape* current) const
{
    if (!current) return {};
    // SQLite cannot change a declared type in place: the table is built again under a
    // temporary name with the new type, its rows copied, and it takes the old name and indexes.
    const QString rebuilt = table.trimmed() + QStringLiteral("_orvrebuild");
    QStringList columns;
    QStringList names;
    QString keyColumn;
    for (TableShape::Column shape : current->columns) {
        if (shape.name.compare(column.name, Qt::CaseInsensitive) == 0) {
            // As on the server: the new type alone, the column nullable, its default kept.
            shape.declaredType = declaredType(column);
            shape.notNull = false;
        }
        if (shape.primaryKey) keyColumn = shape.name;
        columns.append(columnSql(shape.name, shape, isTextType(shape.declaredType)));
        names.append(bracketed(shape.name));
    }
    QString create = QStringLiteral("CREATE TABLE ") + bracketed(rebuilt) + QStringLiteral(" (") +
                     columns.join(QStringLiteral(", "));
    if (!keyColumn.isEmpty()) create += primaryKeyClause(current->name, keyColumn);
    create += QStringLiteral(" )");
    const QString list = names.join(QStringLiteral(", "));
    QStringList statements{create,
                           QStringLiteral("INSERT INTO ") + bracketed(rebuilt) +
                               QStringLiteral(" (") + list + QStringLiteral(") SELECT ") + list +
                               QStringLiteral(" FROM ") + bracketed(table),
                           QStringLiteral("DROP TABLE ") + bracketed(table),
                           QStringLiteral("ALTER TABLE ") + bracketed(rebuilt) +
                               QStringLiteral(" RENAME TO ") + bracketed(current->name)};
    statements += current->indexSql;
    return statements;
}

QString SchemaDdlSqlite::dropColumnSql(const QString& table, const QString& column) const
{
    return QStringLiteral("ALTER TABLE ") + bracketed(table) + QStringLiteral(" DROP COLUMN ") +
           bracketed(column);
}

QString SchemaDdlSqlite::createIndexSql(const QString& table, const QString& name,
                                        const QString& columns) const
{
    return QStringLiteral("CREATE INDEX ") + bracketed(name) + QStringLiteral(" ON ") +
           bracketed(table) + QStringLiteral(" (") + columns.trimmed() + QStringLiteral(")");
}
