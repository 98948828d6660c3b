#pragma once

#include <QString>

#include "base/SessionState.h"
#include "catalogue/MemberFamily.h"
#include "members/MemberDetails.h"
#include "members/MemberHistoryStatements.h"

// Erasure of a member's personal data that keeps the business history: the member number,
// points, categories, title and gender stay; name, identity, cell, card, addresses, postal code,
// telephone, e-mail and birth date get neutral values that pass the window's rules, identify
// nobody and never meet a later registration's duplicate checks; the old and new personal values
// of the member's history are blanked (which field changed, who, where and when stay); an entry
// records who anonymised the member, when and why. One batch, with the store triggers at head
// office: all or nothing.
class MemberAnonymiser {
public:
    static constexpr const char* Program = "orvqrm-admin anonymise-member";

    enum class Outcome { Done, UnknownMember, Failed };

    // The neutral values for member `vipNo`; title and gender come from `kept`.
    static MemberDetails neutralDetails(int vipNo, const MemberDetails& kept);
    // Every row of the member number gets the neutral values of `neutral`'s personal fields.
    static QString anonymiseStatement(const QString& memberTable, int vipNo,
                                      const MemberDetails& neutral, const HistoryStamp& stamp);

    explicit MemberAnonymiser(const SessionContext& context);

    // Anonymises member `vipNo` of the context's family as its user; failures are reported.
    Outcome run(int vipNo, const QString& reason);

private:
    SessionContext context_;
    MemberFamily family_;
};
