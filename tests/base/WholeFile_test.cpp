#include "base/WholeFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>

#include "support/OpenUmask.h"

namespace {

void put(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Files grow no larger than `bytes` for the test's lifetime; a write past that fails with
// EFBIG instead of raising SIGXFSZ. Regular files only: the test's own output is a pipe.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(WholeFileWriter, TheFileIsTheOwnersOnlyUnderAnyUmaskAndReplacesAnEarlierOne)
{
    QTemporaryDir root;
    const QString target = root.filePath("export.csv");
    put(target, "earlier");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0666), 0);
    // 000 opens every bit; 0277 takes even the owner's write bit.
    for (const mode_t mask : {mode_t(0), mode_t(0277), mode_t(022)}) {
        const mode_t previous = ::umask(mask);
        QString error;
        const bool written = WholeFileWriter::writeWhole(target, "whole\r\n", error);
        ::umask(previous);
        ASSERT_TRUE(written) << error.toStdString();
        EXPECT_EQ(permissionBits(target), 0600) << "umask " << std::oct << mask;
        EXPECT_EQ(read(target), "whole\r\n");
    }
    EXPECT_EQ(entries(root.path()), QStringList{"export.csv"});
}

// A write that fails part way (here the process's file size limit; a full disk is the same
// to the writer): the earlier file stays as it was and the new one is gone.
TEST(WholeFileWriter, AWriteThatFailsPartWayLeavesTheEarlierFileAndNothingElse)
{
    QTemporaryDir root;
    const QString target = root.filePath("members.csv");
    put(target, "the earlier export");
    const QByteArray chunk(16 * 1024, 'x');

    WholeFileWriter writer(target);
    ASSERT_TRUE(writer.begin()) << writer.errorText().toStdString();
    bool failed = false;
    {
        const FileSizeLimit limit(40 * 1024);
        for (int i = 0; i < 8 && !failed; ++i) failed = !writer.append(chunk);
    }
    EXPECT_TRUE(failed);
    EXPECT_TRUE(writer.errorText().startsWith("Cannot write " + target + ": File too large"))
        << writer.errorText().toStdString();
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(read(target), "the earlier export");
    EXPECT_EQ(entries(root.path()), QStringList{"members.csv"});

    // Through the device, as the export writes: the failed write is not forgotten by commit.
    WholeFileWriter device(target);
    ASSERT_TRUE(device.begin());
    {
        const FileSizeLimit limit(40 * 1024);
        for (int i = 0; i < 4; ++i) device.write(chunk);
    }
    EXPECT_FALSE(device.commit());
    EXPECT_EQ(read(target), "the earlier export");
    EXPECT_EQ(entries(root.path()), QStringList{"members.csv"});
}

// A link planted where the file is to go (by another user, in a shared folder): the file it
// points to is never written nor narrowed; the link itself is replaced by the new file.
TEST(WholeFileWriter, ALinkAtTheTargetIsReplacedAndWhatItPointsToIsUntouched)
{
    QTemporaryDir root;
    const QString victim = root.filePath("victim.txt");
    put(victim, "someone else's file");
    ASSERT_EQ(::chmod(QFile::encodeName(victim).constData(), 0644), 0);
    const QString target = root.filePath("export.csv");
    ASSERT_TRUE(QFile::link(victim, target));

    QString error;
    ASSERT_TRUE(WholeFileWriter::writeWhole(target, "members", error)) << error.toStdString();
    EXPECT_EQ(read(victim), "someone else's file");
    EXPECT_EQ(permissionBits(victim), 0644);
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(read(target), "members");
    EXPECT_EQ(permissionBits(target), 0600);
}

TEST(WholeFileWriter, AFolderOrAFolderThatCannotTakeTheFileIsRefusedAndNothingIsLeft)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir().mkpath(root.filePath("folder")));
    QString error;
    EXPECT_FALSE(WholeFileWriter::writeWhole(root.filePath("folder"), "x", error));
    EXPECT_EQ(error, "Cannot write " + root.filePath("folder") + ": it is a folder");
    EXPECT_FALSE(WholeFileWriter::writeWhole(root.filePath("missing/x.csv"), "x", error));
    EXPECT_EQ(error,
              "Cannot write " + root.filePath("missing/x.csv") + ": No such file or directory");
    EXPECT_EQ(entries(root.path()), QStringList{"folder"});
    EXPECT_TRUE(entries(root.filePath("folder")).isEmpty());
}

// Standard output is a descriptor the program did not open: every write is checked there too.
TEST(DescriptorWriter, AFullDeviceIsAnErrorNotLostText)
{
    QFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    DescriptorWriter out(full.handle());
    EXPECT_EQ(out.write("members"), -1);
    EXPECT_EQ(out.errorString(), "No space left on device");
}

}  // namespace
