#pragma once

#include <QStringList>
#include <QTextStream>

// orvqrm-admin export-members [FILE] and import-members FILE, run in a site folder. arguments
// start with the command's name. Exit codes: 0 success, 1 failure (for an import: a row was
// refused), 2 bad usage or a site, option or file that cannot be used.
int exportMembersCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
int importMembersCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
