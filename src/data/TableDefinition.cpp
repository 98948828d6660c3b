/*
 * Derives the texts for creating a table from its definition: the key column, the primary key's
 * name and the column list.
 */
#include "data/TableDefinition.h"

// The first column marked identity wins; with none, the name falls back to RecID.
QString TableDefinition::keyColumn() const
{
    for (const ColumnDefinition& column : columns)
        if (column.identity) return column.name;
    return QStringLiteral("RecID");
}

QString TableDefinition::primaryKeyName() const
{
    return name.trimmed() + QStringLiteral("_idx00");
}

QString TableDefinition::columnsText() const
{
    QStringList texts;
    for (const ColumnDefinition& column : columns) texts.append(column.text);
    return texts.join(QStringLiteral(", "));
}

TableDefinition TableDefinition::fromText(const QString& name, const QString& columnsText)
{
    return TableDefinition{name, ColumnDefinition::parseList(columnsText)};
}
