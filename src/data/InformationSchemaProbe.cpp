/*
 * Answers schema questions for SQL Server by sending one dialect query per question through the
 * schema link. It reads the first row for a column's facts. It has no table shape, so shape()
 * always gives null.
 */
#include "data/InformationSchemaProbe.h"

#include "data/SchemaLink.h"
#include "data/SqlServerDialect.h"

// The answer is whatever sfg_DropIndex returns for the query; no rows are asked for.
bool InformationSchemaProbe::tableExists(const QString& table)
{
    return link_.sfg_DropIndex(dialect_.tableExistsSql(table), nullptr);
}

std::optional<ColumnFacts> InformationSchemaProbe::column(const QString& table,
                                                              const QString& column)
{
    QList<SchemaRow> rows;
    // A failed query and a query with no row both give nullopt, so a caller cannot tell them
    // apart.
    if (!link_.sfg_DropIndex(dialect_.columnExistsSql(table, column), &rows) || rows.isEmpty())
        return std::nullopt;
    const SchemaRow& row = rows.first();
    ColumnFacts facts;
    facts.dataType = row.value(QStringLiteral("DATA_TYPE")).toString().trimmed().toLower();
    // A column with no maximum length gives a null value, which toInt turns into 0.
    facts.maxLength = row.value(QStringLiteral("CHARACTER_MAXIMUM_LENGTH")).toInt();
    return facts;
}

bool InformationSchemaProbe::indexExists(const QString& name)
{
    return link_.sfg_DropIndex(dialect_.indexExistsSql(name), nullptr);
}

std::optional<QList<QPair<QString, QString>>> InformationSchemaProbe::columnsNamed(
    const QStringList& names)
{
    QList<SchemaRow> rows;
    // Only a failed scan gives nullopt; a scan that finds nothing gives an empty list.
    if (!link_.scan(dialect_.descriptionScanSql(names), rows)) return std::nullopt;
    QList<QPair<QString, QString>> found;
    for (const SchemaRow& row : rows)
        found.append({row.value(QStringLiteral("TABLE_NAME")).toString(),
                      row.value(QStringLiteral("COLUMN_NAME")).toString()});
    return found;
}
