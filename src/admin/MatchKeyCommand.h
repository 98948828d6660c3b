#pragma once

#include <QStringList>
#include <QTextStream>
#include <functional>

class DbConnection;

// orvqrm-admin refresh-match-keys [--server NAME]: brings the possible-match keys of both member
// families of the site's company database up to date (members saved before the keys existed,
// or imported, renamed or deleted by other programs). 0 when done, 1 when a read or batch
// failed, 2 when the site cannot be used.
int refreshMatchKeysCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The same for the families named, on a connection already open (upgrade-schema's embedded
// site): a line per family on `out`, a failure on `err`. False when one failed.
// `keepModuleTables` keeps the module's tables on that database (true when it succeeded): it
// makes the key-order index again after a large catch-up, which fills without it.
bool refreshMatchKeys(DbConnection& connection, const QStringList& memberTables,
                      const std::function<bool()>& keepModuleTables, QTextStream& out,
                      QTextStream& err);
