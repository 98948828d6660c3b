/*
 * Connects to, closes and runs batches on the main Orvella database and the RemoteDB database.
 * Both connect calls first store the trimmed connector in the session context and refuse an empty
 * one. The main connect makes one attempt and reports each kind of failure under its own ORV code,
 * while the remote connect retries and reports only after its last attempt. ReconnectDB_ORV reuses
 * the connector kept in the session, so an earlier connect call must have set it. Failures are
 * also appended to DataORV_Error.log through LogError.
 */
#include "data/TgData.h"

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "base/TextHelpers.h"
#include "data/BatchPolicies.h"
#include "data/ConnectAttempts.h"
#include "data/ConnectFailure.h"
#include "data/ConnectionString.h"
#include "data/DbError.h"
#include "data/ErrorLog.h"
#include "data/QueryNames.h"

namespace {

// These are the main connection's query names: the numbered vQuery names followed by the fixed
// ones.
QStringList mainQueries()
{
    return numberedNames("vQuery", 15) +
           QStringList{"vLoadQuery1", "vLoadQuery2", "vMstQuery1", "vMstQuery2", "vQryTrig",
                       "vDebMstQuery", "vDebBalQuery", "vUpdTemplate", "vqrySerials", "qryImages",
                       "qryBranch", "qryCO", "qryPostGL", "qryBulk", "qryPreAudit", "qryPostAudit",
                       "qrySTKBalFix", "qryInfinity", "qryRebMst", "qryRebDet", "qryRebProd",
                       "qryRebDept", "qryRebBrch", "qryRebVariant", "qryRebCategory",
                       "qryDealTallyHdr", "qryDealTallyProd", "qryDealTallyDet", "qryDealStructHdr",
                       "qryDealStructDet", "qryDealProd", "qryDealDept", "qryDealVariant",
                       "qryDealCategory", "qryDealFixedHdr", "qryDealFixedDet",
                       // the message layer's two queries (message rows, recipients)
                       "qrySMS1", "qrySMS2"};
}

// These are the remote connection's query names: one load query, the numbered remQuery names, then
// the trigger and images queries.
QStringList remoteQueries()
{
    return QStringList{"remLoadQuery1"} + numberedNames("remQuery", 12) +
           QStringList{"remQryTrig", "remQueryImages"};
}

// The session keeps the connector a connection was asked for, trimmed.
void keepConnector(const QString& connector)
{
    // Reads the whole context, changes only the connector and puts it all back, so the other
    // session values stay as they were.
    SessionContext context = sessionContext();
    context.DBConnector = trimBlanks(connector);
    establishSessionContext(context);
}

}  // namespace

TgData::TgData()
    : Orvella(QStringLiteral("Orvella"), mainQueries()),
      RemoteDB(QStringLiteral("RemoteDB"), remoteQueries())
{
}

void TgData::LogError(const QString& xProcedure, const QString& xMsg, int xErrorCode)
{
    appendErrorLog(QStringLiteral("DataORV_Error.log"), UnitName, xProcedure, xMsg, xErrorCode);
}

bool TgData::ConnectDB_ORV(const QString& xDBConnector, const QString& xHost, const QString& xDBase,
                           const QString& xUser, const QString& xPswd)
{
    using namespace ConnectFailure;
    keepConnector(xDBConnector);
    const QString routine = QStringLiteral("ConnectDB_ORV");
    // The check reads the kept, trimmed value, so a connector of blanks only also fails here as
    // empty. It is logged with code 1012 and reported as ORV-001 before any attempt is made.
    if (sessionContext().DBConnector.isEmpty()) {
        const QString text = QStringLiteral("Database connector cannot be empty.");
        LogError(routine, text, 1012);
        report(QStringLiteral("ORV-001"), text,
               QStringLiteral("Please specify a valid provider (e.g., SQLOLEDB, SQLNCLI)."),
               UnitName, routine);
        return false;
    }
    // A DriverError is reported as ORV-002 and logged with the driver's own code. Any other
    // std::exception is reported as ORV-003 and logged with code 0. Both return false without a
    // retry.
    try {
        Orvella.connect({xDBConnector, xHost, xDBase, xUser, xPswd});
    } catch (const DriverError& error) {
        const QString text = driverText(xDBase, error.message());
        LogError(routine, text, error.code());
        report(QStringLiteral("ORV-002"), text, DriverHint, UnitName, routine);
        return false;
    } catch (const std::exception& error) {
        const QString text = otherText(xDBase, QString::fromStdString(error.what()));
        LogError(routine, text, 0);
        report(QStringLiteral("ORV-003"), text, OtherHint, UnitName, routine);
        return false;
    }
    // The connect call can return without throwing yet leave the connection closed. That case is
    // logged with code 1003 and reported as ORV-004.
    if (Orvella.isOpen()) return true;
    const QString text = stillClosedText(xDBase);
    LogError(routine, text, 1003);
    report(QStringLiteral("ORV-004"), text, StillClosedHint, UnitName, routine);
    return false;
}

