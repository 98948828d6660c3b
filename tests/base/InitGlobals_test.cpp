/*
 * Tests sfg_InitGlobals and workFolderBase. The working folders are built under the base named by
 * ORVQRM_WORK_FOLDER, or under the program folder when that variable is unset or blank. The
 * session context goes back to its defaults, and each folder is made readable by its owner only.
 * The fixture points the variable at a fresh temporary folder for each test and afterwards
 * restores the earlier value, or its absence.
 */
#include "base/InitGlobals.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "base/SessionState.h"
#include "support/OpenUmask.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

// Points the working folders at a fresh folder for one test.
class InitGlobalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        // Both the value and whether the variable was set are kept, because an unset variable is
        // restored by removing it rather than by setting an empty value.
        previous = qgetenv("ORVQRM_WORK_FOLDER");
        hadPrevious = qEnvironmentVariableIsSet("ORVQRM_WORK_FOLDER");
        qputenv("ORVQRM_WORK_FOLDER", work.path().toUtf8());
    }
    void TearDown() override
    {
        if (hadPrevious)
            qputenv("ORVQRM_WORK_FOLDER", previous);
        else
            qunsetenv("ORVQRM_WORK_FOLDER");
    }

    bool isFolder(const QString& name) const { return QFileInfo(work.filePath(name)).isDir(); }

    TempSite site;
    QTemporaryDir work;
    QByteArray previous;
    bool hadPrevious = false;
};

TEST_F(InitGlobalsTest, FillsTheSessionAndCreatesTheWorkingFolders)
{
    // The context is filled with leftovers first, so the checks below prove that sfg_InitGlobals
    // overwrites or clears earlier state.
    TestContext::establishChanged([](SessionContext& context) {
        context.VisProgs << "stale";
        context.UserName = "left over";
        context.SessionID = "CO-BR-USER";
        context.CommonDBConnector = "SQLITE";
    });
    const SessionContext& s = sessionContext();

    sfg_InitGlobals();

    const QString base = work.path() + "/";
    // ExeFolder is the work base itself, not the program's own folder. Every other folder is the
    // base plus its name and a trailing slash.
    EXPECT_EQ(s.ExeFolder, base);
    EXPECT_EQ(s.ExeName, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(s.TempFolder, base + "Temp/");
    EXPECT_EQ(s.SQLFolder, base + "SQL/");
    EXPECT_EQ(s.LogFolder, base + "LOGS/");
    EXPECT_EQ(s.PDFFolder, base + "PDF/");
    for (const char* folder : {"Temp", "SQL", "LOGS", "PDF", "Upgrades", "Session"})
        EXPECT_TRUE(isFolder(folder)) << folder;

    // All three connectors come back as SQLOLEDB.1, even though CommonDBConnector was set to
    // SQLITE beforehand.
    EXPECT_EQ(s.DBConnector, "SQLOLEDB.1");
    EXPECT_EQ(s.CommonDBConnector, "SQLOLEDB.1");
    EXPECT_EQ(s.TillDBConnector, "SQLOLEDB.1");
    EXPECT_EQ(s.SessionID, "Default");
    EXPECT_EQ(s.ModuleAccessNo, 1);
    EXPECT_TRUE(s.VisProgs.isEmpty());
    EXPECT_TRUE(s.UserName.isEmpty());

    EXPECT_EQ(s.ProgramVersion, "14.29.41");
    EXPECT_FALSE(s.PCName.isEmpty());
    // PCName is at most 20 characters, the limit that pcNameText cuts to.
    EXPECT_LE(s.PCName.size(), 20);
    EXPECT_FALSE(s.MACAddress.isEmpty());
}

TEST_F(InitGlobalsTest, FolderThatCannotBeCreatedIsSkipped)
{
    // A file where the LOGS folder should be: that folder cannot be made, the others can.
    QFile blocker(work.filePath("LOGS"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    sfg_InitGlobals();

    EXPECT_FALSE(isFolder("LOGS"));
    EXPECT_TRUE(QFileInfo(work.filePath("LOGS")).isFile());
    for (const char* folder : {"Temp", "SQL", "PDF", "Upgrades", "Session"})
        EXPECT_TRUE(isFolder(folder)) << folder;
    // LogFolder still holds the LOGS path, although that folder could not be made.
    EXPECT_EQ(sessionContext().LogFolder, work.path() + "/LOGS/");
}

TEST_F(InitGlobalsTest, ExistingFoldersAndTheirFilesStay)
{
    ASSERT_TRUE(QDir(work.path()).mkpath("SQL"));
    // A file inside a folder that already exists must survive, so existing folders are neither
    // emptied nor recreated.
    QFile kept(work.filePath("SQL/SQLError-Common.TXT"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("last failed batch");
    kept.close();

    sfg_InitGlobals();

    EXPECT_TRUE(QFile::exists(work.filePath("SQL/SQLError-Common.TXT")));
}

TEST_F(InitGlobalsTest, AWorkFolderTheProgramMakesIsItsOwnersOnly)
{
    // The base may come to hold SQL error files with members' details.
    const QString base = work.filePath("state/orvqrm");
    qputenv("ORVQRM_WORK_FOLDER", base.toUtf8());
    {
        // With an open umask in force, a result of 0700 can only come from the program restricting
        // the mode itself.
        const OpenUmask openUmask;
        sfg_InitGlobals();
    }
    EXPECT_EQ(permissionBits(base), 0700);
    EXPECT_TRUE(isFolder("state/orvqrm/SQL"));
}

TEST_F(InitGlobalsTest, EveryWorkFolderIsTheOwnersOnlyUnderAnOpenUmask)
{
    const OpenUmask openUmask;
    sfg_InitGlobals();
    // Failed batches, logs and session files hold members' data or the user's work.
    for (const char* folder : {"SQL", "LOGS", "Temp", "PDF", "Upgrades", "Session"})
        EXPECT_EQ(permissionBits(work.filePath(folder)), 0700) << folder;
}

TEST_F(InitGlobalsTest, RelativeWorkFolderIsTakenFromTheWorkingDirectory)
{
    // A relative value is resolved against the current working directory, not the program folder,
    // and the result ends with a slash.
    qputenv("ORVQRM_WORK_FOLDER", "work");
    EXPECT_EQ(workFolderBase(), QDir::current().absoluteFilePath("work") + "/");
}

TEST_F(InitGlobalsTest, WithoutTheSettingTheProgramFolderIsTheBase)
{
    qunsetenv("ORVQRM_WORK_FOLDER");
    EXPECT_EQ(workFolderBase(), QCoreApplication::applicationDirPath() + "/");
    // A value made only of blanks counts as unset.
    qputenv("ORVQRM_WORK_FOLDER", "  ");
    EXPECT_EQ(workFolderBase(), QCoreApplication::applicationDirPath() + "/");
}

}  // namespace
