#pragma once

#include <QString>

#include "base/SessionState.h"

// One press of OK in the log-in dialog: the entries are checked, the company database is
// confirmed and the module log-in runs. Refusals are shown here (error report or the
// "System Log-In ERROR" box); the dialog only moves the focus or closes. The attempt carries
// the session it built: the one the shell takes once logged in, or what a refused attempt
// filled, which the next attempt starts from.
struct LogInAttempt {
    enum class Field { None, UserCode, Password };
    bool loggedIn = false;
    Field focus = Field::None;
    SessionContext session;
};

// The company database named by the services row is registered in vcSettings for this suite;
// its row fills the session's DBName, DBDisplayName, DBSettingsRecID and DBConnector.
bool VerifyDatabase(SessionContext& session, const QString& xDBHost, const QString& xDBname);

// The user code and password exactly as they stand in the fields; `start` is the session the
// attempt starts from.
LogInAttempt logInAttempt(const SessionContext& start, const QString& userCode,
                          const QString& password, const QString& xDBHost, const QString& xDBname);
