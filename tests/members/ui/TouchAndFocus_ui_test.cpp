// The member windows on a touch screen and from the keyboard: the on-screen keyboard's signs
// and accented letters under each field's rules, the category rows, the word for a search that
// finds nothing, and a focus order that follows the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

#include "base/SessionState.h"
#include "ui/MessageStatusBar.h"
#include "ui/OnScreenKeyboard.h"
#include "ui/TouchCheckList.h"
#include "members/ui/TfrmQRM100.h"
#include "members/ui/TfrmQRM200.h"
#include "support/MemberSite.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"

namespace {

// The object names of the widgets Tab reaches, in order, starting at `first`.
QStringList tabChain(QWidget* first)
{
    QStringList names;
    QWidget* widget = first;
    // Focus chains form a ring, so the walk ends when it comes back to first, or at a null next.
    do {
        // A widget with a focus proxy (a date field's own text) hands Tab's focus on.
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy())
            names << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget && widget != first);
    return names;
}

// Holds only the site and ui; each test builds the window it needs.
class TouchTest : public ::testing::Test {
protected:
    MemberSite site;
    ScriptedUserInterface ui;
};

TEST_F(TouchTest, KeyboardSignsAndAccentedLettersGoThroughEachFieldsRules)
{
    TfrmQRM100 window;
    window.xFunction = 1;
    window.show();
    namedChild<QPushButton>(&window, "btnKeyboard")->click();
    auto* keyboard = namedChild<OnScreenKeyboard>(&window, "kbKeyboard");
    const auto press = [keyboard](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            auto* button = keyboard->findChild<QPushButton*>(QStringLiteral("kbKey_") + key);
            ASSERT_TRUE(button) << key;
            QTest::mouseClick(button, Qt::LeftButton);
        }
    };
    const auto field = [&window](const char* name) { return namedChild<QLineEdit>(&window, name); };

    field("edName")->setFocus();
    // Shift makes only O a capital; Accents around U gives the é, and the name keeps every sign.
    press({"Shift", "O", "Apostrophe", "B", "Space", "Ampersand", "Space", "ParenLeft", "Accents",
           "U", "Accents", "ParenRight"});
    EXPECT_EQ(field("edName")->text(), QString::fromUtf8("O'b & (\u00e9)"));

    field("edCellNo")->setFocus();
    // The signs and the accented letter are all refused by the digit filter, leaving 0 and 8.
    press({"0", "Apostrophe", "Slash", "Hash", "ParenLeft", "Accents", "U", "Accents", "8"});
    EXPECT_EQ(field("edCellNo")->text(), "08") << "digits only";

    namedChild<QTabWidget>(&window, "pgMain")->setCurrentIndex(1);
    field("edAddress1")->setFocus();
    // The address line takes the slash, space and hash as typed.
    press({"1", "2", "Slash", "3", "Space", "Hash", "4"});
    EXPECT_EQ(field("edAddress1")->text(), "12/3 #4");
    field("edEMail")->setFocus();
    // The shifted accented letter is lower-cased by the e-mail field's rule.
    press({"Accents", "Shift", "U", "Accents", "At", "E"});
    EXPECT_EQ(field("edEMail")->text(), QString::fromUtf8("\u00e9@e")) << "lower case";
}

