#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "base/SessionState.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "members/MemberRegistration.h"
#include "members/ui/MemberSaveDialogue.h"
#include "services/lookups/SysLoadCommon.h"
#include "support/MemberSite.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestContext.h"

namespace {

const QStringList sqliteFiles{"", "-wal", "-shm"};

// Another workstation holding the write lock of a site file (the hold_write_lock helper).
class WriteLock {
public:
    explicit WriteLock(const QString& file)
    {
        holder_.start(QStringLiteral(HOLD_WRITE_LOCK_PROGRAM), {file});
        while (!output_.contains("locked") && holder_.waitForReadyRead(10000))
            output_ += holder_.readAllStandardOutput();
        EXPECT_TRUE(output_.contains("locked")) << holder_.readAllStandardError().toStdString();
    }
    ~WriteLock() { release(); }
    void release()
    {
        if (holder_.state() == QProcess::NotRunning) return;
        holder_.write("\n");
        EXPECT_TRUE(holder_.waitForFinished(10000));
    }

private:
    QProcess holder_;
    QByteArray output_;
};

class DatabaseFaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        establishSessionContext(TestContext::embeddedCommon(site.path("common.db")));
        ASSERT_TRUE(common().ConnectDB_Common());
        QDir().mkpath(site.path("aside"));
    }
    TcData& common() { return site.modules().common(); }
    QString title() { return slc_GetEXETitle("orvQRM.exe"); }

    // The database file (with its journal files) is taken away, as by a move to another folder.
    void remove(const QString& name) const
    {
        for (const QString& suffix : sqliteFiles)
            QFile::rename(site.path(name + suffix), site.path("aside/" + name + suffix));
    }
    // The same file put back where it was.
    void putBack(const QString& name) const
    {
        for (const QString& suffix : sqliteFiles)
            QFile::rename(site.path("aside/" + name + suffix), site.path(name + suffix));
    }
    // A copy of the file taken earlier (with a change of its own) put where the file was.
    void restoreCopy(const QString& name, const QString& change) const
    {
        const QString copy = site.path("copy-" + name);
        TempSite::execSqlite(site.path(name), "VACUUM INTO '" + copy + "'");
        TempSite::execSqlite(copy, change);
        for (const QString& suffix : sqliteFiles) QFile::remove(site.path(name + suffix));
        ASSERT_TRUE(QFile::copy(copy, site.path(name)));
    }
    QList<ErrorDialogContent> reports(const QString& errorNo) const
    {
        QList<ErrorDialogContent> found;
        for (const ErrorDialogContent& e : ui.errors())
            if (e.errorNo == errorNo) found << e;
        return found;
    }
    static MemberDetails member(const QString& cellNo)
    {
        MemberDetails e;
        e.title = "Mr.";
        e.gender = "M";
        e.name = "Sipho " + cellNo;
        e.idNo = "ID" + cellNo;
        e.cellNo = cellNo;
        return e;
    }
    // A save from the registration window, confirmed by the clerk.
    SaveStatus save(const QString& cellNo)
    {
        ui.answerPrompt(true);
        MemberDetails e = member(cellNo);
        MemberRegistration registration(1, 0, sessionContext());
        return saveAskingFirst(registration, e, {"GOLD"}).status;
    }

    MemberSite site;
    ScriptedUserInterface ui;
};

// The Common database replaced by a restored copy between two heartbeats: the next heartbeat
// finds that its connection holds a file that is no longer the site's, and connects to the
// restored one without a word.
TEST_F(DatabaseFaultsTest, HeartbeatConnectsToTheCommonDatabaseRestoredSinceTheLastBeat)
{
    restoreCopy("common.db", "UPDATE vcMainMenu SET DisplayName = 'Restored'");
    common().HeartbeatTimerTimer();
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().value(0).message.toStdString();
    EXPECT_TRUE(common().OrvellaCommon.isOpen());
    EXPECT_EQ(title(), "Restored");

    // Taken away and put back between two beats, it is still the same file: nothing to do.
    remove("common.db");
    putBack("common.db");
    common().HeartbeatTimerTimer();
    EXPECT_TRUE(ui.errors().isEmpty());
    EXPECT_EQ(title(), "Restored");
}

