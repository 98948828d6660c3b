/*
 * Ties the log-in routines' company and common databases to the main and common data modules'
 * connections.
 */
#include "session/LogInUnit.h"

#include "data/DataModules.h"
#include "data/TcData.h"
#include "data/TgData.h"

DbConnection& LogInUnit::company() { return dataModules().main().Orvella; }

DbConnection& LogInUnit::common() { return dataModules().common().OrvellaCommon; }
