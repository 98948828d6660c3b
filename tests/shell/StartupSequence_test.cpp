/*
 * Drives StartupSequence::run against a fresh copy of the template site and checks what it leaves:
 * the session context, the title, the databases it opens and writes, or the error it reports. Each
 * test first reshapes the site, by rewriting orvQRM.ini or running SQL on common.db, then reads
 * the outcome through the scripted user interface, which records errors and cursor changes.
 */
#include "shell/StartupSequence.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/SessionState.h"
#include "catalogue/SchemaVersion.h"
#include "data/TgData.h"
#include "data/TtData.h"
#include "security/TillSchemaStep.h"
#include "support/ScriptedUserInterface.h"
#include "support/SiteTemplate.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

// Each test starts in a fresh embedded site made by the same builder as the demo.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before any start-up code reads it; TearDown removes it so later tests in the same
        // process do not inherit this test's folder.
        qputenv("ORVQRM_WORK_FOLDER", site.path().toUtf8());
        copyTemplateSite(site.path("site"));
        QDir::setCurrent(site.path("site"));
    }
    void TearDown() override { qunsetenv("ORVQRM_WORK_FOLDER"); }

    void writeIni(const QString& text)
    {
        QFile ini(site.path("site/orvQRM.ini"));
        // Truncate drops the template's ini entirely, so no key from it survives beside a shorter
        // replacement.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(text.toUtf8());
    }
    void common(const QString& sql) { TempSite::execSqlite(site.path("site/common.db"), sql); }
    // With no error reported this asks for index -1, and QList::value then returns a default
    // ErrorDialogContent, so the failure messages after a failed run can always print it.
    ErrorDialogContent lastError() const { return ui.errors().value(ui.errors().size() - 1); }
    bool cursorReset() const
    {
        const auto cursors = ui.ofKind("cursor");
        // Only the last cursor call counts: an error path must end with the cursor reset, not
        // merely have reset it at some earlier point.
        return !cursors.isEmpty() && cursors.last().number == static_cast<int>(CursorState::Reset);
    }

    ScriptedUserInterface ui;
    TempSite site;
    StartupSequence startup;
};

TEST_F(StartupTest, FreshSiteStartsAndConnectsTheMainDatabase)
{
    // The title is looked up under the running program's name.
    common("INSERT INTO vcMainMenu (PgmName, DisplayName) VALUES ('" +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName() + "', 'Test Title')");
    QString title;
    startup.setApplicationTitle = [&](const QString& t) { title = t; };
    ASSERT_TRUE(startup.run({})) << lastError().message.toStdString();
    EXPECT_TRUE(ui.errors().isEmpty());
    EXPECT_EQ(title, "Test Title");
    EXPECT_EQ(sessionContext().ExeTitle, "Test Title");
    EXPECT_EQ(sessionContext().ServerName, "QRMSVR");
    EXPECT_EQ(startup.sDBName, "orvella.db");
    EXPECT_EQ(sessionContext().ServiceDefCO, "01");
    EXPECT_EQ(sessionContext().ServiceDefBranch, "001");
    EXPECT_EQ(sessionContext().DBConnector, "SQLITE");
    EXPECT_TRUE(site.modules().main().Orvella.isOpen());
    // A program not yet listed registers itself.
    EXPECT_EQ(TempSite::scalarSqlite(
                  site.path("site/common.db"),
                  "SELECT Version || '|' || LastPCName FROM vcVersions WHERE PgmName = '" +
                      sessionContext().ExeName.section('.', 0, 0) + "'"),
              sessionContext().ProgramVersion + "|" + sessionContext().PCName);
}

// The schema maintenance is not below the log-in: the start-up hands it in.
TEST_F(StartupTest, HandsTheLogInTheSchemaMaintenance)
{
    // Clearing the step first means the step that runs below can only be the one the start-up
    // installs.
    setTillSchemaStep(nullptr);
    ASSERT_TRUE(startup.run({})) << lastError().message.toStdString();
    const QString till = site.path("site/orvella.db");
    // Removes a till table and the control rows, so the step has a table to recreate and finds no
    // recorded version, which it reports as 0.0.0.
    TempSite::execSqlite(till, "DROP TABLE SYSCoinMaster; DELETE FROM SYSTillControl");
    operationValues().SchemaVersion = QString::fromLatin1(ProgramSchemaVersion);
    ASSERT_TRUE(site.modules().till().ConnectDB_TIL());
    // The step tells the log-in's context the version it found.
    SessionContext context = sessionContext();
    // Cleared so the expected 0.0.0 can only come from the step, not from the value run left in
    // the session.
    context.TillDBVersion.clear();
    runTillSchemaStep(context, nullptr);
    EXPECT_EQ(TempSite::scalarSqlite(
                  till, "SELECT count(*) FROM sqlite_master WHERE name = 'SYSCoinMaster'"),
              "1");
    EXPECT_EQ(context.TillDBVersion, "0.0.0");
}

