#include "members/ListNames.h"

#include "members/MatchKeys.h"

namespace ListNames {

QString sortName(const QString& name)
{
    return MatchKeys::nameWords(name).join(QLatin1Char(' ')).left(sortNameLength);
}

std::optional<QString> searchPattern(const QString& text)
{
    QString pattern;
    QString stretch;
    bool hasWord = false;
    const auto fold = [&] {
        const QString folded = sortName(stretch);
        hasWord = hasWord || !folded.isEmpty();
        pattern += folded;
        stretch.clear();
    };
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_')) {
            fold();
            // The sign a "_" may stand for in the name is folded away: any run then.
            pattern += QLatin1Char('%');
        } else {
            stretch += c;
        }
    }
    fold();
    if (!hasWord) return std::nullopt;
    return pattern + QLatin1Char('%');
}

}  // namespace ListNames
