/*
 * Serves this module's table and index definitions from the ModuleTables.txt catalogue, read on
 * first use.
 */
#include "catalogue/ModuleTables.h"

#include "catalogue/SchemaCatalogue.h"

QList<TableDefinition> moduleTables() { return compiledCatalogue("ModuleTables.txt").tables; }

QList<IndexDefinition> moduleIndexes() { return compiledCatalogue("ModuleTables.txt").indexes; }
