#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "base/SessionState.h"

// One entry of the main window's branch list. The entry stands for its company and branch;
// its text is only shown.
struct BranchItem {
    QString co;
    QString branch;
    QString text;  // branch code, " - ", short name
};

// The work behind the main window's branch list. Failures are reported under the main
// window's unit before these return.
namespace BranchChoice {

// The trading branches other than head office, of every company, in branch-code order,
// without those whose Loyalty is "N". Nothing after a reported database failure.
std::optional<QList<BranchItem>> listBranches();

// A new session: `current` at the chosen company and branch, with their details. Nothing when
// those details do not load (the reason is reported): the session in force stays as it is. The
// period, the sharing branches, the parameters and the rights stay those of the log-in.
std::optional<SessionContext> chooseBranch(const SessionContext& current, const QString& co,
                                           const QString& branch);

// False while the session has neither a company nor a branch: the member windows need one.
bool branchSelected(const SessionWorkplace& place);

}  // namespace BranchChoice
