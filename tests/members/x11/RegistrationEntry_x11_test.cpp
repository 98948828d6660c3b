// The registration window as a clerk uses it on a real X server (Xvfb) with the system's fonts:
// the Date of Birth typed with key presses that come from the X server and from the on-screen
// keyboard, and the possible-match panel appearing without moving anything under a finger.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>

#include "XKeyPresses.h"
#include "base/SessionState.h"
#include "ui/MessageStatusBar.h"
#include "members/MatchKeyStatements.h"
#include "members/PossibleMatchFinder.h"
#include "members/ui/BirthDateEdit.h"
#include "members/ui/TfrmQRM100.h"
#include "support/MemberSite.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"

namespace {

// Each test gets a new member site, scripted user interface, X key connection and registration
// window. Members are built in declaration order and destroyed in reverse, so the window goes
// first.
class RegistrationEntryTest : public ::testing::Test {
protected:
    // The window must be exposed and active before any key is sent. XKeyPresses sends to the
    // window's X window, and Qt passes key events on to the focus widget of the active window, so
    // without activation no field would get the presses.
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        // This fails when the X connection failed or the keyboard map could not be read. Without
        // the check, every later press would just return false.
        ASSERT_TRUE(keys.ok()) << "no X keyboard map";
        window.xFunction = 1;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The child is looked up by object name on each call, so a test always reaches the widget that
    // carries that name at that moment.
    template <typename T>
    T* child(const char* name) const
    {
        return namedChild<T>(&window, name);
    }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(name); }
    BirthDateEdit* birthDate() const { return child<BirthDateEdit>("edBirthDate"); }
    // Typing, Tab and focus checks go to the line edit inside BirthDateEdit, not to the composite
    // widget.
    QLineEdit* birthDateText() const { return birthDate()->editor(); }
    // What the status bar's message panel shows: a message drawn from its slot, or its own text.
    QString status() const
    {
        // When panel 1 is owner-drawn, the bar's own text for it is not what shows, so the message
        // is read from the shared StatusText slot 1 instead.
        auto* bar = child<MessageStatusBar>("StatusBar1");
        return bar->panelStyle(1) == StatusPanelStyle::OwnerDraw ? operationValues().StatusText[1]
                                                                 : bar->panelText(1);
    }
    // A tap on the field, then its text typed on the X server's keyboard.
    void tapAndType(QLineEdit* edit, const QString& text)
    {
        // The click gives the field focus first, because keys.type sends to the top-level window
        // and Qt routes the keys to whichever widget has focus.
        QTest::mouseClick(edit, Qt::LeftButton);
        keys.type(edit, text);
    }

    MemberSite site;
    ScriptedUserInterface ui;
    XKeyPresses keys;
    TfrmQRM100 window;
};

// What the clerk types, and what the field and the status bar show once Tab has moved on.
TEST_F(RegistrationEntryTest, ABirthDateTypedAsDigitsIsReadOrKeptWithTheReason)
{
    // The resting text of the status panel is taken before anything is typed. The cases without an
    // error compare against it.
    const QString title = status();
    // Worked examples: eight digits such as "19800101" are shown with slashes, and "1975/6/9" has
    // its month and day padded to two digits. Letters are not taken, so "1980a/b01" leaves
    // "1980/01". A rejected entry stays as typed.
    const struct {
        const char* typed;
        const char* shown;
        const char* status;  // words of the status bar's message; empty: its title
    } cases[] = {
        {"19800101", "1980/01/01", ""},
        {"1980/01/01", "1980/01/01", ""},
        {"1980/02/30", "1980/02/30", "\"1980/02/30\" is not a day of the calendar"},
        {"1975/6/9", "1975/06/09", ""},
        {"20991231", "20991231", "after today"},
        {"18991231", "18991231", "before 1900/01/01"},
        {"1980", "1980", "yyyymmdd or yyyy/mm/dd"},
        {"1980a/b01", "1980/01", "yyyymmdd or yyyy/mm/dd"},
    };
    // The clear button empties the field at the start of each case, so the previous case's text is
    // not still in front of the new digits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QTest::mouseClick(child<QAbstractButton>("edBirthDateClear"), Qt::LeftButton);
        tapAndType(birthDateText(), c.typed);
        // Tab goes through the X server, so Qt's own focus chain handles it. Focus must move on
        // even when the date is refused.
        ASSERT_TRUE(keys.press(birthDateText(), XKeyPresses::Tab));
        EXPECT_EQ(QApplication::focusWidget(), field("edIDNo")) << "Tab moves on";
        EXPECT_EQ(birthDateText()->text(), c.shown);
        // On an error, dateText is empty while the typed text stays in the field. The field then
        // holds no accepted date, only text kept for correction.
        if (*c.status) {
            EXPECT_TRUE(status().contains(c.status)) << status();
            EXPECT_EQ(operationValues().StatusKind[1], "Error");
            EXPECT_EQ(birthDate()->dateText(), "");
        } else {
            EXPECT_EQ(status(), title);
            EXPECT_EQ(birthDate()->dateText(), c.shown);
        }
    }
}

