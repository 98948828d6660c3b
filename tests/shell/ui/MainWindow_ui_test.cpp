#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>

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

TEST_F(MainWindowTest, StartsOnFirstShowAndSaysLogInIsNotAvailable)
{
    copyTemplateSite(site.path("site"));
    QDir::setCurrent(site.path("site"));
    QPointer<TfrmMAIN000> window = new TfrmMAIN000({});
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window && window->started(); }, 5000))
        << ui.errors().value(0).message.toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(
        window->findChild<QLabel*>("lblNotice")->text().contains("Log-in is not available"));
    EXPECT_TRUE(ui.errors().isEmpty());
    delete window;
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
