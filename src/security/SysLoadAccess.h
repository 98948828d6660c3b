#pragma once

#include <QString>
#include <QStringList>

struct SessionContext;

// Fills the hidden access and report-access tables at log-in: one option letter for every
// function of the suite's access catalogue, overlaid with the user's group letters for the
// company and then the user's own letters for the company and branch. Every step reports its
// own database failure and the load goes on.
void acc_LoadAllAccess(const QString& xCO, const QString& xBranch, const QString& xUserCode);
// The same for the suite, company, branch, user and user group of `context`.
void acc_LoadAllAccess(const SessionContext& context);

void acc_LoadAccessGrid();
void acc_LoadAccess(const QString& xModule);
void acc_LoadGroupAccess(const QString& xModule);
void acc_Load_RepAccess();

// The maintenance user codes that are allowed every "UTL" function by default: the setting
// ORVQRM_MAINTENANCE_USERS (codes separated by commas), "KWENTO" when it is not set.
QStringList maintenanceUserCodes();
