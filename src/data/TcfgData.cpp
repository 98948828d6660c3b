/*
 * Connects to and runs statement batches on the Control and Config databases. Each database is a
 * DbConnection that gets its own query names at construction. Both connect calls go through
 * connectWithMessageBox, which makes one attempt through connectOnce and shows any failure,
 * settings errors included, in an error message box rather than passing it to the caller. Each
 * execute call hands a batch's statements to executeStatements with the batch policy for its own
 * wrapper kind, and returns that result as it stands.
 */
#include "data/TcfgData.h"

#include "base/SqlBatch.h"
#include "base/UserInterface.h"
#include "data/BatchPolicies.h"
#include "data/ConnectAttempts.h"
#include "data/QueryNames.h"

namespace {

// One attempt; any error (settings included) shows a plain message box.
DbOutcome connectWithMessageBox(DbConnection& connection, const ConnectionTarget& target,
                                const QString& errorLabel, const QString& closedLabel)
{
    // SettingsErrors::Reported keeps a settings failure inside this call, so the caller only ever
    // sees a DbOutcome. The two labels are the texts connectOnce uses for a driver error and for a
    // connection still closed after the attempt.
    return connectOnce(connection, target, SettingsErrors::Reported, errorLabel, closedLabel,
                       [](const QString& message) {
                           ui().messageBox(
                               MessageBoxIcon::Error,
                               QStringLiteral("Database Connection Error:\r") + message);
                       });
}

}  // namespace

// Each connection gets the names numberedNames gives for its prefix and a count of 3, plus one
// load query name. The con and cfg prefixes keep the two sets apart.
TcfgData::TcfgData()
    : ControlDB(QStringLiteral("ControlDB"),
                numberedNames("conQuery", 3) + QStringList{"conLoadQuery1"}),
      ConfigDB(QStringLiteral("ConfigDB"),
               numberedNames("cfgQuery", 3) + QStringList{"cfgLoadQuery1"})
{
}

DbOutcome TcfgData::ConnectDB_CON(const QString& xDBConnector, const QString& xHost,
                                  const QString& xDBase, const QString& xUser, const QString& xPswd)
{
    return connectWithMessageBox(ControlDB, {xDBConnector, xHost, xDBase, xUser, xPswd},
                                 QStringLiteral("Control Database Connection Error:"),
                                 QStringLiteral("Control Connection Failed: "));
}

DbOutcome TcfgData::ConnectDB_CFG(const QString& xDBConnector, const QString& xHost,
                                  const QString& xDBase, const QString& xUser, const QString& xPswd)
{
    return connectWithMessageBox(ConfigDB, {xDBConnector, xHost, xDBase, xUser, xPswd},
                                 QStringLiteral("Config Database Connection Error:"),
                                 QStringLiteral("Config Connection Failed: "));
}

bool TcfgData::con_ExecSQL(const SqlBatch& batch)
{
    // The Control and Config policies differ only by wrapper kind here, so a batch run through
    // con_ExecSQL and one run through cfg_ExecSQL can be wrapped and reported differently.
    return executeStatements(ControlDB, batch.statements(), batchPolicy(BatchWrapper::Control));
}

bool TcfgData::cfg_ExecSQL(const SqlBatch& batch)
{
    return executeStatements(ConfigDB, batch.statements(), batchPolicy(BatchWrapper::Config));
}
