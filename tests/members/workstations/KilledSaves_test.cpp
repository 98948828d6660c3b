#include <gtest/gtest.h>
#include <signal.h>

#include <QThread>
#include <cstdio>
#include <random>

#include "base/SessionState.h"
#include "members/MemberRegistration.h"
#include "members/workstations/Workstations.h"
#include "support/ScriptedUserInterface.h"

namespace {

int counter(const MemberSite& site)
{
    return site.scalarMain("SELECT Number FROM SYSNumbers WHERE TxTp = 'POSVPM'").toInt();
}

// A workstation killed (SIGKILL) at a random moment of its saves, 100 times, at head office
// and at a store in turn: every member is whole or absent, every save it had finished is there,
// and the counter never hands out a number twice: it never goes back, and the members of each
// run hold numbers the counter gave during that run. Runs in which the counter moved past the
// last save the workstation told were cut inside a save (its number drawn, the save not told):
// there must be such runs, or the whole-or-absent check proved nothing.
TEST(Workstations, SavesKilledAtRandomMomentsLeaveMembersWholeOrAbsent)
{
    MemberSite site(workstations::siteParent());
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "random seed " << seed);
    std::mt19937 random(seed);
    // A save takes a few milliseconds: the kill lands in the first few saves of the run.
    std::uniform_int_distribution<int> moment(0, 15000);  // microseconds after "ready"

    constexpr int kills = 100;
    constexpr int serialsPerRun = 1000;
    int told = 0;
    int cutInsideASave = 0;
    for (int run = 0; run < kills; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        const int before = counter(site);
        const QString name = QStringLiteral("K%1").arg(run);
        const auto station = workstations::start(site, run % 2 ? "store" : "head", name,
                                                 run * serialsPerRun + 1, serialsPerRun);
        QByteArray output;
        ASSERT_TRUE(workstations::waitUntilReady(*station, output))
            << station->readAllStandardError().toStdString();
        QThread::usleep(static_cast<unsigned long>(moment(random)));
        ::kill(static_cast<pid_t>(station->processId()), SIGKILL);
        ASSERT_TRUE(station->waitForFinished(10000));
        ASSERT_EQ(station->exitStatus(), QProcess::CrashExit) << "the run ended before the kill";
        output += station->readAllStandardOutput();

        const int after = counter(site);
        ASSERT_GE(after, before) << "the counter went back";
        const QString table = run % 2 ? "POSVIPMembers" : "GSMVIPMembers";
        EXPECT_EQ(site.scalarMain(QStringLiteral("SELECT count(*) FROM %1 WHERE DTOMacID = '%2' "
                                                 "AND NOT VIPNo BETWEEN %3 AND %4")
                                      .arg(table, name)
                                      .arg(before + 1)
                                      .arg(after)),
                  "0")
            << "a member holds a number the counter did not give in its run";
        const auto saves = workstations::savesTold(output);
        const int lastTold = saves.isEmpty() ? before : saves.last().second;
        ASSERT_GE(after, lastTold) << "a told save's number is beyond the counter";
        if (after > lastTold) {
            ++cutInsideASave;
            // The member of the cut save is there whole or not at all.
            EXPECT_EQ(workstations::problemsOfBothFamilies(site), QStringList());
        }
        for (const auto& [serial, number] : saves) {
            ++told;
            EXPECT_EQ(site.scalarMain(QStringLiteral("SELECT count(*) FROM %1 WHERE VIPNo = %2 "
                                                     "AND Name = 'Member %3'")
                                          .arg(table)
                                          .arg(number)
                                          .arg(serial)),
                      "1")
                << "a finished save is missing";
        }
    }
    EXPECT_GT(told, 0) << "no kill came after a finished save";
    EXPECT_GT(cutInsideASave, 0) << "no kill landed inside a save";
    std::printf("%d of %d kills landed inside a save\n", cutInsideASave, kills);

    EXPECT_EQ(workstations::problemsOfBothFamilies(site), QStringList());
    EXPECT_EQ(
        site.scalarMain("SELECT count(*) FROM (SELECT VIPNo FROM POSVIPMembers UNION ALL "
                        "SELECT VIPNo FROM GSMVIPMembers) GROUP BY VIPNo HAVING count(*) > 1"),
        "")
        << "a number held by members of both families";
    EXPECT_EQ(site.scalarMain("PRAGMA integrity_check"), "ok");

    // The site works on: a workstation that is left alone saves all its members.
    const auto last = workstations::start(site, "head", "LAST", kills * serialsPerRun + 1, 5);
    ASSERT_TRUE(last->waitForFinished(20000));
    EXPECT_EQ(last->exitCode(), 0) << last->readAllStandardError().toStdString();
    EXPECT_EQ(workstations::savesTold(last->readAllStandardOutput()).size(), 5);
    EXPECT_EQ(workstations::problemsOfBothFamilies(site), QStringList());
}

// The same whole-or-nothing without a kill: a head-office save whose store triggers cannot be
// written leaves neither the member nor its categories.
TEST(Workstations, HeadOfficeSaveWhoseTriggersFailWritesNothing)
{
    MemberSite site;
    ScriptedUserInterface ui;
    site.atHeadOffice();
    site.execMain(
        "CREATE TRIGGER refuse BEFORE INSERT ON SvrTrig BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    MemberDetails e;
    e.title = "Mr.";
    e.gender = "M";
    e.name = "Sipho";
    e.idNo = "8001015009087";
    e.cellNo = "0821234567";
    EXPECT_EQ(MemberRegistration(1, 0, sessionContext()).save(e, {"GOLD"}).status,
              SaveStatus::Failed);
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "900001");
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM GSMVIPMembers") +
                  site.scalarMain("SELECT count(*) FROM GSMVIPMemCats"),
              "00");
}

}  // namespace
