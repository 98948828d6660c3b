#pragma once

#include "base/SessionState.h"

// Session contexts as the log-in and the branch choice leave them, for tests: built whole and
// established at once rather than assigned field by field. Each starts from `base`, by default
// the context in force (the program folders and machine a test site has set).
namespace TestContext {

// The clerk CLERK of company 01 at store 002 ("S"), the services' company and branch 01 and 001.
SessionContext clerkAtStore(SessionContext base = sessionContext());
// The same clerk at head office 001 ("H").
SessionContext clerkAtHeadOffice(SessionContext base = sessionContext());

// A Common database in the embedded SQLite file `file`.
SessionContext embeddedCommon(const QString& file, SessionContext base = sessionContext());
// A till database in the embedded SQLite file `file`.
SessionContext embeddedTill(const QString& file, SessionContext base = sessionContext());

// The context in force with `change` made to it, as a value to hand to the routine under test.
template <typename Change>
SessionContext changed(Change&& change)
{
    SessionContext context = sessionContext();
    change(context);
    return context;
}

// Establishes the context in force with `change` made to it, as one whole: for a test that
// needs a single setting of its own.
template <typename Change>
void establishChanged(Change&& change)
{
    SessionContext context = sessionContext();
    change(context);
    establishSessionContext(context);
}

}  // namespace TestContext
