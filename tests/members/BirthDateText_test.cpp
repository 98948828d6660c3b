/*
 * Checks how typed birth-date text is read against a fixed today. Blank text stays blank. Dates
 * are accepted with no separators or with slashes, dashes or dots, and one-digit months and days
 * are padded. Refusals start with "Date of Birth" and quote their reason. A last test checks where
 * the calendar of an empty field opens.
 */
#include "members/BirthDateText.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// Fixing today keeps the edge cases true on any run date: 2026/12/14 is accepted, while 2026/12/15
// is refused as after today.
const QDate today(2026, 12, 14);

TEST(BirthDateText, TypedDigitsAreReadAsTheDateOrRefusedWithTheReason)
{
    using Kind = BirthDateReading::Kind;
    const struct {
        const char* typed;
        Kind kind;
        // For a refusal this is only a piece of the message, so short fragments like "after today"
        // are enough where the full wording is checked by an earlier case.
        const char* read;  // the date as "yyyy/mm/dd", or words the refusal holds
    } cases[] = {
        {"", Kind::Blank, ""},
        {"   ", Kind::Blank, ""},
        {"19800101", Kind::Date, "1980/01/01"},
        {"1980/01/01", Kind::Date, "1980/01/01"},
        {" 1980/01/01 ", Kind::Date, "1980/01/01"},
        {"1980/1/5", Kind::Date, "1980/01/05"},
        {"1980-01-05", Kind::Date, "1980/01/05"},
        {"1980.12.31", Kind::Date, "1980/12/31"},
        {"19800229", Kind::Date, "1980/02/29"},
        {"1900/01/01", Kind::Date, "1900/01/01"},
        {"2026/12/14", Kind::Date, "2026/12/14"},
        {"1980/02/30", Kind::Refused, "\"1980/02/30\" is not a day of the calendar"},
        {"19810229", Kind::Refused, "\"19810229\" is not a day of the calendar"},
        {"1980/13/01", Kind::Refused, "not a day of the calendar"},
        {"1980/00/10", Kind::Refused, "not a day of the calendar"},
        {"2026/12/15", Kind::Refused, "2026/12/15 is after today"},
        {"20991231", Kind::Refused, "after today"},
        {"18991231", Kind::Refused, "1899/12/31 is before 1900/01/01"},
        {"1980", Kind::Refused, "type it as yyyymmdd or yyyy/mm/dd"},
        {"1980011", Kind::Refused, "yyyymmdd or yyyy/mm/dd"},
        {"198001011", Kind::Refused, "yyyymmdd or yyyy/mm/dd"},
        {"80/01/01", Kind::Refused, "yyyymmdd or yyyy/mm/dd"},
        {"1980/01/01/", Kind::Refused, "yyyymmdd or yyyy/mm/dd"},
        {"1980//01", Kind::Refused, "yyyymmdd or yyyy/mm/dd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const BirthDateReading reading = readBirthDate(c.typed, today);
        EXPECT_EQ(reading.kind, c.kind);
        // A refused reading must give the empty text, so a caller that saves text() can never
        // store the rejected value.
        if (c.kind == Kind::Refused) {
            EXPECT_TRUE(reading.problem.startsWith("Date of Birth")) << reading.problem;
            EXPECT_TRUE(reading.problem.contains(c.read)) << reading.problem;
            EXPECT_EQ(reading.text(), "");
        } else {
            EXPECT_EQ(reading.text(), c.read);
            EXPECT_EQ(reading.problem, "");
        }
    }
}

TEST(BirthDateText, TheCalendarOfAnEmptyFieldOpensThirtyYearsBack)
{
    // The month thirty years back, opened on its first day: 2026/12/14 gives 1996/12/01, and the
    // leap day 2028/02/29 gives 1998/02/01, so no 29th of February is needed in the target year.
    EXPECT_EQ(calendarStartForEmptyBirthDate(today), QDate(1996, 12, 1));
    EXPECT_EQ(calendarStartForEmptyBirthDate(QDate(2028, 2, 29)), QDate(1998, 2, 1));
}

}  // namespace
