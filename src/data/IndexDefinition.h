#pragma once

#include <QString>

// A nonclustered index: its name (unique across the database) and its columns on one table.
struct IndexDefinition {
    QString table;
    QString name;
    QString columns;  // "[CO], [Branch]"
};
