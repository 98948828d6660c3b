#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "base/SessionState.h"
#include "shell/LogInDriver.h"
#include "shell/ui/TfrmMAIN000.h"
#include "support/ScriptedUserInterface.h"
#include "support/SiteTemplate.h"
#include "support/TempSite.h"

namespace {

// The main window starts the program on its first showing and closes itself (ending the
// program) when the start fails.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("ORVQRM_WORK_FOLDER", site.path().toUtf8()); }
    void TearDown() override { qunsetenv("ORVQRM_WORK_FOLDER"); }

    ScriptedUserInterface ui;
    TempSite site;
};

TEST_F(MainWindowTest, StartsOnFirstShowAndLogsTheDemoUserIn)
{
    copyTemplateSite(site.path("site"));
    QDir::setCurrent(site.path("site"));
    QString caption;
    whenLogInShows([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        logInThrough(dialog, "demo", "demo1");
    });
    QPointer<TfrmMAIN000> window = new TfrmMAIN000({});
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window && window->started(); }, 10000))
        << ui.errors().value(0).message.toStdString();
    EXPECT_EQ(caption, "Member Registration");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(
        window->findChild<QLabel*>("lblNotice")->text().contains("Log-in is not available"));
    EXPECT_EQ(session().SessionID, "01-001-DEMO");
    EXPECT_TRUE(ui.errors().isEmpty());
    delete window;
}

TEST_F(MainWindowTest, CancelledLogInEndsTheProgramWithoutAMessage)
{
    copyTemplateSite(site.path("site"));
    QDir::setCurrent(site.path("site"));
    whenLogInShows([](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    });
    QPointer<TfrmMAIN000> window = new TfrmMAIN000({});
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
    EXPECT_TRUE(ui.errors().isEmpty());
    EXPECT_TRUE(ui.ofKind("box").isEmpty());
    EXPECT_TRUE(ui.ofKind("message").isEmpty());
}

TEST_F(MainWindowTest, FailedStartClosesTheWindow)
{
    QPointer<TfrmMAIN000> window = new TfrmMAIN000({});  // no orvQRM.ini here
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000))
        << "the window closes (and is deleted) after the report";
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "500001");
}

}  // namespace
