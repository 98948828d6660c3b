#include "admin/CsvWriter.h"

namespace {

bool needsQuotes(const QString& value)
{
    for (const QChar c : value)
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r'))
            return true;
    return false;
}

}  // namespace

void appendCsvRecord(QByteArray& out, const QStringList& fields)
{
    // The record is put together as text and converted once: a million members make a million
    // conversions, not one per field.
    QString record;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) record.append(QLatin1Char(','));
        const QString& value = fields.at(i);
        if (!needsQuotes(value)) {
            record.append(value);
            continue;
        }
        record.append(QLatin1Char('"'));
        for (const QChar c : value) {
            if (c == QLatin1Char('"')) record.append(QLatin1Char('"'));
            record.append(c);
        }
        record.append(QLatin1Char('"'));
    }
    record.append(QLatin1String("\r\n"));
    out.append(record.toUtf8());
}
