#include "data/SchemaProbeSqlite.h"

#include <QRegularExpression>
#include <algorithm>

#include "data/SchemaDdlSqlite.h"
#include "data/SchemaLink.h"

namespace {
// The lookup key for tables and indexes, e.g. " Stock " becomes "stock".
QString key(const QString& name) { return name.trimmed().toLower(); }
}  // namespace

// Keeps an in-memory picture of an SQLite database's schema. load() reads every table's columns
// and every index once, on the first question. It fills tables_ (shapes by lower-case table name)
// and indexTable_ (index to table). Questions are answered from that picture alone. The change
// notifications edit the picture to match the DDL the maintenance ran, so each change must be
// reported for the picture to stay true. Names are matched trimmed and without regard to case.
void SchemaProbeSqlite::load()
{
    if (loaded_) return;
    // Set before reading, so a failed load is never retried: the picture stays empty and
    // everything reads as absent for the rest of this probe's life.
    loaded_ = true;
    // A failed read has been reported by the link; everything then reads as absent.
    QList<SchemaRow> rows;
    link_.sfg_DropIndex(schemaColumnsSql(), &rows);
    for (const SchemaRow& row : rows) {
        const QString table = row.value(QStringLiteral("TABLE_NAME")).toString();
        // operator[] creates the table's shape on its first row; rows come ordered by table and
        // column position, so columns append in declaration order.
        TableShape& shape = tables_[key(table)];
        shape.name = table;
        shape.columns.append({row.value(QStringLiteral("COLUMN_NAME")).toString(),
                              row.value(QStringLiteral("DECLARED_TYPE")).toString(),
                              row.value(QStringLiteral("NOT_NULL")).toInt() != 0,
                              row.value(QStringLiteral("DEFAULT_VALUE")).toString(),
                              row.value(QStringLiteral("PRIMARY_KEY")).toInt() != 0});
    }
    // Needed because a failed index read leaves the list untouched, and the column rows would
    // otherwise be read as index rows.
    rows.clear();
    link_.sfg_DropIndex(schemaIndexesSql(), &rows);
    for (const SchemaRow& row : rows) {
        const QString table = key(row.value(QStringLiteral("TABLE_NAME")).toString());
        indexTable_.insert(key(row.value(QStringLiteral("INDEX_NAME")).toString()), table);
        const QString sql = row.value(QStringLiteral("INDEX_SQL")).toString();
        // Automatic indexes (primary key, UNIQUE) have NULL SQL in sqlite_master: they are still
        // recorded as existing, but no statement is kept. Indexes of unknown tables keep no SQL
        // either.
        if (!sql.isEmpty() && tables_.contains(table)) tables_[table].indexSql.append(sql);
    }
}

TableShape* SchemaProbeSqlite::find(const QString& table)
{
    load();
    const auto found = tables_.find(key(table));
    // The pointer points into tables_ and goes stale after any insert into the hash (such as
    // tableCreated), so it must not be kept across calls.
    return found == tables_.end() ? nullptr : &found.value();
}

TableShape::Column* SchemaProbeSqlite::findColumn(const QString& table, const QString& column)
{
    TableShape* shape = find(table);
    if (!shape) return nullptr;
    for (TableShape::Column& candidate : shape->columns)
        if (candidate.name.compare(column.trimmed(), Qt::CaseInsensitive) == 0) return &candidate;
    return nullptr;
}

bool SchemaProbeSqlite::tableExists(const QString& table) { return find(table) != nullptr; }

