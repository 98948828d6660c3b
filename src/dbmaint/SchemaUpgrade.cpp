// The upgrade driver: the catalogue applied in its seven phases.
#include "catalogue/SchemaCatalogue.h"
#include "data/DbEngine.h"
#include "data/SchemaLink.h"
#include "dbmaint/SchemaEngine.h"

namespace {

// Relaxes the engine's commit sync for the run and restores it on every way out.
class CommitSyncScope {
public:
    // Sends the engine's relaxed commit-sync statements through the link as soon as the scope is
    // made.
    explicit CommitSyncScope(SchemaLink& link) : link_(link)
    {
        link_.configure(link_.engine().relaxedCommitSyncSql());
    }
    // Sends the engine's restore statements when the scope ends, including when an exception
    // leaves the upgrade.
    ~CommitSyncScope() { link_.configure(link_.engine().restoredCommitSyncSql()); }
    // Copying is disabled so that each relaxation is followed by exactly one restore.
    CommitSyncScope(const CommitSyncScope&) = delete;
    CommitSyncScope& operator=(const CommitSyncScope&) = delete;

private:
    SchemaLink& link_;
};

}  // namespace

// Runs the upgrade on the program's own catalogue from schemaCatalogue().
bool SchemaEngine::sdb_UpgradeSchema() { return sdb_UpgradeSchema(schemaCatalogue()); }

bool SchemaEngine::sdb_UpgradeSchema(const SchemaCatalogue& catalogue)
{
    // Held for the whole upgrade, so all seven phases run with the relaxed commit sync.
    const CommitSyncScope commitSync(link_);

    // 1. Obsolete work tables.
    int step = 0;
    for (const QString& table : catalogue.obsoleteTables) {
        // The step counter restarts at each phase, so the progress callback sees a count within
        // the phase.
        report(QStringLiteral("Dropping obsolete tables"), ++step, catalogue.obsoleteTables.size());
        sdb_DropTable(table);
    }

    // 2. The document families, then 3. the single tables.
    const QStringList created = catalogue.createdTables();
    // This phase's counter is not reset between the family loop and the single-table loop, so
    // family tables and single tables share one running count.
    step = 0;
    for (const FamilyLayout& family : catalogue.families)
        for (const QString& table : family.tables) {
            report(QStringLiteral("Creating tables"), ++step, created.size());
            sdb_CreateTable(family.definitionFor(table));
        }
    for (const TableDefinition& table : catalogue.tables) {
        report(QStringLiteral("Creating tables"), ++step, created.size());
        sdb_CreateTable(table);
    }

    // 4. Columns added, dropped and re-sized.
    step = 0;
    for (const ColumnStep& columnStep : catalogue.columnSteps) {
        report(QStringLiteral("Columns"), ++step, catalogue.columnSteps.size());
        // Every change of the step is applied to every table of the step, but progress is reported
        // once per step.
        for (const QString& table : columnStep.tables)
            for (const ColumnChange& change : columnStep.changes) {
                switch (change.kind) {
                    case ColumnChange::Kind::Add:
                        sdb_AddColumn(table, change.column, change.type, change.width,
                                      change.defaultValue);
                        break;
                    case ColumnChange::Kind::Drop:
                        sdb_DropColumn(table, change.column);
                        break;
                    case ColumnChange::Kind::Width:
                        sdb_SetColumnWidth(table, change.column, change.type, change.width);
                        break;
                }
            }
    }

    // 5. Company and branch codes.
    step = 0;
    for (const ColumnRef& code : catalogue.codeColumns) {
        report(QStringLiteral("Code columns"), ++step, catalogue.codeColumns.size());
        // Each catalogued company or branch code column is set to nvarchar(10).
        sdb_SetColumnWidth(code.table, code.column, QStringLiteral("nvarchar"),
                           QStringLiteral("10"));
    }

    // 6. Description columns, wherever they are; skipped when the scan fails.
    if (const auto found = inspector_->columnsNamed(catalogue.descriptionColumns)) {
        step = 0;
        // The phase runs only when columnsNamed returns a value; an empty optional, a failed scan,
        // skips it.
        for (const auto& [table, column] : *found) {
            report(QStringLiteral("Description columns"), ++step, found->size());
            sdb_SetColumnWidth(table, column, QStringLiteral("nvarchar"), QStringLiteral("150"));
        }
    }

    // 7. Indexes; the result is the last one's.
    bool result = true;
    step = 0;
    for (const IndexEntry& index : catalogue.indexes) {
        report(QStringLiteral("Indexes"), ++step, catalogue.indexes.size());
        // Each index overwrites the result, so an earlier failed index does not change the return
        // value. With no indexes the result stays true.
        result = sdb_CreateIndex(index.table, index.name, index.columns);
    }
    return result;
}
