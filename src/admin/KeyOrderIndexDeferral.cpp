#include "admin/KeyOrderIndexDeferral.h"

#include <QSqlQuery>

#include "catalogue/ModuleTables.h"
#include "data/DbConnection.h"
#include "data/DbEngine.h"
#include "data/SchemaDdl.h"
#include "data/SqlDialect.h"
#include "members/MatchKeyStatements.h"

namespace {

IndexDefinition keyOrderIndex()
{
    const QString name = QLatin1String(MatchKeyStatements::Table) + QStringLiteral("_idx01");
    for (const IndexDefinition& index : moduleIndexes())
        if (index.name == name) return index;
    return {};
}

bool tableIsEmpty(DbConnection& connection)
{
    QSqlQuery row = connection.openOwned(MatchKeyStatements::anyKey(connection.dialect()));
    return !DbConnection::nextRow(row);
}

}  // namespace

KeyOrderIndexDeferral::KeyOrderIndexDeferral(DbConnection& connection)
    : connection_(connection), index_(keyOrderIndex())
{
    if (index_.name.isEmpty() || !tableIsEmpty(connection_)) return;
    connection_.executeCommand(connection_.dialect().dropIndexSql(index_.table, index_.name));
    dropped_ = true;
}

KeyOrderIndexDeferral::~KeyOrderIndexDeferral()
{
    if (!dropped_) return;
    try {
        finish();
    } catch (...) {
        // Already on the way out of a failure; the next keeping of the tables makes it.
    }
}

void KeyOrderIndexDeferral::finish()
{
    if (!dropped_) return;
    connection_.executeCommand(
        connection_.engine().schemaDdl().createIndexSql(index_.table, index_.name, index_.columns));
    dropped_ = false;
}
