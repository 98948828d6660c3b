#pragma once

#include <QStringList>
#include <QTextStream>

// Merging two members who are one person, and undoing it, run in a site folder; arguments
// start with the command's name. The user needs the module right and a supervisor's right to
// the merge (module VIP, function 5). Exit codes: 0 done, 1 failure (nothing was changed),
// 2 bad usage or a refusal (nothing was changed).
//   merge-members KEEP OTHER --user CODE --reason TEXT [--prefer-other FIELD...]
//   unmerge-members VIPNo --user CODE --reason TEXT
int mergeMembersCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
int unmergeMembersCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
