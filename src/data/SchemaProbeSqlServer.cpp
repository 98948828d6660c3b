/*
 * Answers each existence question with one catalogue query, built with quoted literals and sent
 * when the question comes, with nothing cached. Single-item questions go through the link's
 * sfg_DropIndex and are answered by whether rows came back. columnsNamed uses the link's scan.
 * Because the link reports a failed query and answers false, a failure here reads as absent (false
 * or nullopt).
 */
#include "data/SchemaProbeSqlServer.h"

#include "base/SqlLiteral.h"
#include "data/SchemaLink.h"

bool SchemaProbeSqlServer::tableExists(const QString& table)
{
    return link_.sfg_DropIndex(tableExistsSql(table), nullptr);
}

std::optional<ColumnFacts> SchemaProbeSqlServer::column(const QString& table, const QString& column)
{
    QList<SchemaRow> rows;
    // A failed query and a missing column both give nullopt; only the first returned row is read.
    if (!link_.sfg_DropIndex(columnExistsSql(table, column), &rows) || rows.isEmpty())
        return std::nullopt;
    const SchemaRow& row = rows.first();
    ColumnFacts facts;
    // Trimmed and lower-cased, e.g. "NVARCHAR " becomes "nvarchar".
    facts.dataType = row.value(QStringLiteral("DATA_TYPE")).toString().trimmed().toLower();
    // The column is NULL for types without a width and toInt() of a null value is 0, as
    // ColumnFacts expects; SQL Server reports -1 for "max".
    facts.maxLength = row.value(QStringLiteral("CHARACTER_MAXIMUM_LENGTH")).toInt();
    return facts;
}

bool SchemaProbeSqlServer::indexExists(const QString& name)
{
    return link_.sfg_DropIndex(indexExistsSql(name), nullptr);
}

std::optional<QList<QPair<QString, QString>>> SchemaProbeSqlServer::columnsNamed(
    const QStringList& names)
{
    QList<SchemaRow> rows;
    // The scan has already shown its message box; nullopt keeps a failure apart from an empty
    // answer.
    if (!link_.scan(descriptionScanSql(names), rows)) return std::nullopt;
    QList<QPair<QString, QString>> found;
    for (const SchemaRow& row : rows)
        found.append({row.value(QStringLiteral("TABLE_NAME")).toString(),
                      row.value(QStringLiteral("COLUMN_NAME")).toString()});
    return found;
}

QString SchemaProbeSqlServer::tableExistsSql(const QString& table)
{
    return QStringLiteral("SELECT * FROM INFORMATION_SCHEMA.[TABLES] ") +
           QStringLiteral(" WHERE TABLE_NAME = ") + sqlQuote(table);
}

QString SchemaProbeSqlServer::columnExistsSql(const QString& table, const QString& column)
{
    return QStringLiteral("SELECT * FROM INFORMATION_SCHEMA.[COLUMNS] ") +
           QStringLiteral(" WHERE TABLE_NAME = ") + sqlQuote(table) +
           QStringLiteral(" AND COLUMN_NAME = ") + sqlQuote(column);
}

QString SchemaProbeSqlServer::indexExistsSql(const QString& name)
{
    // Both sides are trimmed, so an index stored as " IX_A" matches a question for "IX_A".
    return QStringLiteral("SELECT * FROM SysIndexes ") + QStringLiteral(" WHERE LTRIM(NAME) = ") +
           sqlQuote(name.trimmed());
}

QString SchemaProbeSqlServer::descriptionScanSql(const QStringList& columnNames)
{
    QStringList literals;
    // Every name becomes a quoted literal for the IN list.
    for (const QString& name : columnNames) literals.append(sqlQuote(name));
    return QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH ") +
           QStringLiteral(" FROM INFORMATION_SCHEMA.[Columns] ") +
           QStringLiteral(" WHERE COLUMN_NAME IN (") + literals.join(QLatin1Char(',')) +
           QStringLiteral(")") + QStringLiteral(" ORDER BY TABLE_NAME, COLUMN_NAME ");
}
