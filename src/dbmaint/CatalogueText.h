#pragma once

#include <QString>
#include <QStringList>

#include "data/TableDefinition.h"

// Shorthands for writing catalogue tables: the identity column first, the audit columns last.
// Columns are given one each, as they stand in the CREATE TABLE statement.
namespace catalogue {

enum class Audit { No, Yes };

// "[RecID] int IDENTITY(1, 1) NOT NULL", the columns (and the four audit columns).
TableDefinition table(const QString& name, const QStringList& columns, Audit audit = Audit::Yes);
// The same with the key spelled [RECID], as a few suite tables have it.
TableDefinition tableRECID(const QString& name, const QStringList& columns,
                           Audit audit = Audit::No);

}  // namespace catalogue
