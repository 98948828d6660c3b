#include "base/StagedFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/TempSite.h"

namespace {

void write(const QString& path, const QByteArray& content)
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
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// An entry that turns up in the final folder after it was found free (another process, a
// user): the move stops there, what this run moved in goes back, and the other's entry and the
// folder's own stay as they were.
TEST(StagedFolder, AMoveThatMeetsAnEntryOfAnotherPutsBackWhatItMovedAndTouchesNothingElse)
{
    TempSite root;
    const QString target = root.path("site");
    ASSERT_TRUE(QDir().mkpath(target));
    StagedFolder staged(target);
    ASSERT_TRUE(staged.finalIsFree()) << staged.errorText().toStdString();
    ASSERT_TRUE(staged.create()) << staged.errorText().toStdString();
    write(staged.workPath() + "/common.db", "common");
    ASSERT_TRUE(staged.makeFolder("SQL"));
    write(staged.workPath() + "/SQL/kept.sql", "batch");
    write(staged.workPath() + "/orvQRM.ini", "ours");

    // The settings file goes last; someone else's is there by then.
    write(target + "/orvQRM.ini", "theirs");
    EXPECT_FALSE(staged.placeInto({"orvQRM.ini"}));
    EXPECT_TRUE(staged.errorText().startsWith("Cannot move orvQRM.ini into"))
        << staged.errorText().toStdString();
    EXPECT_EQ(entries(target), QStringList{"orvQRM.ini"});
    EXPECT_EQ(read(target + "/orvQRM.ini"), "theirs");
    EXPECT_EQ(entries(staged.workPath()), (QStringList{"SQL", "common.db", "orvQRM.ini"}));
    EXPECT_EQ(read(staged.workPath() + "/SQL/kept.sql"), "batch");

    // Discarding removes this run's work folder and nothing of the final folder.
    const QString work = staged.workPath();
    EXPECT_TRUE(staged.discard());
    EXPECT_FALSE(QFile::exists(work));
    EXPECT_EQ(entries(target), QStringList{"orvQRM.ini"});
    EXPECT_EQ(entries(root.path()), QStringList{"site"});
}

}  // namespace
