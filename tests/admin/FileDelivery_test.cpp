// The files the administrator's commands hand a person: whole or absent, never through a link,
// on a full disk, on standard output, from a site on a read-only file system and into a mount
// point.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <cstring>

#include "admin/AdminRun.h"
#include "support/FolderEntries.h"
#include "support/OpenUmask.h"
#include "support/QtPrinters.h"
#include "support/SiteTemplate.h"
#include "support/TempSite.h"

namespace {

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    file.write(bytes);
}

// A small file system of its own (tmpfs), for a disk that fills and a mount point; mounting
// needs the right to mount, which a test run as root has.
class SmallFileSystem {
public:
    SmallFileSystem(const QString& folder, const char* options) : folder_(folder)
    {
        QDir().mkpath(folder_);
        if (::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, options) == 0)
            mounted_ = true;
        else
            reason_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallFileSystem()
    {
        if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const QString& reason() const { return reason_; }
    bool makeReadOnly()
    {
        return ::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills the file system with 4 KiB files, then frees `freeBytes` (whole pages) again.
    void fill(qint64 freeBytes)
    {
        QList<QString> fillers;
        for (int i = 0;; ++i) {
            const QString name = folder_ + QStringLiteral("/filler-%1").arg(i);
            if (QFile::exists(name)) continue;
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const bool full = file.write(QByteArray(4096, 'f')) != 4096;
            file.close();
            fillers << name;
            if (full) break;
        }
        QFile::remove(fillers.takeLast());
        for (qint64 freed = 0; freed < freeBytes && !fillers.isEmpty(); freed += 4096)
            QFile::remove(fillers.takeLast());
    }

private:
    QString folder_;
    bool mounted_ = false;
    QString reason_;
};

class FileDeliveryTest : public ::testing::Test {
protected:
    FileDeliveryTest()
    {
        qputenv("ORVQRM_WORK_FOLDER", root.path("work").toUtf8());
        copyTemplateSite(site);
        // Enough members that an export runs to several writes.
        const AdminRun made = runAdmin(site, {"generate-members", "200"});
        EXPECT_EQ(made.code, 0) << made.err;
        member =
            TempSite::scalarSqlite(site + "/orvella.db", "SELECT min(VIPNo) FROM GSMVIPMembers");
    }
    ~FileDeliveryTest() override { qunsetenv("ORVQRM_WORK_FOLDER"); }

    // Each command that writes a document of members' data, to FILE.
    QList<QStringList> commandsWriting(const QString& file) const
    {
        return {{"export-members", file}, {"member-data", member, file}};
    }

    TempSite root;
    QString site = root.path("site");
    QString member;
};

// A link planted where the file is to go: the file it points to keeps its text and mode; the
// link is replaced by the document.
TEST_F(FileDeliveryTest, AFileThatIsALinkIsReplacedAndWhatItPointsToIsUntouched)
{
    const QString victim = root.path("victim.txt");
    for (const QStringList& command : commandsWriting(root.path("planted"))) {
        SCOPED_TRACE(command.first());
        put(victim, "someone else's file");
        ::chmod(QFile::encodeName(victim).constData(), 0644);
        QFile::remove(root.path("planted"));
        ASSERT_TRUE(QFile::link(victim, root.path("planted")));

        const AdminRun run = runAdmin(site, command);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(read(victim), "someone else's file");
        EXPECT_EQ(permissionBits(victim), 0644);
        EXPECT_FALSE(QFileInfo(root.path("planted")).isSymLink());
        EXPECT_EQ(permissionBits(root.path("planted")), 0600);
        EXPECT_GT(read(root.path("planted")).size(), 200);
    }
}

// Standard output that cannot take the document (a full disk behind it): exit 1 with the
// reason, never a report of success.
TEST_F(FileDeliveryTest, AStandardOutputThatFailsIsTheCommandsFailure)
{
    for (const QStringList& command :
         QList<QStringList>{{"export-members"}, {"member-data", member}}) {
        SCOPED_TRACE(command.first());
        QProcess admin;
        admin.setWorkingDirectory(site);
        admin.setStandardOutputFile("/dev/full");
        admin.start(QStringLiteral(ORVQRM_ADMIN_PROGRAM), command);
        ASSERT_TRUE(admin.waitForFinished(60000));
        const QString err = QString::fromUtf8(admin.readAllStandardError());
        EXPECT_EQ(admin.exitCode(), 1) << err;
        EXPECT_TRUE(err.contains("Cannot write to standard output: No space left on device"))
            << err;
        EXPECT_FALSE(err.contains("Exported")) << err;
    }
}

// A file system that fills part way through the document: exit 1 with the reason, the earlier
// file as it was, no new file left beside it.
TEST_F(FileDeliveryTest, AFullDiskFailsTheCommandAndLeavesTheEarlierFile)
{
    SmallFileSystem small(root.path("small"), "size=256k,mode=0700");
    if (!small.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << small.reason();
    const QString file = root.path("small/members.out");
    put(file, "the earlier file");
    // The export gets room for its first writes and not for the whole; the one member's data,
    // a few KiB, none.
    const QList<QStringList> commands = commandsWriting(file);
    const qint64 room[] = {8192, 0};
    for (int i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(commands[i].first());
        small.fill(room[i]);
        const AdminRun run = runAdmin(site, commands[i]);
        EXPECT_EQ(run.code, 1) << run.err;
        EXPECT_TRUE(run.err.contains("Cannot write " + file + ": No space left on device"))
            << run.err;
        EXPECT_FALSE(run.err.contains("Exported")) << run.err;
        EXPECT_EQ(read(file), "the earlier file");
        EXPECT_EQ(QDir(root.path("small")).entryList({"members.out*"}, QDir::Files | QDir::Hidden),
                  QStringList{"members.out"});
    }
}

// A site on a read-only file system (a snapshot, a read-only mount) is read as it stands.
TEST_F(FileDeliveryTest, ASiteOnAReadOnlyFileSystemCanBeBackedUpAndExported)
{
    SmallFileSystem mounted(root.path("ro"), "size=16m,mode=0700");
    if (!mounted.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << mounted.reason();
    const QString readOnlySite = root.path("ro/site");
    ASSERT_TRUE(QDir().mkpath(readOnlySite));
    // Whatever the commands left in the write-ahead logs goes into the files first.
    for (const char* name : {"common.db", "orvella.db"})
        TempSite::execSqlite(site + "/" + name, "PRAGMA wal_checkpoint(TRUNCATE)");
    for (const char* name : {"orvQRM.ini", "common.db", "orvella.db"})
        ASSERT_TRUE(QFile::copy(site + "/" + name, readOnlySite + "/" + name)) << name;
    ASSERT_TRUE(mounted.makeReadOnly()) << std::strerror(errno);

    const AdminRun backup = runAdmin(readOnlySite, {"backup-site", root.path("backup")});
    EXPECT_EQ(backup.code, 0) << backup.err;
    EXPECT_EQ(entriesUnder(root.path("backup")),
              QStringList({"common.db", "orvQRM.ini", "orvella.db"}));
    const AdminRun exported = runAdmin(readOnlySite, {"export-members", root.path("members.csv")});
    EXPECT_EQ(exported.code, 0) << exported.err;
    EXPECT_EQ(read(root.path("members.csv")).count("\r\n"), 201);
}

// An empty mount point as the backup's or a new site's folder: its name cannot be replaced, so
// the work is staged inside it.
TEST_F(FileDeliveryTest, AnEmptyMountPointTakesABackupOrANewSite)
{
    for (const char* command : {"backup-site", "init-site"}) {
        SCOPED_TRACE(command);
        const QString target = root.path(QStringLiteral("mounted-%1").arg(command));
        SmallFileSystem mounted(target, "size=16m,mode=0755");
        if (!mounted.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << mounted.reason();
        const AdminRun run = runAdmin(site, {command, target});
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(entriesUnder(target), QStringList({"common.db", "orvQRM.ini", "orvella.db"}));
        EXPECT_EQ(TempSite::scalarSqlite(target + "/common.db", "SELECT count(*) FROM vcSettings"),
                  "1");
    }
}

// A disk that fills while a site is built: the cause is said once, and the statements the lost
// connection could not run are counted, not each reported in the same words.
TEST_F(FileDeliveryTest, AnInitSiteOnAFullDiskSaysTheCauseOnce)
{
    SmallFileSystem small(root.path("full"), "size=600k,mode=0700");
    if (!small.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << small.reason();
    QProcess admin;
    admin.start(QStringLiteral(ORVQRM_ADMIN_PROGRAM), {"init-site", root.path("full/site")});
    ASSERT_TRUE(admin.waitForFinished(120000));
    // The report's message keeps the carriage return the error dialog shows.
    const QStringList lines = QString::fromUtf8(admin.readAllStandardError())
                                  .remove(QLatin1Char('\r'))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(admin.exitCode(), 1);
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(lines[0].endsWith("SQL Error on Command : database or disk is full")) << lines[0];
    EXPECT_TRUE(lines[1].startsWith("init-site failed: 1 schema statements failed on " +
                                    root.path("full/site/orvella.db") +
                                    ": the connection closed after the failure shown above, so "
                                    "the "))
        << lines[1];
    EXPECT_TRUE(lines[1].endsWith(" statements after it were not run")) << lines[1];
    EXPECT_EQ(admin.readAllStandardOutput(), "");
    EXPECT_TRUE(
        QDir(root.path("full")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

}  // namespace
