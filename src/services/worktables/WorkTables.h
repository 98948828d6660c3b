#pragma once

#include "services/worktables/WorkTable.h"

// The four hidden tables that the log-in fills with parameters, access letters, tax rates and
// report access, and that the rest of the program reads instead of the database.
struct WorkTables {
    WorkTable ParamTable{{"ModCode", "ParamNo", "ParamName", "ParamValue"}};
    WorkTable AccessTable{{"ModCode", "AccessNo", "AccessValue", "Access Name"}};
    WorkTable TaxRateTable{{"VATCode", "Description", "VATRate", "FromDate", "ToDate"}};
    // Its rows are told empty by their Description.
    WorkTable RepAccessTable{{"AccessLevel", "Description", "Allowed"}, 1};
};

// The process-wide tables; they live until the process ends.
WorkTables& workTables();

// Creates the four tables, each with its caption row and one empty data row (once, when the
// main window is first shown; calling it again empties them).
void sforv_CreateWorkTables();
