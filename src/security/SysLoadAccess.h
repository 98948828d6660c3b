#pragma once

#include <QString>
#include <QStringList>

struct SessionContext;

// Fills the hidden access and report-access tables at log-in: one option letter for every
// function of the suite's access catalogue, overlaid with the user's group letters for the
// company and then the user's own letters for the company and branch. Every step reports its
// own database failure and the load goes on.
// Each for the suite, company, branch, user and user group of the context it is given.
void acc_LoadAllAccess(const SessionContext& context);

void acc_LoadAccessGrid(const SessionContext& context);
void acc_LoadAccess(const SessionContext& context, const QString& xModule);
void acc_LoadGroupAccess(const SessionContext& context, const QString& xModule);
void acc_Load_RepAccess(const SessionContext& context);

// The maintenance user codes that are allowed every "UTL" function by default: the setting
// ORVQRM_MAINTENANCE_USERS (codes separated by commas), "KWENTO" when it is not set.
QStringList maintenanceUserCodes();
