#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "catalogue/MemberFamily.h"

// Fills one member family of an embedded site with made-up members (see MemberFaker), for sites
// the size of a large retailer's: members with their categories, numbered on from the member
// counter, all in one transaction. The site stays as the program expects it: the counter is
// moved past the new numbers, so the next registration draws a free number at once.
struct MemberGeneration {
    MemberFamily family = MemberFamily::forBranchCategory(QString());
    qint64 count = 0;
    // CO of the members and of the counter; the counter's branch is the services row's.
    QString company = QStringLiteral("01");
    QString counterBranch = QStringLiteral("001");
    // Branches that registered the members (SourceBranch), in turn.
    QStringList sourceBranches = {QStringLiteral("002")};
    // Called now and then with the members written so far.
    std::function<void(qint64)> progress;
};

struct GeneratedMembers {
    qint64 firstVipNo = 0;
    qint64 lastVipNo = 0;
    qint64 categoryRows = 0;
};

// False with errorText on failure; nothing is then written.
bool generateMembers(const QString& databaseFile, const MemberGeneration& generation,
                     GeneratedMembers* generated, QString* errorText);
