#pragma once

#include <QString>

// The work tables hold numbers as text and compare them as integers: " 40" and "40" are the
// same number; a text that is not a number matches nothing.
inline bool sameNumberText(const QString& a, const QString& b)
{
    bool okA = false;
    bool okB = false;
    const int numberA = a.trimmed().toInt(&okA);
    const int numberB = b.trimmed().toInt(&okB);
    return okA && okB && numberA == numberB;
}
