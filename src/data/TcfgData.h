/*
 * Declares the holder of the Control and Config database connections, with one connect call and
 * one batch call for each database. The connect calls return a DbOutcome rather than a bool, and
 * UnitName labels the unit's reports.
 */
#pragma once

#include "data/DbConnection.h"
#include "data/DbOutcome.h"

class SqlBatch;

// The Control and Config databases (connections ControlDB and ConfigDB).
class TcfgData {
public:
    TcfgData();

    static constexpr const char* UnitName = "DataCFG";

    DbConnection ControlDB;
    DbConnection ConfigDB;

    DbOutcome ConnectDB_CON(const QString& xDBConnector, const QString& xHost,
                            const QString& xDBase, const QString& xUser, const QString& xPswd);
    DbOutcome ConnectDB_CFG(const QString& xDBConnector, const QString& xHost,
                            const QString& xDBase, const QString& xUser, const QString& xPswd);
    bool con_ExecSQL(const SqlBatch& batch);
    bool cfg_ExecSQL(const SqlBatch& batch);
};
