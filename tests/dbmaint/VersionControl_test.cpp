/*
 * Tests the program version check against the vcVersions table of the common database: an unlisted
 * program is registered, an older registered version is raised, a newer one is left alone, and the
 * mismatch dialog reacts to its keys. The first fixture uses a real SQLite common file and sets
 * session values in SetUp. The second runs over an ODBC test driver whose server-date statement
 * fails, to check that the failure is reported once and nothing is written. Versions compare by
 * their digits read as one number, and letter case is ignored.
 */
#include "dbmaint/VersionControl.h"

#include <gtest/gtest.h>

#include "base/SessionState.h"
#include "data/ServerDate.h"
#include "data/TcData.h"
#include "site/SiteBuilder.h"
#include "support/OdbcTestDriver.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

class VersionControlTest : public ::testing::Test {
protected:
    // Builds the common database, makes it the session's and connects, then sets the program name,
    // title and version that the checks read.
    void SetUp() override
    {
        commonFile = site.path("common.db");
        ASSERT_TRUE(SiteBuilder().createCommonDatabase(commonFile));
        establishSessionContext(TestContext::embeddedCommon(commonFile));
        ASSERT_TRUE(site.modules().common().ConnectDB_Common());
        TestContext::establishChanged([](SessionContext& context) {
            context.ExeName = "orvQRM";
            context.ExeTitle = "ORVELLA : VIP Web Registration";
            context.ProgramVersion = "14.02.07";
        });
    }
    // Registers a program under the ORVELLA suite with a fixed title; the name and version go into
    // the SQL as written, so they must hold no quotes.
    void registered(const QString& name, const QString& version)
    {
        TempSite::execSqlite(commonFile,
                             "INSERT INTO vcVersions (Suite, PgmName, Description, Version) "
                             "VALUES ('ORVELLA', '" +
                                 name + "', 'Registered title', '" + version + "')");
    }
    // Reads one expression from the program's vcVersions row as text.
    QString column(const QString& name, const QString& column)
    {
        return TempSite::scalarSqlite(
            commonFile, "SELECT " + column + " FROM vcVersions WHERE PgmName = '" + name + "'");
    }

    ScriptedUserInterface ui;
    TempSite site;
    QString commonFile;
};

TEST_F(VersionControlTest, SameVersionShowsNoDialogAndLetterCaseDoesNotCount)
{
    TestContext::establishChanged(
        [](SessionContext& context) { context.ProgramVersion = "14.02.07a"; });
    registered("orvQRM", "14.02.07A");
    EXPECT_TRUE(sg_CheckEXEVersion());
    EXPECT_TRUE(ui.ofKind("version").isEmpty());
    // Equal versions leave SystemVersion holding the registered text in its own letter case.
    EXPECT_EQ(sessionContext().SystemVersion, "14.02.07A");
}

TEST_F(VersionControlTest, UnlistedProgramIsRegisteredWithoutDialog)
{
    TestContext::establishChanged([](SessionContext& context) { context.PCName = "TILL-07"; });
    EXPECT_TRUE(sg_CheckEXEVersion());
    EXPECT_TRUE(ui.calls.isEmpty());
    // The new row carries the context's title, version and PC name, plus the server date.
    EXPECT_EQ(
        column("orvQRM", "Description || '|' || Version || '|' || LastUpd || '|' || LastPCName"),
        "ORVELLA : VIP Web Registration|14.02.07|" + sfg_ServerDate(0) + "|TILL-07");
    // No registered row was read, so SystemVersion stays empty.
    EXPECT_TRUE(sessionContext().SystemVersion.isEmpty());
}

TEST_F(VersionControlTest, OlderRegisteredVersionIsRaisedOnEnter)
{
    TestContext::establishChanged([](SessionContext& context) {
        context.PCName = "TILL-07";
        context.ExeTitle = "";
    });
    registered("orvQRM", "14.2.9");  // 1429 < 140207: digits compare as one number
    EXPECT_TRUE(sg_CheckEXEVersion());
    // An older registered version shows one version dialog, and Enter raises the row to the
    // program's version with this PC and date.
    ASSERT_EQ(ui.ofKind("version").size(), 1);
    EXPECT_EQ(ui.ofKind("version").first().systemVersion, "14.2.9");
    EXPECT_EQ(column("orvQRM", "Version || '|' || LastPCName || '|' || LastUpd"),
              "14.02.07|TILL-07|" + sfg_ServerDate(0));
    EXPECT_EQ(sessionContext().SystemVersion, "14.2.9")
        << "the version as read, not the raised one";
    // The context had an empty title and ends up with the registered one.
    EXPECT_EQ(sessionContext().ExeTitle, "Registered title");
    EXPECT_TRUE(sfg_ShowVersionMismatch()) << "a second raise succeeds as well (same numbers)";
}

