/*
 * Holds one function-local static WorkTables, built on the first call; sforv_CreateWorkTables
 * resets its four tables.
 */
#include "services/worktables/WorkTables.h"

WorkTables& workTables()
{
    static WorkTables tables;
    return tables;
}

void sforv_CreateWorkTables()
{
    WorkTables& tables = workTables();
    tables.ParamTable.reset();
    tables.AccessTable.reset();
    tables.TaxRateTable.reset();
    tables.RepAccessTable.reset();
}