TEST_F(RegistrationEntryTest, TabGoesThroughAnEmptyBirthDateAndTheKeyboardsDigitsTypeIt)
{
    // The card number field is tapped so that Tab starts from it. Landing in the date editor shows
    // that the editor is the next stop in the tab order.
    QTest::mouseClick(field("edVIPCardNo"), Qt::LeftButton);
    ASSERT_TRUE(keys.press(field("edVIPCardNo"), XKeyPresses::Tab));
    EXPECT_EQ(QApplication::focusWidget(), birthDateText());
    ASSERT_TRUE(keys.press(birthDateText(), XKeyPresses::Tab));
    EXPECT_EQ(QApplication::focusWidget(), field("edIDNo")) << "an empty date lets Tab through";
    EXPECT_EQ(birthDateText()->text(), "");

    // After the on-screen keyboard opens, the tap on the date field puts focus there, in the field
    // the keyboard's keys type into.
    QTest::mouseClick(child<QPushButton>("btnKeyboard"), Qt::LeftButton);
    QTest::mouseClick(birthDateText(), Qt::LeftButton);
    // Keys are found by the name "kbKey_" plus their label, for example "kbKey_Slash". The last
    // one, Tab, must both finish the date and move focus, as the X server's Tab does.
    for (const char* key : {"1", "9", "8", "0", "Slash", "0", "1", "Slash", "3", "1", "Tab"})
        QTest::mouseClick(child<QPushButton>((QByteArray("kbKey_") + key).constData()),
                          Qt::LeftButton);
    EXPECT_EQ(birthDate()->dateText(), "1980/01/31");
    EXPECT_EQ(QApplication::focusWidget(), field("edIDNo"));
}

TEST_F(RegistrationEntryTest, TheCalendarOfAnEmptyFieldOpensOnAnAdultsBirthMonth)
{
    QTest::mouseClick(child<QAbstractButton>("edBirthDateCalendar"), Qt::LeftButton);
    QCalendarWidget* calendar = birthDate()->calendar();
    ASSERT_TRUE(QTest::qWaitFor([calendar] { return calendar->isVisible(); }));
    const QDate today = QDate::currentDate();
    // An empty field opens the calendar on today's month, thirty years back.
    EXPECT_EQ(calendar->yearShown(), today.year() - 30);
    EXPECT_EQ(calendar->monthShown(), today.month());
    // Day 12 exists in every month, so the picked date is valid whatever today is.
    const QDate picked(today.year() - 30, today.month(), 12);
    // Emitting clicked stands in for finding the day's cell on screen. The popup must then close
    // and write the date as yyyy/MM/dd.
    emit calendar->clicked(picked);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(birthDate()->dateText(), picked.toString("yyyy/MM/dd"));

    // With a date in the field, the calendar opens on it.
    birthDateText()->setText("1964/03/20");
    // The text was set without any key press, so the calendar has to read the field's text when it
    // opens.
    QTest::mouseClick(child<QAbstractButton>("edBirthDateCalendar"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([calendar] { return calendar->isVisible(); }));
    EXPECT_EQ(calendar->yearShown(), 1964);
    EXPECT_EQ(calendar->monthShown(), 3);
    EXPECT_EQ(calendar->selectedDate(), QDate(1964, 3, 20));
    QTest::keyClick(calendar, Qt::Key_Escape);
}

TEST_F(RegistrationEntryTest, AnImpossibleBirthDateIsNeitherSavedNorDropped)
{
    // activated is emitted by hand because setCurrentIndex alone does not emit it. Qt emits
    // activated only for a user's choice.
    auto* titles = child<QComboBox>("cmbTitle");
    titles->setCurrentIndex(titles->findText("Ms."));
    emit titles->activated(titles->currentIndex());
    tapAndType(field("edName"), "thandi nkosi");
    tapAndType(field("edIDNo"), "8503070123085");
    tapAndType(field("edCellNo"), "0821234567");
    // These eight digits are not a day of the calendar. With no Tab after them, they are checked
    // only when Save is pressed.
    tapAndType(birthDateText(), "19850230");
    // The test moves to page 2 so it can see that Save brings the window back to page 0, where the
    // date field is.
    child<QTabWidget>("pgMain")->setCurrentIndex(2);

    // The refusal must come before any prompt. The window stays open, focus returns to the date
    // editor and no member row is written.
    QTest::mouseClick(child<QPushButton>("btnSave"), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(ui.ofKind("prompt").isEmpty()) << "not even asked";
    EXPECT_TRUE(status().contains("\"19850230\" is not a day of the calendar")) << status();
    EXPECT_EQ(child<QTabWidget>("pgMain")->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), birthDateText());
    EXPECT_EQ(birthDateText()->text(), "19850230") << "kept for correction";
    EXPECT_EQ(site.scalarMain("SELECT COUNT(*) FROM POSVIPMembers"), "0");

    // Two BackSpaces remove the day "30" and "28" makes a real day. The prompt's answer is queued
    // before the click that raises it.
    ASSERT_TRUE(keys.press(birthDateText(), XKeyPresses::BackSpace));
    ASSERT_TRUE(keys.press(birthDateText(), XKeyPresses::BackSpace));
    keys.type(birthDateText(), "28");
    ui.answerPrompt(true);
    QTest::mouseClick(child<QPushButton>("btnSave"), Qt::LeftButton);
    // The window closing shows that the save went through. The stored date is the typed digits put
    // in yyyy/MM/dd form.
    EXPECT_FALSE(window.isVisible()) << status();
    EXPECT_EQ(site.scalarMain("SELECT BirthDate FROM POSVIPMembers"), "1985/02/28");
}

// Where each shown field and button of the window is, in the window's own coordinates.
QMap<QWidget*, QRect> placesOf(QWidget& window, QWidget* except)
{
    QMap<QWidget*, QRect> places;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // The match panel's own children are skipped, because they exist on screen only while the
        // panel shows. Hidden widgets are skipped as well.
        if (!widget->isVisible() || except->isAncestorOf(widget)) continue;
        // Only the things a finger taps are kept: line edits, combo boxes, buttons and tab bars.
        if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget) &&
            !qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QTabBar*>(widget))
            continue;
        // Positions are mapped to the window, not to the parent, so a layout that shifts a whole
        // group of widgets also shows as a change.
        places.insert(widget, QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()));
    }
    return places;
}

