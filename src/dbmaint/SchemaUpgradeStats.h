#pragma once

// What one run of the schema maintenance did.
struct SchemaUpgradeStats {
    int tablesCreated = 0;
    int tablesDropped = 0;
    int columnsAdded = 0;
    int columnsChanged = 0;  // width or type set
    int columnsDropped = 0;
    int indexesCreated = 0;
    int statementsRun = 0;  // batches sent, one statement each (a SQLite rebuild is one batch)
    int statementsFailed = 0;
    int existenceQueries = 0;
};
