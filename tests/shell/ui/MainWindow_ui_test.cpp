/*
 * Drives the main window TfrmMAIN000 through its start: start() copies the demo site, optionally
 * patches its main database, arms the log-in driver, then shows the window and waits for
 * started(). Tests then read the window's named children and the shared session context, pick
 * branches through the combo box, and open the member windows with openedBy, which clicks a
 * launcher under ModalDriver, checks the modal window and closes it with Escape. The window is
 * held in a QPointer because a failed start or a confirmed close deletes it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "base/SessionState.h"
#include "ui/MessageStatusBar.h"
#include "members/ui/TfrmQRM100.h"
#include "members/ui/TfrmQRM200.h"
#include "shell/LogInDriver.h"
#include "shell/ui/TfrmMAIN000.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/SiteTemplate.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

// The main window starts the program on its first showing and closes itself (ending the
// program) when the start fails.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("ORVQRM_WORK_FOLDER", site.path().toUtf8()); }
    void TearDown() override
    {
        // QPointer is null once the window has deleted itself, and deleting null does nothing.
        delete window;
        qunsetenv("ORVQRM_WORK_FOLDER");
    }

    // The demo site, changed by `sql` on its main database, started with the demo user's
    // log-in.
    void start(const QString& sql = QString())
    {
        copyTemplateSite(site.path("site"));
        if (!sql.isEmpty()) TempSite::execSqlite(site.path("site/orvella.db"), sql);
        QDir::setCurrent(site.path("site"));
        // Armed before the window is shown, because showing it starts the program and opens the
        // modal log-in; the driver's timer then fills and confirms it from inside that dialog's
        // loop.
        whenLogInShows([this](QWidget* dialog) {
            logInCaption = dialog->windowTitle();
            logInThrough(dialog, "demo", "demo1");
        });
        window = new TfrmMAIN000({});
        window->show();
        // The window && guard matters: a failed start deletes the window and nulls the pointer,
        // and the wait then runs to its 10 s limit instead of dereferencing null.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window && window->started(); }, 10000))
            << ui.errors().value(0).message;
    }

    template <typename T>
    T* child(const char* name) const
    {
        return namedChild<T>(window, name);
    }
    QComboBox* branches() const { return child<QComboBox>("cmbBranch"); }
    QStringList branchTexts() const
    {
        QStringList texts;
        // Texts are collected in list order, so the comparisons below also check the order.
        for (int index = 0; index < branches()->count(); ++index)
            texts << branches()->itemText(index);
        return texts;
    }
    // The user picks a branch from the list.
    void pick(int index) const
    {
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // the signal is raised by hand to reach the window's branch change.
        branches()->setCurrentIndex(index);
        emit branches()->activated(index);
    }
    // For example, company 01 and branch 002 read as 01-002.
    static QString currentBranch() { return sessionContext().CO + "-" + sessionContext().Branch; }

    // The member window a button opens, as it is while open; it is then closed as a user would.
    template <typename Window>
    Window* openedBy(const char* button, const std::function<void(Window*)>& check)
    {
        Window* opened = nullptr;
        QPushButton* launcher = child<QPushButton>(button);
        ModalDriver::run([launcher] { launcher->click(); },
                         [&](QWidget* dialog) {
                             // A window of another type leaves opened null and skips the check, so
                             // the caller's EXPECT_TRUE on the result fails.
                             opened = qobject_cast<Window*>(dialog);
                             if (opened) check(opened);
                             // The registration window asks before it closes.
                             if (qobject_cast<TfrmQRM100*>(dialog)) ui.answerPrompt(true);
                             QTest::keyClick(dialog, Qt::Key_Escape);
                         });
        return opened;
    }

    ScriptedUserInterface ui;
    TempSite site;
    QPointer<TfrmMAIN000> window;
    QString logInCaption;
};

TEST_F(MainWindowTest, AfterTheLogInShowsThePictureBranchesAndTitlesWithTheFirstBranchCurrent)
{
    start();
    EXPECT_EQ(logInCaption, "Member Registration");
    EXPECT_EQ(sessionContext().SessionID, "01-001-DEMO") << "logged in at head office";
    EXPECT_TRUE(ui.errors().isEmpty());

    EXPECT_EQ(window->windowTitle(), "ORVELLA Rewards Module : Registration");
    EXPECT_EQ(window->centralWidget()->size(), QSize(784, 561));
    const QImage picture = child<QLabel>("imgMain")->pixmap().toImage();
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
              QImage(":/site/site-picture.png").convertToFormat(QImage::Format_RGB32))
        << "the site's own picture";
    EXPECT_EQ(child<QLabel>("imgMain")->height(), 139);

    QWidget* panel = child<QWidget>("pnlMain");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(42, 3, 700, 394));
    EXPECT_EQ(branches()->width(), 631);
    EXPECT_EQ(branches()->maxVisibleItems(), 10);
    EXPECT_EQ(branchTexts(), QStringList({"002 - ST002", "003 - ST003"}));
    EXPECT_EQ(branches()->currentIndex(), 0);
    EXPECT_EQ(currentBranch(), "01-002") << "the first listed branch, not the log-in's";
    EXPECT_EQ(sessionContext().BRName, "Demo Store 002");
    EXPECT_EQ(sessionContext().BranchCategory, "S");

    const MessageStatusBar* bar = child<MessageStatusBar>("StatusBar1");
    EXPECT_EQ(bar->panelText(0), "QRM000");
    EXPECT_EQ(bar->panelText(1), "ORVELLA Rewards Program");
    EXPECT_EQ(bar->panelText(2), "Version: " + sessionContext().ProgramVersion);
    EXPECT_EQ(bar->panelRect(0).width(), 80);
    EXPECT_EQ(bar->panelRect(1).width(), 550);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(bar->panel(index).alignment, Qt::AlignHCenter);

    // Picking the second entry moves the session to branch 003 and its name.
    pick(1);
    EXPECT_EQ(currentBranch(), "01-003");
    EXPECT_EQ(sessionContext().BRName, "Demo Store 003");
}

TEST_F(MainWindowTest, RegisterAndViewOpenTheMemberWindowsModally)
{
    start();
    const auto* registration = openedBy<TfrmQRM100>("btnRegister", [](TfrmQRM100* opened) {
        EXPECT_TRUE(opened->isModal());
        EXPECT_EQ(opened->xFunction, 1);
        EXPECT_EQ(opened->xRecID, 0);
    });
    EXPECT_TRUE(registration);
    const auto* list = openedBy<TfrmQRM200>("btnViewMembers", [](TfrmQRM200* opened) {
        EXPECT_TRUE(opened->isModal());
        EXPECT_EQ(opened->windowTitle(), "ORVELLA Rewards : Browse Members");
    });
    EXPECT_TRUE(list);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, WithoutAListableBranchTheLogInBranchStaysAndTheMemberWindowsOpen)
{
    // With every branch's Loyalty set to N nothing is listed, so no branch is applied and the
    // log-in's 01-001 stays current.
    start("UPDATE SYSBranch SET Loyalty = 'N'");
    EXPECT_EQ(branches()->count(), 0);
    EXPECT_EQ(currentBranch(), "01-001");
    EXPECT_TRUE(ui.errors().isEmpty());
    EXPECT_TRUE(openedBy<TfrmQRM100>("btnRegister", [](TfrmQRM100*) {}));
    EXPECT_TRUE(openedBy<TfrmQRM200>("btnViewMembers", [](TfrmQRM200*) {}));
}

TEST_F(MainWindowTest, FirstBranchThatCannotBeTakenLeavesTheLogInBranchAndSaysWhy)
{
    // Listed first, but its company has no details.
    start(
        "INSERT INTO SYSBranch (CO, Branch, ShortName, TradingBranch, BranchCategory) VALUES "
        "('09', '000', 'NO COMPANY', 'Y', 'S')");
    // The new branch sorts first on its number 000, so the start tries it first.
    EXPECT_EQ(branchTexts(), QStringList({"000 - NO COMPANY", "002 - ST002", "003 - ST003"}));
    ASSERT_EQ(ui.errors().size(), 1);
    // That first attempt fails once with this report, from the branch change routine, and the
    // session keeps the log-in's head office.
    EXPECT_EQ(ui.errors().first().message, "\rCompany Data NOT FOUND for Company: 09");
    EXPECT_EQ(ui.errors().first().routine, "cmbBranchChange");
    EXPECT_EQ(currentBranch(), "01-001");
    EXPECT_EQ(sessionContext().BRName, "Head Office");
    EXPECT_EQ(branches()->currentIndex(), -1) << "the list shows no branch that is not current";

    pick(2);
    EXPECT_EQ(currentBranch(), "01-003");
    // Choosing the failing branch again adds a second report, leaves 01-003 current and puts the
    // list back on it.
    pick(0);
    EXPECT_EQ(currentBranch(), "01-003");
    EXPECT_EQ(branches()->currentIndex(), 2) << "back on the branch that stayed current";
    EXPECT_EQ(ui.errors().size(), 2);
}

TEST_F(MainWindowTest, WithoutACompanyAndBranchTheMemberButtonsAskForOne)
{
    start();
    // A copy of the session with no company and a one-space branch, handed back to the window
    // through takeSession; together they count as no branch for both member buttons.
    SessionContext nowhere = window->session();
    nowhere.CO.clear();
    nowhere.Branch = QStringLiteral(" ");
    window->takeSession(nowhere);
    MessageStatusBar* bar = child<MessageStatusBar>("StatusBar1");
    for (const char* button : {"btnRegister", "btnViewMembers"}) {
        SCOPED_TRACE(button);
        // Cleared on each round so the text found after the click can only come from this button.
        operationValues().StatusText[1].clear();
        child<QPushButton>(button)->click();  // returns at once: nothing modal opened
        EXPECT_EQ(operationValues().StatusText[1], "Please Select Your Branch");
        EXPECT_EQ(operationValues().StatusKind[1], "Error");
        EXPECT_EQ(bar->panelStyle(1), StatusPanelStyle::OwnerDraw);
    }
}

TEST_F(MainWindowTest, CloseAsksFirst)
{
    start();
    // The answer is queued before the click, so the scripted prompt returns no and the window
    // stays open.
    ui.answerPrompt(false);
    child<QPushButton>("btnClose")->click();
    ASSERT_EQ(ui.ofKind("prompt").size(), 1);
    EXPECT_EQ(ui.ofKind("prompt").first().title, "Member Registration");
    EXPECT_EQ(ui.ofKind("prompt").first().text, "\rClose Application ?");
    EXPECT_TRUE(window && window->isVisible());

    // Answering yes closes the window, which deletes itself; the QPointer turning null shows both.
    ui.answerPrompt(true);
    child<QPushButton>("btnClose")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000))
        << "closed, and gone with it";
}

TEST_F(MainWindowTest, CancelledLogInEndsTheProgramWithoutAMessage)
{
    copyTemplateSite(site.path("site"));
    QDir::setCurrent(site.path("site"));
    // Cancel instead of logging in: the window must close itself with no error, box or message
    // recorded.
    whenLogInShows([](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    });
    window = new TfrmMAIN000({});
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
    EXPECT_TRUE(ui.errors().isEmpty());
    EXPECT_TRUE(ui.ofKind("box").isEmpty());
    EXPECT_TRUE(ui.ofKind("message").isEmpty());
}

TEST_F(MainWindowTest, FailedStartClosesTheWindow)
{
    window = new TfrmMAIN000({});  // no orvQRM.ini here
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000))
        << "the window closes (and is deleted) after the report";
    // Exactly one report, the missing-ini 500001, is made before the window closes itself.
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "500001");
    EXPECT_TRUE(ui.ofKind("prompt").isEmpty()) << "the window's own close asks nothing";
}

}  // namespace
