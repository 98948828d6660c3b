#pragma once

#include <QString>
#include <QStringList>

#include "session/LogInOutcome.h"

// Where and when the user works: the company database and its connections, the company and
// branch details, the accounting period of the server's date, the sharing branches, the
// parameters, the currency and bank, and the suite's programs (the user's access rights are
// the log-in's).
//
// Each step fills the context it is given, the log-in's context in the making, and returns
// what came of it (a refusal with its text for the log-in box, empty when a report has told); a
// database failure is reported where it happens, under the step's routine name.

struct LogInWorkValues;
struct SessionContext;

// The company database row of work.LogInRecID into the context, its default company, branch
// and head office into work; then the connections.
LogInOutcome sli_GetCompanySettings(LogInWorkValues& work, SessionContext& context);
// The company and till databases of the context's settings, and whether full-text search is
// installed.
LogInOutcome sli_DBConnect(SessionContext& context);
// Company, branch, period and sharing branches (the first refusal stops it), then the
// parameters and the program list.
LogInOutcome sli_LoadContext(SessionContext& context);

// Company and branch details of the context's CO and Branch. A change of branch in the main
// window runs these two only: period, sharing branches, parameters and rights stay those of
// the log-in.
LogInOutcome sli_LoadCompany(SessionContext& context);
LogInOutcome sli_LoadBranch(SessionContext& context);
// The accounting period of the server's date, opened when it is not open yet. A refusal for
// want of a usable period also sets PeriodError.
LogInOutcome sli_GetPeriod(SessionContext& context);
// Opens the company's period (both flags "Y") when an earlier period exists; false otherwise.
bool sli_OpenPeriod(const QString& company, int period);
LogInOutcome sli_SharedBranches(SessionContext& context);
// The parameter tables of the context's company, branch, user and group, with the
// copies the context keeps, the currency, the bank and the branch-details rule.
void sli_LoadParameters(SessionContext& context);
void sli_LoadDefaultBank(SessionContext& context);
bool sli_LoadCCYDetails(SessionContext& context);
void sli_LoadVisProgs(SessionContext& context);

// Sends the staff birthday messages of the server's date at the session's company and branch,
// once a day per employee. A gateway that cannot be reached or does not answer in time ends
// the run there (false).
bool sli_Process_Birthday_SMSs(const SessionContext& session);
// The same for a given date ("yyyy/mm/dd").
bool sli_Process_Birthday_SMSsOn(const SessionContext& session, const QString& xToday);
