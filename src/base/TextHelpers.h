#pragma once

#include <QChar>
#include <QString>

// Small text conversions shared by every window and routine of the suite.

// Trims blanks and control characters at both ends, as the suite's texts are trimmed.
QString trimBlanks(const QString& text);

// The characters of xText before the first character equal to xStop (a stop of other than one
// character never matches, so the whole text is taken). With xKeepSpaces "N" blanks and control
// characters are dropped from them; any other value keeps them. The result is trimmed.
QString sfg_TextBefore(const QString& xText, const QString& xStop, const QString& xKeepSpaces);

// The characters of xText before the first blank, trimmed.
QString sfg_FirstWord(const QString& xText);

// xText with xChar put in front up to xWidth characters; a longer text is never cut.
QString sfg_PadLeft(const QString& xText, QChar xChar, int xWidth);

// True when every character is 0 to 9 (only the ASCII digits); true for empty text.
bool sfg_IsDigits(const QString& xText);

// "yyyy/mm/dd" -> "yyyymmdd": characters 1-4, 6-7 and the last two.
QString sfg_DateToYMD(const QString& xDate);