std::optional<ColumnFacts> SchemaProbeSqlite::column(const QString& table, const QString& column)
{
    const TableShape::Column* found = findColumn(table, column);
    if (!found) return std::nullopt;
    // A leading type word with an optional "(n)", "(-1)" or "(max)". "nvarchar(50)" gives
    // nvarchar/50, "nvarchar(-1)" gives -1 and "INTEGER" gives integer/0. "decimal(10,2)" fails
    // the optional group at the comma and gives decimal/0.
    static const QRegularExpression typePattern(
        QStringLiteral(R"(^\s*([A-Za-z]+)\s*(?:\(\s*([0-9]+|-1|max)\s*\))?)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = typePattern.match(found->declaredType);
    ColumnFacts facts;
    facts.dataType = match.captured(1).toLower();
    const QString width = match.captured(2).toLower();
    // With no width captured, the empty text's toInt() gives 0.
    facts.maxLength = width == QLatin1String("max") ? -1 : width.toInt();  // "-1" reads as -1
    return facts;
}

bool SchemaProbeSqlite::indexExists(const QString& name)
{
    load();
    return indexTable_.contains(key(name));
}

std::optional<QList<QPair<QString, QString>>> SchemaProbeSqlite::columnsNamed(
    const QStringList& names)
{
    load();
    QList<QPair<QString, QString>> found;
    // QHash order is arbitrary, hence the sort that follows.
    for (const TableShape& shape : std::as_const(tables_))
        for (const TableShape::Column& column : shape.columns)
            if (names.contains(column.name, Qt::CaseInsensitive))
                found.append({shape.name, column.name});
    // Sorted by table, then column, both ignoring case, as SchemaProbe's contract asks.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const int byTable = a.first.compare(b.first, Qt::CaseInsensitive);
        return byTable != 0 ? byTable < 0 : a.second.compare(b.second, Qt::CaseInsensitive) < 0;
    });
    return found;
}

const TableShape* SchemaProbeSqlite::shape(const QString& table) { return find(table); }

void SchemaProbeSqlite::tableCreated(const TableDefinition& table)
{
    load();
    TableShape shape;
    shape.name = table.name.trimmed();
    for (const ColumnDefinition& column : table.columns)
        shape.columns.append(SchemaDdlSqlite::shapeOf(column));
    // Replaces any shape already held under the same key; the new shape has no index SQL.
    tables_.insert(key(table.name), shape);
}

void SchemaProbeSqlite::tableDropped(const QString& table)
{
    load();
    tables_.remove(key(table));
    // The table's indexes are forgotten too, since SQLite drops them with the table.
    for (auto it = indexTable_.begin(); it != indexTable_.end();)
        it = it.value() == key(table) ? indexTable_.erase(it) : std::next(it);
}

void SchemaProbeSqlite::columnAdded(const QString& table, const ColumnDefinition& column)
{
    // A column added to an unknown table is not recorded.
    if (TableShape* shape = find(table)) shape->columns.append(SchemaDdlSqlite::shapeOf(column));
}

void SchemaProbeSqlite::columnChanged(const QString& table, const ColumnDefinition& column)
{
    if (TableShape::Column* found = findColumn(table, column.name)) {
        found->declaredType = SchemaDdlSqlite::declaredType(column);
        // Only the type and nullability change; the default and primary-key flags stay as loaded.
        found->notNull = false;
    }
}

void SchemaProbeSqlite::columnDropped(const QString& table, const QString& column)
{
    TableShape* shape = find(table);
    if (!shape) return;
    // Every column with the name is removed, not only the first.
    shape->columns.removeIf([&](const TableShape::Column& candidate) {
        return candidate.name.compare(column.trimmed(), Qt::CaseInsensitive) == 0;
    });
}

void SchemaProbeSqlite::indexCreated(const QString& table, const QString& name, const QString& sql)
{
    load();
    // The index is recorded as existing even when its table is unknown; the SQL is kept only for a
    // known table.
    indexTable_.insert(key(name), key(table));
    if (TableShape* shape = find(table)) shape->indexSql.append(sql);
}

QString SchemaProbeSqlite::schemaColumnsSql()
{
    // The ESCAPE makes "_" literal, so "sqlite_sequence" is left out but a table named "sqliteX"
    // is kept. notnull is quoted because NOTNULL is an SQLite keyword.
    return QStringLiteral(
        "SELECT m.name AS TABLE_NAME, p.name AS COLUMN_NAME, p.type AS DECLARED_TYPE, "
        "p.\"notnull\" AS NOT_NULL, p.dflt_value AS DEFAULT_VALUE, p.pk AS PRIMARY_KEY "
        "FROM sqlite_master m JOIN pragma_table_info(m.name) p "
        "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY m.name, p.cid");
}

QString SchemaProbeSqlite::schemaIndexesSql()
{
    return QStringLiteral(
        "SELECT name AS INDEX_NAME, tbl_name AS TABLE_NAME, sql AS INDEX_SQL "
        "FROM sqlite_master WHERE type = 'index'");
}
