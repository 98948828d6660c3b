#pragma once

#include <QString>
#include <QStringList>

// Where and when the user works: the company database and its connections, the company and
// branch details, the accounting period of the server's date, the sharing branches, the
// parameters and access rights, the currency and bank, and the suite's programs. Results go
// into the session record; failures are reported, and most leave a reason in LastErrorText.

struct LogInWorkValues;
struct SessionContext;

// The company database row of work.LogInRecID and its connections; its default company,
// branch and head office go into work.
bool sli_GetCompanySettings(LogInWorkValues& work);
bool sli_DBConnect();
// Company, branch, period and sharing branches (the first failure stops it), then the
// parameters and the program list.
bool sli_LoadContext();

// Company and branch details of the context's CO and Branch, filled into it; a missing row
// leaves its reason in LastErrorText and the context as it was read so far. A change of branch
// in the main window runs these two only: period, sharing branches, parameters and rights stay
// those of the log-in.
bool loadCompany(SessionContext& context);
bool loadBranch(SessionContext& context);
// The same for the session's context, which takes the details when they are found.
bool sli_LoadCompany();
bool sli_LoadBranch();

bool sli_GetPeriod();
// Opens the period (both flags "Y") when an earlier period exists; false otherwise.
bool sli_OpenPeriod(int xAP);
bool sli_SharedBranches();
void sli_LoadParameters();
void sli_LoadDefaultBank();
bool sli_LoadCCYDetails();
void sli_LoadVisProgs();

// Sends the staff birthday messages of the server's date, once a day per employee. A gateway
// that cannot be reached or does not answer in time ends the run there (false).
bool sli_Process_Birthday_SMSs();
// The same for a given date ("yyyy/mm/dd").
bool sli_Process_Birthday_SMSsOn(const QString& xToday);
