/*
 * Connects the Config, Control and Master modules to embedded databases in a temporary site and
 * checks how each one reports failure. The Control and Config connects return a DbOutcome whose
 * failure text names the database, while the message box they show starts with a shared heading.
 * The Config batch routine also saves the failing batch to its own file under SQL. The Master
 * connect uses the error report dialog instead, and lets a ConnectionError from incomplete
 * settings through.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "data/DbError.h"
#include "data/TcfgData.h"
#include "data/TmData.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"

namespace {

// The Control, Config and Master databases fail in their own ways: message boxes instead of the
// error report, their own texts and their own SQL error files.
class OtherDatabasesTest : public ::testing::Test {
protected:
    ScriptedUserInterface ui;
    TempSite site;
};

TEST_F(OtherDatabasesTest, ControlAndConfigConnectionErrorsShowAMessageBox)
{
    TcfgData& cfg = site.modules().config();
    // DbOutcome tests false on failure, and its failure member carries the text.
    const DbOutcome control = cfg.ConnectDB_CON("SQLITE", "", "missing-control.db", "", "");
    EXPECT_FALSE(control);
    EXPECT_TRUE(control.failure.startsWith("Control Database Connection Error:\r"));
    const DbOutcome config = cfg.ConnectDB_CFG("SQLITE", "", "missing-config.db", "", "");
    EXPECT_FALSE(config);
    EXPECT_TRUE(config.failure.startsWith("Config Database Connection Error:\r"));

    // Both failures show an error-icon box, and neither one uses the error report dialog.
    const auto boxes = ui.ofKind("box");
    ASSERT_EQ(boxes.size(), 2);
    for (const auto& box : boxes) {
        EXPECT_TRUE(box.text.startsWith("Database Connection Error:\r")) << box.text.toStdString();
        EXPECT_EQ(box.number, static_cast<int>(MessageBoxIcon::Error));
    }
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(OtherDatabasesTest, ConfigBatchFailureShowsAMessageBoxAndKeepsTheBatch)
{
    TcfgData& cfg = site.modules().config();
    ASSERT_TRUE(cfg.ConnectDB_CFG("SQLITE", "", site.newDatabase("config.db"), "", ""));
    EXPECT_FALSE(cfg.cfg_ExecSQL(SqlBatch{"INSERT INTO Missing VALUES (1)"}));
    ASSERT_EQ(ui.ofKind("box").size(), 1);
    EXPECT_TRUE(ui.ofKind("box").first().text.startsWith("SQL Error on ConfigDB\r"));
    QFile file(site.path("SQL/SQLError-Config.TXT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved file holds the batch as run, with " ;" and CR LF added after the statement, and no
    // SET lines, as the embedded engine adds none.
    EXPECT_EQ(file.readAll(), "INSERT INTO Missing VALUES (1) ;\r\n");
}

TEST_F(OtherDatabasesTest, MasterDatabaseErrorIsReportedAndIncompleteSettingsRaise)
{
    TmData& master = site.modules().master();
    EXPECT_FALSE(master.ConnectDB_MST("SQLITE", "", "missing-master.db", "", ""));
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "999999");
    EXPECT_EQ(ui.errors().first().routine, "ConnectDB_MST");
    EXPECT_TRUE(ui.errors().first().message.startsWith("\rDatabase Connection Error:\r"));
    // SQLNCLI with an empty host fails validation before any attempt, and ConnectDB_MST lets the
    // ConnectionError reach the caller.
    EXPECT_THROW(master.ConnectDB_MST("SQLNCLI", "", "master", "", ""), ConnectionError);
}

}  // namespace
