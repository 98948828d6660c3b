#pragma once

#include <QString>

#include "data/IndexDefinition.h"
#include "data/TableDefinition.h"
#include "dbmaint/SchemaUpgradeStats.h"

// Brings a site's company and till database (one SQLite file) up to this program's schema with
// the schema engine, adds the head-office member tables, this module's own tables and the company
// database's version table, and records the version for this workstation. False with errorText on
// failure.
bool buildSiteSchema(const QString& databaseFile, QString* errorText);

// Gives an existing site the tables and indexes of these it lacks (an older site); rows are kept.
// False with errorText, which names `what` and the tables still missing, when a statement failed.
bool upgradeSiteTables(const QString& databaseFile, const QList<TableDefinition>& tables,
                       const QList<IndexDefinition>& indexes, const QString& what,
                       QString* errorText, SchemaUpgradeStats* stats);
