#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "data/DataModules.h"
#include "data/TgData.h"
#include "members/MatchKeyStatements.h"
#include "members/MemberStatements.h"
#include "members/PossibleMatchFinder.h"
#include "members/ui/RegistrationWindowFixture.h"
#include "members/ui/TfrmQRM100.h"
#include "support/MemberSite.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"

namespace {

// Another workstation's connection to the site's database, with a transaction of its own.
class OtherWorkstation {
public:
    explicit OtherWorkstation(const QString& file)
    {
        sqlite3_open(file.toUtf8().constData(), &db_);
        sqlite3_busy_timeout(db_, 5000);
    }
    ~OtherWorkstation() { release(); }
    bool run(const QStringList& statements)
    {
        for (const QString& statement : statements)
            if (sqlite3_exec(db_, statement.toUtf8().constData(), nullptr, nullptr, nullptr) !=
                SQLITE_OK) {
                ADD_FAILURE() << statement.toStdString() << ": " << sqlite3_errmsg(db_);
                return false;
            }
        return true;
    }
    // Saves a member the way the registration does: the member row and its keys together.
    void saveMember(int vipNo, const QString& name, const QString& birthDate, const QString& idNo)
    {
        MemberDetails m;
        m.title = "Ms.";
        m.gender = "F";
        m.name = name;
        m.birthDate = birthDate;
        m.idNo = idNo;
        m.cellNo = "0829990000";
        const MemberStamp stamp{"01", "003", "2026/12/13", "10:15:00", "CLERK2", "TILL-02"};
        run(QStringList{"BEGIN", MemberStatements::insertMember("POSVIPMembers", vipNo, m, stamp)} +
            MatchKeyStatements::replaceKeys("POSVIPMembers", vipNo, name, idNo, birthDate) +
            QStringList{"COMMIT"});
    }
    // Holds the database so that nobody else can read it, until rolled back.
    void lockEveryoneOut()
    {
        run({"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE",
             "UPDATE POSVIPMembers SET Name = Name WHERE RecID = 0"});
    }
    // Gives up every lock (an exclusive lock on a WAL database lasts as long as the connection).
    void release()
    {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

class PossibleMatchPanelTest : public RegistrationWindowFixture {
protected:
    QWidget* panel() const { return child<QWidget>("pnlMatches"); }
    QListWidget* rows() const { return child<QListWidget>("lstMatches"); }
    int addMember(int vipNo, const QString& name, const QString& cellNo, const QString& idNo)
    {
        const int recId = site.addMember("POSVIPMembers", vipNo, name, cellNo, idNo, cellNo);
        site.execMain(QString("UPDATE POSVIPMembers SET DateJoined = '2020/02/02', BirthDate = "
                              "'1980/01/01' WHERE RecID = %1")
                          .arg(recId));
        for (const QString& statement :
             MatchKeyStatements::replaceKeys("POSVIPMembers", vipNo, name, idNo, "1980/01/01"))
            site.execMain(statement);
        return recId;
    }
    // Lets a lookup through: the pause after typing, then its answer.
    void settle() const { QTest::qWait(PossibleMatchFinder::debounceMs * 2); }
};

TEST_F(PossibleMatchPanelTest, TypingShowsUpToFiveTouchSizedCandidatesWithTheirReasons)
{
    for (int n = 1; n <= 7; ++n)
        addMember(5000 + n, QString::fromUtf8("ZOË BOTHA"), QString("083000000%1").arg(n),
                  QString("800101000008%1").arg(n));
    open(1);
    EXPECT_TRUE(panel()->isHidden()) << "nothing to show yet";
    QTest::keyClicks(field("edName"), "botha zoe");
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel()->isVisible(); }));
    ASSERT_EQ(rows()->count(), 5);
    const QString first = rows()->item(0)->text();
    EXPECT_EQ(first, QString::fromUtf8("ZOË BOTHA  No. 5001  (same name)\n0830000001  ID ...0081  "
                                       "Branch 002  Joined 2020/02/02"));
    EXPECT_FALSE(first.contains("8001010000081")) << "only the last four of the identity number";
    EXPECT_GE(rows()->visualItemRect(rows()->item(0)).height(), 48);
    EXPECT_EQ(window.width(), 784) << "the window keeps its width";

    // The cell number narrows to the one member and comes first.
    QTest::keyClicks(field("edCellNo"), "0830000004");
    const QString narrowed = QString::fromUtf8("ZOË BOTHA  No. 5004  (same cell, same name)");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return rows()->item(0)->text().section('\n', 0, 0) == narrowed; }));
    EXPECT_EQ(rows()->count(), 5);

    // Another name: nobody, and the panel goes.
    field("edName")->clear();
    field("edCellNo")->clear();
    QTest::keyClicks(field("edName"), "Thandi Nkosi");
    EXPECT_TRUE(QTest::qWaitFor([this] { return panel()->isHidden(); }));
}

