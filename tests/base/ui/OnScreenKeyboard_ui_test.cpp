// The on-screen keyboard on its own, typing into ordinary fields as the member windows have them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "base/ui/OnScreenKeyboard.h"
#include "support/QtPrinters.h"

namespace {

// Each key is a QPushButton found by its object name, "kbKey_" plus the key's name, and clicked
// with the left mouse button.
TEST(OnScreenKeyboardWidget, TypesIntoTheFocusedFieldOfItsWindow)
{
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    auto* keyboard = new OnScreenKeyboard(&window);
    window.show();
    first->setFocus();
    const auto press = [&](const char* name) {
        QTest::mouseClick(keyboard->findChild<QPushButton*>(QByteArray("kbKey_") + name),
                          Qt::LeftButton);
    };
    // With a Shift press before B and another after it, only B comes out upper case, so the eight
    // keys give "aB@. 7".
    for (const char* name : {"A", "Shift", "B", "Shift", "At", "Dot", "Space", "7"}) press(name);
    EXPECT_EQ(first->text(), "aB@. 7");
    // Backspace removes the trailing 7, and Tab moves focus to the second field, so the next key
    // lands there while the first field keeps "aB@. ".
    press("Backspace");
    press("Tab");
    EXPECT_EQ(window.focusWidget(), second);
    press("C");
    EXPECT_EQ(second->text(), "c");
    EXPECT_EQ(first->text(), "aB@. ");
}

}  // namespace
