// The real log-in and override dialogs, driven offscreen with key presses and clicks on a copy
// of the demo site. Message boxes and error reports go to the scripted user interface.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "base/SessionState.h"
#include "security/SecurityFixture.h"
#include "security/ui/OverrideDialogs.h"
#include "security/ui/TfrmCMN901.h"
#include "security/ui/TfrmQRM999.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/TestContext.h"
#include "ui/MessageStatusBar.h"
#include "ui/OnScreenKeyboard.h"

namespace {

// Fixture for the log-in dialog, given the demo database name on localhost and a copy of the
// current session. The dialog is declared last, so it is built after the site and the scripted
// interface and destroyed before them.
class LogInDialogTest : public ::testing::Test {
protected:
    LogInDialogTest()
    {
        dialog.xDBHost = "localhost";
        dialog.xDBname = "orvella.db";
        dialog.session = sessionContext();
    }
    // Runs the dialog modally while `drive` works it.
    void run(const std::function<void()>& drive)
    {
        // ModalDriver::run gets the call that blocks in exec and the steps to take while the
        // dialog is up. The widget it passes is ignored here.
        ModalDriver::run([this] { dialog.exec(); }, [&](QWidget*) { drive(); });
    }
    QLineEdit* code() { return namedChild<QLineEdit>(&dialog, "edUserCode"); }
    QLineEdit* password() { return namedChild<QLineEdit>(&dialog, "edUserPswd"); }
    // Keys of the on-screen keyboard are found by the object name kbKey_ followed by the key's
    // label, such as kbKey_Enter or kbKey_Backspace.
    QPushButton* key(const char* name)
    {
        return namedChild<QPushButton>(&dialog, (QByteArray("kbKey_") + name).constData());
    }