// Gone at the heartbeat and back during the reconnection's waits: one report per failed
// attempt, each logged, then the connection is back and the heartbeat goes on.
TEST_F(DatabaseFaultsTest, HeartbeatReconnectsWhenTheCommonDatabaseComesBack)
{
    const QString before = title();
    remove("common.db");
    ui.onWait = [this](int) { putBack("common.db"); };
    common().HeartbeatTimerTimer();
    const auto failed = reports("CMN-002");
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(ui.errors().size(), 1);
    EXPECT_TRUE(failed[0].message.startsWith("\rFailed to connect to database \"" +
                                             site.path("common.db") + "\": "))
        << failed[0].message.toStdString();
    EXPECT_EQ(failed[0].routine, "ConnectDB_Common");
    EXPECT_TRUE(common().OrvellaCommon.isOpen());
    EXPECT_TRUE(common().HeartbeatTimer.isActive());
    EXPECT_EQ(title(), before);
    QFile log(site.path("LOGS/DataCMN_Error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count("| DataCMN.ConnectDB_Common | ErrorCode: "), 1);
}

// Gone for longer than the three attempts: three reports, the connection stays closed, the
// beats after it do nothing and a read through it is reported, not a crash.
TEST_F(DatabaseFaultsTest, CommonDatabaseGoneForGoodIsReportedThreeTimesAndLeftClosed)
{
    remove("common.db");
    common().HeartbeatTimerTimer();
    EXPECT_EQ(reports("CMN-002").size(), 3);
    EXPECT_EQ(ui.errors().size(), 3);
    EXPECT_FALSE(common().OrvellaCommon.isOpen());
    putBack("common.db");
    common().HeartbeatTimerTimer();
    EXPECT_EQ(ui.errors().size(), 3) << "a closed connection is not probed";
    EXPECT_EQ(title(), "");
    EXPECT_EQ(reports("SLC-004").size(), 1);
}

// Another workstation holding a long write on the Common database does not cut this one off:
// the heartbeat and the reads go on.
TEST_F(DatabaseFaultsTest, CommonDatabaseLockedByAWriterStaysConnected)
{
    const QString before = title();
    WriteLock lock(site.path("common.db"));
    common().HeartbeatTimerTimer();
    EXPECT_TRUE(common().OrvellaCommon.isOpen());
    EXPECT_EQ(title(), before);
    EXPECT_TRUE(ui.errors().isEmpty());
}

// Another workstation takes the write lock of the company database while the clerk confirms a
// save and holds it past the busy time-out: the member number cannot be drawn, which is
// reported, and nothing is written. Once the lock is gone the same save goes through, and no
// number was spent.
TEST_F(DatabaseFaultsTest, SaveWhileAnotherWorkstationHoldsTheWriteLockIsReportedAndWritesNothing)
{
    std::unique_ptr<WriteLock> lock;
    ui.onPrompt = [&] { lock = std::make_unique<WriteLock>(site.mainDb); };
    EXPECT_EQ(save("0821000001"), SaveStatus::Failed);
    ASSERT_EQ(ui.errors().size(), 2);
    EXPECT_EQ(ui.errors()[0].errorNo, "100030");
    EXPECT_EQ(ui.errors()[0].routine, "sg_GenerateDocNo");
    EXPECT_TRUE(ui.errors()[0].message.startsWith(
        "\rError Reading SYSNUMBERS on GetNumber\rCompany: 01 - Branch: 001\rModule: POS - "
        "TxTp: POSVPM\r"));
    EXPECT_TRUE(ui.errors()[0].message.contains("locked")) << ui.errors()[0].message.toStdString();
    EXPECT_EQ(ui.errors()[1].errorNo, "999999");
    EXPECT_EQ(ui.errors()[1].message, "\rError Generating VIP Number ");
    lock.reset();
    ui.onPrompt = nullptr;
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM POSVIPMembers"), "0");
    EXPECT_EQ(site.scalarMain("SELECT Number FROM SYSNumbers WHERE TxTp = 'POSVPM'"), "1000");

    EXPECT_EQ(save("0821000001"), SaveStatus::Saved);
    EXPECT_EQ(site.scalarMain("SELECT VIPNo FROM POSVIPMembers"), "1001");
}

// The company database taken away during a session, then replaced by a restored copy: every
// save in between is refused with a report instead of going into the file that is no longer
// the site's, and after connecting again the save lands in the restored database.
TEST_F(DatabaseFaultsTest, SavesIntoARemovedOrReplacedCompanyDatabaseAreRefused)
{
    remove("orvella.db");
    EXPECT_NE(save("0821000001"), SaveStatus::Saved);
    ASSERT_FALSE(ui.errors().isEmpty());
    EXPECT_TRUE(ui.errors()[0].message.startsWith("\rSQL Error on Table: VIPMembers :-\r"))
        << ui.errors()[0].message.toStdString();
    putBack("orvella.db");

    restoreCopy("orvella.db", "UPDATE SYSNumbers SET Number = 2000 WHERE TxTp = 'POSVPM'");
    ui.calls.clear();
    EXPECT_NE(save("0821000002"), SaveStatus::Saved);
    EXPECT_FALSE(ui.errors().isEmpty());
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM POSVIPMembers"), "0");

    ui.calls.clear();
    ASSERT_TRUE(site.modules().main().ConnectDB_ORV("SQLITE", "", site.mainDb, "", ""));
    EXPECT_EQ(save("0821000003"), SaveStatus::Saved);
    EXPECT_EQ(site.scalarMain("SELECT group_concat(VIPNo || ':' || CellNo) FROM POSVIPMembers"),
              "2001:0821000003");
    EXPECT_TRUE(ui.errors().isEmpty());
}

}  // namespace
