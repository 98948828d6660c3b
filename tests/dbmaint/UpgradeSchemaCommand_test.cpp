/*
 * Drives the command-line schema upgrade end to end on a temporary site. Each test writes
 * orvQRM.ini, runs runUpgradeSchema with its output and error text captured in strings, then
 * checks the exit code, the printed report and the database. A clean run exits with 0, a run where
 * a statement failed and the version went unrecorded with 1, and a missing ini, database or
 * database name with 2. The work folder points into the site through an environment variable for
 * as long as the fixture lives.
 */
#include "dbmaint/UpgradeSchemaCommand.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include "base/SessionState.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"

namespace {

class UpgradeSchemaCommandTest : public ::testing::Test {
protected:
    // The command keeps a failed statement in the work folder: the test's own.
    UpgradeSchemaCommandTest() { qputenv("ORVQRM_WORK_FOLDER", site.path("work").toUtf8()); }
    // The variable is removed again, so it does not outlive this site.
    ~UpgradeSchemaCommandTest() override { qunsetenv("ORVQRM_WORK_FOLDER"); }

    // Overwrites the ini in the site folder; if the file cannot be opened, the test stops.
    void writeIni(const QString& text)
    {
        QFile ini(site.path(QStringLiteral("orvQRM.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(text.toUtf8());
    }

    // Both buffers are cleared first, so each run's checks see only that run's text.
    int run()
    {
        output.clear();
        errors.clear();
        QTextStream out(&output);
        QTextStream err(&errors);
        return runUpgradeSchema(out, err);
    }

    TempSite site;
    ScriptedUserInterface ui;
    QString output, errors;
};

}  // namespace

TEST_F(UpgradeSchemaCommandTest, UpgradesOnceThenFindsNothingToDo)
{
    site.newDatabase(QStringLiteral("orvella.db"));
    // Section and key names are written in different letter cases across these tests, and the
    // command accepts each spelling.
    writeIni("[common]\nconnector = SQLITE\nDBName=common.db\n\n[LOCAL]\ndbname=orvella.db\n");
    ASSERT_EQ(run(), 0) << errors.toStdString();
    // An unversioned file reports 0.0.0 against the program's 14.29.41.
    EXPECT_TRUE(output.contains(QStringLiteral("schema 0.0.0, program 14.29.41")));
    EXPECT_TRUE(output.contains(QStringLiteral("Tables created:      158\n")))
        << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Indexes created:     208\n")));
    EXPECT_TRUE(output.contains(QStringLiteral("Statements failed:   0\n")));
    EXPECT_TRUE(ui.errors().isEmpty());
    const QString file = site.path(QStringLiteral("orvella.db"));
    EXPECT_EQ(TempSite::scalarSqlite(
                  file, "SELECT DBVersion FROM SYSTillControl WHERE PCName = 'TESTPC'"),
              "14.29.41");

    // The second run finds the version recorded and reports that there is nothing to do.
    ASSERT_EQ(run(), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("schema 14.29.41, program 14.29.41")));
    EXPECT_TRUE(output.contains(QStringLiteral("nothing to do")));
}

TEST_F(UpgradeSchemaCommandTest, AFailedStatementLeavesTheVersionUnrecordedSoTheNextRunRetries)
{
    const QString file = site.newDatabase(QStringLiteral("orvella.db"));
    // A table holding an index's name makes that CREATE INDEX fail.
    TempSite::execSqlite(file, "CREATE TABLE SYSUser_idx01 (x)");
    writeIni("[COMMON]\nConnector=SQLITE\n[Local]\nDBName=orvella.db\n");
    // 1 means the run finished but a statement failed, so the version is left unrecorded.
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(output.contains(QStringLiteral("Statements failed:   1\n")))
        << output.toStdString();
    EXPECT_TRUE(
        output.contains(QStringLiteral("Schema version 14.29.41 NOT recorded for TESTPC: "
                                       "a statement failed, so the next run tries the "
                                       "upgrade again.\n")))
        << output.toStdString();
    EXPECT_EQ(ui.errors().size(), 1);
    const char* recorded = "SELECT count(*) FROM SYSTillControl WHERE DBVersion = '14.29.41'";
    EXPECT_EQ(TempSite::scalarSqlite(file, recorded), "0");

    // Once the obstacle is gone, the next run upgrades again and records the version.
    TempSite::execSqlite(file, "DROP TABLE SYSUser_idx01");
    ASSERT_EQ(run(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Statements failed:   0\n")))
        << output.toStdString();
    // With the obstacle gone, an index of that name now exists.
    EXPECT_EQ(
        TempSite::scalarSqlite(file, "SELECT type FROM sqlite_master WHERE name = 'SYSUser_idx01'"),
        "index");
    EXPECT_TRUE(output.contains(QStringLiteral("Schema version 14.29.41 recorded for TESTPC.\n")));
    EXPECT_EQ(TempSite::scalarSqlite(file, recorded), "1");
}

TEST_F(UpgradeSchemaCommandTest, MissingIniOrDatabaseIsAClearFailure)
{
    // With no ini written yet, the command fails with 2 before it touches any database.
    EXPECT_EQ(run(), 2);
    EXPECT_TRUE(errors.startsWith(QStringLiteral("Cannot read "))) << errors.toStdString();

    writeIni("[COMMON]\nConnector=SQLITE\n[Local]\nDBName=missing.db\n");
    EXPECT_EQ(run(), 2);
    EXPECT_TRUE(errors.startsWith(QStringLiteral("Cannot open the till database")))
        << errors.toStdString();

    // The ini gives no database name at all.
    writeIni("[COMMON]\nConnector=SQLITE\n");
    EXPECT_EQ(run(), 2);
    EXPECT_TRUE(errors.contains(QStringLiteral("Database name cannot be empty.")))
        << errors.toStdString();
}
