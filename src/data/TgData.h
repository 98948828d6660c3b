#pragma once

#include "data/DbConnection.h"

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

    // Batch 1 is SQLBatch1, any other number SQLBatch2.
    bool orv_ExecSQL(int xMemoNo);
    bool rem_ExecSQL(int xMemoNo);
};
