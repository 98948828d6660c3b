/*
 * Connects to and runs batches on the server's master database, connection MasterDB. ConnectDB_MST
 * makes one attempt through connectOnce and lets settings errors throw to the caller. Any other
 * error goes to sfg_ReportError under code 999999 for this unit. Disconnect_MST closes the
 * connection and returns true.
 */
#include "data/TmData.h"

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "data/BatchPolicies.h"
#include "data/ConnectAttempts.h"
#include "data/QueryNames.h"
#include "data/ReportError.h"

// MasterDB gets the msQuery numbered names and one load query name.
TmData::TmData()
    : MasterDB(QStringLiteral("MasterDB"),
               numberedNames("msQuery", 3) + QStringList{"msLoadQuery1"})
{
}

DbOutcome TmData::ConnectDB_MST(const QString& xDBConnector, const QString& xHost,
                                const QString& xDBase, const QString& xUser, const QString& xPswd)
{
    return connectOnce(MasterDB, {xDBConnector, xHost, xDBase, xUser, xPswd},
                       SettingsErrors::Thrown, QStringLiteral("Master Database Connection Error:"),
                       QStringLiteral("Master DB Connection Failed: "), [](const QString& message) {
                           sfg_ReportError(QStringLiteral("999999"),
                                           QStringLiteral("Database Connection Error:\r") + message,
                                           UnitName, QStringLiteral("ConnectDB_MST"));
                       });
}

bool TmData::Disconnect_MST()
{
    MasterDB.close();
    return true;
}

bool TmData::mst_ExecSQL(const SqlBatch& batch)
{
    return executeStatements(MasterDB, batch.statements(), batchPolicy(BatchWrapper::Master));
}
