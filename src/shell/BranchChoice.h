#pragma once

#include <QList>
#include <QString>
#include <optional>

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

// Makes the branch the session's company and branch, with their details. It is taken only
// when its company and branch details load; otherwise the previous company and branch stay,
// with all their details, and the reason is reported. The period, the sharing branches, the
// parameters and the rights stay those of the log-in.
bool chooseBranch(const QString& co, const QString& branch);

// False while neither a company nor a branch is current: the member windows need one.
bool branchSelected();

}  // namespace BranchChoice
