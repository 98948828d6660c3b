#include "admin/SiteBackup.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <functional>
#include <thread>

#include "admin/AdminRun.h"
#include "base/SessionState.h"
#include "data/TcData.h"
#include "members/MemberRegistration.h"
#include "security/SysLogIn.h"
#include "shell/StartupSequence.h"
#include "support/FolderEntries.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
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

    void writeFile(const QString& file, const QByteArray& text = "kept\n")
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file;
        f.write(text);
    }
    // The site registers a second company database that is no database: its copy fails after
    // the others were copied.
    void registerBrokenCompanyDatabase()
    {
        writeFile(site + "/broken.db", "not a database, only text\n");
        TempSite::execSqlite(site + "/common.db",
                             "INSERT INTO vcSettings (RecID, Suite, DisplayName, DBConnector, "
                             "DBHost, DBDBase, DBUser, DBPswd, DefCO, DefBranch, DefHQBranch) "
                             "VALUES (2, 'OTHER', 'Other', 'SQLITE', 'localhost', 'broken.db', "
                             "'', '', '01', '001', '001')");
    }
    int members() const
    {
        return TempSite::scalarSqlite(site + "/orvella.db", "SELECT count(*) FROM POSVIPMembers")
            .toInt();
    }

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
            // Numbers far above the site's member-number counter.
            for (int n = 1000001; !stop_ && n <= 1100000; ++n) {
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

    // After each database is copied the test waits, inside the running backup, until 20 more
    // members have landed in the site: those before the copy of orvella.db must be in it, those
    // after it must not.
    const QString backupFolder = root.path("backup");
    struct Landed {
        int from, to;
    };
    QList<Landed> landed;
    QStringList copied;
    SiteBackup backup(site, [&](const QString& line) {
        copied << line;
        EXPECT_FALSE(QFileInfo::exists(backupFolder)) << "named before it was whole";
        const int from = members();
        QElapsedTimer waited;
        waited.start();
        while (members() < from + 20 && waited.elapsed() < 20000) std::this_thread::yield();
        landed << Landed{from, members()};
    });
    const int before = members();
    ASSERT_TRUE(backup.write(backupFolder)) << backup.errorText();
    const int after = members();
    writer.stop();

    ASSERT_EQ(copied.size(), 2);
    EXPECT_TRUE(copied[0].startsWith("common.db: ")) << copied[0];
    EXPECT_TRUE(copied[1].startsWith("orvella.db: ")) << copied[1];
    QDir backupDir(backupFolder);
    EXPECT_EQ(entriesUnder(backupFolder), QStringList({"common.db", "orvQRM.ini", "orvella.db"}));
    const QString copy = backupDir.filePath("orvella.db");
    EXPECT_EQ(TempSite::scalarSqlite(copy, "PRAGMA integrity_check"), "ok");
    const int inCopy = TempSite::scalarSqlite(copy, "SELECT count(*) FROM POSVIPMembers").toInt();
    SCOPED_TRACE(QStringLiteral("members before the backup %1, in the copy %2, after it %3")
                     .arg(before)
                     .arg(inCopy)
                     .arg(after)
                     .toStdString());
    ASSERT_EQ(landed.size(), 2);
    EXPECT_GE(landed[0].to, landed[0].from + 20);
    EXPECT_GE(landed[1].to, landed[1].from + 20);
    EXPECT_GE(inCopy, landed[0].to);
    EXPECT_LE(inCopy, landed[1].from);
    EXPECT_GE(after, landed[1].to);
    EXPECT_GT(after, inCopy);
    EXPECT_EQ(TempSite::scalarSqlite(copy, "SELECT count(*) FROM POSVIPMemCats").toInt(),
              2 * inCopy);

    // Restored as the README says (the site's database files and their -wal and -shm files
    // deleted, the backup's files copied in), the site takes a log-in and a member's save.
    for (const QString& name : QDir(site).entryList({"*.db", "*.db-wal", "*.db-shm"}))
        ASSERT_TRUE(QFile::remove(site + "/" + name)) << name;
    QFile::remove(site + "/orvQRM.ini");
    for (const QString& name : backupDir.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(backupDir.filePath(name), site + "/" + name)) << name;

    // The program's start-up steps, then its log-in.
    ScriptedUserInterface ui;
    QDir::setCurrent(site);
    StartupSequence startup;
    ASSERT_TRUE(startup.GetINISettings());
    ASSERT_TRUE(root.modules().common().ConnectDB_Common());
    ASSERT_TRUE(startup.GetDatabaseSettings());
    const LogInResult logIn = sli_LogIn(sessionContext(), "DEMO", "DEMO1", 1, "01", "002");
    ASSERT_TRUE(logIn.passed) << logIn.failure;
    establishSessionContext(logIn.session);  // as the main window takes it
    MemberDetails entry;
    entry.title = "Ms.";
    entry.gender = "F";
    entry.name = "Restored Save";
    entry.birthDate = "1985/03/07";
    entry.idNo = "8503070123085";
    entry.cellNo = "0821234567";
    const SaveResult saved = MemberRegistration(1, 0, logIn.session).save(entry, {"GOLD"});
    EXPECT_EQ(saved.status, SaveStatus::Saved) << saved.check.message;
    for (const ErrorDialogContent& error : ui.errors()) ADD_FAILURE() << error.message;
    const QString restored = site + "/orvella.db";
    EXPECT_EQ(TempSite::scalarSqlite(restored, "SELECT count(*) FROM POSVIPMembers").toInt(),
              inCopy + 1);
    EXPECT_EQ(TempSite::scalarSqlite(restored,
                                     "SELECT m.CellNo || ' ' || c.VIPCatCode FROM POSVIPMembers m "
                                     "JOIN POSVIPMemCats c ON c.VIPNo = m.VIPNo AND c.CO = m.CO "
                                     "WHERE m.Name = 'Restored Save'"),
              "0821234567 GOLD");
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

// Whatever a failed backup finds in or around its folder, it leaves as it was: hidden entries
// make a folder taken, and links are never followed.
TEST_F(SiteBackupTest, AFailedBackupRemovesOnlyWhatItCreated)
{
    registerBrokenCompanyDatabase();
    const QString elsewhere = root.path("elsewhere");
    QDir().mkpath(elsewhere);
    writeFile(elsewhere + "/precious.txt");
    struct Case {
        const char* name;
        std::function<void(const QString&)> prepare;
        int code;
        const char* says;
        const char* folder = "backup";
    };
    const Case cases[] = {
        {"only dotfiles and a hidden link to a folder",
         [&](const QString& dir) {
             QDir().mkpath(dir + "/.cache");
             writeFile(dir + "/.profile");
             writeFile(dir + "/.cache/state");
             QFile::link(elsewhere, dir + "/.linked");
             QFile::link(dir + "/nowhere", dir + "/.dangling");
         },
         2, "exists and is not empty (hidden entries count too)"},
        {"a link to a folder",
         [&](const QString& dir) {
             QDir().mkpath(dir);
             QFile::link(elsewhere, dir + "/linked");
         },
         2, "exists and is not empty"},
        {"a file", [&](const QString& dir) { writeFile(dir); }, 2, "exists and is not a folder"},
        {"an empty folder", [](const QString& dir) { QDir().mkpath(dir); }, 1,
         "broken.db failed: file is not a database. Nothing of the backup was kept."},
        {"missing, with missing parents", [](const QString&) {}, 1,
         "broken.db failed: file is not a database. Nothing of the backup was kept.",
         "new/deeper/backup"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString parent = root.path(QStringLiteral("backups%1").arg(++n));
        const QString dir = parent + "/" + c.folder;
        QDir().mkpath(parent);
        c.prepare(dir);
        const QStringList before = entriesUnder(parent);

        const AdminRun run = runAdmin(site, {"backup-site", dir});
        EXPECT_EQ(run.code, c.code) << run.out;
        EXPECT_TRUE(run.err.contains(c.says)) << run.err;
        // Copies made before the failure are gone: nothing says they were made.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(entriesUnder(parent), before);
        EXPECT_EQ(entriesUnder(elsewhere), QStringList({"precious.txt"}));
    }
}

TEST_F(SiteBackupTest, ACopyThatFailsTheIntegrityCheckIsNoBackup)
{
    // A page of a member table in the site's file is damaged; SQLite opens the file and
    // copies it page for page without noticing.
    const QString file = site + "/orvella.db";
    TempSite::execSqlite(file, "INSERT INTO POSVIPMembers (CO, VIPNo, Name) VALUES ('01', 1, 'A')");
    const int pageSize = TempSite::scalarSqlite(file, "PRAGMA page_size").toInt();
    const int page = TempSite::scalarSqlite(file,
                                            "SELECT rootpage FROM sqlite_master WHERE "
                                            "name = 'POSVIPMembers'")
                         .toInt();
    ASSERT_GT(page, 1);
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    ASSERT_TRUE(damaged.seek(qint64(page - 1) * pageSize));
    damaged.write(QByteArray(pageSize, '\x55'));
    damaged.close();

    const AdminRun run = runAdmin(site, {"backup-site", root.path("backup")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.startsWith("backup-site failed: The copy of " + file +
                                   " fails SQLite's integrity check (the site's file may be "
                                   "damaged: check it with PRAGMA integrity_check): "))
        << run.err;
    EXPECT_TRUE(run.err.contains("Nothing of the backup was kept.")) << run.err;
    EXPECT_EQ(QDir(root.path()).entryList({"backup*"}, QDir::AllEntries | QDir::Hidden),
              QStringList());
}

// A damage SQLite reads past: the count of fragmented bytes on a member table's only page is
// far too high. The check answers with a row that names it rather than failing, and that answer too
// means the copy is no backup.
TEST_F(SiteBackupTest, ACopyWhoseCheckAnswersWithRowsIsNoBackup)
{
    const QString file = site + "/orvella.db";
    TempSite::execSqlite(file, "INSERT INTO POSVIPMembers (CO, VIPNo, Name) VALUES ('01', 1, 'A')");
    const int pageSize = TempSite::scalarSqlite(file, "PRAGMA page_size").toInt();
    const int page = TempSite::scalarSqlite(file,
                                            "SELECT rootpage FROM sqlite_master WHERE "
                                            "name = 'POSVIPMembers'")
                         .toInt();
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    ASSERT_TRUE(damaged.seek(qint64(page - 1) * pageSize + 7));
    damaged.write(QByteArray(1, '\xff'));
    damaged.close();
    ASSERT_EQ(TempSite::scalarSqlite(file, "SELECT Name FROM POSVIPMembers"), "A");
    ASSERT_TRUE(
        TempSite::scalarSqlite(file, "PRAGMA quick_check").contains("free space corruption"));

    const AdminRun run = runAdmin(site, {"backup-site", root.path("backup")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("fails SQLite's integrity check (the site's file "
                                        "may be damaged: check it with PRAGMA "
                                        "integrity_check): *** in database main ***\nPage %1: "
                                        "free space corruption")
                             .arg(page)))
        << run.err;
    EXPECT_EQ(QDir(root.path()).entryList({"backup*"}, QDir::AllEntries | QDir::Hidden),
              QStringList());
}

// The backup holds members' personal data: its folders and files are its owner's alone, also
// under a umask that lets everyone read.
TEST_F(SiteBackupTest, TheBackupIsOwnerOnlyWhateverTheUmask)
{
    // The till database lives in a subfolder of the site, which the backup keeps.
    QDir().mkpath(site + "/data");
    ASSERT_TRUE(QFile::rename(site + "/orvella.db", site + "/data/orvella.db"));
    TempSite::execSqlite(site + "/common.db",
                         "UPDATE vcServices SET LocDBDBase = 'data/orvella.db'; UPDATE vcSettings "
                         "SET DBDBase = 'data/orvella.db'");
    QFile::remove(site + "/orvQRM.ini");
    writeFile(site + "/orvQRM.ini",
              "[COMMON]\r\nConnector=SQLITE\r\nDBName=common.db\r\n\r\n[Local]\r\n"
              "DBName=data/orvella.db\r\n");

    const auto mode = [](const QString& path) {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                        : -1;
    };
    // 000 opens every bit; 0277 takes even the owner's write bit. The backup's parents are
    // missing: made for it, they are the owner's only too.
    for (const mode_t mask : {mode_t(0), mode_t(0277)}) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask);
        const QString parent = root.path(QStringLiteral("made-%1").arg(mask, 0, 8));
        const QString backup = parent + "/deeper/backup";
        const mode_t previous = ::umask(mask);
        const AdminRun run = runAdmin(site, {"backup-site", backup});
        ::umask(previous);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(entriesUnder(backup),
                  QStringList({"common.db", "data/", "data/orvella.db", "orvQRM.ini"}));
        for (const QString& folder : {parent, parent + "/deeper", backup, backup + "/data"})
            EXPECT_EQ(mode(folder), 0700) << folder;
        for (const char* file : {"common.db", "data/orvella.db", "orvQRM.ini"})
            EXPECT_EQ(mode(backup + "/" + file), 0600) << file;
    }
}

}  // namespace
