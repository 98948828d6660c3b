#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "data/ConnectionTarget.h"
#include "data/DbOutcome.h"

class DbConnection;
class DriverError;

// Connects, trying again after each wait of the schedule (through the user-interface seam, so
// that tests see the waits): waitsMs.size() + 1 attempts at most. Each driver error is handed
// to onFailure with the attempt's number (from 1); other errors pass to the caller. False when
// every attempt failed.
bool connectWithRetries(DbConnection& connection, const ConnectionTarget& target,
                        const QList<int>& waitsMs,
                        const std::function<void(int attempt, const DriverError&)>& onFailure);

// Whether incomplete settings are reported like any other failure or thrown to the caller
// (ConnectionError).
enum class SettingsErrors { Reported, Thrown };

// One attempt, for the databases that report a failure once: an error fails with errorLabel, a
// carriage return and its message, and is shown through `show` (the message alone); a
// connection still closed afterwards fails with closedLabel and the database name.
DbOutcome connectOnce(DbConnection& connection, const ConnectionTarget& target,
                      SettingsErrors settingsErrors, const QString& errorLabel,
                      const QString& closedLabel,
                      const std::function<void(const QString& message)>& show);
