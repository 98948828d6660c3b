/*
 * Picks the member and member-category tables from a branch category, and current() applies that
 * choice to the session's branch.
 */
#include "catalogue/MemberFamily.h"

#include "base/SessionState.h"

MemberFamily MemberFamily::forBranchCategory(const QString& branchCategory)
{
    // Compared exactly: "h", " H" and empty are stores.
    if (branchCategory == QLatin1String("H"))
        return {QStringLiteral("GSMVIPMembers"), QStringLiteral("GSMVIPMemCats"), true};
    return {QStringLiteral("POSVIPMembers"), QStringLiteral("POSVIPMemCats"), false};
}

// The branch category is read on every call, so a changed session value changes the family
// returned.
MemberFamily MemberFamily::current() { return forBranchCategory(sessionContext().BranchCategory); }
