/*
 * Tests the pieces that judge whether a typed member may be one already on file. It covers single
 * typing slips in words, numbers and dates, and sound codes for names written as they sound. It
 * also covers the likeness and score of whole names, and the verdict that turns name, birth date
 * and numbers into shown reasons and a score. The expected reason texts fix both which evidence is
 * shown and the order it is listed in.
 */
#include "members/MatchEvidence.h"

#include <gtest/gtest.h>

#include "members/MatchKeys.h"
#include "members/SoundCode.h"
#include "members/TypingErrors.h"
#include "support/QtPrinters.h"

namespace {

// The typed text comes first. A letter missing from it always counts. A stray letter counts in
// THOMPSON against THOMSON but not in BOTHMA against BOTHA. A wrong letter does not count in a
// three-letter word, though a swap there does. The last case checks that letters of another script
// are compared as they are.
TEST(TypingErrors, OneSlipOfEachKindAndNoMore)
{
    const struct {
        const char* typed;
        const char* stored;
        bool slip;
    } cases[] = {
        {"THOMSON", "THOMPSON", true},  // a letter missing
        {"THOMPSON", "THOMSON", true},  // a stray letter in a long word
        {"BOTHMA", "BOTHA", false},     // ... but not in a short one: a name of its own
        {"BOTHA", "BOTHMA", true},      // a letter missing
        {"BOTTHA", "BOTHA", true},      // a letter doubled
        {"BTOHA", "BOTHA", true},       // two letters swapped
        {"BOTHE", "BOTHA", true},       // a letter wrong
        {"ZOA", "ZOE", false},          // a letter wrong in a three-letter word
        {"ZEO", "ZOE", true},           // swapped
        {"SMIT", "SMITH", true},
        {"SMTIH", "SMITH", true},
        {"SMYHT", "SMITH", false},  // two slips
        {"BOTHA", "BOTHA", false},  // no slip at all
        {"DLAMNII", "DLAMINI", true},
        {"\u0418\u0412\u0410\u041D\u041E\u0412\u0410", "\u0418\u0412\u0410\u041D\u041E\u0412",
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypingErrors::oneSlip(QString::fromUtf8(c.typed), QString::fromUtf8(c.stored)),
                  c.slip)
            << c.typed << " / " << c.stored;
}

TEST(TypingErrors, NumbersAndDates)
{
    // One digit changed, one missing (twelve digits against thirteen) or two neighbours swapped
    // ("8010" against "8001") count; two changed digits ("099" against "087") do not.
    EXPECT_TRUE(TypingErrors::oneDigitApart("8001015009087", "8001015009088"));
    EXPECT_TRUE(TypingErrors::oneDigitApart("800101509087", "8001015009087"));
    EXPECT_TRUE(TypingErrors::oneDigitApart("8010015009087", "8001015009087"));
    EXPECT_FALSE(TypingErrors::oneDigitApart("8001015009099", "8001015009087"));
    EXPECT_TRUE(TypingErrors::dayAndMonthSwapped("1980/03/05", "1980/05/03"));
    EXPECT_FALSE(TypingErrors::dayAndMonthSwapped("1980/05/05", "1980/05/05"));
    // 1980/03/25 swapped would need month 25, so it is no date and swappedDayAndMonth gives the
    // empty text; a date equal to itself, as 05/05, is no swap either.
    EXPECT_FALSE(TypingErrors::dayAndMonthSwapped("1980/03/25", "1980/25/03"));
    EXPECT_EQ(TypingErrors::swappedDayAndMonth("1980/03/25"), "");
    EXPECT_EQ(TypingErrors::swappedDayAndMonth("1980/12/01"), "1980/01/12");
    // Only a whole date of the calendar, as stored, is swapped.
    for (const char* notADate : {"1980/02/30", "1980/3/05", "1980-03-05", "1980/03/0x",
                                 "0000/01/02", "1980/01/05 ", "+980/01/05"})
        EXPECT_EQ(TypingErrors::swappedDayAndMonth(notADate), "") << notADate;
    // Year 2000 is a whole date and swaps, while year 0000 above is refused.
    EXPECT_EQ(TypingErrors::swappedDayAndMonth("2000/01/02"), "2000/02/01");
    // The year must stay the same, and the other date must be exactly the swap, not one day off
    // it.
    EXPECT_FALSE(TypingErrors::dayAndMonthSwapped("1980/03/05", "1981/05/03"));
    EXPECT_FALSE(TypingErrors::dayAndMonthSwapped("1980/03/05", "1980/05/04"));
    // Digits are compared place by place: "02" against "01" differs in one place, while "10"
    // against "01" differs in two.
    EXPECT_TRUE(TypingErrors::oneDigitWrong("1980/01/02", "1980/01/01"));
    EXPECT_FALSE(TypingErrors::oneDigitWrong("1980/01/10", "1980/01/01"));
}

TEST(SoundCode, NamesWrittenAsTheySoundShareACode)
{
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"CATHERINE", "KATHRYN", true}, {"PHILIPS", "FILLIPS", true}, {"STEPHEN", "STEVEN", true},
        {"NKOSI", "NKOZI", true},       {"SMYTH", "SMITH", true},     {"KHUMALO", "KUMALO", true},
        {"MOHAMMED", "MUHAMAD", true},  {"SCHMIDT", "SHMIT", true},   {"BOTHA", "BOTHMA", false},
        {"ZULU", "NKOSI", false},       {"ANNA", "ANA", true},        {"DIRK", "DORIS", false},
    };
    // On a failure both codes are printed, so a changed case shows what each name became.
    for (const auto& c : cases)
        EXPECT_EQ(SoundCode::of(c.a) == SoundCode::of(c.b), c.same)
            << c.a << " " << SoundCode::of(c.a).toStdString() << " / " << c.b << " "
            << SoundCode::of(c.b).toStdString();
    // Other scripts have no code: their letters are compared as they are.
    EXPECT_EQ(SoundCode::of(QString::fromUtf8("\u0418\u0412\u0410\u041D")), "");
}