// The width a line edit's text has, inside its frame and margins.
int textRoom(QLineEdit* edit)
{
    // The frame option is built here the way a line edit paints itself, so the style returns the
    // same contents rectangle.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // After the text margins, 2 pixels a side are taken off. For example, contents 200 wide with
    // no margins give 196 pixels of room.
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

TEST_F(RegistrationEntryTest, ThePossibleMatchesMoveAndNarrowNothingAndShowLongNamesWhole)
{
    // 30 characters, the longest name the window takes.
    const QString longName = "JOHANN VAN DER MERWE-SWANEPOEL";
    ASSERT_EQ(longName.size(), 30);
    // The member row and its match keys are both written, so the finder has an entry to match the
    // typed name against.
    site.addMember("POSVIPMembers", 1001, longName, "0821112222", "7501015009087", "0821112222");
    for (const QString& statement :
         MatchKeyStatements::replaceKeys("POSVIPMembers", 1001, longName, "7501015009087", ""))
        site.execMain(statement);

    auto* panel = child<QWidget>("pnlMatches");
    ASSERT_TRUE(panel->isHidden());
    const int width = window.width();
    EXPECT_EQ(width, 784);
    // The snapshot leaves the panel out. More than 12 widgets makes sure the comparison covers a
    // real part of the window.
    const QMap<QWidget*, QRect> before = placesOf(window, panel);
    ASSERT_GT(before.size(), 12);

    // A whole card number, 13-digit identity number and birth date show, with or without the
    // panel.
    const auto expectWholeNumbers = [this] {
        field("edVIPCardNo")->setText(QString(30, '7'));
        field("edIDNo")->setText("8503070123085");
        birthDateText()->setText("1988/08/28");
        for (const char* name : {"edVIPCardNo", "edIDNo", "edBirthDateText"}) {
            QLineEdit* edit = field(name);
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), textRoom(edit)) << name;
        }
        field("edVIPCardNo")->clear();
        field("edIDNo")->clear();
        birthDateText()->clear();
    };
    expectWholeNumbers();

    // The name is typed in small letters through the X server. After the panel appears, the test
    // waits the finder's debounce so the search has run and the list is filled before anything is
    // measured.
    tapAndType(field("edName"), "johann van der merwe-swanepoel");
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isVisible(); }));
    QTest::qWait(PossibleMatchFinder::debounceMs);
    QApplication::processEvents();

    EXPECT_EQ(window.width(), width);
    const QMap<QWidget*, QRect> after = placesOf(window, panel);
    for (auto place = before.cbegin(); place != before.cend(); ++place)
        EXPECT_EQ(after.value(place.key()), place.value())
            << place.key()->objectName().toStdString() << " ("
            << place.key()->metaObject()->className() << ")";
    // Equal counts also catch a tapped widget that appears or hides when the panel shows.
    EXPECT_EQ(after.size(), before.size());
    expectWholeNumbers();
    // The panel is on the screen with the rest of the window.
    const QRect shown(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    EXPECT_TRUE(window.screen()->availableGeometry().contains(shown));

    auto* rows = child<QListWidget>("lstMatches");
    ASSERT_EQ(rows->count(), 1);
    QListWidgetItem* row = rows->item(0);
    // A row's lines are separated by '\n', and its first line begins with the name.
    const QStringList lines = row->text().split('\n');
    ASSERT_TRUE(lines.first().startsWith(longName)) << row->text();
    const QRect rect = rows->visualItemRect(row);
    // Each row is at least 48 pixels high, and each line plus 12 pixels must fit the row's width.
    // The row must also end inside the viewport.
    EXPECT_GE(rect.height(), 48);
    for (const QString& line : lines)
        EXPECT_LE(rows->fontMetrics().horizontalAdvance(line) + 12, rect.width()) << line;
    EXPECT_LE(rect.right(), rows->viewport()->width());
}

}  // namespace
