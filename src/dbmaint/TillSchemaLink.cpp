/*
 * Implements the SchemaLink calls on the TtData till module. The engine and reads come from its
 * OrvellaTILL connection, a statement list goes as one SqlBatch through til_ExecSQL, and configure
 * statements run one by one on the connection.
 */
#include "dbmaint/TillSchemaLink.h"

#include "base/SqlBatch.h"
#include "data/DbError.h"
#include "data/TtData.h"

const DbEngine& TillSchemaLink::engine() const { return till_.OrvellaTILL.engine(); }

QList<SchemaRow> TillSchemaLink::read(const QString& queryName, const QString& sql)
{
    return readRows(till_.OrvellaTILL, queryName, sql);
}

bool TillSchemaLink::execute(const QStringList& statements)
{
    return till_.til_ExecSQL(SqlBatch(statements));
}

void TillSchemaLink::configure(const QStringList& statements)
{
    for (const QString& statement : statements) {
        try {
            // A DriverError is caught and dropped, so the remaining configure statements still run
            // and nothing is reported.
            till_.OrvellaTILL.executeCommand(statement);
        } catch (const DriverError&) {
        }
    }
}