// Word order and blanks inside a word count for nothing. Each word may carry one slip, and a
// missing first name is forgiven. A missing word together with a slip is two errors, unless the
// word left sounds the same. An extra word, or another first name or surname, makes the names
// unlike.
TEST(NameLikeness, SameSimilarAndUnlike)
{
    const struct {
        const char* typed;
        const char* stored;
        NameLikeness likeness;
    } cases[] = {
        {"Botha Zoe", "ZOË BOTHA", NameLikeness::Same},
        {"Anna Vandermerwe", "Anna van der Merwe", NameLikeness::Same},
        {"Zoe Btoha", "Zoe Botha", NameLikeness::Similar},            // swapped
        {"Zoe Thomson", "Zoe Thompson", NameLikeness::Similar},       // missing
        {"Zoee Botha", "Zoe Botha", NameLikeness::Similar},           // doubled
        {"Zoe Bothe", "Zoe Botha", NameLikeness::Similar},            // wrong
        {"Kathryn Botha", "Catherine Botha", NameLikeness::Similar},  // as it sounds
        {"Botha", "Zoe Botha", NameLikeness::Similar},                // first name missing
        {"Botha Zeo", "Zoe Botha", NameLikeness::Similar},            // order and a slip
        {"Zeo Btoha", "Zoe Botha", NameLikeness::Similar},            // a slip in each word
        {"Botna", "Zoe Botha", NameLikeness::Unlike},       // a missing name and a slip: two errors
        {"Bothe", "Zoe Botha", NameLikeness::Similar},      // ... unless the word sounds the same
        {"Zoe Bothma", "Zoe Botha", NameLikeness::Unlike},  // another surname
        {"Thandi Botha", "Zoe Botha", NameLikeness::Unlike},     // another first name
        {"Zoe Botha Nkosi", "Zoe Botha", NameLikeness::Unlike},  // a word too many
        {"ZoeBothma", "Zoe Botha", NameLikeness::Unlike},
        {"\u0418\u0432\u0430\u043D \u041F\u0435\u0442\u0440\u043E\u0432\u0430",
         "\u0418\u0432\u0430\u043D \u041F\u0435\u0442\u0440\u043E\u0432", NameLikeness::Similar},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameForm(QString::fromUtf8(c.typed))
                      .typedAgainst(NameForm(QString::fromUtf8(c.stored)))
                      .likeness,
                  c.likeness)
            << c.typed << " / " << c.stored;
    // Ranking: the same name before a forgiven slip, a slip before a missing word.
    const auto score = [](const char* typed, const char* stored) {
        return NameForm(typed).typedAgainst(NameForm(stored)).score;
    };
    // An exact name outranks a swapped-letter slip, and a wrong-letter slip outranks a missing
    // first name.
    EXPECT_GT(score("Zoe Botha", "Zoe Botha"), score("Zoe Botha", "Zoe Btoha"));
    EXPECT_GT(score("Zoe Botha", "Zoe Bothe"), score("Botha", "Zoe Botha"));
}

