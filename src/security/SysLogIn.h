#pragma once

#include <QString>

// The log-in's own working values; they are not part of the session record.
struct LogInWorkValues {
    QString LogInUserCode;             // the code as typed
    QString LogInPswd;                 // the password as typed
    int LogInRecID = 0;                // vcSettings.RecID of the chosen company database
    QString UserDefCO, UserDefBranch;  // the user's SysUser.DefCO and DefBranch
    QString LogInCO, LogInBranch;      // the company and branch to log in to
    QString LogInHQBranch, LogInDBName;
};
LogInWorkValues& logInWork();

// The module log-in: company and till databases, schema upgrade, user and password, company
// and branch, context, module right, session file and the day's staff birthday messages. On
// failure LastErrorText says why (empty when the failure was already reported) and whatever
// the attempt filled stays for the next one. A company and branch that are both given, not
// blank, replace the database row's defaults.
bool sli_LogIn(const QString& xUserCode, const QString& xPassword, int xRecID, const QString& xCO,
               const QString& xBranch);

bool sli_VerifyUser();
bool sli_VerifyUserCompany();
