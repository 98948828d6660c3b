// The on-screen keyboard on its own, typing into ordinary fields as the member windows have them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/OnScreenKeyboard.h"
#include "support/QtPrinters.h"

namespace {

TEST(OnScreenKeyboardWidget, TypesIntoTheFocusedFieldOfItsWindow)
{
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    // The keyboard is a child of the same window as the fields and types into whichever of them
    // has focus.
    auto* keyboard = new OnScreenKeyboard(&window);
    window.show();
    first->setFocus();
    // Keys are found by object name: kbKey_ followed by the key's name.
    const auto press = [&](const char* name) {
        QTest::mouseClick(keyboard->findChild<QPushButton*>(QByteArray("kbKey_") + name),
                          Qt::LeftButton);
    };
    // Traced: A types a, Shift then B types B, At and Dot type @ and ., Space types a blank, and 7
    // a digit, giving "aB@. 7". Shift lasted for one letter only.
    for (const char* name : {"A", "Shift", "B", "At", "Dot", "Space", "7"}) press(name);
    EXPECT_EQ(first->text(), "aB@. 7");
    // Backspace removes the 7. Tab then moves focus on to second, so C lands there and first keeps
    // "aB@. ".
    press("Backspace");
    press("Tab");
    EXPECT_EQ(window.focusWidget(), second);
    press("C");
    EXPECT_EQ(second->text(), "c");
    EXPECT_EQ(first->text(), "aB@. ");
}

// Looks a key up by the same kbKey_ naming that press uses.
QPushButton* key(const OnScreenKeyboard& keyboard, const char* name)
{
    return keyboard.findChild<QPushButton*>(QByteArray("kbKey_") + name);
}

TEST(OnScreenKeyboardWidget, TypesTheSignsOfNamesAndAddresses)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* keyboard = new OnScreenKeyboard(&window);
    window.show();
    field->setFocus();
    // Each sign gives the key's name, the character it types and its accessible name.
    const struct {
        const char* key;
        const char* types;
        const char* spoken;
    } signs[] = {
        {"Apostrophe", "'", "Apostrophe"},     {"Slash", "/", "Slash"},
        {"Ampersand", "&", "Ampersand"},       {"Hash", "#", "Hash"},
        {"ParenLeft", "(", "Opening bracket"}, {"ParenRight", ")", "Closing bracket"},
    };
    for (const auto& sign : signs) {
        // The field is cleared each round so it holds only the one character typed.
        field->clear();
        QPushButton* button = key(*keyboard, sign.key);
        ASSERT_TRUE(button) << sign.key;
        EXPECT_GE(button->height(), OnScreenKeyboard::MinimumKeySize) << sign.key;
        EXPECT_EQ(button->accessibleName(), sign.spoken);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(field->text(), sign.types) << sign.key;
        // Focus stays in the field after the tap, so typing can go on without refocusing.
        EXPECT_EQ(window.focusWidget(), field) << sign.key;
    }
    // Every key fits the narrowest window that shows the keyboard.
    EXPECT_LE(keyboard->minimumSizeHint().width(), 774);
}

TEST(OnScreenKeyboardWidget, AccentsKeyShowsAccentedLettersInTheLettersPlaces)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* keyboard = new OnScreenKeyboard(&window);
    window.show();
    field->setFocus();
    QPushButton* accents = key(*keyboard, "Accents");
    ASSERT_TRUE(accents);
    // The Accents key is labelled with à and é.
    EXPECT_EQ(accents->text(), QString::fromUtf8("\u00e0\u00e9"));
    EXPECT_EQ(accents->accessibleName(), "Accented letters");
    EXPECT_EQ(accents->toolTip(), "Accented letters");

    QTest::mouseClick(accents, Qt::LeftButton);
    EXPECT_TRUE(keyboard->accentsShown());
    // With accents shown, the letter keys carry accented capitals: Q shows Á, U shows É and M
    // shows Ñ.
    EXPECT_EQ(key(*keyboard, "Q")->text(), QString::fromUtf8("\u00c1"));
    EXPECT_EQ(key(*keyboard, "U")->text(), QString::fromUtf8("\u00c9"));
    EXPECT_EQ(key(*keyboard, "M")->text(), QString::fromUtf8("\u00d1"));
    // As with plain letters: small unless Shift is on.
    for (const char* name : {"U", "Shift", "U", "M", "B"})
        QTest::mouseClick(key(*keyboard, name), Qt::LeftButton);
    // Traced: U types é, Shift then U types É, M types ñ because the one-shot Shift is spent, and
    // B types ü.
    EXPECT_EQ(field->text(), QString::fromUtf8("\u00e9\u00c9\u00f1\u00fc"));

    // A second tap restores the plain letters, which type small again.
    QTest::mouseClick(accents, Qt::LeftButton);
    EXPECT_FALSE(keyboard->accentsShown());
    EXPECT_EQ(key(*keyboard, "Q")->text(), "Q");
    QTest::mouseClick(key(*keyboard, "Q"), Qt::LeftButton);
    EXPECT_TRUE(field->text().endsWith('q'));
}

// As on a phone: one tap of Shift makes the next character a capital only; two quick taps
// lock it until it is tapped again.
TEST(OnScreenKeyboardWidget, ShiftActsOnceAndADoubleTapLocksIt)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* keyboard = new OnScreenKeyboard(&window);
    window.show();
    // This is longer than the platform's double-click interval, so two taps this far apart are not
    // a double tap.
    const int slow = QApplication::doubleClickInterval() + 100;
    const struct {
        const char* what;
        QList<const char*> taps;  // "wait" lets more than a double tap's time pass
        const char* typed;
        bool shiftOnAfter;
        bool lockedAfter;
    } cases[] = {
        {"one tap", {"Shift", "A", "B"}, "Ab", false, false},
        {"one tap, then a sign", {"Shift", "Slash", "A"}, "/a", false, false},
        {"two quick taps", {"Shift", "Shift", "A", "B", "Space", "C"}, "AB C", true, true},
        {"locked, then tapped", {"Shift", "Shift", "A", "Shift", "B"}, "Ab", false, false},
        {"two slow taps", {"Shift", "wait", "Shift", "A"}, "a", false, false},
    };
    // Each case starts from an empty, focused field with Shift off and replays its taps in order.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        field->clear();
        field->setFocus();
        for (const char* tap : c.taps) {
            if (QByteArray(tap) == "wait")
                QTest::qWait(slow);
            else
                QTest::mouseClick(key(*keyboard, tap), Qt::LeftButton);
        }
        EXPECT_EQ(field->text(), c.typed);
        EXPECT_EQ(keyboard->shiftOn(), c.shiftOnAfter);
        EXPECT_EQ(keyboard->shiftLocked(), c.lockedAfter);
        // The Shift key's checked state shows whether Shift is on.
        EXPECT_EQ(key(*keyboard, "Shift")->isChecked(), c.shiftOnAfter);
        // Leaves Shift off for the next case.
        while (keyboard->shiftOn()) {
            // Waiting before each tap keeps it from pairing with the previous tap into a double
            // tap that would lock Shift. From the locked state, one tap turns Shift off.
            QTest::qWait(slow);
            QTest::mouseClick(key(*keyboard, "Shift"), Qt::LeftButton);
        }
    }
}

}  // namespace
