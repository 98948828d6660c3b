/*
 * Builds per-table definitions from a family's shared column layout, lists the created table names
 * (family tables before single tables), and parses the compiled-in till catalogue once.
 */
#include "dbmaint/SchemaCatalogue.h"

#include <QFile>
#include <stdexcept>

#include "dbmaint/CatalogueReader.h"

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
    // A throwing initialiser leaves the static unset, so a later call tries again.
    static const SchemaCatalogue catalogue = [] {
        QFile file(QStringLiteral(":/catalogue/TillCatalogue.txt"));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("the till catalogue is not compiled into the program");
        return readCatalogue(QString::fromUtf8(file.readAll()));
    }();
    return catalogue;
}
