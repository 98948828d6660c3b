#include "members/MatchKeys.h"

#include <QSet>
#include <algorithm>

namespace MatchKeys {

namespace {

// Letters that Unicode does not decompose into a base letter and marks.
QString foldedByHand(QChar c)
{
    switch (c.unicode()) {
        case 0x00D8:  // Ø
            return QStringLiteral("O");
        case 0x00C6:  // Æ
            return QStringLiteral("AE");
        case 0x0152:  // Œ
            return QStringLiteral("OE");
        case 0x0141:  // Ł
            return QStringLiteral("L");
        case 0x0110:  // Đ
            return QStringLiteral("D");
        case 0x00DE:  // Þ
            return QStringLiteral("TH");
        default:
            return QString(c);
    }
}

bool isMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

bool ascii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

// Capitals first ("ß" becomes "SS"), then the decomposition drops the accents. Plain ASCII,
// most names, has nothing to decompose.
QString folded(const QString& text)
{
    if (ascii(text)) return text.toUpper();
    const QString decomposed = text.toUpper().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (!isMark(c)) out += foldedByHand(c);
    return out;
}

// Every way of joining neighbouring words: a bit per gap between two words says "joined".
QList<QStringList> allGroupings(const QStringList& words)
{
    QList<QStringList> out;
    const int gaps = static_cast<int>(words.size()) - 1;
    for (int joins = 0; joins < (1 << gaps); ++joins) {
        QStringList groups{words.first()};
        for (int gap = 0; gap < gaps; ++gap) {
            if (joins & (1 << gap))
                groups.last() += words.at(gap + 1);
            else
                groups << words.at(gap + 1);
        }
        out << groups;
    }
    return out;
}

QStringList groupedKeys(const QStringList& words)
{
    QStringList keys;
    QSet<QString> seen;
    for (QStringList groups : allGroupings(words)) {
        std::sort(groups.begin(), groups.end());
        const QString key = groups.join(QLatin1Char(' ')).left(keyLength);
        if (!seen.contains(key)) {
            seen.insert(key);
            keys << key;
        }
    }
    return keys;
}

}  // namespace

QStringList nameWords(const QString& name)
{
    QStringList words;
    QString word;
    for (const QChar c : folded(name)) {
        // An apostrophe joins: O'Neill is ONEILL, never "O NEILL". It is looked at first: the
        // modifier letter apostrophe (U+02BC) counts as a letter.
        if (c == QLatin1Char('\'') || c == QChar(0x2019) || c == QChar(0x2018) ||
            c == QChar(0x02BC) || c == QLatin1Char('`')) {
        } else if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty()) words << word;
    return words;
}

QStringList nameKeys(const QString& name) { return keysOfWords(nameWords(name)); }

QStringList keysOfWords(const QStringList& words)
{
    if (words.isEmpty()) return {};
    if (words.size() <= maxGroupedWords) return groupedKeys(words);
    QStringList sorted = words;
    std::sort(sorted.begin(), sorted.end());
    return {words.join(QString()).left(keyLength), sorted.join(QLatin1Char(' ')).left(keyLength)};
}

QList<QStringList> groupings(const QStringList& words)
{
    if (words.isEmpty()) return {};
    if (words.size() <= maxGroupedWords) return allGroupings(words);
    return {words, {words.join(QString())}};
}

QString identityKey(const QString& idNo)
{
    QString key;
    for (const QChar c : folded(idNo))
        if (c.isLetterOrNumber()) key += c;
    return key.left(keyLength);
}

int digitCount(const QString& text)
{
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }));
}

}  // namespace MatchKeys
