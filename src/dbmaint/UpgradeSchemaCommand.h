#pragma once

class QTextStream;

// "orvqrm-admin upgrade-schema": brings the till database named in the orvQRM.ini of the
// working directory up to this program's schema. Reads the recorded version; when the program
// is newer, runs the upgrade with a progress line (a counter updated in place when
// `interactive`), records the version when no statement failed (otherwise says that it did not,
// and the next run upgrades again) and ends with a summary. Returns 0 on success, 1 when any
// statement failed, 2 when the ini or the database cannot be opened.
int runUpgradeSchema(QTextStream& out, QTextStream& err, bool interactive = false);
