// upgrade-schema on an embedded site: where a failure is kept, and what the command says was and
// was not recorded when a statement fails.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "admin/AdminRun.h"
#include "support/QtPrinters.h"
#include "support/SiteTemplate.h"
#include "support/TempSite.h"

namespace {

class UpgradeSchemaSiteTest : public ::testing::Test {
protected:
    UpgradeSchemaSiteTest()
    {
        qputenv("ORVQRM_WORK_FOLDER", root.path("work").toUtf8());
        copyTemplateSite(site);
        // An older workstation version, so that the till catalogue runs again.
        exec("UPDATE SYSTillControl SET DBVersion = '14.0.0'");
        // This module's consent table cannot be made: an index holds its name.
        exec("DROP TABLE QRMMemberConsent");
        exec("CREATE INDEX QRMMemberConsent ON QRMMemberHistory (VIPNo)");
    }
    ~UpgradeSchemaSiteTest() override { qunsetenv("ORVQRM_WORK_FOLDER"); }

    QString scalar(const QString& sql) const
    {
        return TempSite::scalarSqlite(site + "/orvella.db", sql);
    }
    void exec(const QString& sql) const { TempSite::execSqlite(site + "/orvella.db", sql); }

    TempSite root;
    QString site = root.path("site");
};

TEST_F(UpgradeSchemaSiteTest, OnlyAModuleTableFailsTheVersionIsRecordedAndTheCommandSaysWhatIsNot)
{
    const AdminRun run = runAdmin(site, {"upgrade-schema"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.contains("Schema version 14.29.41 recorded for ")) << run.out;
    EXPECT_NE(scalar("SELECT count(*) FROM SYSTillControl WHERE DBVersion = '14.29.41'"), "0");
    EXPECT_TRUE(run.err.contains("; not made: QRMMemberConsent\n")) << run.err;
    EXPECT_TRUE(run.err.contains(
        "The till schema version is recorded (its catalogue went through), but the module's own "
        "tables are NOT complete: the next upgrade-schema makes what is missing; the "
        "possible-match keys were not brought up to date.\n"))
        << run.err;
    // The failed statement is kept in the work folder, as every command keeps it.
    const QString workFile = root.path("work/SQL/SQLError-TIL.TXT");
    EXPECT_TRUE(QFileInfo::exists(workFile)) << run.err;
    EXPECT_TRUE(run.err.contains(" (see " + workFile + ")")) << run.err;
    EXPECT_FALSE(QFileInfo::exists(site + "/SQL")) << "written beside the site";
}

TEST_F(UpgradeSchemaSiteTest, ATillStatementFailsTooNothingIsRecordedAndTheCommandSaysSo)
{
    // A till index cannot be made again: a table holds its name.
    exec("DROP INDEX SYSUser_idx01");
    exec("CREATE TABLE SYSUser_idx01 (x)");
    const AdminRun run = runAdmin(site, {"upgrade-schema"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.contains("Schema version 14.29.41 NOT recorded for ")) << run.out;
    EXPECT_EQ(scalar("SELECT count(*) FROM SYSTillControl WHERE DBVersion = '14.29.41'"), "0");
    EXPECT_TRUE(
        run.err.contains("The schema version is NOT recorded, and the module's own tables "
                         "are NOT complete"))
        << run.err;
    EXPECT_TRUE(QFileInfo::exists(root.path("work/SQL/SQLError-TIL.TXT")));
    EXPECT_FALSE(QFileInfo::exists(site + "/SQL"));
}

}  // namespace
