/*
 * Returns session contexts built from a given base: each function takes the base by value, sets
 * only the fields for its case and returns that copy, leaving the context in force untouched.
 */
#include "support/TestContext.h"

namespace TestContext {

SessionContext clerkAtStore(SessionContext base)
{
    base.UserCode = QStringLiteral("CLERK");
    base.ServiceDefCO = QStringLiteral("01");
    base.ServiceDefBranch = QStringLiteral("001");
    base.CO = QStringLiteral("01");
    base.Branch = QStringLiteral("002");
    base.BRName = QStringLiteral("Orvella Mall Store");
    base.BranchCategory = QStringLiteral("S");
    return base;
}

SessionContext clerkAtHeadOffice(SessionContext base)
{
    // Starts from the store clerk, so only the branch, its name and its category differ; the user
    // code and the services' company and branch stay as clerkAtStore sets them.
    base = clerkAtStore(base);
    base.Branch = QStringLiteral("001");
    base.BRName = QStringLiteral("Orvella Head Office");
    base.BranchCategory = QStringLiteral("H");
    return base;
}

SessionContext embeddedCommon(const QString& file, SessionContext base)
{
    base.CommonDBConnector = QStringLiteral("SQLITE");
    base.CommonDBName = file;
    return base;
}

SessionContext embeddedTill(const QString& file, SessionContext base)
{
    base.TillDBConnector = QStringLiteral("SQLITE");
    base.LocalDBName = file;
    return base;
}

}  // namespace TestContext
