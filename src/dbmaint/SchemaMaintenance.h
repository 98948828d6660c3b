#pragma once

#include <QString>

// The schema maintenance as the log-in uses it, on the process's data-access objects: the
// version check reads the main and till databases, the upgrade and the version record go to
// the till database.
bool sdb_CheckDBVersions();
bool sdb_UpgradeSchema();
bool sdb_RecordDBVersion(const QString& version);

// The log-in's use of the three: check; when the program's schema version is newer than the
// recorded one, upgrade and record it. Results are not consulted: the log-in goes on.
void sdb_MaintainTillSchema();
