/*
 * Reads one top-level member of a JSON object as text. Booleans become "True" or "False", strings
 * come back unchanged and numbers go through QVariant. Anything else gives an empty string: a
 * missing member, null, an array, a nested object, or input that is not a JSON object.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

#include "services/SysSendText.h"

namespace {

QByteArray toAscii(const QString& text)
{
    QByteArray ascii;
    ascii.reserve(text.size());
    for (const QChar c : text)
        ascii.append(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?');
    return ascii;
}

}  // namespace

QString sysc_JSONValue(const QString& xJSON, const QString& xName)
{
    const QJsonDocument document = QJsonDocument::fromJson(toAscii(xJSON));
    if (!document.isObject()) return QString();
    const QJsonValue value = document.object().value(xName);
    switch (value.type()) {
        case QJsonValue::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QJsonValue::String:
            return value.toString();
        case QJsonValue::Double:
            // A whole number prints without a fraction, e.g. 1 gives "1"; sysc_SendText's
            // comparison of status with "1" depends on this.
            return value.toVariant().toString();
        default:
            return QString();
    }
}
