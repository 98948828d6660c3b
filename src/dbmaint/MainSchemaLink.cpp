/*
 * Routes the schema link's engine lookup, named reads and statement batches to the Orvella
 * connection of the TgData it holds.
 */
#include "dbmaint/MainSchemaLink.h"

#include "base/SqlBatch.h"
#include "data/TgData.h"

const DbEngine& MainSchemaLink::engine() const { return main_.Orvella.engine(); }

QList<SchemaRow> MainSchemaLink::read(const QString& queryName, const QString& sql)
{
    return readRows(main_.Orvella, queryName, sql);
}

bool MainSchemaLink::execute(const QStringList& statements)
{
    return main_.orv_ExecSQL(SqlBatch(statements));
}
