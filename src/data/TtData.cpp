/*
 * Connects to and runs batches on the workstation's till database, connection OrvellaTILL.
 * ConnectDB_TIL takes every setting from the session context: the till connector plus the local
 * database host, name, user and password. It makes one attempt, lets settings errors throw to the
 * caller, and reports any other error under code 999991.
 */
#include "data/TtData.h"

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "data/BatchPolicies.h"
#include "data/ConnectAttempts.h"
#include "data/QueryNames.h"
#include "data/ReportError.h"

TtData::TtData()
    : OrvellaTILL(QStringLiteral("OrvellaTILL"),
                  numberedNames("tQuery", 12) + QStringList{"tLoadQuery1", "tLoadQuery2"})
{
}

DbOutcome TtData::ConnectDB_TIL()
{
    // The whole target comes from the session, so the session's local database values must be set
    // before this call.
    const SessionContext& s = sessionContext();
    return connectOnce(
        OrvellaTILL,
        {s.TillDBConnector, s.LocalDBHost, s.LocalDBName, s.LocalDBUser, s.LocalDBPswd},
        SettingsErrors::Thrown, QStringLiteral("TILL Database Connection Error:"),
        QStringLiteral("TILL Database Connection Failed: "), [](const QString& message) {
            sfg_ReportError(QStringLiteral("999991"),
                            QStringLiteral("Database Connection Error:\r") + message, UnitName,
                            QStringLiteral("ConnectDB_TIL"));
        });
}

bool TtData::Disconnect_TIL()
{
    OrvellaTILL.close();
    return true;
}

void TtData::Close_Query_TIL() { OrvellaTILL.closeAllQueries(); }

// Unlike CloseDB_ORV and CloseDB_Remote, this closes the connection directly, with no open check
// and without closing the queries first.
void TtData::CloseDB_TIL() { OrvellaTILL.close(); }

bool TtData::til_ExecSQL(const SqlBatch& batch)
{
    return executeStatements(OrvellaTILL, batch.statements(), batchPolicy(BatchWrapper::Till));
}
