/*
 * Runs the schema maintenance's reads for the link. readRows drains a named query into memory and
 * closes it. sfg_DropIndex (on tLoadQuery1) and scan (on tLoadQuery2) wrap the engine-specific
 * read() with a counter. They turn a DriverError into a report and a false answer instead of
 * letting it escape: sfg_DropIndex through sfg_ReportError, scan through a message box.
 */
#include "data/SchemaLink.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "base/UserInterface.h"
#include "data/DbConnection.h"
#include "data/DbEngine.h"
#include "data/DbError.h"
#include "data/ReportError.h"

const SqlDialect& SchemaLink::dialect() const { return engine().dialect(); }

QList<SchemaRow> SchemaLink::readRows(DbConnection& connection, const QString& queryName,
                                      const QString& sql)
{
    QSqlQuery& query = connection.open(queryName, sql);
    QList<SchemaRow> rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        SchemaRow row;
        // Each field is stored under its column name; if two result columns share a name, the
        // later one's value replaces the earlier in the map.
        for (int i = 0; i < record.count(); ++i) row.insert(record.fieldName(i), record.value(i));
        rows.append(row);
    }
    connection.closeQuery(queryName);
    return rows;
}

bool SchemaLink::sfg_DropIndex(const QString& statement, QList<SchemaRow>* rows)
{
    // Counted before the read, so a query that fails still counts toward queriesIssued().
    ++queriesIssued_;
    try {
        QList<SchemaRow> found = read(QStringLiteral("tLoadQuery1"), statement);
        const bool any = !found.isEmpty();
        // Rows are handed back only when asked for; on failure the caller's list is left exactly
        // as it was.
        if (rows) *rows = std::move(found);
        return any;
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Main DB: SysIndexes\r") + error.message(),
                        QStringLiteral("SysFuncOrvella, SysFuncOrvella, SysFuncGlobal"),
                        QStringLiteral("sfg_DropIndex"));
        return false;
    }
}

bool SchemaLink::scan(const QString& sql, QList<SchemaRow>& rows)
{
    ++queriesIssued_;
    try {
        // On failure the assignment never happens, so rows keeps whatever it held before the call.
        rows = read(QStringLiteral("tLoadQuery2"), sql);
        return true;
    } catch (const DriverError& error) {
        ui().messageBox(
            MessageBoxIcon::Error,
            QStringLiteral("SQL Error on Table: INFORMATION_SCHEMA :-\r") + error.message());
        return false;
    }
}
