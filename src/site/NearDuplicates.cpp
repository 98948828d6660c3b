/*
 * Makes a near-duplicate of a person record by putting random typing errors into its name, birth
 * date and identity number. type() decides whether each field changes and which error applies. It
 * then passes the field to nameWith, birthDateWith or identityWith, which pick a word or a
 * position; letter-level changes go through wordWith. Every choice draws from the one seeded
 * generator in a fixed order, so the same seed and the same inputs give the same output. Adding,
 * removing or reordering a draw shifts every result after it.
 */
#include "site/NearDuplicates.h"

#include <QDate>
#include <QStringList>
#include <algorithm>

namespace {

// The keys around each letter on a QWERTY keyboard: a wrong letter is mostly a neighbour.
const char* neighbours(QChar c)
{
    // Indexed by letter, A at 0 to Z at 25; each entry lists the capital letters that may be typed
    // instead of that letter.
    static const char* const rows[26] = {
        "QWSZ",   "VGHN",  "XDFV", "SERFCX", "WSDR", "DRTGVC", "FTYHBV", "GYUJNB", "UJKO",
        "HUIKMN", "JIOLM", "KOP",  "NJK",    "BHJM", "IKLP",   "OL",     "WA",     "EDFT",
        "AWEDXZ", "RFGY",  "YHJI", "CFGB",   "QASE", "ZSDC",   "TGHU",   "ASX"};
    // toLatin1 gives 0 for characters outside Latin-1, so those, like digits and punctuation, fall
    // through to the vowels.
    const char upper = c.toUpper().toLatin1();
    return upper >= 'A' && upper <= 'Z' ? rows[upper - 'A'] : "AEIOU";
}

// Spellings that sound alike, either way round.
const char* const soundAlikes[][2] = {{"PH", "F"}, {"C", "K"},  {"S", "Z"},  {"TH", "T"},
                                      {"KH", "K"}, {"LL", "L"}, {"NN", "N"}, {"SS", "S"},
                                      {"TT", "T"}, {"I", "Y"},  {"EE", "I"}, {"OU", "U"}};

}  // namespace

// Covers every enumerator; a value outside the enum gets an empty string.
QString typingErrorText(TypingError error)
{
    switch (error) {
        case TypingError::LetterWrong:
            return QStringLiteral("a letter wrong");
        case TypingError::LetterMissing:
            return QStringLiteral("a letter missing");
        case TypingError::LetterDoubled:
            return QStringLiteral("a letter doubled");
        case TypingError::LettersSwapped:
            return QStringLiteral("two letters swapped");
        case TypingError::WrittenAsItSounds:
            return QStringLiteral("written as it sounds");
        case TypingError::FirstNameMissing:
            return QStringLiteral("first name missing");
        case TypingError::BirthDateDigitWrong:
            return QStringLiteral("birth date: a digit wrong");
        case TypingError::DayAndMonthSwapped:
            return QStringLiteral("birth date: day and month swapped");
        case TypingError::IdentityDigitWrong:
            return QStringLiteral("identity number: a digit wrong");
    }
    return {};
}

QString NearDuplicateTyper::wordWith(TypingError error, const QString& word)
{
    QString w = word;
    const int n = static_cast<int>(w.size());
    // Words of zero or one letter come back unchanged for every kind, so a lone initial is never
    // mistyped.
    if (n < 2) return w;
    switch (error) {
        case TypingError::LetterWrong: {
            const int at = below(n);
            const char* near = neighbours(w.at(at));
            // The neighbour is drawn from the row's own length, and it keeps the original letter's
            // case.
            QChar typed = QLatin1Char(near[below(static_cast<int>(qstrlen(near)))]);
            if (w.at(at).isLower()) typed = typed.toLower();
            w[at] = typed;
            break;
        }
        case TypingError::LetterMissing:
            w.remove(below(n), 1);
            break;
        case TypingError::LetterDoubled: {
            const int at = below(n);
            // Inserting the letter at its own position makes it appear twice in a row.
            w.insert(at, w.at(at));
            break;
        }
        case TypingError::LettersSwapped: {
            // Two different neighbours, so that the swap shows.
            for (int tries = 0; tries < 8; ++tries) {
                // At most n - 2, so at + 1 is always inside the word.
                const int at = below(n - 1);
                // Pairs that differ only in case are skipped too; after eight such draws the word
                // stays as it was.
                if (w.at(at).toUpper() == w.at(at + 1).toUpper()) continue;
                std::swap(w[at], w[at + 1]);
                break;
            }
            break;
        }
        case TypingError::WrittenAsItSounds: {
            // Collects every spelling, in both directions, that occurs after the first letter. For
            // "Stephen" that is PH→F at 3 and T→TH at 1; S only occurs at 0, so it is left out.
            QList<std::pair<QString, QString>> options;
            for (const auto& pair : soundAlikes)
                for (int way = 0; way < 2; ++way) {
                    const QString from = QLatin1String(pair[way]);
                    const QString to = QLatin1String(pair[1 - way]);
                    // Not at the very start: a first letter is seldom misheard.
                    if (w.indexOf(from, 1, Qt::CaseInsensitive) > 0) options.append({from, to});
                }
            // Falls back on the original word, so a word with no sound-alike still gets one error.
            if (options.isEmpty()) return wordWith(TypingError::LetterDoubled, word);
            const auto& [from, to] = options.at(below(static_cast<int>(options.size())));
            // Repeats the search that qualified this option, so the first occurrence after the
            // start is the one replaced. A lower-case match gets a lower-case replacement:
            // "Stephen" becomes "Stefen".
            const qsizetype at = w.indexOf(from, 1, Qt::CaseInsensitive);
            w.replace(at, from.size(), w.at(at).isLower() ? to.toLower() : to);
            break;
        }
        default:
            break;
    }
    return w;
}

