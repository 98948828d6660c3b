#pragma once

#include <QStringList>
#include <QTextStream>

// orvqrm-admin generate-members COUNT, run in an embedded site's folder: fills the store and the
// head-office member tables of the site's main database with COUNT made-up members each (see
// MemberGenerator). Progress goes to `out` ('\r'-updated when interactive). Returns the exit
// code: 0 success, 1 failure, 2 bad usage or settings.
int runGenerateMembers(const QStringList& arguments, QTextStream& out, QTextStream& err,
                       bool interactive);
