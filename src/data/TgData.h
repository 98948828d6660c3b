#pragma once

#include "data/DbConnection.h"

class SqlBatch;

// The main (company) database, connection Orvella, and a remote database, RemoteDB.
class TgData {
public:
    TgData();

    static constexpr const char* UnitName = "DataORV";

    DbConnection Orvella;
    DbConnection RemoteDB;

    bool ConnectDB_ORV(const QString& xDBConnector, const QString& xHost, const QString& xDBase,
                       const QString& xUser, const QString& xPswd);
    // Builder errors (incomplete settings) are thrown to the caller, as for ConnectDB_Remote.
    bool ReconnectDB_ORV(const QString& xHost, const QString& xDBase, const QString& xUser,
                         const QString& xPswd);
    bool Disconnect_ORV();
    void CloseDB_ORV();
    void Close_Query_ORV();
    bool ConnectDB_Remote(const QString& xDBConnector, const QString& xHost, const QString& xDBase,
                          const QString& xUser, const QString& xPswd);
    void CloseDB_Remote();
    void Close_Query_Remote();
    void LogError(const QString& xProcedure, const QString& xMsg, int xErrorCode);

    // Run a batch their caller built, in one transaction; a failure is written to the error
    // file and reported under the suite's memo number of the batch (1 or 2).
    bool orv_ExecSQL(const SqlBatch& batch, int xMemoNo = 1);
    bool rem_ExecSQL(const SqlBatch& batch);
};
