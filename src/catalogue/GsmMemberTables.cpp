/*
 * Serves the head-office member tables and indexes from the HeadOfficeMembers.txt catalogue, which
 * is read once and then shared.
 */
#include "catalogue/GsmMemberTables.h"

#include "catalogue/SchemaCatalogue.h"

QList<TableDefinition> gsmMemberTables()
{
    return compiledCatalogue("HeadOfficeMembers.txt").tables;
}

QList<IndexDefinition> gsmMemberIndexes()
{
    return compiledCatalogue("HeadOfficeMembers.txt").indexes;
}