bool TgData::ReconnectDB_ORV(const QString& xHost, const QString& xDBase, const QString& xUser,
                             const QString& xPswd)
{
    const QString routine = QStringLiteral("ReconnectDB_ORV");
    // The connector comes from the session and was set by the last ConnectDB_ORV or
    // ConnectDB_Remote, whichever ran last. Each failure is logged under this routine's name, and
    // the report uses ORV-008.
    return ConnectFailure::reconnect(
        Orvella, {sessionContext().DBConnector, xHost, xDBase, xUser, xPswd},
        [&](const QString& message, int code) { LogError(routine, message, code); },
        QStringLiteral("ORV-008"), UnitName, routine);
}

bool TgData::Disconnect_ORV()
{
    // Unlike CloseDB_ORV, this skips the open check and does not close the queries first. It
    // returns true in every case.
    Orvella.close();
    return true;
}

void TgData::CloseDB_ORV()
{
    // A closed connection needs nothing. Otherwise the queries are closed before the connection
    // itself.
    if (!Orvella.isOpen()) return;
    Close_Query_ORV();
    Orvella.close();
}

void TgData::Close_Query_ORV() { Orvella.closeAllQueries(); }

bool TgData::ConnectDB_Remote(const QString& xDBConnector, const QString& xHost,
                              const QString& xDBase, const QString& xUser, const QString& xPswd)
{
    keepConnector(xDBConnector);
    const QString routine = QStringLiteral("ConnectDB_Remote");
    if (sessionContext().DBConnector.isEmpty()) {
        const QString text = QStringLiteral("Database connector cannot be empty.");
        LogError(routine, text, 1013);
        ConnectFailure::report(
            QStringLiteral("ORV-009"), text,
            QStringLiteral("Please specify a valid provider (e.g., SQLOLEDB, SQLNCLI)."), UnitName,
            routine);
        return false;
    }
    // The settings are checked once, before any attempt; a bad one passes to the caller.
    sfg_BuildConnectionString(xDBConnector, xHost, xDBase, xUser, xPswd);
    QString lastMessage;
    // The two delays come between attempts, which gives three attempts in all, as the final
    // message says. Each failed attempt is logged with its number and driver code, and lastMessage
    // keeps the latest message for the report.
    if (connectWithRetries(RemoteDB, {xDBConnector, xHost, xDBase, xUser, xPswd}, {1000, 2000},
                           [&](int attempt, const DriverError& error) {
                               lastMessage = error.message();
                               LogError(
                                   routine,
                                   QStringLiteral("Connection attempt %1 failed: ").arg(attempt) +
                                       lastMessage,
                                   error.code());
                           }))
        return true;
    // This is reached only when every attempt has failed. The report then carries the last driver
    // message.
    ConnectFailure::report(QStringLiteral("ORV-010"),
                           QStringLiteral("Failed to connect to remote database \"") + xDBase +
                               QStringLiteral("\" after 3 attempts: ") + lastMessage,
                           ConnectFailure::ReconnectHint, UnitName, routine);
    return false;
}

void TgData::CloseDB_Remote()
{
    if (!RemoteDB.isOpen()) return;
    Close_Query_Remote();
    RemoteDB.close();
}

void TgData::Close_Query_Remote() { RemoteDB.closeAllQueries(); }

namespace {

// The memo number fills the Main policy's message prefix, so a failure names batch 1 or batch 2.
bool executeMain(DbConnection& connection, const QStringList& statements, int memoNo)
{
    // The message names the batch that failed.
    BatchPolicy policy = batchPolicy(BatchWrapper::Main);
    policy.messagePrefix = policy.messagePrefix.arg(memoNo);
    const bool ok = executeStatements(connection, statements, policy);
    // A successful batch with statements clears the operation's LogMessage. An empty batch or a
    // failed one leaves it as it was.
    if (ok && !statements.isEmpty()) operationValues().LogMessage.clear();
    return ok;
}

}  // namespace

bool TgData::orv_ExecSQL(const SqlBatch& batch, int xMemoNo)
{
    return executeMain(Orvella, batch.statements(), xMemoNo);
}

bool TgData::rem_ExecSQL(const SqlBatch& batch)
{
    return executeStatements(RemoteDB, batch.statements(), batchPolicy(BatchWrapper::Remote));
}
