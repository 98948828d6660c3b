#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "base/SessionState.h"
#include "catalogue/MemberFamily.h"
#include "members/ChangeDescription.h"
#include "members/MemberDetails.h"
#include "members/MemberRegistration.h"

// Two members of one family who are one person, joined: the kept member takes the chosen
// values and both members' categories (a marketing choice withdrawn on either stays
// withdrawn); the other, merged member is anonymised ("merged into N") and keeps its number,
// points and transactions; a link row joins the two numbers; both histories get a "Merged"
// entry; at head office both are queued for every active store; what both were before is kept
// for 30 days, so that the merge can be undone. One batch: all or nothing.
class MemberMerger {
public:
    static constexpr const char* MergeProgram = "orvqrm-admin merge-members";
    static constexpr const char* UnmergeProgram = "orvqrm-admin unmerge-members";
    // The function a merge and its undo need a supervisor's grant for (module "VIP").
    static constexpr int AccessNo = 5;

    enum class Outcome { Done, Refused, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        QString message;  // why it was refused (a failure has been reported)
    };

    explicit MemberMerger(const SessionContext& context);
    ~MemberMerger();

    // The program the history and the link name (default: the merge command's).
    void setProgram(const QString& program) { program_ = program; }

    // Loads both members (the first row of each number); Refused with the reason when they
    // cannot be merged: the same number, a number not in the family (or in the other family),
    // a member merged already, a kept member that was itself merged (the reason names the one
    // it was merged into), a member to merge that keeps merged members of its own.
    Result load(int keptVipNo, int mergedVipNo);
    const StoredMember& kept() const;
    const StoredMember& merged() const;

    // The kept member's values after a merge: its own, or the other's where its own is empty;
    // the columns named in `preferOther` (MemberChanges::updatedFields) take the other's.
    static MemberDetails chosenDetails(const MemberDetails& kept, const MemberDetails& merged,
                                       const QStringList& preferOther);
    // A choice is given after the merge only when both members gave it.
    static MarketingConsent mergedConsent(const MarketingConsent& kept,
                                          const MarketingConsent& merged);
    // The kept member's categories, then the other's it lacks.
    static QStringList mergedCategories(const QStringList& kept, const QStringList& merged);
    // The columns whose values differ between the two loaded members.
    QStringList differingFields() const;
    // What a merge with `chosen` will change, one line each, for the question before it
    // (`arrow` between an old and a new value).
    QStringList changesToConfirm(const MemberDetails& chosen,
                                 const QString& arrow = ChangeDescription::windowArrow) const;

    // Merges the loaded members; `chosen` holds the kept member's values after it.
    Result merge(const MemberDetails& chosen, const QString& reason);

    // Undoes the merge of `vipNo` (the merged number, or a kept number with one merged
    // member): both members as they were, the link and the kept values gone, an "Unmerged"
    // entry in both histories. Refused, with why, when the kept values are gone (after 30
    // days, or at an erasure request) or either member changed after the merge.
    Result unmerge(int vipNo, const QString& reason);

    // The numbers of the last merge or undo.
    int keptVipNo() const { return keptVipNo_; }
    int mergedVipNo() const { return mergedVipNo_; }

    // Removes the values kept for undoing merges past their last day, in both families;
    // false when it failed (reported).
    static bool expireKeptValues();

private:
    std::optional<int> firstRecId(const QString& memberTable, int vipNo, bool& failed);
    Result refuseNumber(int vipNo, bool& failed);

    SessionContext context_;
    MemberFamily family_;
    QString program_ = QString::fromLatin1(MergeProgram);
    std::unique_ptr<MemberRegistration> kept_, merged_;
    int keptVipNo_ = 0, mergedVipNo_ = 0;
};
