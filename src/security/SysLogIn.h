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
// The values of the last log-in attempt, kept when it ends; the steps get them passed.
const LogInWorkValues& logInWork();

// What came of the log-in or one of its steps: refused with its text for the log-in box,
// empty when a report or a box has already told.
struct LogInOutcome {
    bool passed = true;
    QString failure;
    static LogInOutcome refused(const QString& failure = QString()) { return {false, failure}; }
};

// The module log-in: company and till databases, schema upgrade, user and password, company
// and branch, context, module right, session file and the day's staff birthday messages.
// Whatever the attempt filled stays for the next one. A company and branch that are both
// given, not blank, replace the database row's defaults.
LogInOutcome logInUser(const QString& xUserCode, const QString& xPassword, int xRecID,
                       const QString& xCO, const QString& xBranch);
// logInUser for the suite's callers: on failure LastErrorText holds the outcome's text.
bool sli_LogIn(const QString& xUserCode, const QString& xPassword, int xRecID, const QString& xCO,
               const QString& xBranch);

// The user of work.LogInUserCode with the typed password; fills the user's defaults into work.
LogInOutcome sli_VerifyUser(LogInWorkValues& work);
// The user is allowed at work.LogInCO and work.LogInBranch, which become the session's.
LogInOutcome sli_VerifyUserCompany(const LogInWorkValues& work);
