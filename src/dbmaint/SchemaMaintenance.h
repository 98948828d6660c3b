#pragma once

#include <QString>
#include <functional>

struct SessionContext;

// Makes this module's own tables and indexes that the company database lacks; false when a
// statement failed (reported).
bool sdb_KeepModuleTables();

// The schema maintenance as the log-in uses it, on the process's data-access objects (the
// engine's sdb_CheckDBVersions reads the main and till databases, its upgrade and version
// record go to the till database): check; when the program's schema version is newer than the
// recorded one, upgrade and record it. The version is recorded only when no upgrade statement
// failed, so that a failed upgrade is tried again at the next log-in; either way the log-in
// goes on. `progress` (phase title, step, steps in the phase) follows the upgrade. Then the
// module's own tables are kept, at every log-in. The versions read go into `context`, the
// log-in's context in the making.
void sdb_MaintainTillSchema(SessionContext& context,
                            const std::function<void(const QString&, int, int)>& progress);
