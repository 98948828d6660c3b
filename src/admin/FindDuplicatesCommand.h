#pragma once

#include <QStringList>
#include <QTextStream>

// orvqrm-admin find-duplicates [FILE] [--company CO] [--branch BR] [--server NAME]: the likely
// pairs among the members of the branch's family, strongest first, as CSV (the export's format,
// formula guard and owner-only file). 0 when done, 1 when a read or the file failed, 2 for bad
// usage or a site that cannot be used.
int findDuplicatesCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
