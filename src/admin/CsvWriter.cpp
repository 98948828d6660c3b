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
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) out.append(',');
        const QString& value = fields.at(i);
        if (!needsQuotes(value)) {
            out.append(value.toUtf8());
            continue;
        }
        out.append('"');
        out.append(value.toUtf8().replace('"', "\"\""));
        out.append('"');
    }
    out.append("\r\n");
}
