// Window captions as a real X server holds them. Qt appends an application display name to
// every caption there (not on the offscreen platform the other tests use), so the captions are
// read back from the X server (Xvfb, started by CTest through xvfb-run).
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <memory>

#include "base/SessionState.h"
#include "ui/TfrmCMN001.h"
#include "ui/TfrmCMN003.h"
#include "ui/TfrmCMN004.h"
#include "ui/TfrmCMN008.h"
#include "ui/TfrmCMN010.h"
#include "shell/LogInDriver.h"
#include "shell/ui/TfrmMAIN000.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/SiteTemplate.h"
#include "support/TempSite.h"

namespace {

// A UTF-8 text property of an X window, as the window manager and task bar read it.
class XProperties {
public:
    XProperties() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~XProperties() { xcb_disconnect(connection_); }

    bool ok() const { return !xcb_connection_has_error(connection_); }

    QString text(WId window, const char* property)
    {
        const xcb_atom_t name = atom(property);
        const xcb_atom_t utf8 = atom("UTF8_STRING");
        const auto cookie =
            xcb_get_property(connection_, 0, xcb_window_t(window), name, utf8, 0, 1024);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(connection_, cookie, nullptr), &free);
        if (!reply) return QString();
        return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                 xcb_get_property_value_length(reply.get()));
    }

private:
    xcb_atom_t atom(const char* name)
    {
        const auto cookie = xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(connection_, cookie, nullptr), &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_connection_t* connection_;
};

QString captionOnScreen(XProperties& x, QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return QStringLiteral("<not exposed>");
    QApplication::sync();
    return x.text(window.winId(), "_NET_WM_NAME");
}

class CaptionsTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("ORVQRM_WORK_FOLDER", site.path().toUtf8()); }
    void TearDown() override { qunsetenv("ORVQRM_WORK_FOLDER"); }

    ScriptedUserInterface ui;
    TempSite site;
    XProperties x;
};

TEST_F(CaptionsTest, MainWindowAndStandardDialogsShowExactlyTheirOwnCaptions)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_TRUE(x.ok());
    copyTemplateSite(site.path("site"));
    QDir::setCurrent(site.path("site"));
    // The program's title is looked up under the running program's name.
    TempSite::execSqlite(site.path("site/common.db"),
                         "INSERT INTO vcMainMenu (PgmName, DisplayName) VALUES ('" +
                             QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                             "', 'ORVELLA : Test Title')");

    QString logInCaption;
    whenLogInShows([&](QWidget* dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        QApplication::sync();
        logInCaption = XProperties().text(dialog->winId(), "_NET_WM_NAME");
        logInThrough(dialog, "demo", "demo1");
    });
    QPointer<TfrmMAIN000> window = new TfrmMAIN000({});
    window->setApplicationTitle("before the start-up");
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window && window->started(); }, 10000))
        << ui.errors().value(0).message.toStdString();
    ASSERT_EQ(sessionContext().ExeTitle, "ORVELLA : Test Title");

    EXPECT_EQ(logInCaption, "Member Registration");
    EXPECT_EQ(captionOnScreen(x, *window), "ORVELLA Rewards Module : Registration");
    // The program's title, set by the start-up, reaches the task bar as the window's icon name.
    EXPECT_EQ(x.text(window->winId(), "_NET_WM_ICON_NAME"), sessionContext().ExeTitle);

    // Over the main window, as the launchers place them; the window deletes them.
    EXPECT_EQ(captionOnScreen(x, *new TfrmCMN001(window)), "System Error");
    EXPECT_EQ(captionOnScreen(x, *new TfrmCMN003(window)), "System Message");
    EXPECT_EQ(captionOnScreen(x, *new TfrmCMN004(window)), "System Prompt");
    EXPECT_EQ(captionOnScreen(x, *new TfrmCMN008(window)), "Security Access");
    EXPECT_EQ(captionOnScreen(x, *new TfrmCMN010(window)), "ORVELLA : Program Version Mismatch");
    delete window;
}

}  // namespace
