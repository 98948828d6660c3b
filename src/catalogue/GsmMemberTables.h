#pragma once

#include <QList>

#include "data/IndexDefinition.h"
#include "data/TableDefinition.h"

// The head-office family of member tables (HeadOfficeMembers.txt, compiled into the program).
// This program reads and writes them but never creates them: the suite's head-office programs
// do. Sites and tests build them from these definitions.
QList<TableDefinition> gsmMemberTables();
QList<IndexDefinition> gsmMemberIndexes();
