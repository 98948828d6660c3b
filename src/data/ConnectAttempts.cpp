#include "data/ConnectAttempts.h"

#include "base/SessionState.h"
#include "base/UserInterface.h"
#include "data/DbConnection.h"
#include "data/DbError.h"

bool connectWithRetries(DbConnection& connection, const ConnectionTarget& target,
                        const QList<int>& waitsMs,
                        const std::function<void(int attempt, const DriverError&)>& onFailure)
{
    for (int attempt = 1;; ++attempt) {
        try {
            connection.connect(target);
            return true;
        } catch (const DriverError& error) {
            onFailure(attempt, error);
            if (attempt > waitsMs.size()) return false;
            ui().wait(waitsMs.at(attempt - 1));
        }
    }
}

bool connectOnce(DbConnection& connection, const ConnectionTarget& target,
                 SettingsErrors settingsErrors, const QString& errorLabel,
                 const QString& closedLabel,
                 const std::function<void(const QString& message)>& show)
{
    OperationValues& s = operationValues();
    s.LastErrorText.clear();
    if (settingsErrors == SettingsErrors::Thrown) DbConnection::checkSettings(target);
    try {
        connection.connect(target);
    } catch (const std::exception& error) {
        const QString message = QString::fromStdString(error.what());
        s.LastErrorText = errorLabel + QLatin1Char('\r') + message;
        show(message);
        return false;
    }
    if (connection.isOpen()) return true;
    s.LastErrorText = closedLabel + target.database;
    return false;
}
