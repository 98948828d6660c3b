#pragma once

#include <QList>
#include <QString>

#include "data/ColumnDefinition.h"

// A table as the schema catalogue defines it: its name and its columns in order, the first
// being the identity column that carries the primary key.
struct TableDefinition {
    QString name;
    QList<ColumnDefinition> columns;

    // The identity column ([RecID], spelled [RECID] in a few suite tables).
    QString keyColumn() const;
    // The primary key's name: the table's name followed by "_idx00".
    QString primaryKeyName() const;
    // The column definitions as written, separated by ", ".
    QString columnsText() const;

    static TableDefinition fromText(const QString& name, const QString& columnsText);
};
