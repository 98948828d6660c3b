/*
 * Runs a statement through a named query object of a DbConnection. A guard closes the query on
 * every exit, and driver errors are rethrown as DriverError. The column helpers return text,
 * integer or double, with an empty or zero default when the column is absent.
 */
#include "session/QueryRows.h"

#include <QSqlError>
#include <QSqlQuery>

#include "data/DbConnection.h"
#include "data/DbError.h"

namespace {

// Closes the query however the read ends.
class ClosedAfter {
public:
    ClosedAfter(DbConnection& connection, const QString& queryName)
        : connection_(connection), queryName_(queryName)
    {
    }
    ~ClosedAfter() { connection_.closeQuery(queryName_); }
    ClosedAfter(const ClosedAfter&) = delete;
    ClosedAfter& operator=(const ClosedAfter&) = delete;

private:
    DbConnection& connection_;
    // A reference to the caller's name: the name must outlive the guard, as the function
    // parameters do here.
    const QString& queryName_;
};

}  // namespace

void forEachRow(DbConnection& connection, const QString& queryName, const QString& sql,
                const std::function<void(const QSqlRecord&)>& each)
{
    // Made before open, so a throw from open, from `each` or from the error check still closes the
    // query.
    const ClosedAfter closed(connection, queryName);
    QSqlQuery& query = connection.open(queryName, sql);
    while (query.next()) each(query.record());
    // Rows already handed to `each` stay processed when an error found after the loop is thrown.
    if (query.lastError().isValid()) throw DriverError::from(query.lastError());
}

QList<QSqlRecord> readRows(DbConnection& connection, const QString& queryName, const QString& sql)
{
    QList<QSqlRecord> rows;
    forEachRow(connection, queryName, sql, [&rows](const QSqlRecord& row) { rows.append(row); });
    return rows;
}

std::optional<QSqlRecord> readFirstRow(DbConnection& connection, const QString& queryName,
                                       const QString& sql)
{
    const ClosedAfter closed(connection, queryName);
    QSqlQuery& query = connection.open(queryName, sql);
    // Returns at the first row and never reads the rest; the guard closes the query.
    if (query.next()) return query.record();
    if (query.lastError().isValid()) throw DriverError::from(query.lastError());
    return std::nullopt;
}

QString columnText(const QSqlRecord& row, const QString& column)
{
    const int index = row.indexOf(column);
    // indexOf gives -1 for a missing column, which yields the default rather than an invalid
    // lookup.
    return index < 0 ? QString() : row.value(index).toString();
}

int columnInt(const QSqlRecord& row, const QString& column)
{
    const int index = row.indexOf(column);
    return index < 0 ? 0 : row.value(index).toInt();
}

double columnFloat(const QSqlRecord& row, const QString& column)
{
    const int index = row.indexOf(column);
    return index < 0 ? 0.0 : row.value(index).toDouble();
}
