#pragma once

#include <QString>
#include <QStringList>

// The loose keys by which a member being registered is matched with members already there.
//
// A name is cut into words at every character that is neither a letter nor a digit (blanks,
// apostrophes, hyphens, dots), each word folded to capitals without accents ("Zoë" -> "ZOE").
// Its keys are the ways of joining neighbouring words into groups, each with its groups sorted:
// "Van der Merwe" gives "DER MERWE VAN", "DER VANMERWE"... and "VANDERMERWE"; "Zoe Botha" gives
// "BOTHA ZOE" and "ZOEBOTHA". Two names match when they share a key: the same letters in the
// same word groups, whatever the order of the groups, the case, the accents and the signs
// between the words. Not caught: words joined in another order ("ZoeBotha" against
// "Botha Zoe"), misspellings, initials against whole names, letters without a decomposition
// outside the few folded by hand (Ø, Æ, Œ, Ł, Đ, Þ, ß).
namespace MatchKeys {

// Names with more words get only two keys: all words joined, and all words sorted.
inline constexpr int maxGroupedWords = 6;
// A key is kept to this many characters (the key column's width).
inline constexpr int keyLength = 200;

// The name's words, folded.
QStringList nameWords(const QString& name);
// Every key of the name, without repeats; none for a name without letters or digits.
QStringList nameKeys(const QString& name);
// The same from the name's words.
QStringList keysOfWords(const QStringList& words);
// The ways of joining neighbouring words into groups, in the words' order (each way once).
QList<QStringList> groupings(const QStringList& words);
// The identity number's letters and digits, folded; empty when it has none.
QString identityKey(const QString& idNo);
// How many of the text's characters are digits.
int digitCount(const QString& text);

}  // namespace MatchKeys
