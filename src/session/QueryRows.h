#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <functional>
#include <optional>

class DbConnection;

// Reads through a named query object of a connection. The query is closed on every way out,
// so the next statement on the same connection never meets a pending result set (SQL Server
// connections without multiple active result sets refuse that). A failure to open the query
// or to read one of its rows is thrown as DriverError.

// Calls `each` for every row in order.
void forEachRow(DbConnection& connection, const QString& queryName, const QString& sql,
                const std::function<void(const QSqlRecord&)>& each);
// Every row.
QList<QSqlRecord> readRows(DbConnection& connection, const QString& queryName, const QString& sql);
// The first row, if any.
std::optional<QSqlRecord> readFirstRow(DbConnection& connection, const QString& queryName,
                                       const QString& sql);

// A column of a row by name (letter case ignored): its text, "" when the column is missing or
// NULL.
QString columnText(const QSqlRecord& row, const QString& column);
// Its whole-number value; 0 when it is missing or not a number.
int columnInt(const QSqlRecord& row, const QString& column);
double columnFloat(const QSqlRecord& row, const QString& column);
