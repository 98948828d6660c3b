/*
 * Takes a native QDateTime as is; otherwise parses the text as ISO 8601 with milliseconds, then as
 * "yyyy-MM-dd HH:mm:ss", returning an invalid value if neither fits.
 */
#include "data/SqlDialect.h"

QDateTime SqlDialect::toDateTime(const QVariant& value) const
{
    if (value.metaType().id() == QMetaType::QDateTime) return value.toDateTime();
    const QString text = value.toString().trimmed();
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return parsed;
}
