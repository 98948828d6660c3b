#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "ui/QtUserInterface.h"
#include "support/ModalDriver.h"

namespace {

// The Program Version Mismatch dialog through the Qt user interface: which keys run the raise
// check and what the dialog answers.
class VersionDialogTest : public ::testing::Test {
protected:
    VersionDialogTest() { setUserInterface(&qtUi); }
    ~VersionDialogTest() override { setUserInterface(nullptr); }

    // Opens the dialog, presses the key and returns the outcome; `raised` tells the check's answer.
    QString closeWith(Qt::Key key, Qt::KeyboardModifiers modifiers, bool raised)
    {
        QString outcome;
        ModalDriver::run(
            [&] {
                outcome = ui().showVersionMismatch("orvQRM", "14.29.41", "14.29.40", [&] {
                    ++checks;
                    return raised;
                });
            },
            [&](QWidget* dialog) {
                EXPECT_EQ(dialog->windowTitle(), "ORVELLA : Program Version Mismatch");
                EXPECT_EQ(dialog->size(), QSize(568, 279));
                EXPECT_EQ(dialog->findChild<QLabel*>("lblPgmName")->text(), "orvQRM");
                EXPECT_EQ(dialog->findChild<QLabel*>("lblEXEVersion")->text(), "14.29.41");
                EXPECT_EQ(dialog->findChild<QLabel*>("lblSystemVersion")->text(), "14.29.40");
                QTest::keyClick(ModalDriver::keyTarget(dialog), key, modifiers);
            });
        return outcome;
    }

    QtUserInterface qtUi;
    int checks = 0;
};

TEST_F(VersionDialogTest, EnterAndEscapeRunTheRaiseCheck)
{
    EXPECT_EQ(closeWith(Qt::Key_Return, Qt::NoModifier, true), "OK");
    EXPECT_EQ(closeWith(Qt::Key_Escape, Qt::NoModifier, false), "START");
    EXPECT_EQ(checks, 2);
}

TEST_F(VersionDialogTest, CtrlF12IgnoresWithoutTheCheck)
{
    EXPECT_EQ(closeWith(Qt::Key_F12, Qt::ControlModifier, true), "OK");
    EXPECT_EQ(checks, 0);
}

}  // namespace
