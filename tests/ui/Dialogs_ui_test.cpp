/*
 * Exercises the real modal dialogs that the error, message, prompt and security launchers open
 * once QtUserInterface is installed, along with the message box, the cursor and dialog placement.
 * Each test hands ModalDriver::run an opener and a callback. The callback receives the dialog the
 * opener shows, checks its title, size, named children and layout, then ends it by key, click or
 * close() so run can return. The fixture installs qtUi for the life of each test. On teardown it
 * uninstalls qtUi and pops every override cursor, so neither leaks into the next test. Runs can
 * nest, which is how a dialog stacked over another is checked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include "base/Cursor.h"
#include "base/SessionState.h"
#include "data/ReportError.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/TempSite.h"
#include "ui/MessageStatusBar.h"
#include "ui/QtUserInterface.h"
#include "ui/TfrmCMN001.h"
#include "ui/TfrmCMN003.h"
#include "ui/TfrmCMN004.h"
#include "ui/TfrmCMN008.h"

namespace {

// The real dialogs, opened by the launchers through the Qt user interface.
class DialogsTest : public ::testing::Test {
protected:
    // Installing qtUi here makes the sfg_ launchers called in each test open their dialogs through
    // it.
    DialogsTest() { setUserInterface(&qtUi); }
    ~DialogsTest() override
    {
        // Uninstalling happens in the destructor body, which runs before the members are
        // destroyed, so the global user interface never points at a destroyed qtUi. Override
        // cursors form a stack, so restoring until none is left undoes however many sfg_Cursor
        // pushed.
        setUserInterface(nullptr);
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }

    // Reads a named child's text whichever widget carries it, trying QLabel, then QTextEdit, then
    // QLineEdit; the first match wins. When none exists it records a non-fatal failure and returns
    // an empty string, so the test goes on and reports every mismatch.
    static QString text(QWidget* dialog, const char* name)
    {
        if (auto* label = dialog->findChild<QLabel*>(name)) return label->text();
        if (auto* box = dialog->findChild<QTextEdit*>(name)) return box->toPlainText();
        if (auto* edit = dialog->findChild<QLineEdit*>(name)) return edit->text();
        ADD_FAILURE() << "no text child " << name;
        return {};
    }

    // Declared before qtUi, so it is constructed first and destroyed last.
    TempSite site;
    QtUserInterface qtUi;
};

TEST_F(DialogsTest, SystemErrorShowsEverythingAndClosesOnEnter)
{
    // This session value is expected to appear unchanged in the dialog's lblLogMsg.
    operationValues().LogMessage = "Override by SUPER";
    bool sawDialog = false;
    ModalDriver::run(
        [] {
            // The message's \r becomes a line break and the dialog adds a leading one, so "Cannot
            // connect\rLogin failed" is expected as "\nCannot connect\nLogin failed". The
            // non-empty advice makes the suggestions panel visible in a 559 by 411 dialog.
            sfg_ReportError("CMN-002", "Cannot connect\rLogin failed", "DataCMN",
                            "ConnectDB_Common", "Check the network cable");
        },
        [&](QWidget* dialog) {
            // This flag is checked after run, so the test fails if no error dialog ever reached
            // the callback.
            sawDialog = dynamic_cast<TfrmCMN001*>(dialog) != nullptr;
            EXPECT_EQ(dialog->windowTitle(), "System Error");
            EXPECT_EQ(dialog->size(), QSize(559, 411));
            // Without a close-button hint, the dialog is ended only by its own button or keys.
            EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_TRUE(namedChild<QGroupBox>(dialog, "pnlSuggestions")->isVisible());
            EXPECT_EQ(namedChild<QGroupBox>(dialog, "pnlSuggestions")->title(),
                      "Suggestions / Solutions");
            EXPECT_EQ(text(dialog, "memMessage"), "\nCannot connect\nLogin failed");
            EXPECT_EQ(text(dialog, "memComment"), "\nCheck the network cable");
            EXPECT_EQ(text(dialog, "lblErrorNo"), "CMN-002");
            EXPECT_EQ(text(dialog, "lblPrgName"), "DataCMN");
            EXPECT_EQ(text(dialog, "lblRoutine"), "ConnectDB_Common");
            EXPECT_EQ(text(dialog, "lblLogMsg"), "Override by SUPER");
            EXPECT_EQ(namedChild<MessageStatusBar>(dialog, "StatusBar")->panelText(1),
                      "Version : 14.29.41");
            // The fixed captions are matched against every label's text, so their object names
            // need not be known.
            const auto labels = dialog->findChildren<QLabel*>();
            QStringList captions;
            for (const QLabel* label : labels) captions << label->text();
            for (const char* caption : {"Error Number", "Program Name", "Routine", "Log Message"})
                EXPECT_TRUE(captions.contains(caption)) << caption;
            // Return closes the dialog; without it, run would not return.
            QTest::keyClick(ModalDriver::keyTarget(dialog), Qt::Key_Return);
        });
    EXPECT_TRUE(sawDialog);
}

TEST_F(DialogsTest, SystemErrorWithoutAdviceIsShorter)
{
    // An empty hint and a whitespace-only hint both count as no advice. The suggestions panel
    // stays hidden and the frame is 320 high, while the width stays 559.
    for (const char* hint : {"", "    "}) {
        ModalDriver::run(
            [hint] { sfg_ReportError("999999", "Plain failure", "QRM100", "", hint); },
            [&](QWidget* dialog) {
                EXPECT_FALSE(namedChild<QGroupBox>(dialog, "pnlSuggestions")->isVisible());
                // The frame height includes any window decoration. The streamed quote mark sets
                // the hint off in the failure message, so the two blank cases can be told apart.
                EXPECT_EQ(dialog->frameGeometry().height(), 320) << '"' << hint;
                EXPECT_EQ(dialog->width(), 559);
                EXPECT_TRUE(namedChild<QPushButton>(dialog, "btnClose")->isVisible());
                // Clicking Close ends this case before the next hint opens its own dialog.
                QTest::mouseClick(namedChild<QPushButton>(dialog, "btnClose"), Qt::LeftButton);
            });
    }
}

TEST_F(DialogsTest, ReportWhileAnErrorIsOpenStacksASecondDialog)
{
    QStringList closedOrder;
    // The second report is made from inside the first dialog's callback, while the first dialog is
    // still the active modal window.
    ModalDriver::run([] { sfg_ReportError("999999", "first", "QRM100", ""); },
                     [&](QWidget* first) {
                         ModalDriver::run(
                             [] { sfg_ReportError("CMN-002", "second", "DataCMN", ""); },
                             [&](QWidget* second) {
                                 EXPECT_NE(second, first);
                                 // The new dialog is parented to the open one, so it stacks on top
                                 // instead of replacing it.
                                 EXPECT_EQ(second->parentWidget(), first);
                                 EXPECT_EQ(text(second, "lblErrorNo"), "CMN-002");
                                 closedOrder << text(second, "lblErrorNo");
                                 QTest::keyClick(ModalDriver::keyTarget(second), Qt::Key_Return);
                             });
                         // After the inner dialog closes, the outer one is modal and visible
                         // again. closedOrder then shows the inner dialog closed before the outer
                         // one.
                         EXPECT_EQ(QApplication::activeModalWidget(), first);
                         EXPECT_TRUE(first->isVisible());
                         closedOrder << text(first, "lblErrorNo");
                         QTest::keyClick(ModalDriver::keyTarget(first), Qt::Key_Return);
                     });
    EXPECT_EQ(closedOrder, QStringList({"CMN-002", "999999"}));
}

TEST_F(DialogsTest, SystemMessageWithATimerClosesByItself)
{
    // The callback only inspects and never closes, so the 50 ms DisplayTimer must close the dialog
    // for run to return.
    ModalDriver::run([] { sfg_ShowMessage("Member Information SAVED", 50); },
                     [&](QWidget* dialog) {
                         EXPECT_EQ(dialog->windowTitle(), "System Message");
                         EXPECT_EQ(dialog->size(), QSize(500, 169));
                         EXPECT_EQ(text(dialog, "memMessage"), "\nMember Information SAVED");
                         // The ASSERT leaves the callback before the static_casts if the dialog is
                         // not a TfrmCMN003.
                         ASSERT_NE(dynamic_cast<TfrmCMN003*>(dialog), nullptr);
                         EXPECT_TRUE(static_cast<TfrmCMN003*>(dialog)->DisplayTimer.isActive());
                         EXPECT_EQ(static_cast<TfrmCMN003*>(dialog)->DisplayTimer.interval(), 50);
                     });
}

TEST_F(DialogsTest, SystemMessageWithoutATimerWaitsForEnterOrClose)
{
    // Four runs: each non-positive timer, 0 and -5, is paired with each way of closing. Neither
    // value starts DisplayTimer.
    for (const bool useEnter : {true, false}) {
        for (const int timer : {0, -5}) {
            ModalDriver::run([timer] { sfg_ShowMessage("Stays", timer); },
                             [&](QWidget* dialog) {
                                 auto* message = static_cast<TfrmCMN003*>(dialog);
                                 EXPECT_FALSE(message->DisplayTimer.isActive());
                                 // Waiting 150 ms, three times the self-closing interval used
                                 // above, shows the dialog does not close on its own.
                                 QTest::qWait(150);
                                 EXPECT_TRUE(dialog->isVisible());
                                 if (useEnter)
                                     QTest::keyClick(ModalDriver::keyTarget(dialog), Qt::Key_Enter);
                                 else
                                     QTest::mouseClick(namedChild<QPushButton>(dialog, "btnClose"),
                                                       Qt::LeftButton);
                             });
        }
    }
}

// One prompt scenario. how names it in failure output, act answers the open dialog, and expected
// is the value sfg_Prompt must return.
struct PromptCase {
    const char* how;
    std::function<void(QWidget*)> act;
    bool expected;
};

TEST_F(DialogsTest, SystemPromptAnswers)
{
    // Builds an answer that sends one key, with optional modifiers, to the dialog's key target.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](QWidget* dialog) { QTest::keyClick(ModalDriver::keyTarget(dialog), k, m); };
    };
    // Builds an answer that clicks the dialog's push button with the given object name.
    const auto click = [](const char* name) {
        return [name](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(name), Qt::LeftButton);
        };
    };
    // Y in either case and the Yes button mean yes. N, the No button, closing the window and
    // Escape all mean no.
    const PromptCase cases[] = {
        {"Y key", key(Qt::Key_Y), true},
        {"shifted Y", key(Qt::Key_Y, Qt::ShiftModifier), true},
        {"N key", key(Qt::Key_N), false},
        {"Yes button", click("btnYes"), true},
        {"No button", click("btnNo"), false},
        {"close box / Alt+F4", [](QWidget* dialog) { dialog->close(); }, false},
        {"Escape", key(Qt::Key_Escape), false},
    };
    for (const PromptCase& c : cases) {
        // Starting from the opposite of the expected answer makes a prompt that never assigns
        // answer fail the check.
        bool answer = !c.expected;
        ModalDriver::run([&] { answer = sfg_Prompt("Save Member", "Save this member?"); },
                         [&](QWidget* dialog) {
                             EXPECT_EQ(dialog->windowTitle(), "System Prompt");
                             EXPECT_EQ(dialog->size(), QSize(542, 222));
                             EXPECT_EQ(text(dialog, "edtTitle"), "Save Member");
                             EXPECT_EQ(text(dialog, "memMessage"), "\nSave this member?");
                             // Both button captions carry a leading space.
                             EXPECT_EQ(namedChild<QPushButton>(dialog, "btnYes")->text(), " Yes");
                             EXPECT_EQ(namedChild<QPushButton>(dialog, "btnNo")->text(), " No");
                             c.act(dialog);
                         });
        EXPECT_EQ(answer, c.expected) << c.how;
    }
}

TEST_F(DialogsTest, SystemPromptIgnoresEnter)
{
    bool answer = true;
    ModalDriver::run([&] { answer = sfg_Prompt("Title", "Question"); },
                     [&](QWidget* dialog) {
                         // Return and an unrelated key, X, are both ignored. processEvents
                         // delivers anything they queued before the dialog is checked to still be
                         // open, and Y then answers yes.
                         QTest::keyClick(ModalDriver::keyTarget(dialog), Qt::Key_Return);
                         QTest::keyClick(ModalDriver::keyTarget(dialog), Qt::Key_X);
                         QCoreApplication::processEvents();
                         EXPECT_TRUE(dialog->isVisible());
                         QTest::keyClick(ModalDriver::keyTarget(dialog), Qt::Key_Y);
                     });
    EXPECT_TRUE(answer);
}

// On a touch screen: every answer and Close button of the standard dialogs is at least 48 pixels
// high and 100 wide, and shows whole inside its dialog of the usual size.
TEST_F(DialogsTest, DialogButtonsAreTouchSized)
{
    // Each case names the dialog for SCOPED_TRACE, opens it with ordinary text, and lists the
    // object names of its answer or Close buttons.
    const struct {
        const char* dialog;
        std::function<void()> open;
        QStringList buttons;
    } cases[] = {
        {"System Prompt",
         [] { sfg_Prompt("Member Details", "Close Registration Screen ?"); },
         {"btnYes", "btnNo"}},
        {"System Message", [] { sfg_ShowMessage("Member Information SAVED", 0); }, {"btnClose"}},
        {"System Error",
         [] { sfg_ReportError("999999", "SQL Error", "QRM100", "Save"); },
         {"btnClose"}},
        {"Security Access",
         [] { sfg_ShowSecurityAccess("100414", "QRM100", "Save", 0); },
         {"btnClose"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        ModalDriver::run(c.open, [&](QWidget* dialog) {
            for (const QString& name : c.buttons) {
                auto* button = dialog->findChild<QPushButton*>(name);
                ASSERT_TRUE(button) << name.toStdString();
                EXPECT_GE(button->height(), 48) << name.toStdString();
                EXPECT_GE(button->width(), 100) << name.toStdString();
                // mapTo(dialog, QPoint()) gives the button's top-left corner in dialog
                // coordinates. The button's whole rectangle placed there must lie inside the
                // dialog's rect.
                EXPECT_TRUE(
                    dialog->rect().contains(QRect(button->mapTo(dialog, QPoint()), button->size())))
                    << name.toStdString();
            }
            // The dialog is closed without an answer, since only the layout is under test.
            dialog->close();
        });
    }
}

TEST_F(DialogsTest, SecurityAccessIsPlacedByOffsetAndClosesOnEnter)
{
    // Placement is checked against the primary screen's geometry.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ModalDriver::run(
        [] { sfg_ShowSecurityAccess("100414", "QRM100", "btnSaveClick", 3); },
        [&](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Security Access");
            EXPECT_EQ(dialog->size(), QSize(527, 298));
            EXPECT_EQ(text(dialog, "lblErrorNo"), "100414");
            EXPECT_EQ(text(dialog, "lblPrgName"), "QRM100");
            EXPECT_EQ(text(dialog, "lblRoutine"), "btnSaveClick");
            EXPECT_EQ(text(dialog, "lblContact"),
                      "Contact the System Administrator for Access Rights");
            const QRect frame = dialog->frameGeometry();
            // The expected left edge is the centred position plus 30 pixels, using integer
            // division. On a screen at 0 that is 1920 wide, a frame 541 wide gives (1920 - 541) /
            // 2 = 689, plus 30 = 719. The top is plainly centred.
            EXPECT_EQ(frame.left(), screen.left() + (screen.width() - frame.width()) / 2 + 30);
            EXPECT_EQ(frame.top(), screen.top() + (screen.height() - frame.height()) / 2);
            QTest::keyClick(ModalDriver::keyTarget(dialog), Qt::Key_Return);
        });
}

TEST_F(DialogsTest, StandardDialogsAreCentred)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ModalDriver::run(
        [] { sfg_ShowMessage("Centred", 0); },
        [&](QWidget* dialog) {
            const QRect frame = dialog->frameGeometry();
            // The frame is centred on both axes with integer division: a frame 510 wide on a
            // 1920-wide screen at 0 starts at (1920 - 510) / 2 = 705.
            EXPECT_EQ(frame.left(), screen.left() + (screen.width() - frame.width()) / 2);
            EXPECT_EQ(frame.top(), screen.top() + (screen.height() - frame.height()) / 2);
            dialog->close();
        });
}

TEST_F(DialogsTest, MessageBoxHasAnOkButton)
{
    // Calls the interface's message box directly rather than through a launcher. The dialog must
    // be a QMessageBox with the given text and icon.
    ModalDriver::run([&] { qtUi.messageBox(MessageBoxIcon::Warning, "Disk nearly full"); },
                     [&](QWidget* dialog) {
                         auto* box = qobject_cast<QMessageBox*>(dialog);
                         ASSERT_NE(box, nullptr);
                         EXPECT_EQ(box->text(), "Disk nearly full");
                         EXPECT_EQ(box->icon(), QMessageBox::Warning);
                         ASSERT_NE(box->button(QMessageBox::Ok), nullptr);
                         // Clicking OK closes the box, so run returns.
                         box->button(QMessageBox::Ok)->click();
                     });
}

TEST_F(DialogsTest, CursorFollowsTheState)
{
    // Names are accepted in any case: busy gives the wait cursor, hand the pointing hand, and sql
    // the busy cursor.
    sfg_Cursor("busy");
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    sfg_Cursor("HAND");
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    sfg_Cursor("Sql");
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // An unrecognised name still shows the busy cursor, and reset removes every override cursor.
    sfg_Cursor("other");
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    sfg_Cursor("reset");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
