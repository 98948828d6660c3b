/*
 * Tests small text helpers: cutting text at a stop character, taking the first word, left padding,
 * strict number parsing, digit checks and date reshaping. Also tests finding a combo entry by code
 * or by whole text, in a string list or in a QComboBox.
 */
#include "base/TextHelpers.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include "base/ComboItems.h"
#include "base/NumberText.h"
#include "ui/ComboBoxItems.h"

namespace {

struct TextBeforeCase {
    QString text, stop, keepSpaces, expected;
};

TEST(TextHelpers, TextBefore)
{
    // The stop is compared one character at a time, keepSpaces N strips blanks and control
    // characters, and the result is trimmed. So 'A\tB-C' with N gives AB, and '-x' gives empty
    // text because the stop comes first.
    const TextBeforeCase cases[] = {
        {"F - Female", "-", "Y", "F"},  // the blank before the stop is trimmed away
        {"A B-C", "-", "Y", "A B"},
        {"A B-C", "-", "N", "AB"},
        {"A\tB-C", "-", "N", "AB"},  // control characters go with the blanks
        {"Mr.", "-", "Y", "Mr."},    // no stop: the whole text
        {"Mr.", "-", "N", "Mr."},
        {"A-B", "-B", "Y", "A-B"},  // a stop of two characters never equals one character
        {"-x", "-", "Y", ""},
        {"", "-", "Y", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sfg_TextBefore(c.text, c.stop, c.keepSpaces), c.expected)
            << c.text.toStdString() << " / " << c.keepSpaces.toStdString();
}

TEST(TextHelpers, FirstWord)
{
    EXPECT_EQ(sfg_FirstWord("2026/03/07 10:11:12"), "2026/03/07");
    EXPECT_EQ(sfg_FirstWord("word"), "word");
    // A leading blank ends the first word at once, giving empty text. Only a space ends a word, so
    // a tab stays inside it.
    EXPECT_EQ(sfg_FirstWord(" leading blank"), "");
    EXPECT_EQ(sfg_FirstWord("tab\tinside next"), "tab\tinside");
    EXPECT_EQ(sfg_FirstWord(""), "");
}

TEST(TextHelpers, PadLeftNeverCuts)
{
    // Pads on the left up to the width. Longer text is returned whole, and a width of 0 leaves the
    // text unchanged.
    EXPECT_EQ(sfg_PadLeft("7", '0', 2), "07");
    EXPECT_EQ(sfg_PadLeft("123", '0', 2), "123");
    EXPECT_EQ(sfg_PadLeft("", '0', 2), "00");
    EXPECT_EQ(sfg_PadLeft("ab", ' ', 5), "   ab");
    EXPECT_EQ(sfg_PadLeft("ab", '0', 0), "ab");
}

struct NumberCase {
    QString text;
    double expected;
};

TEST(TextHelpers, StrToFloatDef0)
{
    // Only digits, one leading minus and one point form a number, so 0012.250 gives 12.25. Any
    // blank, comma, exponent, plus sign, misplaced minus or second point gives 0, and so does
    // empty text.
    const NumberCase cases[] = {
        {"-3.5", -3.5},
        {"42", 42},
        {".5", 0.5},
        {"0012.250", 12.25},
        {" 12", 0},
        {"12 ", 0},
        {"", 0},
        {"   ", 0},
        {"12a", 0},
        {"1,5", 0},
        {"1e3", 0},
        {"+1", 0},
        // Allowed characters that are not a number count as no number.
        {"1.2.3", 0},
        {"-", 0},
        {"1-2", 0},
        {"--1", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(sfg_StrToFloatDef0(c.text), c.expected) << c.text.toStdString();
}

TEST(TextHelpers, IsDigits)
{
    // Empty text counts as all digits, and only ASCII 0-9 count as digits.
    EXPECT_TRUE(sfg_IsDigits(""));
    EXPECT_TRUE(sfg_IsDigits("0123456789"));
    EXPECT_FALSE(sfg_IsDigits("12a"));
    EXPECT_FALSE(sfg_IsDigits(" 12"));
    EXPECT_FALSE(sfg_IsDigits("-1"));
    EXPECT_FALSE(sfg_IsDigits(QString::fromUtf8("\u0661\u0662")));  // digits of another script
}

TEST(TextHelpers, DateToYMD)
{
    // The two slashes of a yyyy/mm/dd date are dropped.
    EXPECT_EQ(sfg_DateToYMD("2026/03/07"), "20260307");
    EXPECT_EQ(sfg_DateToYMD("1999/12/31"), "19991231");
}

TEST(ComboItems, FindsByCodeOrByWholeText)
{
    const QStringList items{"F - Female", "M - Male", " M - Male "};
    // With the code flag true, the text before an item's hyphen is compared exactly, case
    // included, and blanks around the searched code do not matter. With the flag false, the search
    // must match a whole item, and the first match wins.
    EXPECT_EQ(sfg_FindComboItem("M", items, true), 1);
    EXPECT_EQ(sfg_FindComboItem(" F ", items, true), 0);
    EXPECT_EQ(sfg_FindComboItem("X", items, true), -1);
    EXPECT_EQ(sfg_FindComboItem("M", items, false), -1);
    EXPECT_EQ(sfg_FindComboItem("M - Male", items, false), 1);  // the first of two matches
    EXPECT_EQ(sfg_FindComboItem("m", items, true), -1);         // exact, case included
    EXPECT_EQ(sfg_FindComboItem("", QStringList{}, true), -1);
}

TEST(ComboItems, LooksThroughADropDownList)
{
    QComboBox combo;
    combo.addItems({"Mr - Mister", "Mrs - Missus", "Dr - Doctor"});
    // The same lookup works over the items of a QComboBox.
    EXPECT_EQ(sfg_FindComboItem("Dr", combo, true), 2);
    EXPECT_EQ(sfg_FindComboItem("Mrs - Missus", combo, false), 1);
    EXPECT_EQ(sfg_FindComboItem("Prof", combo, true), -1);
}

}  // namespace
