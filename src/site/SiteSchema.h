#pragma once

#include <QString>

#include "dbmaint/SchemaUpgradeStats.h"

// Brings a site's company and till database (one SQLite file) up to this program's schema with
// the schema engine, adds the head-office member tables and the company database's version
// table, and records the version for this workstation. False with errorText on failure.
bool buildSiteSchema(const QString& databaseFile, QString* errorText);

// Gives an existing site the head-office member tables and indexes it lacks (an older site);
// rows are kept. False with errorText when a statement failed.
bool upgradeSiteMemberTables(const QString& databaseFile, QString* errorText,
                             SchemaUpgradeStats* stats);
