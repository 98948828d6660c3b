#pragma once

#include <QString>
#include <QStringList>

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "catalogue/MemberFamily.h"
#include "members/MemberDetails.h"
#include "members/MemberHistoryStatements.h"

// Erasure of a member's personal data that keeps the business history: the member number,
// company, source branch, date joined, status, title, gender, code and audit columns, points,
// categories and consent stay; name, identity, cell and card number get neutral values that
// pass the window's rules, identify nobody and never meet a later registration's duplicate
// checks; every other text column of the member row, whichever program of the suite added it,
// is emptied; the old and new personal values of the member's history are blanked (which field
// changed, who, where and when stay); the member's text jobs lose their cell number and message;
// an entry records who anonymised the member, when and why. One batch, with the store triggers
// at head office: all or nothing.
class MemberAnonymiser {
public:
    static constexpr const char* Program = "orvqrm-admin anonymise-member";

    enum class Outcome { Done, UnknownMember, Failed };

    // The columns of the member row an anonymisation leaves as they are: they describe the
    // membership, not the person (the audit columns get the anonymisation's stamp).
    static const QStringList& keptColumns();
    // The neutral values for member `vipNo`; title and gender come from `kept`.
    static MemberDetails neutralDetails(int vipNo, const MemberDetails& kept);
    // Every row of the member number gets the neutral values of `neutral`'s personal fields,
    // and each of `textColumns` (the member table's) that is neither kept nor one of those is
    // emptied.
    static QString anonymiseStatement(const QString& memberTable, int vipNo,
                                      const MemberDetails& neutral, const HistoryStamp& stamp,
                                      const QStringList& textColumns);

    explicit MemberAnonymiser(const SessionContext& context);

    // The program the history names (default: the anonymise command's).
    void setProgram(const QString& program) { program_ = program; }

    // Anonymises member `vipNo` of the context's family as its user; failures are reported.
    // An erasure request also removes at once the values kept for undoing a merge of the
    // member, and the merged card and cell numbers of its merges.
    Outcome run(int vipNo, const QString& reason);

    // The anonymisation as one batch, not run: for a caller that writes more in the same
    // transaction (a merge, which keeps the values it takes for its undo). Nothing with the
    // outcome UnknownMember or Failed (reported).
    struct Prepared {
        Outcome outcome = Outcome::Failed;
        SqlBatch batch;
    };
    Prepared prepare(int vipNo, const QString& reason, bool erasureRequest);

    // After Done: the values that identified the member (its former personal values and
    // possible-match keys, each non-empty and distinct), for finding copies kept elsewhere.
    const QStringList& erasedValues() const { return erasedValues_; }

private:
    SessionContext context_;
    MemberFamily family_;
    QStringList erasedValues_;
    QString program_ = QString::fromLatin1(Program);
};
