/*
 * Reads catalogue files compiled in as Qt resources when they are first asked for, and keeps each
 * parsed catalogue for the program's lifetime, handing out references to it. A family layout
 * yields one definition per table name by pairing that name with the shared columns.
 */
#include "catalogue/SchemaCatalogue.h"

#include <QFile>
#include <QMutex>
#include <map>
#include <stdexcept>

#include "catalogue/CatalogueReader.h"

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

const SchemaCatalogue& compiledCatalogue(const char* fileName)
{
    // Read once each; the catalogues never change while the program runs.
    static std::map<QString, SchemaCatalogue> read;  // a node keeps its place
    static QMutex guard;
    // The lock covers both the lookup and the insert, so two threads asking for the same unread
    // name never both read and emplace it.
    const QMutexLocker lock(&guard);
    const QString name = QString::fromLatin1(fileName);
    auto found = read.find(name);
    if (found == read.end()) {
        QFile file(QStringLiteral(":/catalogue/") + name);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("catalogue not compiled into the program: " +
                                     std::string(fileName));
        // A reader error is thrown before emplace, so a catalogue that fails to parse is not kept
        // and the next call reads it again.
        found = read.emplace(name, readCatalogue(QString::fromUtf8(file.readAll()))).first;
    }
    return found->second;
}

const SchemaCatalogue& schemaCatalogue() { return compiledCatalogue("TillCatalogue.txt"); }
