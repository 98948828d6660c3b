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

    // Runs a batch its caller built, in one transaction; a failure is written to the error
    // file and reported as a failure of the shared batch xMemoNo would be.
    bool orv_Execute(const SqlBatch& batch, int xMemoNo = 1);
    // The shared batch: 1 is SQLBatch1, any other number SQLBatch2. It is consumed.
    bool orv_ExecSQL(int xMemoNo);
    bool rem_ExecSQL(int xMemoNo);
};
