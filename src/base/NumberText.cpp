/*
 * Parses a number from text, falling back to 0 for anything that is not a plain number.
 */
#include "base/NumberText.h"

#include <QLocale>

#include "base/TextHelpers.h"

double sfg_StrToFloatDef0(const QString& xText)
{
    if (trimBlanks(xText).isEmpty()) return 0;
    // The check runs on the untrimmed text, so " 5" is rejected and gives 0.
    for (const QChar c : xText) {
        const bool allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                             c == QLatin1Char('.') || c == QLatin1Char('-');
        if (!allowed) return 0;
    }
    bool ok = false;
    // The C locale always reads "." as the decimal point, whatever the process's locale.
    const double value = QLocale::c().toDouble(xText, &ok);
    return ok ? value : 0;
}
