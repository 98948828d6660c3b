#pragma once

#include <QList>

#include "data/IndexDefinition.h"
#include "data/TableDefinition.h"

// This module's own tables (ModuleTables.txt, compiled into the program), beside the member
// tables in the company database. No table of the suite's catalogue changes for them.
QList<TableDefinition> moduleTables();
QList<IndexDefinition> moduleIndexes();
