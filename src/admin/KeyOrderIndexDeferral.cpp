/*
 * Drops the key-order index of the match-key table before a large catch-up and has keepTables make
 * it again afterwards, through finish or, when the run is left early, through the destructor.
 */
#include "admin/KeyOrderIndexDeferral.h"

#include <QSqlQuery>

#include "catalogue/ModuleTables.h"
#include "data/DbConnection.h"
#include "data/IndexDefinition.h"
#include "data/SqlDialect.h"
#include "members/MatchKeyStatements.h"

namespace {

IndexDefinition keyOrderIndex()
{
    const QString name = QLatin1String(MatchKeyStatements::Table) + QStringLiteral("_idx01");
    for (const IndexDefinition& index : moduleIndexes())
        if (index.name == name) return index;
    // An index name that is not among the module's indexes gives an empty definition, and the
    // constructor then drops nothing.
    return {};
}

bool manyWithoutKeys(DbConnection& connection, const QStringList& memberTables)
{
    qint64 members = 0, withoutKeys = 0;
    for (const QString& table : memberTables) {
        QSqlQuery row = connection.openOwned(
            MatchKeyStatements::membersWithoutKeys(connection.dialect(), table));
        // A table whose count returns no row adds nothing to either sum.
        if (!DbConnection::nextRow(row)) continue;
        members += row.value(0).toLongLong();
        withoutKeys += row.value(1).toLongLong();
    }
    // With 1,000 members and 40 without keys, 40 × 25 = 1,000 and the index is dropped; with 39,
    // 975 falls short and the index stays.
    return withoutKeys > 0 && withoutKeys * KeyOrderIndexDeferral::membersPerMissing >= members;
}

}  // namespace

KeyOrderIndexDeferral::KeyOrderIndexDeferral(DbConnection& connection,
                                             const QStringList& memberTables,
                                             std::function<bool()> keepTables)
    : keepTables_(std::move(keepTables))
{
    const IndexDefinition index = keyOrderIndex();
    if (index.name.isEmpty() || !manyWithoutKeys(connection, memberTables)) return;
    connection.executeCommand(connection.dialect().dropIndexSql(index.table, index.name));
    dropped_ = true;
}

KeyOrderIndexDeferral::~KeyOrderIndexDeferral()
{
    if (!dropped_) return;
    try {
        keepTables_();
    } catch (...) {
        // On the way out of a failure already reported; the next keeping makes the index.
    }
}

bool KeyOrderIndexDeferral::finish()
{
    if (!dropped_) return true;
    // Cleared before the keeping, so the destructor does not try again even when the keeping
    // fails.
    dropped_ = false;
    return keepTables_();
}