    SecuritySite site;
    ScriptedUserInterface ui;
    TfrmQRM999 dialog;
};

TEST_F(LogInDialogTest, TypedEntriesAreUpperCaseAndEnterLogsIn)
{
    run([&] {
        // The dialog opens 788 wide and 220 high including its frame. The keyboard is hidden,
        // focus is on the user code and the keyboard button has no text.
        EXPECT_EQ(dialog.width(), 788);
        EXPECT_EQ(dialog.frameGeometry().height(), 220);
        EXPECT_FALSE(namedChild<OnScreenKeyboard>(&dialog, "kbKeyboard")->isVisible());
        EXPECT_EQ(dialog.focusWidget(), code());
        EXPECT_EQ(namedChild<QPushButton>(&dialog, "btnOK")->text(), "OK");
        EXPECT_EQ(namedChild<QPushButton>(&dialog, "btnCancel")->text(), "Cancel");
        EXPECT_TRUE(namedChild<QPushButton>(&dialog, "btnKeyboard")->text().isEmpty());

        // Of the thirteen characters typed, ten are kept, all upper-cased: "demo-and-more" becomes
        // "DEMO-AND-M".
        QTest::keyClicks(code(), "demo-and-more");
        EXPECT_EQ(code()->text(), "DEMO-AND-M") << "upper case, at most 10 characters";
        code()->clear();
        QTest::keyClicks(code(), "demo");
        // Return in the code field moves focus to the password rather than starting the log-in.
        QTest::keyClick(code(), Qt::Key_Return);
        EXPECT_EQ(dialog.focusWidget(), password());
        QTest::keyClicks(password(), "demo1");
        EXPECT_EQ(password()->text(), "DEMO1");
        // The password is masked with one # per character.
        EXPECT_EQ(password()->displayText(), "#####");
        // Escape is pressed to show that it does not close the dialog. Only the Return that
        // follows starts the log-in.
        QTest::keyClick(password(), Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible()) << "Escape does not end the log-in";
        QTest::keyClick(password(), Qt::Key_Return);
    });
    // Once exec returns, xReturn, the session's UserCode and the empty error list show the log-in
    // succeeded.
    EXPECT_EQ(dialog.xReturn, "OK");
    EXPECT_EQ(dialog.session.UserCode, "DEMO");
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(LogInDialogTest, TenFailedAttemptsLeaveTheDialogUsable)
{
    run([&] {
        QTest::keyClicks(code(), "DEMO");
        // After each wrong attempt the dialog must stay open with OK enabled and focus back in the
        // password field, so a user can retry at once.
        for (int attempt = 0; attempt < 10; ++attempt) {
            password()->clear();
            QTest::keyClicks(password(), "WRONG");
            QTest::mouseClick(namedChild<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
            ASSERT_TRUE(dialog.isVisible());
            EXPECT_TRUE(namedChild<QPushButton>(&dialog, "btnOK")->isEnabled());
            EXPECT_EQ(dialog.focusWidget(), password());
        }
        password()->clear();
        QTest::keyClicks(password(), "DEMO1");
        QTest::mouseClick(namedChild<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.xReturn, "OK");
    const auto boxes = ui.ofKind("box");
    // The ten failures and the final success give twenty message boxes in all. The first reads
    // "Password is INVALID", and the second and the last carry the log-in error.
    ASSERT_EQ(boxes.size(), 20);
    EXPECT_EQ(boxes[0].text, "Password is INVALID");
    EXPECT_EQ(boxes[1].text, "System Log-In ERROR\r\rPassword INVALID");
    EXPECT_EQ(boxes[19].text, "System Log-In ERROR\r\rPassword INVALID");
}

TEST_F(LogInDialogTest, OnScreenKeyboardTypesThroughTheFieldsRules)
{
    run([&] {
        // Showing the keyboard grows the dialog's frame from 220 to 445 pixels. The keyboard
        // itself is 240 high, and every key is at least MinimumKeySize in each direction.
        QTest::mouseClick(namedChild<QPushButton>(&dialog, "btnKeyboard"), Qt::LeftButton);
        auto* keyboard = namedChild<OnScreenKeyboard>(&dialog, "kbKeyboard");
        EXPECT_TRUE(keyboard->isVisible());
        EXPECT_EQ(keyboard->height(), 240);
        EXPECT_EQ(dialog.frameGeometry().height(), 445);
        for (QPushButton* k : keyboard->findChildren<QPushButton*>()) {
            EXPECT_GE(k->width(), OnScreenKeyboard::MinimumKeySize) << k->objectName();
            EXPECT_GE(k->height(), OnScreenKeyboard::MinimumKeySize) << k->objectName();
        }

        // Taps go into the focused field and pass through its rules, so the field upper-cases the
        // letters.
        for (const char* letter : {"D", "E", "M", "O"})
            QTest::mouseClick(key(letter), Qt::LeftButton);
        EXPECT_EQ(code()->text(), "DEMO") << "lower-case keys, upper-cased by the field";
        QTest::mouseClick(key("Enter"), Qt::LeftButton);
        EXPECT_EQ(dialog.focusWidget(), password()) << "Enter moves on, as typed";
        // Eleven taps is one more than the ten-character limit. The seventh digit is dropped,
        // leaving DEMO123456.
        for (const char* name : {"D", "E", "M", "O", "1", "2", "3", "4", "5", "6", "7"})
            QTest::mouseClick(key(name), Qt::LeftButton);
        EXPECT_EQ(password()->text(), "DEMO123456") << "the length limit holds";
        EXPECT_EQ(password()->displayText(), "##########");
        EXPECT_EQ(dialog.focusWidget(), password()) << "keys never take the focus";
        // Six Backspaces remove 123456 and leave DEMO in the password. Shift then stays latched
        // and its key shows as checked.
        for (int i = 0; i < 6; ++i) QTest::mouseClick(key("Backspace"), Qt::LeftButton);
        QTest::mouseClick(key("Shift"), Qt::LeftButton);
        EXPECT_TRUE(keyboard->shiftOn());
        EXPECT_TRUE(key("Shift")->isChecked());

        // Pasting goes through the same rules.
        QApplication::clipboard()->setText("abc def ghi jkl");
        // Pasting follows the same rules: the fifteen characters "abc def ghi jkl" become the
        // first ten, upper-cased, "ABC DEF GH".
        code()->clear();
        code()->paste();
        EXPECT_EQ(code()->text(), "ABC DEF GH");
        // Puts back the code that the log-in at the end needs.
        code()->setText("DEMO");

        // Hiding the keyboard returns the frame to 220 high.
        QTest::mouseClick(namedChild<QPushButton>(&dialog, "btnKeyboard"), Qt::LeftButton);
        EXPECT_FALSE(keyboard->isVisible());
        EXPECT_EQ(dialog.frameGeometry().height(), 220);
        password()->setFocus();
        QTest::mouseClick(namedChild<QPushButton>(&dialog, "btnKeyboard"), Qt::LeftButton);
        // The password reads DEMO, so this tap makes DEMO1, and Enter on the keyboard then logs
        // in.
        QTest::mouseClick(key("1"), Qt::LeftButton);
        QTest::mouseClick(key("Enter"), Qt::LeftButton);  // starts the log-in
    });
    EXPECT_EQ(dialog.xReturn, "OK") << ui.ofKind("box").value(0).text;
}

TEST_F(LogInDialogTest, CancelEndsWithCancel)
{
    // The Cancel button ends the dialog with CANCEL.
    run([&] { QTest::mouseClick(namedChild<QPushButton>(&dialog, "btnCancel"), Qt::LeftButton); });
    EXPECT_EQ(dialog.xReturn, "CANCEL");
}

TEST_F(LogInDialogTest, ASecondPressWhileTheAttemptRunsStartsNothing)
{
    int attemptsSeen = 0;
    // This handler runs while CLERK's attempt waits for the single override. The click on OK and
    // the Return below land in the middle of that attempt, and OK is expected to be disabled.
    ui.singleOverrideHandler = [&](const QString&, int) {
        // CLERK's entry needs a supervisor: the attempt is still running here.
        ++attemptsSeen;
        auto* ok = namedChild<QPushButton>(&dialog, "btnOK");
        EXPECT_FALSE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QTest::keyClick(password(), Qt::Key_Return);
        return true;
    };
    run([&] {
        QTest::keyClicks(code(), "CLERK");
        QTest::keyClicks(password(), "CLERK1");
        QTest::keyClick(password(), Qt::Key_Return);
    });
    // One attempt, one override request and a successful log-in show that the extra presses
    // started nothing.
    EXPECT_EQ(attemptsSeen, 1);
    EXPECT_EQ(ui.ofKind("override").size(), 1);
    EXPECT_EQ(dialog.xReturn, "OK");
}

// ---- overrides ----------------------------------------------------------------------------

class OverrideDialogTest : public ::testing::Test {
protected:
    // The double override has set itself up (it does so once its event loop runs).
    static bool shown(QWidget* dialog)
    {
        // Returns true only for a TfrmCMN901 whose xReturn reaches START within QTest::qWaitFor's
        // default wait. Any other dialog gives false at once.
        auto* twice = qobject_cast<TfrmCMN901*>(dialog);
        return twice && QTest::qWaitFor([twice] { return twice->xReturn() == "START"; });
    }
    OverrideDialogTest()
    {
        // As in the logic tests, the company database is connected and the session is put on
        // company 01, branch 001.
        site.connectCompany();
        TestContext::establishChanged([&](SessionContext& context) {
            context.CO = Demo::Company;
            context.Branch = Demo::HeadOffice;
        });
    }
    // Clears the field and types the text key by key, so the field's own input rules apply. Return
    // is pressed only when enter is set.
    static void type(QWidget* dialog, const char* field, const char* text, bool enter)
    {
        auto* edit = namedChild<QLineEdit>(dialog, field);
        edit->clear();
        QTest::keyClicks(edit, text);
        if (enter) QTest::keyClick(edit, Qt::Key_Return);
    }

    SecuritySite site;
    ScriptedUserInterface ui;
};

TEST_F(OverrideDialogTest, SingleOverrideShowsMessagesAndGrants)
{
    bool granted = false;
    ModalDriver::run(
        [&] { granted = runSuperOverRideDialog(sessionContext(), "VIP", 1); },
        [&](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Supervisor Over-Ride Code Required");
            auto* bar = namedChild<MessageStatusBar>(dialog, "StatusBar");
            EXPECT_EQ(bar->panelText(0), "CMN900");
            EXPECT_EQ(bar->panelText(1), "Supervisor Overide Function");
            EXPECT_EQ(namedChild<QPushButton>(dialog, "btnProceed")->text(), "   &Proceed");
            EXPECT_EQ(namedChild<QPushButton>(dialog, "btnCancel")->text(), "   &Cancel");
            EXPECT_EQ(dialog->focusWidget()->objectName(), "edSuperCode");

            // Typed in lower case and stored in upper case. Return moves focus from the code to
            // the password, then to Proceed.
            type(dialog, "edSuperCode", "super", true);
            EXPECT_EQ(dialog->focusWidget()->objectName(), "edSuperPswd");
            type(dialog, "edSuperPswd", "wrong", true);
            EXPECT_EQ(dialog->focusWidget()->objectName(), "btnProceed");
            // F10 on the focused Proceed runs the check. The wrong password puts its message in
            // status panel 1 as an error, drawn by the owner, and sends focus back to the
            // password.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_F10);
            EXPECT_EQ(operationValues().StatusText[1], "The password entered is INVALID");
            EXPECT_EQ(operationValues().StatusKind[1], "Error");
            EXPECT_EQ(bar->panelStyle(1), StatusPanelStyle::OwnerDraw);
            EXPECT_EQ(dialog->focusWidget()->objectName(), "edSuperPswd");
            EXPECT_EQ(namedChild<QLineEdit>(dialog, "edSuperPswd")->displayText(), "#####");

            // Typed without Return, then Proceed is clicked. That grants the override and ends the
            // modal run.
            type(dialog, "edSuperPswd", "super1", false);
            QTest::mouseClick(namedChild<QPushButton>(dialog, "btnProceed"), Qt::LeftButton);
        });
    EXPECT_TRUE(granted);
}

TEST_F(OverrideDialogTest, SingleOverrideEscapeAndCloseBoxGrantNothing)
{
    // Escape and closing the window each end the dialog without a grant, even after the right code
    // and password. granted starts true, so a false result can only come from the dialog.
    for (const bool escape : {true, false}) {
        bool granted = true;
        ModalDriver::run([&] { granted = runSuperOverRideDialog(sessionContext(), "VIP", 1); },
                         [&](QWidget* dialog) {
                             type(dialog, "edSuperCode", "SUPER", true);
                             type(dialog, "edSuperPswd", "SUPER1", false);
                             if (escape)
                                 QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
                             else
                                 dialog->close();
                         });
        EXPECT_FALSE(granted) << escape;
    }
}

TEST_F(OverrideDialogTest, DoubleOverrideVerifiesEachSupervisorOnEnter)
{
    bool granted = false;
    ModalDriver::run(
        [&] { granted = runDoubleSuperOverRideDialog(sessionContext(), "VIP", 1); },
        [&](QWidget* dialog) {
            ASSERT_TRUE(shown(dialog));
            EXPECT_EQ(dialog->windowTitle(), "Double Supervisor Over-Ride Required");
            auto* bar = namedChild<MessageStatusBar>(dialog, "StatusBar");
            EXPECT_EQ(bar->panelText(0), "CMN901");
            EXPECT_EQ(bar->panelText(1), "Supervisor Over-ride");
            EXPECT_EQ(namedChild<QPushButton>(dialog, "btnOK")->text(), " Proceed");
            EXPECT_EQ(dialog->focusWidget()->objectName(), "edSuper1");

            // Return on a blank first code leaves focus where it is.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            EXPECT_EQ(dialog->focusWidget()->objectName(), "edSuper1") << "blank code stays";
            type(dialog, "edSuper1", "super", true);
            type(dialog, "edPswd1", "super1", true);
            EXPECT_EQ(dialog->focusWidget()->objectName(), "edSuper2");
            // Repeating supervisor 1's code is refused once its password is entered, and focus
            // stays on the second password. The corrected entries then move focus to OK.
            type(dialog, "edSuper2", "super", true);
            type(dialog, "edPswd2", "super1", true);
            EXPECT_EQ(operationValues().StatusText[1], "Both Supervisor Codes cannot be the same");
            EXPECT_EQ(dialog->focusWidget()->objectName(), "edPswd2");
            type(dialog, "edSuper2", "super2", true);
            type(dialog, "edPswd2", "super21", true);
            EXPECT_EQ(dialog->focusWidget()->objectName(), "btnOK");
            QTest::mouseClick(namedChild<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
        });
    EXPECT_TRUE(granted);
    // After a grant, the two supervisors' codes are left in WorkText 1 and 2 of the operation
    // values.
    EXPECT_EQ(operationValues().WorkText[1], "SUPER");
    EXPECT_EQ(operationValues().WorkText[2], "SUPER2");
}

TEST_F(OverrideDialogTest, DoubleOverrideClosedAfterAFailureGrantsNothing)
{
    bool granted = true;
    ModalDriver::run([&] { granted = runDoubleSuperOverRideDialog(sessionContext(), "VIP", 1); },
                     [&](QWidget* dialog) {
                         ASSERT_TRUE(shown(dialog));
                         type(dialog, "edSuper1", "SUPER", true);
                         type(dialog, "edPswd1", "NOPE", true);
                         EXPECT_EQ(operationValues().StatusText[1],
                                   "Password for Supervisor 1 is INVALID");
                         dialog->close();
                     });
    EXPECT_FALSE(granted);
}

TEST_F(OverrideDialogTest, DoubleOverrideWithoutAccessNumberClosesByItself)
{
    // A stale WorkText 1 is set first to show that the dialog clears it. With access number 0 the
    // dialog reports 100412 and closes by itself, with no steps from the test.
    operationValues().WorkText[1] = "stale";
    bool granted = true;
    ModalDriver::run([&] { granted = runDoubleSuperOverRideDialog(sessionContext(), "VIP", 0); },
                     [](QWidget*) {});
    EXPECT_FALSE(granted);
    EXPECT_TRUE(operationValues().WorkText[1].isEmpty());
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "100412");
}

// On a touch screen, in both override dialogs: the on-screen keyboard is one tap away and types
// the codes and passwords (Enter on it moves on as a real Enter does), and Enter on a focused
// Proceed proceeds.
TEST_F(OverrideDialogTest, TypedOnTheOnScreenKeyboardAndProceededWithEnter)
{
    // Each case names the dialog, launches it, lists the keys to tap in order and names the button
    // that must have focus at the end.
    const struct {
        const char* dialog;
        std::function<bool()> launch;
        QList<const char*> keys;  // tapped on the keyboard, "Enter" included
        const char* proceed;
    } cases[] = {
        {"single",
         [] { return runSuperOverRideDialog(sessionContext(), "VIP", 1); },
         {"S", "U", "P", "E", "R", "Enter", "S", "U", "P", "E", "R", "1", "Enter"},
         "btnProceed"},
        {"double",
         [] { return runDoubleSuperOverRideDialog(sessionContext(), "VIP", 1); },
         {"S", "U", "P", "E", "R", "Enter", "S", "U", "P", "E", "R", "1", "Enter", "S",
          "U", "P", "E", "R", "2", "Enter", "S", "U", "P", "E", "R", "2", "1",     "Enter"},
         "btnOK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        bool granted = false;
        ModalDriver::run(
            [&] { granted = c.launch(); },
            [&](QWidget* dialog) {
                // Only the double override sets itself up once its event loop runs, so only it is
                // waited for before the keyboard is used.
                if (qobject_cast<TfrmCMN901*>(dialog)) {
                    ASSERT_TRUE(shown(dialog));
                }
                auto* keyboard = namedChild<OnScreenKeyboard>(dialog, "kbKeyboard");
                EXPECT_FALSE(keyboard->isVisible());
                QTest::mouseClick(namedChild<QPushButton>(dialog, "btnKeyboard"), Qt::LeftButton);
                ASSERT_TRUE(keyboard->isVisible());
                for (const char* name : c.keys) {
                    // Each key is looked up by its kbKey_ name and must exist and be at least
                    // MinimumKeySize high. A missing key ends the case.
                    auto* key = keyboard->findChild<QPushButton*>(QByteArray("kbKey_") + name);
                    ASSERT_TRUE(key) << name;
                    EXPECT_GE(key->height(), OnScreenKeyboard::MinimumKeySize);
                    QTest::mouseClick(key, Qt::LeftButton);
                }
                // The last Enter must leave focus on the proceed button, which must be at least 48
                // pixels high. Return on that button then grants.
                ASSERT_EQ(dialog->focusWidget()->objectName(), c.proceed);
                EXPECT_GE(dialog->focusWidget()->height(), 48);
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            });
        EXPECT_TRUE(granted);
    }
}

// Enter on a focused Cancel cancels, as a tap would.
TEST_F(OverrideDialogTest, EnterOnAFocusedCancelCancels)
{
    bool granted = true;
    ModalDriver::run([&] { granted = runSuperOverRideDialog(sessionContext(), "VIP", 1); },
                     [&](QWidget* dialog) {
                         type(dialog, "edSuperCode", "SUPER", true);
                         type(dialog, "edSuperPswd", "SUPER1", false);
                         auto* cancel = namedChild<QPushButton>(dialog, "btnCancel");
                         cancel->setFocus();
                         // Key_Enter, the keypad Enter, on the focused Cancel closes the dialog
                         // without a grant, even after a valid code and password.
                         QTest::keyClick(cancel, Qt::Key_Enter);
                     });
    EXPECT_FALSE(granted);
}

}  // namespace
