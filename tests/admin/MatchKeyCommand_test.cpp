#include "admin/MatchKeyCommand.h"

#include <gtest/gtest.h>

#include "admin/AdminRun.h"
#include "admin/KeyOrderIndexDeferral.h"
#include "data/DbConnection.h"
#include "support/QtPrinters.h"
#include "support/SiteTemplate.h"
#include "support/TempSite.h"

namespace {

class MatchKeyCommandTest : public ::testing::Test {
protected:
    MatchKeyCommandTest()
    {
        qputenv("ORVQRM_WORK_FOLDER", root.path("work").toUtf8());
        copyTemplateSite(site);
    }
    ~MatchKeyCommandTest() override { qunsetenv("ORVQRM_WORK_FOLDER"); }

    QString scalar(const QString& sql) const
    {
        return TempSite::scalarSqlite(site + "/orvella.db", sql);
    }
    void exec(const QString& sql) const { TempSite::execSqlite(site + "/orvella.db", sql); }
    // A member written by another program, without keys.
    void addMember(const QString& table, int vipNo, const QString& name, const QString& idNo) const
    {
        exec(QString("INSERT INTO %1 (CO, VIPNo, SourceBranch, Name, IDNo, BirthDate) VALUES "
                     "('01', %2, '002', '%3', '%4', '1980/01/01')")
                 .arg(table)
                 .arg(vipNo)
                 .arg(name, idNo));
    }
    QString keysOf(const QString& table, int vipNo) const
    {
        return scalar(QString("SELECT group_concat(KeyKind || ':' || KeyValue, '|') FROM (SELECT "
                              "KeyKind, KeyValue FROM QRMMemberKeys WHERE MemberTable = '%1' AND "
                              "VIPNo = %2 ORDER BY KeyKind, KeyValue)")
                          .arg(table)
                          .arg(vipNo));
    }
    static QString line(const QString& out, const QString& start)
    {
        for (const QString& l : out.split('\n'))
            if (l.startsWith(start)) return l;
        return QString();
    }

    QString keyOrderIndex() const
    {
        return scalar("SELECT sql FROM sqlite_master WHERE name = 'QRMMemberKeys_idx01'");
    }

