/*
 * Checks that sfg_Cursor turns a state name into one cursor request on the user interface. The
 * name is matched without regard to case but otherwise exactly, so an unknown, empty or blank-led
 * name requests nothing. Every call, known or not, lets pending events through once.
 */
#include "base/Cursor.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/ScriptedUserInterface.h"

namespace {

struct CursorCase {
    const char* state;
    std::optional<CursorState> expected;
};

TEST(Cursor, StateIsReadWithoutRegardToCaseAndOthersLeaveTheCursor)
{
    const CursorCase cases[] = {
        {"RESET", CursorState::Reset}, {"reset", CursorState::Reset},
        {"BUSY", CursorState::Busy},   {"busy", CursorState::Busy},
        {"Hand", CursorState::Hand},   {"sql", CursorState::Sql},
        {"WAIT", std::nullopt},        {"", std::nullopt},
        {" BUSY", std::nullopt},
    };
    for (const CursorCase& c : cases) {
        // A fresh scripted interface for each case means each case counts only its own cursor
        // request and its own event pass.
        ScriptedUserInterface ui;
        sfg_Cursor(c.state);
        const auto cursors = ui.ofKind("cursor");
        if (c.expected) {
            ASSERT_EQ(cursors.size(), 1) << c.state;
            EXPECT_EQ(cursors.first().number, static_cast<int>(*c.expected)) << c.state;
        } else {
            EXPECT_TRUE(cursors.isEmpty()) << c.state;
        }
        EXPECT_EQ(ui.processEventsCalls, 1) << c.state;
    }
}

}  // namespace