// Reasons are joined in the order the verdict lists them, so the expected texts also fix that
// order; a verdict that is not shown gives "(not shown)" whatever reasons it holds.
QString reasons(const MatchVerdict& verdict)
{
    QStringList texts;
    for (MatchReason reason : verdict.reasons) texts << matchReasonText(reason);
    return verdict.shown ? texts.join(", ") : QStringLiteral("(not shown)");
}

TEST(MatchEvidence, WhatIsShownAndWhy)
{
    // In these cases an identity reason comes first, except when both name and birth date are the
    // same, which merge into one reason ahead of it. A similar name with no birth date typed is
    // not shown.
    const MemberOnFile zoe{"Zoe Botha", "1980/03/05", "8003055009087", "0821110001", "6009123"};
    const struct {
        MatchQuery typed;
        const char* reasons;
    } cases[] = {
        {{"Zoe Btoha", "1980/03/05", {}, {}, {}}, "similar name, same birth date"},
        {{"Zoe Botha", "1980/05/03", {}, {}, {}},
         "same name, birth date with day and month swapped"},
        {{"Zoe Btoha", "1980/05/03", {}, {}, {}},
         "similar name, birth date with day and month swapped"},
        {{"Botha", "1980/03/05", {}, {}, {}}, "similar name, same birth date"},
        {{"Zoe Botha", "1980/03/05", {}, "8003055009088", {}},
         "same name and birth date, identity number one digit apart"},
        {{"Zoe Botha", "1980/03/06", {}, "8003055009088", {}},
         "identity number one digit apart, same name, birth date one digit apart"},
        {{"Zoe Btoha", "1980/03/06", {}, "8003055009087", {}},
         "same identity number, similar name, birth date one digit apart"},
        {{"Thandi Nkosi", "1980/03/06", {}, "8003055009088", {}},
         "identity number one digit apart, birth date one digit apart"},
        // near misses: the same name born another day, another name born the same day, and a
        // number one digit apart with nothing else alike
        {{"Zoe Botha", "1980/03/06", {}, {}, {}}, "(not shown)"},
        {{"Zoe Bothma", "1980/03/05", {}, {}, {}}, "(not shown)"},
        {{"Thandi Nkosi", "1980/03/05", {}, {}, {}}, "(not shown)"},
        {{"Thandi Nkosi", "1970/01/01", {}, "8003055009088", {}}, "(not shown)"},
        {{"Zoe Btoha", "", {}, {}, {}}, "(not shown)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reasons(TypedMatch(c.typed).against(zoe)), c.reasons)
            << c.typed.name << " " << c.typed.birthDate << " " << c.typed.idNo;
}

TEST(MatchEvidence, MoreAndStrongerEvidenceScoresHigher)
{
    const MemberOnFile zoe{"Zoe Botha", "1980/03/05", "8003055009087", "0821110001", ""};
    const auto score = [&zoe](const MatchQuery& q) { return TypedMatch(q).against(zoe).score; };
    // The fifth field on file is empty here, so only the name, date and third field can add to the
    // scores compared.
    const double sameNameAndDate = score({"Zoe Botha", "1980/03/05", {}, {}, {}});
    const double similarName = score({"Zoe Btoha", "1980/03/05", {}, {}, {}});
    const double missingFirstName = score({"Botha", "1980/03/05", {}, {}, {}});
    const double swapped = score({"Zoe Botha", "1980/05/03", {}, {}, {}});
    EXPECT_GT(sameNameAndDate, similarName);
    EXPECT_GT(similarName, missingFirstName);
    EXPECT_GT(sameNameAndDate, swapped);
    // The third field typed equal to zoe's "0821110001" adds evidence above the exact name and
    // date alone.
    EXPECT_GT(score({"Zoe Botha", "1980/03/05", "0821110001", {}, {}}), sameNameAndDate);
}

}  // namespace
