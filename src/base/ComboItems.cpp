/*
 * Finds a combo item's index by its whole trimmed text or by its code, scanning in order and
 * returning the first match.
 */
#include "base/ComboItems.h"

#include "base/TextHelpers.h"

int sfg_FindComboItem(const QString& xText, const QStringList& items, bool xCodeOnly)
{
    const QString wanted = trimBlanks(xText);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString key =
            xCodeOnly ? sfg_TextBefore(items.at(i), QStringLiteral("-"), QStringLiteral("Y"))
                      : trimBlanks(items.at(i));
        if (key == wanted) return static_cast<int>(i);
    }
    return -1;
}
