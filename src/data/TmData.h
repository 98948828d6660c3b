#pragma once

#include "data/DbConnection.h"
#include "data/DbOutcome.h"

class SqlBatch;

// The server's master database (connection MasterDB).
class TmData {
public:
    TmData();

    static constexpr const char* UnitName = "DataMST";

    DbConnection MasterDB;

    // Incomplete settings are thrown to the caller (ConnectionError).
    DbOutcome ConnectDB_MST(const QString& xDBConnector, const QString& xHost,
                            const QString& xDBase, const QString& xUser, const QString& xPswd);
    bool Disconnect_MST();
    bool mst_ExecSQL(const SqlBatch& batch);
};
