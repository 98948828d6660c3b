#pragma once

#include <QString>

// The log-in's own working values; they are not part of the session.
struct LogInWorkValues {
    QString LogInUserCode;             // the code as typed
    QString LogInPswd;                 // the password as typed
    int LogInRecID = 0;                // vcSettings.RecID of the chosen company database
    QString UserDefCO, UserDefBranch;  // the user's SysUser.DefCO and DefBranch
    QString LogInCO, LogInBranch;      // the company and branch to log in to
    QString LogInHQBranch, LogInDBName;
};