QString NearDuplicateTyper::nameWith(TypingError error, const QString& name)
{
    // Split and join turn runs of spaces into one space, even in names that get no error.
    QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return name;
    if (error == TypingError::FirstNameMissing) {
        // A one-word name is returned whole rather than emptied.
        if (words.size() > 1) words.removeFirst();
        return words.join(QLatin1Char(' '));
    }
    // The longer words are mistyped more often: they have more letters to miss.
    int letters = 0;
    for (const QString& w : words) letters += static_cast<int>(w.size());
    // Each word's chance is proportional to its length. For "Anna Maria Smith" (4 + 5 + 5 = 14), a
    // pick of 6 passes Anna (6 - 4 = 2) and lands in Maria (2 - 5 < 0).
    int pick = below(std::max(letters, 1));
    for (QString& w : words) {
        pick -= static_cast<int>(w.size());
        if (pick < 0) {
            w = wordWith(error, w);
            break;
        }
    }
    return words.join(QLatin1Char(' '));
}

QString NearDuplicateTyper::birthDateWith(TypingError error, const QString& birthDate)
{
    const QDate date = QDate::fromString(birthDate, QStringLiteral("yyyy/MM/dd"));
    // A birth date that does not parse in this format is returned as given, whatever the error.
    if (!date.isValid()) return birthDate;
    // Only a day of 1 to 12 can be read as a month, so 1985/11/02 becomes 1985/02/11. An
    // unswappable date asked for a swap falls through to a wrong digit.
    if (error == TypingError::DayAndMonthSwapped && date.day() <= 12 && date.day() != date.month())
        return QDate(date.year(), date.day(), date.month()).toString(QStringLiteral("yyyy/MM/dd"));
    // A digit wrong, as long as the result is still a date the picker shows.
    for (int tries = 0; tries < 50; ++tries) {
        QString typed = birthDate;
        // The year, month and day digits, skipping the slashes at 4 and 7.
        static const int digitPositions[] = {0, 1, 2, 3, 5, 6, 8, 9};
        const int at = digitPositions[below(8)];
        typed[at] = QLatin1Char(static_cast<char>('0' + below(10)));
        const QDate t = QDate::fromString(typed, QStringLiteral("yyyy/MM/dd"));
        // A drawn digit equal to the old one, an impossible date (such as month 13) or a year
        // before 1900 is rejected and drawn again.
        if (typed != birthDate && t.isValid() && t.year() >= 1900) return typed;
    }
    // After fifty rejected tries the date stays unchanged.
    return birthDate;
}

QString NearDuplicateTyper::identityWith(const QString& idNo)
{
    QList<int> digits;
    for (int i = 0; i < idNo.size(); ++i)
        if (idNo.at(i).isDigit()) digits << i;
    if (digits.isEmpty()) return idNo;
    QString typed = idNo;
    const int at = digits.at(below(static_cast<int>(digits.size())));
    const QChar was = typed.at(at);
    // Redraws until the digit differs, so exactly one digit changes.
    do typed[at] = QLatin1Char(static_cast<char>('0' + below(10)));
    while (typed.at(at) == was);
    return typed;
}

NearDuplicate NearDuplicateTyper::type(const TypedPerson& original)
{
    // The copy starts equal to the original; errors lists only the errors applied, in the order
    // applied.
    NearDuplicate d{original, {}};
    if (chance(0.60)) {
        const double r = std::uniform_real_distribution<double>(0, 1)(random_);
        // Cumulative cut-offs: r = 0.55 lies between 0.50 and 0.65 and gives LetterDoubled.
        const TypingError error = r < 0.30   ? TypingError::LetterWrong
                                  : r < 0.50 ? TypingError::LetterMissing
                                  : r < 0.65 ? TypingError::LetterDoubled
                                  : r < 0.80 ? TypingError::LettersSwapped
                                  : r < 0.90 ? TypingError::WrittenAsItSounds
                                             : TypingError::FirstNameMissing;
        d.typed.name = nameWith(error, d.typed.name);
        d.errors << error;
    }
    if (chance(0.15)) {
        // The original's date is read because the typed date has not been changed at this point.
        const QDate date = QDate::fromString(original.birthDate, QStringLiteral("yyyy/MM/dd"));
        const bool swappable = date.isValid() && date.day() <= 12 && date.day() != date.month();
        // chance(0.40) is drawn before swappable is tested, so a random number is used whether or
        // not the date can be swapped.
        const TypingError error = chance(0.40) && swappable ? TypingError::DayAndMonthSwapped
                                                            : TypingError::BirthDateDigitWrong;
        d.typed.birthDate = birthDateWith(error, d.typed.birthDate);
        d.errors << error;
    }
    if (chance(0.15)) {
        d.typed.idNo = identityWith(d.typed.idNo);
        d.errors << TypingError::IdentityDigitWrong;
    }
    // No errors: the order of the words and the case.
    if (chance(0.20)) {
        QStringList words = d.typed.name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Moves the last word to the front, so "Thandi Demo" becomes "Demo Thandi"; this runs
        // after any name error.
        if (words.size() > 1) words.move(words.size() - 1, 0);
        d.typed.name = words.join(QLatin1Char(' '));
    }
    // Applied last, so it also covers letters changed by the errors above.
    if (chance(0.30)) d.typed.name = d.typed.name.toUpper();
    return d;
}
