#pragma once

#include <QStringList>
#include <QTextStream>

// The commands for one member's personal data, run in a site folder; arguments start with the
// command's name. Exit codes: 0 success, 1 failure, 2 bad usage, an unknown member number, a
// user without the module right, or a site or file that cannot be used (nothing was changed).
//   member-history VIPNo       the member's history, newest first
//   member-data VIPNo [FILE]   everything the module holds about the member, as JSON
//   anonymise-member VIPNo --user CODE --reason TEXT
int memberHistoryCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
int memberDataCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
int anonymiseMemberCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