TEST_F(VersionControlTest, NewerRegisteredVersionIsLeftAloneAndStartContinues)
{
    registered("orvQRM", "14.03.01");
    EXPECT_TRUE(sg_CheckEXEVersion());
    EXPECT_EQ(column("orvQRM", "Version"), "14.03.01");
    // A newer registered version is not raised, so the mismatch step returns false.
    EXPECT_FALSE(sfg_ShowVersionMismatch());
}

TEST_F(VersionControlTest, IgnoreClosesWithOkWithoutWriting)
{
    registered("orvQRM", "14.02.05");
    // Pressing ignore in the dialog returns true and leaves the row alone.
    ui.versionDialogKey = "ignore";
    EXPECT_TRUE(sfg_ShowVersionMismatch());
    EXPECT_EQ(column("orvQRM", "Version"), "14.02.05");
}

TEST_F(VersionControlTest, NamesWithTwoPointsLookUpTheFirstPartButRaiseTheFullName)
{
    // The lookup name is the part before the first point, while the update name drops only the
    // trailing extension.
    EXPECT_EQ(versionLookupName("orv.QRM.exe"), "orv");
    EXPECT_EQ(versionUpdateName("orv.QRM.exe"), "orv.QRM");
    EXPECT_EQ(versionUpdateName("orvQRM"), "orvQRM") << "no extension on this platform";
    registered("orv.QRM", "14.02.05");
    // 14.02.07 against 14.02.05 gives 140207 > 140205, so the row under the full name is raised.
    EXPECT_TRUE(versionRaiseCheck("14.02.07", "14.02.05", "orv.QRM"));
    EXPECT_EQ(column("orv.QRM", "Version"), "14.02.07");
    EXPECT_FALSE(versionRaiseCheck("14.02.07", "x.y", "orv.QRM"))
        << "not comparable: nothing raised";
}

TEST_F(VersionControlTest, EqualNumbersWrittenDifferentlyAreNotRaised)
{
    registered("orvQRM", "14.0.207");  // 140207 either way
    // The two are equal as numbers, so nothing is written and no dialog is shown.
    EXPECT_FALSE(versionRaiseCheck("14.02.07", "14.0.207", "orvQRM"));
    EXPECT_EQ(column("orvQRM", "Version"), "14.0.207");
    EXPECT_TRUE(ui.calls.isEmpty());
}

// The server date failing inside the version check and inside the dialog's raise check (which
// runs from a key handler): reported once, handled like a failed read, nothing escapes.
class VersionControlServerDateTest : public ::testing::Test {
protected:
    // An SQL Server common connection through the test driver, on which the statement matched by
    // current_timestamp, the server date, fails with a communication error.
    void SetUp() override
    {
        SessionContext s = sessionContext();
        s.CommonDBConnector = "SQLOLEDB.1";
        s.CommonDBHost = "db1";
        s.CommonDBName = "OrvellaCommon";
        s.Suite = "ORVELLA";
        s.ExeName = "orvQRM";
        s.ProgramVersion = "14.02.07";
        establishSessionContext(s);
        ASSERT_TRUE(site.modules().common().ConnectDB_Common());
        driver.failStatement("current_timestamp", "08S01", 10054, "Communication link failure");
    }
    // True if any executed statement inserted into or updated vcVersions.
    bool wroteVcVersions() const
    {
        for (const QString& text : driver.executedTexts())
            if (text.contains("INSERT INTO vcVersions") || text.contains("UPDATE vcVersions"))
                return true;
        return false;
    }

    OdbcTestDriver driver;
    ScriptedUserInterface ui;
    TempSite site;
};

TEST_F(VersionControlServerDateTest, UnlistedProgramEndsTheCheckAsAFailedRead)
{
    // An empty answer to the lookup makes the program unlisted, so the check needs the server date
    // to register it.
    driver.answerStatement("FROM vcVersions",
                           {OdbcTestDriver::rowSet({"Version", "Description"}, {})});
    bool result = true;
    EXPECT_NO_THROW(result = sg_CheckEXEVersion());
    EXPECT_FALSE(result);
    ASSERT_EQ(ui.errors().size(), 1);
    // The date failure shows one SFG-007 error, the check returns false, and no vcVersions write
    // is sent.
    EXPECT_EQ(ui.errors().first().errorNo, "SFG-007");
    EXPECT_FALSE(wroteVcVersions());
}

TEST_F(VersionControlServerDateTest, RaiseCheckFailsAndTheDialogEndsWithStart)
{
    // An older SystemVersion makes the dialog appear, and its raise check then needs the date and
    // fails.
    TestContext::establishChanged(
        [](SessionContext& context) { context.SystemVersion = "14.02.05"; });
    bool result = true;
    EXPECT_NO_THROW(result = sfg_ShowVersionMismatch());
    EXPECT_FALSE(result) << "the dialog ended with START";
    ASSERT_EQ(ui.ofKind("version").size(), 1);
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "SFG-007");
    EXPECT_FALSE(wroteVcVersions());
}

}  // namespace
