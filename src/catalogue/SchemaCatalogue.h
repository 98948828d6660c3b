#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "data/IndexDefinition.h"
#include "data/TableDefinition.h"

// One layout created under several table names (the document families).
struct FamilyLayout {
    QStringList tables;
    TableDefinition layout;  // its name is left empty

    TableDefinition definitionFor(const QString& table) const;
};

// A change to a column of an existing table.
struct ColumnChange {
    enum class Kind { Add, Drop, Width };
    Kind kind;
    QString column;
    QString type;
    QString width;
    QString defaultValue;
};

// One step of the column phase: the same changes applied to each table in turn.
struct ColumnStep {
    QStringList tables;
    QList<ColumnChange> changes;
};

struct ColumnRef {
    QString table;
    QString column;
};

using IndexEntry = IndexDefinition;

// The fixed content the upgrade applies to the till database, in the order it is applied.
struct SchemaCatalogue {
    QStringList obsoleteTables;      // dropped first
    QList<FamilyLayout> families;    // created next
    QList<TableDefinition> tables;   // the single tables
    QList<ColumnStep> columnSteps;   // columns added, dropped and re-sized
    QList<ColumnRef> codeColumns;    // company and branch codes set to nvarchar(10)
    QStringList descriptionColumns;  // every column of these names set to nvarchar(150)
    QList<IndexEntry> indexes;

    // Every table the catalogue creates, families first, in creation order.
    QStringList createdTables() const;
};

// The till catalogue (TillCatalogue.txt, compiled into the program), read on first use.
const SchemaCatalogue& schemaCatalogue();
// A catalogue file compiled into the program, read on first use.
const SchemaCatalogue& compiledCatalogue(const char* fileName);