TEST_F(StartupTest, MissingIniEndsWith500001)
{
    QFile::remove(site.path("site/orvQRM.ini"));
    EXPECT_FALSE(startup.run({}));
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(lastError().errorNo, "500001");
    EXPECT_EQ(lastError().message, "\rINI Settings NOT FOUND");
    EXPECT_EQ(lastError().prgName, "MAIN000");
    EXPECT_EQ(lastError().routine, "FormShow");
    EXPECT_TRUE(cursorReset());
}

TEST_F(StartupTest, IniWithoutKeysStopsAtTheCommonConnectionWithItsOwnMessage)
{
    // The file exists but holds no key the start-up reads, so the ini check passes and the empty
    // host is caught by the Common connection with CMN-003 instead of 500001.
    writeIni("[Other]\r\nKey=1\r\n");
    EXPECT_FALSE(startup.run({}));
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(lastError().errorNo, "CMN-003");
    EXPECT_TRUE(lastError().message.contains("Database host cannot be empty."));
    EXPECT_TRUE(cursorReset());
}

TEST_F(StartupTest, SectionAndKeyNamesAreMatchedWithoutRegardToCase)
{
    writeIni(
        "[common]\r\nCONNECTOR=SQLITE\r\nhost=localhost\r\ndbname=common.db\r\n"
        "[LOCAL]\r\nDbName=orvella.db\r\n");
    EXPECT_TRUE(startup.run({})) << lastError().message.toStdString();
    EXPECT_EQ(sessionContext().CommonDBName, "common.db");
    EXPECT_EQ(sessionContext().LocalDBName, "orvella.db");
}

TEST_F(StartupTest, ServerNameComesFromTheFirstArgumentUntrimmedUnlessBlank)
{
    // Three spaces count as blank and fall back to QRMSVR; the second argument has no effect here.
    EXPECT_TRUE(startup.run({"   ", "ignored"}));
    EXPECT_EQ(sessionContext().ServerName, "QRMSVR");

    // Clears the first run's recorded calls, so lastError and cursorReset see only the second run.
    ui.calls.clear();
    // ' SHOP1 ' is kept with its spaces, matches no services row, and the message shows both: one
    // space from the text and one from the name.
    EXPECT_FALSE(startup.run({" SHOP1 "}));
    EXPECT_EQ(sessionContext().ServerName, " SHOP1 ");
    EXPECT_EQ(lastError().errorNo, "999999");
    EXPECT_EQ(lastError().message,
              "\rSystem Error : Database Settings NOT FOUND for Server:  SHOP1 ");
    EXPECT_EQ(lastError().routine, "GetDatabaseSettings");
    EXPECT_TRUE(cursorReset());
}

TEST_F(StartupTest, FirstOfTwoServicesRowsIsUsed)
{
    common(
        "INSERT INTO vcServices (Suite, SvrName, LocDBConnector, LocDBDBase, DefCO) "
        "VALUES ('ORVELLA', 'QRMSVR', 'SQLITE', 'other.db', 'ZZ')");
    EXPECT_TRUE(startup.run({}));
    EXPECT_EQ(startup.sDBName, "orvella.db");
}

TEST_F(StartupTest, UnreadableServicesTableIsReportedWithTheDatabaseMessage)
{
    common("DROP TABLE vcServices");
    EXPECT_FALSE(startup.run({}));
    EXPECT_EQ(lastError().errorNo, "999999");
    EXPECT_TRUE(lastError().message.startsWith("\rSQL Error on Table: vcServices :-\r"));
    EXPECT_TRUE(lastError().message.contains("vcServices", Qt::CaseInsensitive));
}

TEST_F(StartupTest, MainDatabaseThatCannotBeOpenedGivesBothReports)
{
    // The main database name now points at a file the site lacks: the open failure is reported as
    // ORV-002, then the start-up adds its own 999999.
    common("UPDATE vcServices SET LocDBDBase = 'gone.db'");
    EXPECT_FALSE(startup.run({}));
    const auto errors = ui.errors();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0].errorNo, "ORV-002");
    EXPECT_EQ(errors[1].errorNo, "999999");
    EXPECT_EQ(errors[1].message, "\rSystem Error : Cannot Connecto to the Main Database");
    EXPECT_FALSE(errors[1].showSuggestions) << "the hint was cleared by the first report";
}

TEST_F(StartupTest, UnreadableVersionTableEndsTheStart)
{
    common("DROP TABLE vcVersions");
    EXPECT_FALSE(startup.run({}));
    EXPECT_EQ(lastError().errorNo, "900004");
    EXPECT_TRUE(lastError().message.startsWith("\rSQL Error on Table: vcVersions :-\r"));
    EXPECT_EQ(lastError().prgName, "SysFuncGlobal");
    EXPECT_EQ(lastError().routine, "sg_CheckEXEVersion");
    EXPECT_TRUE(cursorReset());
}

}  // namespace
