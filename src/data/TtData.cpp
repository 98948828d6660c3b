#include "data/TtData.h"

#include "base/SessionState.h"
#include "data/BatchExecution.h"
#include "data/DbError.h"
#include "data/QueryNames.h"
#include "data/ReportError.h"

TtData::TtData()
    : OrvellaTILL(QStringLiteral("OrvellaTILL"),
                  numberedNames("tQuery", 12) + QStringList{"tLoadQuery1", "tLoadQuery2"})
{
}

bool TtData::ConnectDB_TIL()
{
    SessionState& s = session();
    s.LastErrorText.clear();
    const ConnectionTarget target{s.TillDBConnector, s.LocalDBHost, s.LocalDBName, s.LocalDBUser,
                                  s.LocalDBPswd};
    // Settings are checked outside the guard: an incomplete one reaches the caller.
    DbConnection::checkSettings(target);
    try {
        OrvellaTILL.connect(target);
    } catch (const std::exception& error) {
        const QString message = QString::fromStdString(error.what());
        s.LastErrorText = QStringLiteral("TILL Database Connection Error:\r") + message;
        sfg_ReportError(QStringLiteral("999991"), QStringLiteral("Database Connection Error:\r") + message,
                        UnitName, QStringLiteral("ConnectDB_TIL"));
        return false;
    }
    if (OrvellaTILL.isOpen()) return true;
    s.LastErrorText = QStringLiteral("TILL Database Connection Failed: ") + s.LocalDBName;
    return false;
}

bool TtData::Disconnect_TIL()
{
    OrvellaTILL.close();
    return true;
}

void TtData::Close_Query_TIL()
{
    for (const QString& name : OrvellaTILL.queryNames()) OrvellaTILL.closeQuery(name);
}

void TtData::CloseDB_TIL() { OrvellaTILL.close(); }

bool TtData::til_ExecSQL()
{
    BatchPolicy policy;
    policy.clearsLastError = false;
    policy.setsLastError = false;
    policy.errorFile = QStringLiteral("SQLError-TIL.TXT");
    policy.errorNo = QStringLiteral("900001");
    policy.prgName = UnitName;
    policy.routine = QStringLiteral("til_ExecSQL");
    policy.messagePrefix = QStringLiteral("SQL Error on Command : ");
    return executeBatch(OrvellaTILL, session().SQLBatch1, policy);
}
