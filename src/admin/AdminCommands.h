#pragma once

#include <QStringList>
#include <QTextStream>

// The command line of orvqrm-admin: init-site DIR, upgrade-schema, generate-members COUNT,
// export-members [FILE], import-members FILE, backup-site DIR, --version, --help.
// Returns the process exit code: 0 success, 1 failure, 2 bad usage.
int runAdminCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
