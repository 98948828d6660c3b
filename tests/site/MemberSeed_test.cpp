/*
 * Checks the rows and indexes that init-site seeds for the member windows, and the indexes that
 * upgrade-schema restores on an older site. The admin helper runs a command in memory and returns
 * its exit code, with output and error joined. indexesOf lists a table's explicit index names,
 * sorted and space-separated, so sets of indexes compare as strings.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "admin/AdminCommands.h"
#include "base/SessionState.h"
#include "data/TgData.h"
#include "services/lookups/SysLoadData.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

int admin(const QStringList& arguments, QString* out)
{
    QString o, e;
    QTextStream outStream(&o), errStream(&e);
    const int code = runAdminCommand(arguments, outStream, errStream);
    *out = o + e;
    return code;
}

// Indexes with NULL sql (SQLite's automatic ones) are excluded, so only indexes made by CREATE
// INDEX are listed.
QString indexesOf(const QString& file, const QString& table)
{
    return TempSite::scalarSqlite(
        file, QStringLiteral("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master "
                             "WHERE type = 'index' AND tbl_name = '%1' AND sql IS NOT NULL "
                             "ORDER BY name)")
                  .arg(table));
}

TEST(MemberSeed, NewSiteHoldsTheRowsTheMemberWindowsRead)
{
    ScriptedUserInterface ui;
    TempSite site;
    QString out;
    ASSERT_EQ(admin({"init-site", site.path("demo")}, &out), 0) << out.toStdString();
    const QString main = site.path("demo/orvella.db");
    // The categories are sorted by description, not by code, so this also pins the order of their
    // descriptions.
    EXPECT_EQ(TempSite::scalarSqlite(main,
                                     "SELECT group_concat(VIPCatCode, ' ') FROM (SELECT "
                                     "VIPCatCode FROM GSMVIPCategory ORDER BY Description)"),
              "GEN GOLD PENS STAFF STUD");
    // Each store is written as company, branch and status run together; branches 002 and 003 carry
    // A and 004 carries C.
    EXPECT_EQ(TempSite::scalarSqlite(main,
                                     "SELECT group_concat(CO || Branch || Status, ' ') FROM "
                                     "(SELECT * FROM GSMVIPStores ORDER BY CO, Branch)"),
              "01002A 01003A 01004C");
    // A new site's member counter starts at 1000.
    EXPECT_EQ(TempSite::scalarSqlite(main,
                                     "SELECT Number FROM SYSNumbers WHERE CO = '01' AND "
                                     "Branch = '001' AND ModCode = 'POS' AND TxTp = 'POSVPM'"),
              "1000");
    // Both families carry the same member indexes.
    EXPECT_EQ(indexesOf(main, "GSMVIPMembers"),
              QString(indexesOf(main, "POSVIPMembers")).replace("POSVIP", "GSMVIP"));

    // The main window's picture is found the way the program looks for it.
    site.modules().main().Orvella.connect({"SQLITE", {}, main, {}, {}});
    // The session company is set to 01 before the image lookup runs.
    TestContext::establishChanged([](SessionContext& context) { context.CO = "01"; });
    const std::optional<QByteArray> stored = sld_LoadSmallImage("QRMIMGMAIN");
    ASSERT_TRUE(stored.has_value());
    const QImage picture = QImage::fromData(*stored);
    EXPECT_EQ(picture.size(), QSize(784, 139));
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST(MemberSeed, UpgradeGivesAnOlderSiteTheHeadOfficeIndexesAndKeepsItsRows)
{
    ScriptedUserInterface ui;
    TempSite site;
    QString out;
    ASSERT_EQ(admin({"init-site", site.path("demo")}, &out), 0) << out.toStdString();
    const QString main = site.path("demo/orvella.db");
    // Two head-office indexes are dropped and a row is added to imitate an older site. The upgrade
    // must recreate just those 2 indexes and keep the row.
    TempSite::execSqlite(main,
                         "DROP INDEX GSMVIPMembers_idx03; DROP INDEX GSMVIPMembers_idx05; "
                         "INSERT INTO GSMVIPMembers (CO, VIPNo, Name) VALUES ('01', 7, 'Kept')");

    // upgrade-schema works on the site in the current folder.
    QDir::setCurrent(site.path("demo"));
    EXPECT_EQ(admin({"upgrade-schema"}, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("Head-office member tables: 0 tables and 2 indexes created."))
        << out.toStdString();
    EXPECT_TRUE(indexesOf(main, "GSMVIPMembers").contains("GSMVIPMembers_idx05"));
    EXPECT_EQ(TempSite::scalarSqlite(main, "SELECT VIPNo || Name FROM GSMVIPMembers"), "7Kept");

    // A second run finds nothing missing, so running the upgrade again changes nothing.
    EXPECT_EQ(admin({"upgrade-schema"}, &out), 0);
    EXPECT_TRUE(out.contains("0 tables and 0 indexes created.")) << out.toStdString();
}

}  // namespace
