#include "dbmaint/TillSchemaLink.h"

#include <QSqlRecord>

#include "base/SqlBatch.h"
#include "data/DbError.h"
#include "data/TtData.h"

const DbEngine& TillSchemaLink::engine() const { return till_.OrvellaTILL.engine(); }

QList<SchemaRow> TillSchemaLink::read(const QString& queryName, const QString& sql)
{
    QSqlQuery& query = till_.OrvellaTILL.open(queryName, sql);
    QList<SchemaRow> rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        SchemaRow row;
        for (int i = 0; i < record.count(); ++i) row.insert(record.fieldName(i), record.value(i));
        rows.append(row);
    }
    // The rows are kept in memory; the statement is let go so that it holds no lock on the
    // tables the next DDL statement changes.
    till_.OrvellaTILL.closeQuery(queryName);
    return rows;
}

bool TillSchemaLink::execute(const QStringList& statements)
{
    for (qsizetype i = 0; i < statements.size(); ++i)
        sfg_SQLAdd(statements.at(i), i == 0 ? QStringLiteral("NEW") : QString());
    return till_.til_ExecSQL();
}

void TillSchemaLink::configure(const QStringList& statements)
{
    for (const QString& statement : statements) {
        try {
            till_.OrvellaTILL.executeCommand(statement);
        } catch (const DriverError&) {
        }
    }
}
