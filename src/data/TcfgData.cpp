#include "data/TcfgData.h"

#include "base/SessionState.h"
#include "base/UserInterface.h"
#include "data/BatchExecution.h"
#include "data/QueryNames.h"

namespace {

// One attempt; any error (settings included) shows a plain message box.
bool connectWithMessageBox(DbConnection& connection, const ConnectionTarget& target,
                           const QString& errorLabel, const QString& closedLabel)
{
    SessionState& s = session();
    s.LastErrorText.clear();
    try {
        connection.connect(target);
    } catch (const std::exception& error) {
        const QString message = QString::fromStdString(error.what());
        s.LastErrorText = errorLabel + QLatin1Char('\r') + message;
        ui().messageBox(MessageBoxIcon::Error,
                        QStringLiteral("Database Connection Error:\r") + message);
        return false;
    }
    if (connection.isOpen()) return true;
    s.LastErrorText = closedLabel + target.database;
    return false;
}

bool execWithMessageBox(DbConnection& connection, int memoNo, const QString& label)
{
    BatchPolicy policy;
    policy.setsLastError = false;
    policy.errorFile = QStringLiteral("SQLError-Config.TXT");
    policy.messageBox = true;
    policy.messagePrefix = label;
    return executeBatch(connection, memoNo == 1 ? session().SQLBatch1 : session().SQLBatch2,
                        policy);
}

}  // namespace

TcfgData::TcfgData()
    : ControlDB(QStringLiteral("ControlDB"),
                numberedNames("conQuery", 3) + QStringList{"conLoadQuery1"}),
      ConfigDB(QStringLiteral("ConfigDB"),
               numberedNames("cfgQuery", 3) + QStringList{"cfgLoadQuery1"})
{
}

bool TcfgData::ConnectDB_CON(const QString& xDBConnector, const QString& xHost,
                             const QString& xDBase, const QString& xUser, const QString& xPswd)
{
    return connectWithMessageBox(ControlDB, {xDBConnector, xHost, xDBase, xUser, xPswd},
                                 QStringLiteral("Control Database Connection Error:"),
                                 QStringLiteral("Control Connection Failed: "));
}

bool TcfgData::ConnectDB_CFG(const QString& xDBConnector, const QString& xHost,
                             const QString& xDBase, const QString& xUser, const QString& xPswd)
{
    return connectWithMessageBox(ConfigDB, {xDBConnector, xHost, xDBase, xUser, xPswd},
                                 QStringLiteral("Config Database Connection Error:"),
                                 QStringLiteral("Config Connection Failed: "));
}

bool TcfgData::con_ExecSQL(int xMemoNo)
{
    return execWithMessageBox(ControlDB, xMemoNo, QStringLiteral("SQL Error on ControlDB"));
}

bool TcfgData::cfg_ExecSQL(int xMemoNo)
{
    return execWithMessageBox(ConfigDB, xMemoNo, QStringLiteral("SQL Error on ConfigDB"));
}
