#pragma once

#include <QString>
#include <QStringList>

// Where and when the user works: the company database and its connections, the company and
// branch details, the accounting period of the server's date, the sharing branches, the
// parameters and access rights, the currency and bank, and the suite's programs. Results go
// into the session record; failures are reported, and most leave a reason in LastErrorText.

struct LogInWorkValues;

// The company database row of work.LogInRecID and its connections; its default company,
// branch and head office go into work.
bool sli_GetCompanySettings(LogInWorkValues& work);
bool sli_DBConnect();
// Company, branch, period and sharing branches (the first failure stops it), then the
// parameters and the program list.
bool sli_LoadContext();

// Company and branch details of the session's CO and Branch. A change of branch in the main
// window sets Branch and runs these two only: period, sharing branches, parameters and rights
// stay those of the log-in.
bool sli_LoadCompany();
bool sli_LoadBranch();

// The session's company and branch fields as those two fill them, CO and Branch included: kept
// before a change of branch and put back when the change fails half way.
class CompanyBranchDetails {
public:
    static CompanyBranchDetails current();
    void restore() const;

private:
    QStringList values_;
};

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
