#include "admin/SiteBackup.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <atomic>
#include <thread>

#include "admin/AdminRun.h"
#include "support/QtPrinters.h"
#include "support/SiteTemplate.h"
#include "support/TempSite.h"

namespace {

class SiteBackupTest : public ::testing::Test {
protected:
    SiteBackupTest()
    {
        qputenv("ORVQRM_WORK_FOLDER", root.path("work").toUtf8());
        copyTemplateSite(site);
    }
    ~SiteBackupTest() override { qunsetenv("ORVQRM_WORK_FOLDER"); }

    TempSite root;
    QString site = root.path("site");
};

// Registers members through a connection of its own, each with two categories in the same
// transaction, until told to stop: any consistent copy holds twice as many category rows as
// members.
class Writer {
public:
    explicit Writer(const QString& database)
    {
        thread_ = std::thread([this, file = database.toUtf8()] {
            sqlite3* db = nullptr;
            sqlite3_open(file.constData(), &db);
            sqlite3_busy_timeout(db, 10000);
            sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
            for (int n = 1; !stop_ && n <= 100000; ++n) {
                const QByteArray sql =
                    "BEGIN; INSERT INTO POSVIPMembers (CO, VIPNo, Name) VALUES ('01', " +
                    QByteArray::number(n) +
                    ", 'Writer'); INSERT INTO POSVIPMemCats (CO, VIPNo, "
                    "VIPCatCode) VALUES ('01', " +
                    QByteArray::number(n) + ", 'GOLD'), ('01', " + QByteArray::number(n) +
                    ", 'STAFF'); COMMIT;";
                if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
                    ++written_;
                else
                    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            }
            sqlite3_close(db);
            done_ = true;
        });
    }
    ~Writer() { stop(); }
    void stop()
    {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    int written() const { return written_; }
    bool done() const { return done_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    std::atomic<int> written_{0};
    std::thread thread_;
};

TEST_F(SiteBackupTest, ABackupTakenWhileAnotherConnectionWritesIsAConsistentWorkingSite)
{
    Writer writer(site + "/orvella.db");
    while (writer.written() < 50 && !writer.done()) std::this_thread::yield();
    ASSERT_GE(writer.written(), 50);
    const AdminRun run = runAdmin(site, {"backup-site", root.path("backup")});
    const int writtenDuringBackup = writer.written();
    writer.stop();
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(run.out.contains("Copied orvella.db")) << run.out;

    QDir backup(root.path("backup"));
    QStringList files = backup.entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, QStringList({"common.db", "orvQRM.ini", "orvella.db"}));
    const QString copy = backup.filePath("orvella.db");
    EXPECT_EQ(TempSite::scalarSqlite(copy, "PRAGMA integrity_check"), "ok");
    const int members = TempSite::scalarSqlite(copy, "SELECT count(*) FROM POSVIPMembers").toInt();
    EXPECT_GE(members, 50);
    EXPECT_LE(members, writtenDuringBackup);
    EXPECT_EQ(TempSite::scalarSqlite(copy, "SELECT count(*) FROM POSVIPMemCats").toInt(),
              2 * members);

    // The backup folder is a site of its own: the program's start-up and log-in work in it.
    const AdminRun exported = runAdmin(backup.path(), {"export-members", "--branch", "002"});
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_TRUE(exported.err.contains(QStringLiteral("Exported %1 members").arg(members)))
        << exported.err;
}

TEST_F(SiteBackupTest, AnExistingBackupOrASiteOfAnotherEngineIsRefused)
{
    QDir().mkpath(root.path("taken"));
    TempSite::execSqlite(root.path("taken/orvella.db"), "CREATE TABLE keep (x)");
    const AdminRun taken = runAdmin(site, {"backup-site", root.path("taken")});
    EXPECT_EQ(taken.code, 2);
    EXPECT_TRUE(taken.err.contains("exists and is not empty")) << taken.err;
    EXPECT_EQ(QDir(root.path("taken")).entryList(QDir::Files), QStringList({"orvella.db"}));
    EXPECT_EQ(
        TempSite::scalarSqlite(root.path("taken/orvella.db"), "SELECT count(*) FROM sqlite_master"),
        "1");

    // An empty folder may take the backup.
    QDir().mkpath(root.path("empty"));
    EXPECT_EQ(runAdmin(site, {"backup-site", root.path("empty")}).code, 0);
    EXPECT_TRUE(QFile::exists(root.path("empty/orvella.db")));

    QDir().mkpath(root.path("server"));
    QFile ini(root.path("server/orvQRM.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[COMMON]\r\nConnector=SQLOLEDB.1\r\nHost=db1\r\nDBName=OrvellaCommon\r\n");
    ini.close();
    const AdminRun server =
        runAdmin(root.path("server"), {"backup-site", root.path("server-backup")});
    EXPECT_EQ(server.code, 2);
    EXPECT_TRUE(server.err.contains("Not an embedded site")) << server.err;
    EXPECT_FALSE(QDir(root.path("server-backup")).exists());
}

}  // namespace
