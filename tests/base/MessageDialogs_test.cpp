/*
 * Tests that the message, prompt and security launchers pass their text to the user interface with
 * a leading carriage return. Also tests the integer arithmetic that centres a dialog on the
 * screen, shifted by an offset.
 */
#include "base/MessageDialogs.h"

#include <gtest/gtest.h>

#include "support/ScriptedUserInterface.h"

namespace {

TEST(MessageDialogs, LaunchersPrefixTheMessageWithACarriageReturn)
{
    ScriptedUserInterface ui;
    sfg_ShowMessage("Member Information SAVED", 1500);
    // The prompt's answer is scripted before sfg_Prompt runs, so the call returns true with no one
    // at the screen.
    ui.answerPrompt(true);
    EXPECT_TRUE(sfg_Prompt("Save", "Save this member?"));
    sfg_ShowSecurityAccess("100414", "QRM100", "btnSaveClick", 3);

    ASSERT_EQ(ui.ofKind("message").size(), 1);
    EXPECT_EQ(ui.ofKind("message").first().text, "\rMember Information SAVED");
    EXPECT_EQ(ui.ofKind("message").first().number, 1500);
    EXPECT_EQ(ui.ofKind("prompt").first().title, "Save");
    EXPECT_EQ(ui.ofKind("prompt").first().text, "\rSave this member?");
    EXPECT_EQ(ui.ofKind("security").first().number, 3);
    // Message and prompt let window messages through; the security dialog does not.
    EXPECT_EQ(ui.processEventsCalls, 2);
}

struct Placement {
    int screen, dialog, offset, expected;
};

TEST(DialogPlacement, CentresAndShiftsByTenPixelsPerOffset)
{
    // Position = (screen - dialog) / 2 + 10 * offset, with a negative offset counted as zero. For
    // example, (1024 - 527) / 2 = 248, and offset 3 adds 30 to give 278. Likewise 523 / 2
    // truncates to 261, and offset 1 adds 10 to give 271. A dialog wider than the screen gives
    // -50.
    const Placement cases[] = {
        {1024, 527, 3, 278},  // 248 + 30
        {1024, 527, 0, 248}, {1024, 527, -2, 248}, {768, 298, 0, 235},
        {500, 600, 0, -50},  {1023, 500, 1, 271},
    };
    for (const Placement& c : cases) {
        EXPECT_EQ(sfg_CentreLeft(c.screen, c.dialog, c.offset), c.expected)
            << c.screen << " " << c.dialog << " " << c.offset;
        // Top follows the same rule as left, so each case checks both.
        EXPECT_EQ(sfg_CentreTop(c.screen, c.dialog, c.offset), c.expected);
    }
}

}  // namespace
