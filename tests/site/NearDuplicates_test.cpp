/*
 * Tests NearDuplicateTyper, which retypes a person's name, birth date and identity number with
 * deliberate slips. The first test makes each kind of slip 200 times from seed 7 and checks its
 * exact shape with the differences and oneAdded helpers. The second types one person 20000 times
 * on two typers with the same seed, requires identical output from both, and checks how often each
 * kind of error appears.
 */
#include "site/NearDuplicates.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>
#include <map>

#include "support/QtPrinters.h"

namespace {

// How many characters differ at the same positions.
int differences(const QString& a, const QString& b)
{
    int n = 0;
    // Characters beyond the shorter string are not counted, so strings that differ only in length
    // give 0.
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) n += a.at(i) != b.at(i);
    return n;
}

// `longer` is `shorter` with one character added somewhere.
bool oneAdded(const QString& longer, const QString& shorter)
{
    if (longer.size() != shorter.size() + 1) return false;
    // Deletes each position of `longer` in turn; for example, "Zooe" gives "Zoe" with index 1 or 2
    // removed.
    for (qsizetype i = 0; i < longer.size(); ++i)
        if (QString(longer).remove(i, 1) == shorter) return true;
    return false;
}

TEST(NearDuplicates, EachKindOfErrorIsTheSlipItIsCalled)
{
    NearDuplicateTyper typer(7);
    const QString name = "Zoe Thompson";
    for (int round = 0; round < 200; ++round) {
        const QString wrong = typer.nameWith(TypingError::LetterWrong, name);
        EXPECT_EQ(wrong.size(), name.size());
        EXPECT_EQ(differences(wrong, name), 1) << wrong;
        const QString missing = typer.nameWith(TypingError::LetterMissing, name);
        EXPECT_TRUE(oneAdded(name, missing)) << missing;
        const QString doubled = typer.nameWith(TypingError::LetterDoubled, name);
        EXPECT_TRUE(oneAdded(doubled, name)) << doubled;
        // "Zoe Thompson" has no two equal neighbouring characters, so a match proves a letter was
        // doubled.
        EXPECT_TRUE(doubled.contains(QRegularExpression("(.)\\1"))) << doubled;
        const QString swapped = typer.nameWith(TypingError::LettersSwapped, name);
        // A swap changes exactly two positions, and both strings sorted show that the same
        // characters are kept.
        EXPECT_EQ(differences(swapped, name), 2) << swapped;
        QString sortedA = swapped, sortedB = name;
        std::sort(sortedA.begin(), sortedA.end());
        std::sort(sortedB.begin(), sortedB.end());
        EXPECT_EQ(sortedA, sortedB);
        EXPECT_NE(typer.nameWith(TypingError::WrittenAsItSounds, name), name);
        // Dropping the first name leaves the surname alone, without the space.
        EXPECT_EQ(typer.nameWith(TypingError::FirstNameMissing, name), "Thompson");

        const QString date = typer.birthDateWith(TypingError::BirthDateDigitWrong, "1980/03/05");
        EXPECT_EQ(differences(date, "1980/03/05"), 1) << date;
        EXPECT_TRUE(QDate::fromString(date, "yyyy/MM/dd").isValid()) << date;
        // identityWith changes exactly one of the 13 characters.
        const QString id = typer.identityWith("8003055009087");
        EXPECT_EQ(differences(id, "8003055009087"), 1) << id;
    }
    // Day and month are both 12 or less here, so swapping them gives another valid date:
    // 1980/05/03.
    EXPECT_EQ(typer.birthDateWith(TypingError::DayAndMonthSwapped, "1980/03/05"), "1980/05/03");
}

TEST(NearDuplicates, TheSameSeedTypesTheSameAtTheDocumentedRates)
{
    const TypedPerson person{"Zoe Thompson", "1980/03/05", "8003055009087"};
    // Two typers with the same seed must give the same name and error list on every call.
    NearDuplicateTyper a(2026), b(2026);
    std::map<TypingError, int> counts;
    int nameErrors = 0, dateErrors = 0, identityErrors = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const NearDuplicate d = a.type(person);
        const NearDuplicate again = b.type(person);
        ASSERT_EQ(d.typed.name, again.typed.name);
        ASSERT_EQ(d.errors, again.errors);
        for (TypingError e : d.errors) ++counts[e];
        // A name changed only in case, or reordered to "Thompson Zoe", is not counted as a name
        // error.
        nameErrors += d.typed.name.compare(person.name, Qt::CaseInsensitive) != 0 &&
                      d.typed.name.compare("Thompson Zoe", Qt::CaseInsensitive) != 0;
        dateErrors += d.typed.birthDate != person.birthDate;
        identityErrors += d.typed.idNo != person.idNo;
    }
    EXPECT_NEAR(nameErrors / double(n), 0.60, 0.02);
    EXPECT_NEAR(dateErrors / double(n), 0.15, 0.01);
    EXPECT_NEAR(identityErrors / double(n), 0.15, 0.01);
    // The expected rates follow from the name error rate: LetterWrong is 0.60 * 0.30 = 0.18 and
    // FirstNameMissing is 0.60 * 0.10 = 0.06.
    EXPECT_NEAR(counts[TypingError::LetterWrong] / double(n), 0.60 * 0.30, 0.01);
    EXPECT_NEAR(counts[TypingError::FirstNameMissing] / double(n), 0.60 * 0.10, 0.01);
    // 1980/03/05 can be swapped: 40 % of its date errors are.
    EXPECT_NEAR(counts[TypingError::DayAndMonthSwapped] / double(n), 0.15 * 0.40, 0.01);
}

}  // namespace