TEST_F(PossibleMatchPanelTest, ATapOpensThatMemberInTheUpdateWindowAndTheRegistrationGoesOn)
{
    addMember(6001, "Sean O'Neill", "0831110001", "7001010001081");
    const int wanted = addMember(6002, "Zoe Botha", "0831110002", "8001010001082");
    open(1);
    QTest::keyClicks(field("edName"), "Zoe Botha");
    QTest::keyClicks(field("edCellNo"), "0831110001");
    ASSERT_TRUE(QTest::qWaitFor([this] { return rows()->count() == 2; }));
    int row = -1;
    for (int r = 0; r < rows()->count(); ++r)
        if (rows()->item(r)->text().contains("No. 6002")) row = r;
    ASSERT_GE(row, 0);
    const QPoint middle = rows()->visualItemRect(rows()->item(row)).center();
    ModalDriver::run([&] { QTest::mouseClick(rows()->viewport(), Qt::LeftButton, {}, middle); },
                     [&](QWidget* update) {
                         EXPECT_NE(update, &window);
                         EXPECT_EQ(namedChild<QLineEdit>(update, "edVIPNo")->text(), "6002");
                         EXPECT_EQ(namedChild<QLineEdit>(update, "edName")->text(), "Zoe Botha");
                         EXPECT_EQ(static_cast<TfrmQRM100*>(update)->xRecID, wanted);
                         EXPECT_TRUE(namedChild<QWidget>(update, "pnlMatches")->isHidden());
                         ui.answerPrompt(true);
                         update->close();
                     });
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(field("edName")->text(), "Zoe Botha") << "what was typed stays";
    EXPECT_EQ(field("edVIPNo")->text(), "0");
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM POSVIPMembers"), "2") << "nothing merged";
}

TEST_F(PossibleMatchPanelTest, AnUpdateShowsNoCandidates)
{
    addMember(6001, "Zoe Botha", "0831110001", "8001010001081");
    const int other = addMember(6002, "Zoe Botha", "0831110002", "8001010001082");
    open(2, other);
    QTest::keyClicks(field("edName"), " ");
    settle();
    settle();
    EXPECT_TRUE(panel()->isHidden());
}

TEST_F(PossibleMatchPanelTest, AMemberSavedByAnotherWorkstationIsFoundAtOnce)
{
    open(1);
    QTest::keyClicks(field("edName"), "Naledi Mokoena");
    settle();
    EXPECT_TRUE(panel()->isHidden());

    OtherWorkstation other(site.mainDb);
    other.saveMember(7001, "NALEDI MOKOENA", "1990/09/09", "9009090001081");
    QTest::keyClick(field("edName"), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([this] { return rows()->count() == 1; }));
    EXPECT_TRUE(rows()->item(0)->text().startsWith("NALEDI MOKOENA  No. 7001  (same name)\n"));
}

// The longest stretch the event loop went without running a timer, while it lives.
class Heartbeat {
public:
    Heartbeat()
    {
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { longest_ = std::max(longest_, sinceLast_.restart()); });
        sinceLast_.start();
        timer_.start(10);
    }
    qint64 longestGapMs() const { return std::max(longest_, sinceLast_.elapsed()); }

private:
    QTimer timer_;
    QElapsedTimer sinceLast_;
    qint64 longest_ = 0;
};

// While another workstation holds the database, a lookup waits for it (up to the connection's
// busy time-out of ten seconds) on its own thread: the window's event loop never stops for it,
// every key reaches its field, and the candidates for what was typed last follow once the
// database is free.
TEST_F(PossibleMatchPanelTest, TypingIsNotHeldWhileALookupWaits)
{
    addMember(8001, "Zoe Botha", "0831110001", "8001010001081");
    open(1);
    // An exclusive lock is only had while nobody else has the database open; typing needs no
    // connection of the window's own.
    dataModules().main().Orvella.close();
    OtherWorkstation other(site.mainDb);
    other.lockEveryoneOut();
    Heartbeat heartbeat;
    QTest::keyClicks(field("edName"), "Zoe Bot");
    settle();  // a lookup has started and waits for the lock
    QTest::keyClicks(field("edName"), "ha");
    QTest::keyClicks(field("edCellNo"), "0831110001");
    settle();
    EXPECT_LT(heartbeat.longestGapMs(), 2000) << "the window stopped while the lookup waited";
    EXPECT_EQ(field("edName")->text(), "Zoe Botha");
    EXPECT_EQ(field("edCellNo")->text(), "0831110001");
    EXPECT_TRUE(panel()->isHidden()) << "no answer and no failure while the lookup waits";
    other.release();
    ASSERT_TRUE(QTest::qWaitFor([this] { return rows()->count() == 1; }, 15000));
    EXPECT_TRUE(rows()->item(0)->text().contains("  (same cell, same name)\n"));
}

// A lookup held up by a lock answers a query that is no longer the latest once the lock goes:
// that answer is dropped, and only the answer to what was typed last arrives, once.
TEST_F(PossibleMatchPanelTest, OnlyTheAnswerToTheLatestTypingArrives)
{
    addMember(8001, "Zoe Botha", "0831110001", "8001010001081");
    addMember(8002, "Pieter Venter", "0831110002", "6001010001082");
    dataModules().main().Orvella.close();
    PossibleMatchFinder finder({"SQLITE", {}, site.mainDb, {}, {}}, "POSVIPMembers");
    QList<int> answers;  // the first member number of each answer
    QObject::connect(&finder, &PossibleMatchFinder::found,
                     [&answers](const QList<MatchCandidate>& candidates) {
                         answers << (candidates.isEmpty() ? 0 : candidates.first().vipNo);
                     });
    OtherWorkstation other(site.mainDb);
    other.lockEveryoneOut();
    finder.typed({"Zoe Botha", {}, {}, {}, {}});
    settle();  // its lookup has started and waits for the lock
    finder.typed({"Pieter Venter", {}, {}, {}, {}});
    settle();
    other.release();
    ASSERT_TRUE(QTest::qWaitFor([&answers] { return !answers.isEmpty(); }, 15000));
    QTest::qWait(PossibleMatchFinder::debounceMs * 2);  // room for a late, stale answer
    EXPECT_EQ(answers, QList<int>{8002});
}

}  // namespace
