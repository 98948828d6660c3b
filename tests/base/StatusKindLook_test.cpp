/*
 * Tests statusKindLook, which maps a status kind name to optional fill and text colours plus an
 * icon index. Five names match exactly. Any other name, including a case or trailing-blank
 * variant, leaves both colours unset and gives icon 49.
 */
#include "base/StatusKindLook.h"

#include <gtest/gtest.h>

namespace {

struct KindCase {
    const char* kind;
    StatusRgb fill;
    StatusRgb text;
    int icon;
};

TEST(StatusKindLook, EachKnownKindHasItsColoursAndIcon)
{
    const KindCase cases[] = {
        {"Msg", {213, 255, 213}, {0, 0, 0}, 29},     {"Info", {255, 243, 159}, {0, 0, 0}, 28},
        {"Error", {255, 0, 0}, {255, 255, 255}, 72}, {"Warn", {255, 255, 0}, {0, 0, 0}, 50},
        {"Alert", {255, 166, 166}, {0, 0, 0}, 101},
    };
    for (const KindCase& c : cases) {
        const StatusKindLook look = statusKindLook(c.kind);
        // Both colours must be present before they are dereferenced below.
        ASSERT_TRUE(look.fill && look.text) << c.kind;
        EXPECT_EQ(*look.fill, c.fill) << c.kind;
        EXPECT_EQ(*look.text, c.text) << c.kind;
        EXPECT_EQ(look.iconIndex, c.icon) << c.kind;
    }
}

TEST(StatusKindLook, OtherKindsKeepTheBarsColours)
{
    for (const char* kind : {"error", "ERROR", "Error ", "", "Note"}) {
        const StatusKindLook look = statusKindLook(kind);
        EXPECT_FALSE(look.fill) << kind;
        EXPECT_FALSE(look.text) << kind;
        EXPECT_EQ(look.iconIndex, 49) << kind;
    }
}

}  // namespace
