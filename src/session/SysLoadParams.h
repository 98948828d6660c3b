#pragma once

#include <QString>

struct SessionContext;

// Fills the hidden parameter and tax-rate tables at log-in: the suite's parameter catalogue
// with its defaults, then the values stored for the company, the branch, the user's group and
// each module, in this order, each overlaid on its own scope. Every step reports its own
// database failure and the load goes on with the next one.
void par_LoadAllParams(const QString& xCO, const QString& xBranch);
// The same for the suite, company, branch and user group of `context`.
void par_LoadAllParams(const SessionContext& context);

void par_Load_ParamControl();
void par_LoadParam_CO();
void par_LoadParam_Branch();
void par_LoadParam_UserGroup();
void par_LoadParam_Module(const QString& xModule, const QString& xBranchFilter);
void par_LoadVATRates();
