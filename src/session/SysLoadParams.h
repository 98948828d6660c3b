#pragma once

#include <QString>

struct SessionContext;

// Fills the hidden parameter and tax-rate tables at log-in: the suite's parameter catalogue
// with its defaults, then the values stored for the company, the branch, the user's group and
// each module, in this order, each overlaid on its own scope. Every step reports its own
// database failure and the load goes on with the next one.
// Each for the suite, company, branch and user group of the context it is given.
void par_LoadAllParams(const SessionContext& context);

void par_Load_ParamControl(const SessionContext& context);
void par_LoadParam_CO(const SessionContext& context);
void par_LoadParam_Branch(const SessionContext& context);
void par_LoadParam_UserGroup(const SessionContext& context);
void par_LoadParam_Module(const SessionContext& context, const QString& xModule,
                          const QString& xBranchFilter);
void par_LoadVATRates();
