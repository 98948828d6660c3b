/*
 * Checks the name keys that find a member whatever way the name was typed: two names match when
 * their key lists share any key. Keys fold case, accents, signs and blanks. Each key list holds
 * the words sorted and joined by blanks, and the words run together in typed order, so reordered
 * words and split or joined surnames meet. Key counts and lengths, the identity key and the digit
 * count are checked too.
 */
#include "members/MatchKeys.h"

#include <gtest/gtest.h>

#include <QSet>

#include "support/QtPrinters.h"

namespace {

// Sharing any one key is enough for a match; the key lists need not be equal.
bool shareAKey(const QString& a, const QString& b)
{
    const QStringList keysA = MatchKeys::nameKeys(a);
    const QStringList keysB = MatchKeys::nameKeys(b);
    return QSet<QString>(keysA.begin(), keysA.end())
        .intersects(QSet<QString>(keysB.begin(), keysB.end()));
}

struct NamePair {
    const char* typed;
    const char* stored;
};

TEST(MatchKeys, SameWordsMatchWhateverCaseAccentsBlanksSignsAndOrder)
{
    const NamePair pairs[] = {
        {"zoe botha", "ZOË BOTHA"},
        {"Botha Zoe", "Zoe Botha"},
        {"  Zoe    Botha ", "Zoe Botha"},
        {"Zoë Bótha", "ZOE BOTHA"},
        {"O'Neill", "ONEILL"},
        {"Sean O\u2019Neill", "ONEILL SEAN"},
        {"Van der Merwe", "VANDERMERWE"},
        {"Anna van der Merwe", "Vandermerwe Anna"},
        {"Merwe, Anna van der", "Anna Van Der Merwe"},
        {"Mary Smith-Jones", "MARY SMITHJONES"},
        {"Smith-Jones Mary", "Mary Smith Jones"},
        {"S\u00f8ren \u00c6r\u00f8", "Soren Aero"},
        {"Stra\u00dfe", "STRASSE"},
        {"Nguy\u1ec5n V\u0103n An", "An Nguyen Van"},
    };
    for (const NamePair& pair : pairs)
        EXPECT_TRUE(shareAKey(QString::fromUtf8(pair.typed), QString::fromUtf8(pair.stored)))
            << pair.typed << " / " << pair.stored << ": "
            << MatchKeys::nameKeys(QString::fromUtf8(pair.typed)).join('|').toStdString();
}

// Keyboards, phones and word processors write the apostrophe in O'Neill differently: each gives
// exactly the keys of the plain one (the name stays two words, never "O NEILL").
TEST(MatchKeys, EveryApostropheGivesTheSameKeys)
{
    const QStringList plain = MatchKeys::nameKeys("Sean O'Neill");
    // The sorted words joined by a blank, then the words run together in typed order.
    ASSERT_EQ(plain, QStringList({"ONEILL SEAN", "SEANONEILL"}));
    for (const char* apostrophe : {"\u2019", "\u2018", "\u02bc", "`"}) {
        SCOPED_TRACE(apostrophe);
        EXPECT_EQ(MatchKeys::nameKeys(QString::fromUtf8("Sean O") + QString::fromUtf8(apostrophe) +
                                      "Neill"),
                  plain);
    }
}

TEST(MatchKeys, OtherWordsDoNotMatch)
{
    const NamePair pairs[] = {
        {"Zoe Botha", "Zoe Bothma"},
        {"Zoe Botha", "Zoey Botha"},
        {"Zoe Botha", "Botha"},
        {"Zoe Botha", "Zoe Botha Nkosi"},
        {"Anna van der Merwe", "Anna van Merwe"},
        {"Lee Ann", "Ann Lee Smith"},
    };
    for (const NamePair& pair : pairs)
        EXPECT_FALSE(shareAKey(QString::fromUtf8(pair.typed), QString::fromUtf8(pair.stored)))
            << pair.typed << " / " << pair.stored;
}

TEST(MatchKeys, KeysStayFewAndWithinTheColumn)
{
    EXPECT_EQ(MatchKeys::nameKeys("Zoe Botha"), QStringList({"BOTHA ZOE", "ZOEBOTHA"}));
    // Six words give 32 keys, while seven or more fall back to two, keeping the number of keys
    // small.
    EXPECT_EQ(MatchKeys::nameKeys("a b c d e f").size(), 32) << "every join of six words";
    EXPECT_EQ(MatchKeys::nameKeys("a b c d e f g").size(), 2) << "longer names: two keys";
    EXPECT_TRUE(MatchKeys::nameKeys(" -'. ").isEmpty());
    const QStringList longName =
        MatchKeys::nameKeys(QString("Wolfeschlegelsteinhausen ").repeated(12));
    // Twelve repeats give a name far longer than keyLength, yet no key may exceed it.
    for (const QString& key : longName) EXPECT_LE(key.size(), MatchKeys::keyLength);
    // The identity key keeps letters and digits, in capitals, and drops blanks, dashes and
    // slashes; digitCount counts digits only, so "08 21a5" gives five.
    EXPECT_EQ(MatchKeys::identityKey(" 800101 5009-087 "), "8001015009087");
    EXPECT_EQ(MatchKeys::identityKey("ab/123"), "AB123");
    EXPECT_EQ(MatchKeys::digitCount("08 21a5"), 5);
}

}  // namespace
