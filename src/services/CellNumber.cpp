#include <QRegularExpression>

#include "services/SysSendText.h"

bool sysc_IsCellNumber(const QString& xCellNo)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\(?([0-9]{3})\\)?[-.\u25CF]?([0-9]{3})[-.\u25CF]?([0-9]{4})$"));
    const QRegularExpressionMatch match = pattern.match(xCellNo);
    // "$" also matches before a final line break; the whole text has to be the number.
    return match.hasMatch() && match.capturedLength(0) == xCellNo.size();
}
