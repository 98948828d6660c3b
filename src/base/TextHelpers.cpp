/*
 * Text helpers that work character by character with no locale; each treats a character up to
 * U+0020 (space and the C0 controls) as blank.
 */
#include "base/TextHelpers.h"

namespace {
// Only space and the C0 control characters count; no-break spaces and other Unicode spaces do not.
bool isBlankOrControl(QChar c) { return c.unicode() <= 0x20; }
}  // namespace

QString trimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlankOrControl(text.at(start))) ++start;
    while (end > start && isBlankOrControl(text.at(end - 1))) --end;
    return text.mid(start, end - start);
}

QString sfg_TextBefore(const QString& xText, const QString& xStop, const QString& xKeepSpaces)
{
    const bool dropBlanks = xKeepSpaces == QLatin1String("N");
    QString before;
    for (const QChar c : xText) {
        if (xStop.size() == 1 && c == xStop.at(0)) break;
        if (dropBlanks && isBlankOrControl(c)) continue;
        before += c;
    }
    return trimBlanks(before);
}

QString sfg_FirstWord(const QString& xText)
{
    // Only a plain space ends the word; a tab stays in it and is trimmed only at the ends.
    const qsizetype blank = xText.indexOf(QLatin1Char(' '));
    return trimBlanks(blank < 0 ? xText : xText.left(blank));
}

QString sfg_PadLeft(const QString& xText, QChar xChar, int xWidth)
{
    if (xText.size() >= xWidth) return xText;
    // "7" padded with '0' to width 3 gives "007".
    return QString(xWidth - xText.size(), xChar) + xText;
}

bool sfg_IsDigits(const QString& xText)
{
    for (const QChar c : xText)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QString sfg_DateToYMD(const QString& xDate)
{
    // Fixed positions, with no check of the separators: "abcd/ef/gh" gives "abcdefgh". A shorter
    // text gives fewer characters.
    return xDate.mid(0, 4) + xDate.mid(5, 2) + xDate.right(2);
}
