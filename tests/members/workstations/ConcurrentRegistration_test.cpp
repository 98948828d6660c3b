/*
 * Starts four register_members processes on one shared site and checks that every save they report
 * is stored whole, each with its own number from the shared SYSNumbers counter. Stations 0 and 1
 * register as stores into POSVIPMembers, and stations 2 and 3 as head office into GSMVIPMembers.
 * Station i gets serials i*1000+1 to (i+1)*1000, so no two stations share a serial. After each
 * process ends, the test collects the saves it reported and tallies the expected category rows.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <bit>

#include "members/workstations/Workstations.h"

namespace {

// Four workstations (processes) of one embedded site register 1,000 members each at the same
// time, two at a store and two at head office: every member arrives whole, with a number of
// its own from the one counter they share.
TEST(Workstations, FourRegisteringAtOnceLoseNothing)
{
    MemberSite site(workstations::siteParent());
    constexpr int perStation = 1000;
    const QStringList families{"store", "store", "head", "head"};
    std::vector<std::unique_ptr<QProcess>> stations;
    for (int i = 0; i < families.size(); ++i)
        stations.push_back(workstations::start(site, families[i], QStringLiteral("WS%1").arg(i),
                                               i * perStation + 1, perStation));

    QSet<int> numbers;
    int expectedCategories[2] = {0, 0};  // store, head office
    for (int i = 0; i < families.size(); ++i) {
        QProcess& station = *stations[i];
        // Waits up to 100 seconds for each station, in start order; the others keep running
        // meanwhile.
        ASSERT_TRUE(station.waitForFinished(100000)) << "workstation " << i << " still running";
        EXPECT_EQ(station.exitCode(), 0) << station.readAllStandardError().toStdString();
        const auto saves = workstations::savesTold(station.readAllStandardOutput());
        EXPECT_EQ(saves.size(), perStation) << "workstation " << i;
        for (const auto& [serial, number] : saves) {
            numbers.insert(number);
            // A member gets one category per set bit of its serial, so the low five bits here give
            // its row count: serial 13 (01101) makes 3 rows.
            expectedCategories[i / 2] += std::popcount(static_cast<unsigned>(serial) & 31u);
        }
        EXPECT_EQ(site.scalarMain(QStringLiteral("SELECT count(*) FROM %1 WHERE DTOMacID = 'WS%2'")
                                      .arg(i < 2 ? "POSVIPMembers" : "GSMVIPMembers")
                                      .arg(i)),
                  QString::number(perStation));
    }

    EXPECT_EQ(numbers.size(), 4 * perStation) << "every save told a number of its own";
    // 4000 distinct numbers spanning 1001 to 5000 means the four stations together left no gap and
    // no repeat.
    EXPECT_EQ(site.scalarMain("SELECT count(DISTINCT VIPNo) || ' ' || min(VIPNo) || ' ' || "
                              "max(VIPNo) FROM (SELECT VIPNo FROM POSVIPMembers UNION ALL SELECT "
                              "VIPNo FROM GSMVIPMembers)"),
              "4000 1001 5000");
    EXPECT_EQ(site.scalarMain("SELECT Number FROM SYSNumbers WHERE TxTp = 'POSVPM'"), "5000");
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM POSVIPMemCats"),
              QString::number(expectedCategories[0]));
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM GSMVIPMemCats"),
              QString::number(expectedCategories[1]));
    // Two head-office stations × 1000 members × 2 active stores.
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM SvrTrig"), QString::number(2 * 2 * perStation))
        << "two active stores for each head-office member";
    EXPECT_EQ(workstations::problemsOfBothFamilies(site), QStringList());
    EXPECT_EQ(site.scalarMain("PRAGMA integrity_check"), "ok");
}

}  // namespace
