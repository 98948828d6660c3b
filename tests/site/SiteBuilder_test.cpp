/*
 * Tests SiteBuilder, buildSiteSchema and the init-site, upgrade-schema and usage paths of the
 * admin command. The tests cover what a new site holds, refusal to overwrite, removal of a
 * half-built site, the schema error report, owner-only permissions and exit codes. The admin
 * helper runs a command on in-memory streams and hands back output and error separately when
 * asked. Each test builds in TempSite folders and checks the files directly with SQLite queries.
 */
#include "site/SiteBuilder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "admin/AdminCommands.h"
#include "base/SessionState.h"
#include "data/TcData.h"
#include "site/SiteSchema.h"
#include "support/FolderEntries.h"
#include "support/OpenUmask.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

// Passing null for `out` or `err` discards that stream; the exit code is always returned.
int admin(const QStringList& arguments, QString* out = nullptr, QString* err = nullptr)
{
    QString o, e;
    QTextStream outStream(&o), errStream(&e);
    const int code = runAdminCommand(arguments, outStream, errStream);
    if (out) *out = o;
    if (err) *err = e;
    return code;
}

TEST(SiteBuilderTest, InitSiteMakesASiteWhoseCommonDatabaseAnswersTheServicesQuery)
{
    ScriptedUserInterface ui;
    TempSite site;
    QString created;
    ASSERT_EQ(admin({"init-site", site.path("demo")}, &created), 0);
    // The person who starts a new site learns how to log in to it.
    EXPECT_EQ(created, "Site created in " + QDir(site.path("demo")).absolutePath() +
                           "\nLog in as user DEMO with password DEMO1.\n");

    // The Common database must name orvella.db both as the QRMSVR service's local database and in
    // settings row 1.
    const QString common = site.path("demo/common.db");
    EXPECT_EQ(TempSite::scalarSqlite(common,
                                     "SELECT LocDBDBase FROM vcServices WHERE Suite = 'ORVELLA' "
                                     "AND SvrName = 'QRMSVR'"),
              "orvella.db");
    EXPECT_EQ(TempSite::scalarSqlite(common, "SELECT DBDBase FROM vcSettings WHERE RecID = 1"),
              "orvella.db");
    EXPECT_EQ(TempSite::scalarSqlite(common,
                                     "SELECT DisplayName FROM vcMainMenu WHERE PgmName = 'orvqrm'"),
              "ORVELLA : VIP Web Registration")
        << "names compare without regard to case, as on the suite's server";
    const QString main = site.path("demo/orvella.db");
    // All six tables must exist; a count below 6 means at least one was not created.
    EXPECT_EQ(TempSite::scalarSqlite(main,
                                     "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                     "AND name IN ('POSVIPMembers', 'GSMVIPMembers', 'SvrTrig', "
                                     "'SYSNumbers', 'SYSDBConfig', 'SYSTillControl')"),
              "6");
    // Both version tables carry 14.29.41, the version that --version prints.
    EXPECT_EQ(TempSite::scalarSqlite(main, "SELECT DBVersion FROM SYSTillControl"), "14.29.41");
    EXPECT_EQ(TempSite::scalarSqlite(main, "SELECT DBVersion FROM SYSDBConfig"), "14.29.41");

    // The program's own connection opens the Common database the site names.
    QDir::setCurrent(site.path("demo"));
    // With the site folder current, the relative common.db is opened. An empty call list shows no
    // message reached the user.
    establishSessionContext(TestContext::embeddedCommon("common.db"));
    EXPECT_TRUE(site.modules().common().ConnectDB_Common());
    EXPECT_TRUE(ui.calls.isEmpty());

    // The companion's schema command finds the site's till database up to date.
    QString out;
    // upgrade-schema on a freshly built site reports nothing to do, so init-site and the upgrade
    // agree on the schema.
    EXPECT_EQ(admin({"upgrade-schema"}, &out), 0);
    EXPECT_TRUE(out.contains("nothing to do")) << out.toStdString();
}

TEST(SiteBuilderTest, ExistingSiteIsNeverOverwritten)
{
    TempSite site;
    ASSERT_EQ(admin({"init-site", site.path("demo")}), 0);
    // Emptying vcMainMenu marks the existing site; the refused second run must leave it empty
    // rather than seed it again.
    TempSite::execSqlite(site.path("demo/common.db"), "DELETE FROM vcMainMenu");
    QString err;
    EXPECT_EQ(admin({"init-site", site.path("demo")}, nullptr, &err), 2);
    EXPECT_TRUE(err.contains("already holds a site")) << err.toStdString();
    EXPECT_EQ(
        TempSite::scalarSqlite(site.path("demo/common.db"), "SELECT count(*) FROM vcMainMenu"),
        "0");
}

TEST(SiteBuilderTest, AFailedInitSiteLeavesTheFolderAsItWasAndTheNextRunBuildsTheSite)
{
    ScriptedUserInterface ui;
    // Covers three states of the target folder before a failing build: absent, empty, and holding
    // other files, hidden ones included.
    struct Case {
        const char* name;
        std::function<void(const QString&)> prepare;
    };
    const auto write = [](const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept\n");
    };
    const Case cases[] = {
        {"missing", [](const QString&) {}},
        {"empty", [](const QString& dir) { QDir().mkpath(dir); }},
        {"holding other files",
         [&](const QString& dir) {
             QDir().mkpath(dir + "/.config");
             write(dir + "/notes.txt");
             write(dir + "/.config/settings");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempSite root;
        const QString dir = root.path("parent/site");
        QDir().mkpath(root.path("parent"));
        c.prepare(dir);
        // entriesUnder includes hidden entries, so the .config folder is compared too.
        const QStringList before = entriesUnder(root.path("parent"));

        // The main database cannot be made (its folder is missing) after the Common database
        // was: a site half built.
        SiteLayout broken;
        // A main database path inside a folder that does not exist makes creation fail after
        // common.db was made.
        broken.mainDb = "no-such-folder/orvella.db";
        SiteBuilder failing(broken);
        EXPECT_FALSE(failing.create(dir));
        EXPECT_TRUE(failing.errorText().startsWith("Cannot create " + dir + "/no-such-folder"))
            << failing.errorText();
        // The failed build must remove what it made, including the site folder if it made it, and
        // keep the files already there.
        EXPECT_EQ(entriesUnder(root.path("parent")), before);

        QString err;
        EXPECT_EQ(admin({"init-site", dir}, nullptr, &err), 0) << err;
        EXPECT_EQ(
            TempSite::scalarSqlite(dir + "/orvella.db", "SELECT DBVersion FROM SYSTillControl"),
            "14.29.41");
        QStringList after = before;
        // site/ is added only when the folder did not exist before; the three site files are
        // always new.
        if (!after.contains("site/")) after << "site/";
        after << "site/common.db"
              << "site/orvQRM.ini"
              << "site/orvella.db";
        after.sort();
        EXPECT_EQ(entriesUnder(root.path("parent")), after);
    }
    // A missing parent made for the site goes again with it.
    TempSite root;
    // When the whole path is missing, the failure also removes the parent folders it made, up to
    // new.
    EXPECT_FALSE(SiteBuilder(SiteLayout{.mainDb = "no-such-folder/orvella.db"})
                     .create(root.path("new/deeper/site")));
    EXPECT_FALSE(QFileInfo::exists(root.path("new")));
}

TEST(SiteBuilderTest, ASchemaFailureNamesTheErrorFileOnlyWhenOneWasWritten)
{
    ScriptedUserInterface ui;
    TempSite site;
    const QString sqlFolder = sessionContext().SQLFolder;
    // Runs twice, first with no SQL folder and then with the session's. Only the second run may
    // write SQLError-TIL.TXT.
    for (const QString& folder : {QString(), sqlFolder}) {
        SCOPED_TRACE(folder.toStdString());
        const QString file = site.newDatabase(folder.isEmpty() ? "a.db" : "b.db");
        // An index of the schema cannot be made where a table has its name.
        TempSite::execSqlite(file, "CREATE TABLE SYSUser_idx01 (x)");
        TestContext::establishChanged([&](SessionContext& context) { context.SQLFolder = folder; });
        QString error;
        EXPECT_FALSE(buildSiteSchema(file, &error));
        // The error file is always looked for in the session's SQL folder, so the first round
        // proves nothing was written there.
        const QString errorFile = QDir(sqlFolder).filePath("SQLError-TIL.TXT");
        if (folder.isEmpty()) {
            EXPECT_EQ(error, "1 schema statements failed on " + file);
            EXPECT_FALSE(QFile::exists(errorFile));
        } else {
            EXPECT_EQ(error, "1 schema statements failed on " + file + " (see " + errorFile + ")");
            EXPECT_TRUE(QFile::exists(errorFile));
        }
    }
}

// The site holds members' data, users' passwords and the connections' settings: what init-site
// makes is its owner's only, whatever the umask (000 opens every bit, 0277 takes even the
// owner's write bit).
TEST(SiteBuilderTest, EveryFolderAndFileInitSiteMakesIsTheOwnersOnlyUnderAnyUmask)
{
    ScriptedUserInterface ui;
    for (const mode_t mask : {mode_t(0), mode_t(0277)}) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask);
        TempSite root;
        const QString site = root.path("new/deeper/site");
        // The umask is restored straight after the command, before any assertion can end the test
        // early, so later tests keep the process's mask.
        const mode_t previous = ::umask(mask);
        QString err;
        const int code = admin({"init-site", site}, nullptr, &err);
        ::umask(previous);
        ASSERT_EQ(code, 0) << err;
        // Each parent folder init-site made must be 0700, not only the site folder itself.
        for (const QString& folder : {root.path("new"), root.path("new/deeper"), site})
            EXPECT_EQ(permissionBits(folder), 0700) << folder;
        for (const char* file : {"orvQRM.ini", "common.db", "orvella.db"})
            EXPECT_EQ(permissionBits(site + "/" + file), 0600) << file;
        // The settings row must be present, so the database was filled and not just created, even
        // under 0277.
        EXPECT_EQ(TempSite::scalarSqlite(site + "/common.db", "SELECT count(*) FROM vcSettings"),
                  "1");
    }
}

TEST(SiteBuilderTest, BadUsageExitsWithTwoAndSaysWhy)
{
    QString out, err;
    // A missing command, a missing folder and an unknown command each exit with 2. --version exits
    // with 0 and prints on output.
    EXPECT_EQ(admin({}, &out, &err), 2);
    EXPECT_TRUE(err.contains("No command given."));
    EXPECT_EQ(admin({"init-site"}, &out, &err), 2);
    EXPECT_EQ(admin({"frobnicate"}, &out, &err), 2);
    EXPECT_TRUE(err.contains("Unknown command: frobnicate"));
    EXPECT_EQ(admin({"--version"}, &out, &err), 0);
    EXPECT_EQ(out.trimmed(), "orvqrm-admin 14.29.41");
}

}  // namespace
