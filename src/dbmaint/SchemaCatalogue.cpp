#include "dbmaint/SchemaCatalogue.h"

TableDefinition FamilyLayout::definitionFor(const QString& table) const
{
    return TableDefinition{table, layout.columns};
}

QStringList SchemaCatalogue::createdTables() const
{
    QStringList names;
    for (const FamilyLayout& family : families) names += family.tables;
    for (const TableDefinition& table : tables) names.append(table.name);
    return names;
}

const SchemaCatalogue& schemaCatalogue()
{
    static const SchemaCatalogue catalogue = [] {
        SchemaCatalogue built;
        // Obsolete work tables; TempPURXPODetPrice comes back empty with the current layout.
        built.obsoleteTables = {"TempPurOrdHdrClm", "TempPurOrdDetClm", "TempPurOrdDetDeals",
                                "TempPURXPODetPrice"};
        built.families = catalogueFamilies();
        built.tables = catalogueSystemTables() + catalogueTradingTables() + catalogueWorkTables();
        built.columnSteps = catalogueColumnSteps();
        built.codeColumns = catalogueCodeColumns();
        built.descriptionColumns = {"DESCRIPTION1", "DESCRIPTION2", "DESCRIPTION3"};
        built.indexes = catalogueIndexes();
        return built;
    }();
    return catalogue;
}
