#pragma once

#include <QString>

class DbConnection;
class QIODevice;
struct MemberFamily;

struct ExportOutcome {
    qint64 members = 0;
    QString error;             // empty on success
    bool writeFailed = false;  // the error is the output's
};

// Writes every member of the family's member table with its category codes as CSV (the
// format of MemberCsvFormat.h), ordered by member number. One forward-only read walks the
// members joined with their categories, so memory stays flat however many there are.
ExportOutcome exportMembers(DbConnection& database, const MemberFamily& family, QIODevice& out);

// The statement behind it.
QString memberExportStatement(const MemberFamily& family);
