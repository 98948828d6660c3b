/*
 * Keeps the session's common database connection: opening it with retries, reconnecting, closing
 * it and pinging it every five minutes so a dropped link gets reopened. The constructor starts the
 * heartbeat timer, ConnectDB_Common restarts it after each successful open and CloseDB_Common
 * stops it. Every failure is appended to DataCMN_Error.log and reported under a code: CMN-002 for
 * each failed attempt, CMN-003 for any other exception, CMN-004 when the connection is still
 * closed after connecting. cmn_ExecSQL runs a batch on the same connection under the common batch
 * policy.
 */
#include "data/TcData.h"

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "data/BatchPolicies.h"
#include "data/ConnectAttempts.h"
#include "data/ConnectFailure.h"
#include "data/DbError.h"
#include "data/ErrorLog.h"

namespace {
const QStringList commonQueries{"vcQuery1",      "vcQuery2", "vcQuery3",   "vcLoadQuery1",
                                "vcUpdTemplate", "vcImages", "qryServices"};
}

TcData::TcData() : OrvellaCommon(QStringLiteral("OrvellaCommon"), commonQueries)
{
    // 300000 ms is five minutes; the timer already runs before any connection exists, and each
    // tick returns at once while the connection is closed.
    HeartbeatTimer.setInterval(300000);
    connect(&HeartbeatTimer, &QTimer::timeout, this, &TcData::HeartbeatTimerTimer);
    HeartbeatTimer.start();
}

void TcData::LogError(const QString& xProcedure, const QString& xMsg, int xErrorCode)
{
    appendErrorLog(QStringLiteral("DataCMN_Error.log"), UnitName, xProcedure, xMsg, xErrorCode);
}

ConnectionTarget TcData::commonTarget(const QString& connector) const
{
    const SessionContext& s = sessionContext();
    return {connector, s.CommonDBHost, s.CommonDBName, s.CommonDBUser, s.CommonDBPswd};
}

bool TcData::ConnectDB_Common()
{
    using namespace ConnectFailure;
    const SessionContext& s = sessionContext();
    const QString routine = QStringLiteral("ConnectDB_Common");
    try {
        // Three attempts a second apart, each failure logged and reported.
        if (!connectWithRetries(
                OrvellaCommon, commonTarget(s.CommonDBConnector), {1000, 1000},
                [&](int, const DriverError& error) {
                    const QString text = driverText(s.CommonDBName, error.message());
                    LogError(routine, text, error.code());
                    report(QStringLiteral("CMN-002"), text, DriverHint, UnitName, routine);
                }))
            return false;
    } catch (const std::exception& error) {
        const QString text = otherText(s.CommonDBName, QString::fromStdString(error.what()));
        LogError(routine, text, 0);
        report(QStringLiteral("CMN-003"), text, OtherHint, UnitName, routine);
        return false;
    }
    // A completed connect is not taken at its word: only an open connection counts, otherwise
    // CMN-004 is logged and reported.
    if (OrvellaCommon.isOpen()) {
        HeartbeatTimer.start();
        return true;
    }
    const QString text = stillClosedText(s.CommonDBName);
    LogError(routine, text, 1003);
    report(QStringLiteral("CMN-004"), text, StillClosedHint, UnitName, routine);
    return false;
}

bool TcData::ReConnect_Common()
{
    const QString routine = QStringLiteral("ReConnect_Common");
    // The target takes the session's DBConnector together with the common host, name, user and
    // password.
    return ConnectFailure::reconnect(
        OrvellaCommon, commonTarget(sessionContext().DBConnector),
        [&](const QString& message, int code) { LogError(routine, message, code); },
        QStringLiteral("CMN-007"), UnitName, routine);
}

bool TcData::Disconnect_Common()
{
    // The heartbeat keeps running; its ticks do nothing until the connection is open again.
    OrvellaCommon.close();
    return true;
}

void TcData::CloseDB_Common()
{
    HeartbeatTimer.stop();
    if (OrvellaCommon.isOpen()) {
        // The queries are closed before the connection they run on.
        Close_Query_Common();
        OrvellaCommon.close();
    }
}

void TcData::Close_Query_Common() { OrvellaCommon.closeAllQueries(); }

void TcData::HeartbeatTimerTimer()
{
    if (!OrvellaCommon.isOpen()) return;
    try {
        OrvellaCommon.executeCommand(QStringLiteral("SELECT 1 AS Heartbeat"));
    } catch (const std::exception&) {
        // A failed ping leads to a full ConnectDB_Common, which logs and reports its own failures
        // and returns false instead of throwing.
        ConnectDB_Common();
    }
}

bool TcData::cmn_ExecSQL(const SqlBatch& batch)
{
    return executeStatements(OrvellaCommon, batch.statements(), batchPolicy(BatchWrapper::Common));
}
