/*
 * Turns an upper-case Latin word into a coarse sound code: silent first letters are dropped,
 * spellings of one sound are respelt, then only a first vowel is kept (as A), H is dropped after
 * the first letter, and repeats of a letter collapse.
 */
#include "members/SoundCode.h"

namespace SoundCode {

namespace {

bool latin(const QString& word)
{
    for (const QChar c : word)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) return false;
    // Any character outside A–Z, lower case included, or an empty word makes of return an empty
    // code.
    return !word.isEmpty();
}

bool vowel(QChar c) { return QStringLiteral("AEIOUY").contains(c); }

// Spellings of one sound, longest first where they overlap.
const struct {
    const char* spelling;
    const char* sound;
} spellings[] = {
    {"SCH", "X"}, {"TCH", "X"}, {"PH", "F"}, {"CK", "K"}, {"KH", "K"},  {"SH", "X"},
    {"CH", "X"},  {"TH", "T"},  {"DT", "T"}, {"GH", "G"}, {"CE", "SE"}, {"CI", "SI"},
    {"CY", "SI"}, {"C", "K"},   {"Q", "K"},  {"X", "KS"}, {"Z", "S"},   {"V", "F"},
};

QString respelt(const QString& word)
{
    QString out;
    for (qsizetype i = 0; i < word.size();) {
        bool replaced = false;
        // The first entry that matches, in table order, wins: hence SCH comes before SH and CH,
        // and CE before C.
        for (const auto& s : spellings) {
            const QLatin1StringView spelling(s.spelling);
            if (QStringView(word).mid(i).startsWith(spelling)) {
                out += QLatin1StringView(s.sound);
                i += spelling.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += word.at(i++);
    }
    return out;
}

}  // namespace

QString of(const QString& foldedWord)
{
    if (!latin(foldedWord)) return {};
    QString word = foldedWord;
    // Silent first letters.
    for (const char* silent : {"KN", "GN", "PN", "WR", "PS"})
        if (word.startsWith(QLatin1StringView(silent))) word.remove(0, 1);
    const QString sounds = respelt(word);
    QString code;
    for (qsizetype i = 0; i < sounds.size(); ++i) {
        const QChar c = sounds.at(i);
        // KNIGHT loses its K, is respelt NIGT and codes as NGT; SUSAN gives SN, the second S
        // merging with the first once the U is dropped.
        if (i > 0 && (vowel(c) || c == QLatin1Char('H'))) continue;
        const QChar written = vowel(c) ? QLatin1Char('A') : c;
        if (code.isEmpty() || code.back() != written) code += written;
    }
    return code;
}

}  // namespace SoundCode
