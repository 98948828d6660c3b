// The button captions of the member windows as a person sees them: on a real X server (Xvfb)
// with the fonts the system has, every caption shows whole, neither cut by its button nor by
// what holds the button. The style's own label area and the real font decide, not the sizes
// the windows chose.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

#include "members/ui/TfrmQRM100.h"
#include "members/ui/TfrmQRM200.h"
#include "support/MemberSite.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"

namespace {

// Why the caption of a shown button does not show whole; empty when it does.
QString clipping(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect label =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // The label as the style draws it: the icon, 4 pixels, then the text on one line.
    QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (!button.icon().isNull())
        needed = QSize(needed.width() + button.iconSize().width() + 4,
                       std::max(needed.height(), button.iconSize().height()));
    if (needed.width() > label.width() || needed.height() > label.height())
        return QStringLiteral("needs %1x%2, the button's label area is %3x%4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(label.width())
            .arg(label.height());
    // Cut by the panel or window that holds it, or covered by a widget in front of it.
    if (button.visibleRegion() != QRegion(button.rect()))
        return QStringLiteral("only part of the button is visible");
    const QRect onScreen(button.mapToGlobal(QPoint(0, 0)), button.size());
    if (!button.screen()->geometry().contains(onScreen))
        return QStringLiteral("the button reaches beyond the screen");
    return QString();
}

// Every shown button with a caption in the window; the count of buttons checked.
int expectCaptionsWhole(QWidget& window, const QString& where)
{
    int checked = 0;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->text().trimmed().isEmpty()) continue;
        ++checked;
        EXPECT_EQ(clipping(*button), QString())
            << where.toStdString() << ": " << button->objectName().toStdString() << " \""
            << button->text().toStdString() << "\"";
    }
    return checked;
}

bool exposed(QWidget& window)
{
    window.show();
    const bool shown = QTest::qWaitForWindowExposed(&window);
    QApplication::sync();
    return shown;
}

class ButtonCaptionsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(QGuiApplication::platformName(), "xcb"); }

    MemberSite site;
    ScriptedUserInterface ui;
};

TEST_F(ButtonCaptionsTest, RegistrationWindowOnEveryPage)
{
    TfrmQRM100 window;
    window.xFunction = 1;
    ASSERT_TRUE(exposed(window));
    auto* pages = namedChild<QTabWidget>(&window, "pgMain");
    ASSERT_TRUE(pages);
    int checked = 0;
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        checked += expectCaptionsWhole(window, pages->tabText(page));
    }
    EXPECT_GE(checked, 2 * pages->count()) << "Cancel and Save on each page";
}

TEST_F(ButtonCaptionsTest, MemberListWithAndWithoutTheSearchPanel)
{
    site.addMember("POSVIPMembers", 1, "Alice", "0821000000", "7001015000000", "12345");
    TfrmQRM200 window;
    ASSERT_TRUE(exposed(window));
    const int bottom = expectCaptionsWhole(window, "list");
    EXPECT_GE(bottom, 3) << "Search, Update Member and Close";

    namedChild<QPushButton>(&window, "btnSearch")->click();
    QApplication::processEvents();
    const int search = expectCaptionsWhole(window, "search panel");
    EXPECT_GE(search, 5) << "the four searches and Exit Search";

    namedChild<QLineEdit>(&window, "edSearchText")->setText("Ali");
    namedChild<QPushButton>(&window, "btnSearchName")->click();
    QApplication::processEvents();
    ASSERT_TRUE(namedChild<QPushButton>(&window, "btnRestoreGrid")->isVisible());
    EXPECT_GE(expectCaptionsWhole(window, "searched list"), 4) << "with Restore Grid";
}

}  // namespace