TEST_F(TouchTest, ATapOnACategoryRowTicksIt)
{
    TfrmQRM100 window;
    window.xFunction = 1;
    window.show();
    // The category list is on page 2.
    namedChild<QTabWidget>(&window, "pgMain")->setCurrentIndex(2);
    auto* categories =
        qobject_cast<TouchCheckList*>(namedChild<QListWidget>(&window, "cbCategory"));
    ASSERT_TRUE(categories);
    ASSERT_GT(categories->count(), 1);
    const QRect row = categories->visualItemRect(categories->item(1));
    EXPECT_GE(row.height(), TouchCheckList::MinimumRowHeight);
    // The tap lands in the middle of the row, not on its box; row 0 must stay unticked.
    QTest::mouseClick(categories->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(categories->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(categories->item(0)->checkState(), Qt::Unchecked);
}

TEST_F(TouchTest, TheConsentRowsAreTouchSizedAndATapOnTheCaptionTicks)
{
    TfrmQRM100 window;
    window.xFunction = 1;
    window.show();
    namedChild<QTabWidget>(&window, "pgMain")->setCurrentIndex(1);
    for (const char* name : {"chkMarketingSMS", "chkMarketingEMail"}) {
        SCOPED_TRACE(name);
        auto* box = namedChild<QCheckBox>(&window, name);
        EXPECT_GE(box->height(), 48);
        // Whole on its page, overlapped by nothing.
        QWidget* page = namedChild<QTabWidget>(&window, "pgMain")->currentWidget();
        // The box lies wholly inside its page, with no part clipped.
        EXPECT_TRUE(page->rect().contains(QRect(box->mapTo(page, QPoint()), box->size())));
        // A visible region equal to the whole rectangle means no sibling covers any of it.
        EXPECT_EQ(box->visibleRegion(), QRegion(box->rect()));
        // Builds the option the way the box would, so the style gives its real indicator and
        // caption rectangles.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        EXPECT_GE(indicator.width(), 32);
        EXPECT_GE(indicator.height(), 32);
        const QRect caption =
            box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        // Clicks the caption, not the indicator, and still expects a tick.
        QTest::mouseClick(box, Qt::LeftButton, {}, caption.center());
        EXPECT_TRUE(box->isChecked());
    }
}

TEST_F(TouchTest, ASearchThatFindsNobodySaysSoInTheStatusBar)
{
    // The only member is Alice, so "Zed" finds nobody.
    site.addMember("POSVIPMembers", 1, "Alice", "0821000000", "7001015000000", "12345");
    TfrmQRM200 window;
    window.show();
    auto* bar = namedChild<MessageStatusBar>(&window, "StatusBar1");
    // The title is kept from before any search, to compare against once it is shown again.
    const QString title = bar->panelText(1);
    const auto search = [&window](const char* button, const QString& text) {
        namedChild<QPushButton>(&window, "btnSearch")->click();
        namedChild<QLineEdit>(&window, "edSearchText")->setText(text);
        namedChild<QPushButton>(&window, button)->click();
    };

    search("btnSearchName", "Zed");
    EXPECT_EQ(bar->panelStyle(1), StatusPanelStyle::OwnerDraw);
    EXPECT_EQ(operationValues().StatusText[1], "No member found");
    EXPECT_EQ(operationValues().StatusKind[1], "Info");

    // The next search that finds someone, and the restored grid, show the title again.
    search("btnSearchName", "Ali");
    // A search that finds someone puts back the plain panel with its title.
    EXPECT_NE(bar->panelStyle(1), StatusPanelStyle::OwnerDraw);
    EXPECT_EQ(bar->panelText(1), title);
    // No member has a cell number matching "999".
    search("btnSearchCellNo", "999");
    EXPECT_EQ(bar->panelStyle(1), StatusPanelStyle::OwnerDraw);
    namedChild<QPushButton>(&window, "btnRestoreGrid")->click();
    EXPECT_NE(bar->panelStyle(1), StatusPanelStyle::OwnerDraw);
    EXPECT_EQ(bar->panelText(1), title);

    // A search that could not be read was reported; it did not find nobody.
    site.execMain("ALTER TABLE POSVIPMembers RENAME COLUMN Name TO Renamed");
    search("btnSearchName", "Zed");
    EXPECT_EQ(ui.errors().size(), 1);
    EXPECT_NE(bar->panelStyle(1), StatusPanelStyle::OwnerDraw);
    EXPECT_EQ(bar->panelText(1), title);
}

TEST_F(TouchTest, TabFollowsTheScreenTopToBottomAndLeftToRight)
{
    TfrmQRM100 registration;
    registration.xFunction = 1;
    registration.show();
    QWidget* name = namedChild<QWidget>(&registration, "edName");
    // The birth date's text field stands in the chain for its date widget.
    EXPECT_EQ(tabChain(name).mid(0, 7),
              QStringList({"edName", "cmbTitle", "cmbGender", "edVIPCardNo", "edBirthDateText",
                           "edIDNo", "edCellNo"}));
    namedChild<QTabWidget>(&registration, "pgMain")->setCurrentIndex(1);
    EXPECT_EQ(tabChain(namedChild<QWidget>(&registration, "edAddress1")).mid(0, 7),
              QStringList({"edAddress1", "edAddress2", "edAddress3", "edAddress4", "edPostCode",
                           "edTelephone", "edEMail"}));

    TfrmQRM200 list;
    list.show();
    // The search panel must be open before the walk starts from its text field; the whole chain is
    // exactly these nine.
    namedChild<QPushButton>(&list, "btnSearch")->click();
    // The search panel lies over the top of the grid; the buttons are at the bottom.
    EXPECT_EQ(
        tabChain(namedChild<QWidget>(&list, "edSearchText")),
        QStringList({"edSearchText", "btnSearchCellNo", "btnSearchIDNo", "btnSearchCardNo",
                     "btnSearchName", "btnSearchCLose", "cxGrid1", "btnUpdate", "btnCancel"}));
}

}  // namespace
