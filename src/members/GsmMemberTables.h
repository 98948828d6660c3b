#pragma once

#include <QList>

#include "data/IndexDefinition.h"
#include "data/TableDefinition.h"

// The head-office family of member tables. This program reads and writes them but never
// creates them: the suite's head-office programs do. Sites and tests build them from these
// definitions (with the same key and index conventions as the store family).
QList<TableDefinition> gsmMemberTables();
QList<IndexDefinition> gsmMemberIndexes();
