#pragma once

#include <QString>
#include <optional>

// The member list's names as it orders and searches them: in capitals without accents, the
// words (cut at every sign but the apostrophe, which joins) set apart by one blank, as the
// possible-match keys fold them ("Zoë" and "ZOË" are "ZOE", "Élodie du Plessis" is
// "ELODIE DU PLESSIS", "O'Neil-Botha" is "ONEIL BOTHA"). A Latin name folds to capitals, digits
// and blanks only, which every engine orders alike; letters that do not decompose into a
// Latin letter stay as they are, in capitals.
namespace ListNames {

// A sort name is kept to this many characters (its column's width).
inline constexpr int sortNameLength = 100;

QString sortName(const QString& name);
// The LIKE pattern of a name search for the typed text: each stretch between the wildcards
// "%" and "_" folded as a name, each wildcard and the end "%" (any run of characters, since a
// sign that "_" may match in a name has no place in its folded form). None when the text holds no letter or digit: the
// search is then made on the names as they are stored.
std::optional<QString> searchPattern(const QString& text);

}  // namespace ListNames
