#pragma once

#include <QString>

// One press of OK in the log-in dialog: the entries are checked, the company database is
// confirmed and the module log-in runs. Refusals are shown here (error report or the
// "System Log-In ERROR" box); the dialog only moves the focus or closes.
struct LogInAttempt {
    enum class Field { None, UserCode, Password };
    bool loggedIn = false;
    Field focus = Field::None;
};

// The company database named by the services row is registered in vcSettings for this suite;
// its row fills DBName, DBDisplayName, DBSettingsRecID and DBConnector.
bool VerifyDatabase(const QString& xDBHost, const QString& xDBname);

// The user code and password exactly as they stand in the fields.
LogInAttempt logInAttempt(const QString& userCode, const QString& password, const QString& xDBHost,
                          const QString& xDBname);
