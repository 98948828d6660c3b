/*
 * Declares the holder of the Common database connection OrvellaCommon and its heartbeat timer,
 * with calls to connect, reconnect, disconnect, close queries and the database, log errors and run
 * a statement batch. UnitName is the label its reports carry.
 */
#pragma once

#include <QObject>
#include <QTimer>

#include "data/DbConnection.h"

class SqlBatch;

// The suite's Common database (connection OrvellaCommon), kept alive by a heartbeat.
class TcData : public QObject {
    Q_OBJECT
public:
    TcData();

    static constexpr const char* UnitName = "DataCMN";

    DbConnection OrvellaCommon;
    QTimer HeartbeatTimer;

    bool ConnectDB_Common();
    bool ReConnect_Common();
    bool Disconnect_Common();
    void CloseDB_Common();
    void Close_Query_Common();
    void HeartbeatTimerTimer();
    void LogError(const QString& xProcedure, const QString& xMsg, int xErrorCode);
    bool cmn_ExecSQL(const SqlBatch& batch);

private:
    ConnectionTarget commonTarget(const QString& connector) const;
};