    TempSite root;
    QString site = root.path("site");
};

// A site from before the keys: upgrade-schema makes their table and writes the keys of every
// member of both families, and a second run has nothing left to do.
TEST_F(MatchKeyCommandTest, UpgradeSchemaGivesAnOlderSiteTheTableAndEveryMembersKeys)
{
    exec("DROP TABLE QRMMemberKeys");
    addMember("POSVIPMembers", 91001, "Zoe Botha", "8001010001081");
    addMember("GSMVIPMembers", 92001, "Sean O''Neill", "7001010001083");
    const AdminRun first = runAdmin(site, {"upgrade-schema"});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_EQ(line(first.out, "This module's tables"),
              "This module's tables: 1 tables and 2 indexes created.");
    EXPECT_EQ(keysOf("POSVIPMembers", 91001),
              "D:1980/01/01|I:8001010001081|N:BOTHA ZOE|N:ZOEBOTHA|R:1801000101008");
    EXPECT_EQ(keysOf("GSMVIPMembers", 92001),
              "D:1980/01/01|I:7001010001083|N:ONEILL SEAN|N:SEANONEILL|R:3801000101007");
    EXPECT_TRUE(line(first.out, "POSVIPMembers: ").contains(" members without keys"))
        << first.out.toStdString();
    EXPECT_FALSE(line(first.out, "POSVIPMembers: ").contains("keys written for 0 members"));

    const AdminRun second = runAdmin(site, {"upgrade-schema"});
    ASSERT_EQ(second.code, 0) << second.err.toStdString();
    for (const char* family : {"POSVIPMembers: ", "GSMVIPMembers: "})
        EXPECT_TRUE(line(second.out, family)
                        .endsWith("keys written for 0 members without keys and 0 with outdated "
                                  "keys; 0 key rows of members no longer there removed."))
            << second.out.toStdString();
}

// Renamed and deleted by another program: the command rewrites what no longer fits, says how
// much, and a run right after finds nothing.
TEST_F(MatchKeyCommandTest, RefreshMatchKeysCatchesUpRenamedAndDeletedMembers)
{
    addMember("POSVIPMembers", 91001, "Zoe Botha", "8001010001081");
    addMember("POSVIPMembers", 91002, "Pieter Venter", "6001010001082");
    ASSERT_EQ(runAdmin(site, {"refresh-match-keys"}).code, 0);
    exec("UPDATE POSVIPMembers SET Name = 'Zoe Smith' WHERE VIPNo = 91001");
    exec("DELETE FROM POSVIPMembers WHERE VIPNo = 91002");

    const AdminRun run = runAdmin(site, {"refresh-match-keys"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(line(run.out, "POSVIPMembers: ")
                    .endsWith("keys written for 0 members without keys and 1 with outdated keys; "
                              "5 key rows of members no longer there removed."))
        << run.out.toStdString();
    EXPECT_EQ(keysOf("POSVIPMembers", 91001),
              "D:1980/01/01|I:8001010001081|N:SMITH ZOE|N:ZOESMITH|R:1801000101008");
    EXPECT_EQ(keysOf("POSVIPMembers", 91002), "");

    const AdminRun again = runAdmin(site, {"refresh-match-keys"});
    EXPECT_TRUE(line(again.out, "POSVIPMembers: ")
                    .endsWith("keys written for 0 members without keys and 0 with outdated keys; "
                              "0 key rows of members no longer there removed."))
        << again.out.toStdString();
}

// A first fill on an empty table builds the key-order index once at the end: afterwards the
// index is the schema engine's own, and the keys and the lines are those of any other run; also
// when a family fails halfway.
TEST_F(MatchKeyCommandTest, FirstFillLeavesTheKeyOrderIndexAsTheSchemaEngineMakesIt)
{
    const QString index = keyOrderIndex();
    ASSERT_TRUE(index.startsWith("CREATE INDEX")) << index.toStdString();
    ASSERT_EQ(scalar("SELECT count(*) FROM QRMMemberKeys"), "0");
    addMember("POSVIPMembers", 91001, "Zoe Botha", "8001010001081");
    addMember("GSMVIPMembers", 92001, "Sean O''Neill", "7001010001083");

    const AdminRun run = runAdmin(site, {"refresh-match-keys"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(keyOrderIndex(), index);
    EXPECT_EQ(keysOf("POSVIPMembers", 91001),
              "D:1980/01/01|I:8001010001081|N:BOTHA ZOE|N:ZOEBOTHA|R:1801000101008");
    EXPECT_EQ(keysOf("GSMVIPMembers", 92001),
              "D:1980/01/01|I:7001010001083|N:ONEILL SEAN|N:SEANONEILL|R:3801000101007");
    EXPECT_TRUE(line(run.out, "POSVIPMembers: ")
                    .endsWith("keys written for 1 members without keys and 0 with outdated keys; "
                              "0 key rows of members no longer there removed."))
        << run.out.toStdString();

    // The store family cannot be read: the run fails, the other family is filled and the
    // index is built all the same.
    exec("DELETE FROM QRMMemberKeys");
    exec("ALTER TABLE POSVIPMembers RENAME COLUMN IDNo TO IDNumber");
    const AdminRun failed = runAdmin(site, {"refresh-match-keys"});
    EXPECT_EQ(failed.code, 1);
    EXPECT_TRUE(failed.err.contains("POSVIPMembers: the possible-match keys could not be"))
        << failed.err.toStdString();
    EXPECT_EQ(keysOf("GSMVIPMembers", 92001),
              "D:1980/01/01|I:7001010001083|N:ONEILL SEAN|N:SEANONEILL|R:3801000101007");
    EXPECT_EQ(keyOrderIndex(), index);
}

// A first fill killed after it dropped the key-order index: the next keeping of the module's
// tables makes the index again, and the catch-up finishes the keys.
TEST_F(MatchKeyCommandTest, AFirstFillBrokenOffLeavesTheIndexMissingOnlyUntilTheTablesAreKept)
{
    const QString index = keyOrderIndex();
    addMember("POSVIPMembers", 91001, "Zoe Botha", "8001010001081");
    addMember("POSVIPMembers", 91002, "Pieter Venter", "6001010001082");
    for (const char* command : {"upgrade-schema", "refresh-match-keys"}) {
        SCOPED_TRACE(command);
        exec("DELETE FROM QRMMemberKeys");
        exec("DROP INDEX QRMMemberKeys_idx01");
        // The first batch stood when the run was killed.
        exec(
            "INSERT INTO QRMMemberKeys (MemberTable, VIPNo, KeyKind, KeyValue, BirthDate) "
            "VALUES ('POSVIPMembers', 91001, 'N', 'BOTHA ZOE', '1980/01/01')");
        ASSERT_EQ(keyOrderIndex(), "");

        const AdminRun run = runAdmin(site, {command});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(keyOrderIndex(), index);
        EXPECT_EQ(keysOf("POSVIPMembers", 91001),
                  "D:1980/01/01|I:8001010001081|N:BOTHA ZOE|N:ZOEBOTHA|R:1801000101008");
        EXPECT_EQ(keysOf("POSVIPMembers", 91002),
                  "D:1980/01/01|I:6001010001082|N:PIETER VENTER|N:PIETERVENTER|R:2801000101006");
    }
}

// A catch-up on a table that holds keys sets the key-order index aside only when many members
// lack keys (one in twenty-five of both families, or more), and the end of the run makes it again.
TEST_F(MatchKeyCommandTest, TheKeyOrderIndexIsSetAsideOnlyWhenManyMembersLackKeys)
{
    const QString index = keyOrderIndex();
    addMember("POSVIPMembers", 91001, "Zoe Botha", "8001010001081");
    ASSERT_EQ(runAdmin(site, {"refresh-match-keys"}).code, 0);
    const int members = scalar(
                            "SELECT (SELECT count(*) FROM POSVIPMembers) + (SELECT count(*) FROM "
                            "GSMVIPMembers)")
                            .toInt();
    ASSERT_GT(members, 0);
    DbConnection connection(QStringLiteral("Orvella"), {});
    connection.connect({QStringLiteral("SQLITE"), {}, site + "/orvella.db", {}, {}});
    const QStringList families{"POSVIPMembers", "GSMVIPMembers"};
    const auto setAside = [&] {
        bool madeAgain = false;
        bool dropped = false;
        {
            KeyOrderIndexDeferral deferral(connection, families, [&] {
                exec(index);
                madeAgain = true;
                return true;
            });
            dropped = keyOrderIndex().isEmpty();
        }
        EXPECT_EQ(madeAgain, dropped);
        EXPECT_EQ(keyOrderIndex(), index);
        return dropped;
    };

    EXPECT_FALSE(setAside()) << "every member has keys";
    // Just under one member in twenty-five without keys: kept.
    const int few = (members - 1) / (KeyOrderIndexDeferral::membersPerMissing - 1);
    for (int n = 0; n < few; ++n)
        addMember("GSMVIPMembers", 93001 + n, QString("Member %1").arg(n), "7001010001083");
    ASSERT_LT(few * KeyOrderIndexDeferral::membersPerMissing, members + few);
    EXPECT_FALSE(setAside()) << few << " of " << members + few;
    addMember("GSMVIPMembers", 94001, "One More", "7001010001083");
    ASSERT_GE((few + 1) * KeyOrderIndexDeferral::membersPerMissing, members + few + 1);
    EXPECT_TRUE(setAside()) << few + 1 << " of " << members + few + 1;
    // Nothing keyed at all, as at a first fill.
    exec("DELETE FROM QRMMemberKeys");
    EXPECT_TRUE(setAside());
}

}  // namespace
