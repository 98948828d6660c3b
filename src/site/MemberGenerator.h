#pragma once

#include <QString>

// Fills a member table of an embedded site with generated members, for measurements on large
// sites: distinct member, card, cell and identity numbers, names spread over the alphabet, all
// in one transaction. False with errorText on failure.
struct MemberGeneration {
    QString memberTable = QStringLiteral("POSVIPMembers");
    int count = 0;
    int firstVipNo = 1;
    QString company = QStringLiteral("01");
    QString branch = QStringLiteral("002");
};

bool generateMembers(const QString& databaseFile, const MemberGeneration& generation,
                     QString* errorText);
