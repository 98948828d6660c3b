#pragma once

#include <QString>

#include "session/LogInOutcome.h"
#include "session/LogInWorkValues.h"

// The module log-in: company and till databases, schema upgrade, user and password, company
// and branch, context, module right, session file and the day's staff birthday messages.
// The steps fill one session, starting from `start` (the start-up's, or what an earlier attempt
// filled), and the result carries it whole: whatever an attempt filled stays for the next one,
// as the suite has it. The module right, the session file and the birthday messages then work
// in that session, which takes its name (SessionID) last. A company and branch that are both
// given, not blank, replace the database row's defaults.
LogInResult sli_LogIn(const SessionContext& start, const QString& xUserCode,
                      const QString& xPassword, int xRecID, const QString& xCO,
                      const QString& xBranch);

struct SessionContext;

// The user of work.LogInUserCode with the typed password: the user's part of `context`, the
// user's defaults into work.
LogInOutcome sli_VerifyUser(LogInWorkValues& work, SessionContext& context);
// The user is allowed at work.LogInCO and work.LogInBranch, which become the context's.
LogInOutcome sli_VerifyUserCompany(const LogInWorkValues& work, SessionContext& context);
