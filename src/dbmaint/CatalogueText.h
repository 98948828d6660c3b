#pragma once

#include <QString>

#include "data/TableDefinition.h"

// Shorthands for writing catalogue tables: the identity column first, the audit columns last.
namespace catalogue {

enum class Audit { No, Yes };

// "[RecID] int IDENTITY(1, 1) NOT NULL, " + columns (+ the four audit columns).
TableDefinition table(const QString& name, const QString& columns, Audit audit = Audit::Yes);
// The same with the key spelled [RECID], as a few suite tables have it.
TableDefinition tableRECID(const QString& name, const QString& columns, Audit audit = Audit::No);

}  // namespace catalogue
