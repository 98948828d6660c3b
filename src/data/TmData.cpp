#include "data/TmData.h"

#include "base/SessionState.h"
#include "data/BatchExecution.h"
#include "data/QueryNames.h"
#include "data/ReportError.h"

TmData::TmData()
    : MasterDB(QStringLiteral("MasterDB"), numberedNames("msQuery", 3) + QStringList{"msLoadQuery1"})
{
}

bool TmData::ConnectDB_MST(const QString& xDBConnector, const QString& xHost,
                           const QString& xDBase, const QString& xUser, const QString& xPswd)
{
    SessionState& s = session();
    s.LastErrorText.clear();
    const ConnectionTarget target{xDBConnector, xHost, xDBase, xUser, xPswd};
    DbConnection::checkSettings(target);
    try {
        MasterDB.connect(target);
    } catch (const std::exception& error) {
        const QString message = QString::fromStdString(error.what());
        s.LastErrorText = QStringLiteral("Master Database Connection Error:\r") + message;
        sfg_ReportError(QStringLiteral("999999"), QStringLiteral("Database Connection Error:\r") + message,
                        UnitName, QStringLiteral("ConnectDB_MST"));
        return false;
    }
    if (MasterDB.isOpen()) return true;
    s.LastErrorText = QStringLiteral("Master DB Connection Failed: ") + xDBase;
    return false;
}

bool TmData::Disconnect_MST()
{
    MasterDB.close();
    return true;
}

bool TmData::mst_ExecSQL()
{
    BatchPolicy policy;
    policy.errorFile = QStringLiteral("SQLError-master.TXT");
    policy.errorNo = QStringLiteral("900001");
    policy.prgName = UnitName;
    policy.routine = QStringLiteral("mst_ExecSQL");
    policy.messagePrefix = QStringLiteral("SQL Error on Command : ");
    return executeBatch(MasterDB, session().SQLBatch1, policy);
}
