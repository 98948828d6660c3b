/*
 * Wraps DbConnection::connect in two attempt policies. One is a retry loop that waits between
 * attempts on a schedule. The other is a single attempt that turns any failure into a labelled
 * DbOutcome.
 */
#include "data/ConnectAttempts.h"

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
            // With waits {500, 1000}, the first two failures wait 500 ms and then 1000 ms. A third
            // failure is passed to onFailure and then returns false.
            if (attempt > waitsMs.size()) return false;
            ui().wait(waitsMs.at(attempt - 1));
        }
    }
}

DbOutcome connectOnce(DbConnection& connection, const ConnectionTarget& target,
                      SettingsErrors settingsErrors, const QString& errorLabel,
                      const QString& closedLabel,
                      const std::function<void(const QString& message)>& show)
{
    // The settings check is outside the try, so in Thrown mode its error reaches the caller
    // instead of being shown.
    if (settingsErrors == SettingsErrors::Thrown) DbConnection::checkSettings(target);
    try {
        connection.connect(target);
    } catch (const std::exception& error) {
        const QString message = QString::fromStdString(error.what());
        show(message);
        return DbOutcome::failed(errorLabel + QLatin1Char('\r') + message);
    }
    // A connect that returns without throwing may still leave the connection closed.
    if (connection.isOpen()) return {};
    return DbOutcome::failed(closedLabel + target.database);
}
