#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "members/MemberTextJobs.h"

class DbConnection;
struct MemberFamily;

// One part of what the module holds about a member: a name and the statement that reads it.
struct MemberDataPart {
    QString name;
    QString statement;
};

// Everything the module holds about one member of a family: the member's rows, categories,
// history, marketing consent, the merges it took part in and the values kept for undoing them,
// the store triggers that name the member and the text jobs sent
// to the member's cell numbers since its rows joined (`holders`: a number another person had
// before carries that person's texts).
QList<MemberDataPart> memberDataParts(const MemberFamily& family, int vipNo,
                                      const QList<MemberTextJobs::Holder>& holders);

struct MemberDataOutcome {
    bool found = false;  // the member number is in the family
    QByteArray json;     // the readable document when found
};

// Reads every part into one JSON document (each part a list of rows, each row its columns by
// name). Throws DriverError.
MemberDataOutcome memberDataDocument(DbConnection& database, const MemberFamily& family, int vipNo);
