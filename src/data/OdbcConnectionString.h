#pragma once

#include "data/ConnectionString.h"

// Maps the items of the suite's connection string (any of its OLE DB or ODBC forms) to an ODBC
// connection string for the given driver. Values that would change the string's meaning are
// enclosed in braces.
QString odbcConnectionString(const ConnectionItems& items, const QString& driver);
