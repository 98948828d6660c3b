#pragma once

#include <QString>

// The member tables a session reads and writes. The branch category picks them: head office
// ("H", exactly) keeps members in the GSM tables and queues a copy for every store; every other
// branch keeps them in its own POS tables.
struct MemberFamily {
    QString members;     // GSMVIPMembers or POSVIPMembers
    QString memberCats;  // GSMVIPMemCats or POSVIPMemCats
    bool queuesStoreTriggers = false;

    static MemberFamily forBranchCategory(const QString& branchCategory);
    // The family of the session's branch (SessionState.BranchCategory).
    static MemberFamily current();
};

// Tables every family reads regardless of the branch.
inline constexpr const char* MemberCategoryMasterTable = "GSMVIPCategory";
inline constexpr const char* MemberStoresTable = "GSMVIPStores";
inline constexpr const char* SmsMemberTable = "POSVIPMembers";
