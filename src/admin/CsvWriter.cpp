/*
 * Appends CSV fields and records to a byte array, quoting a field only when it needs it.
 */
#include "admin/CsvWriter.h"

namespace {

bool needsQuotes(QByteArrayView value)
{
    for (const char c : value)
        if (c == ',' || c == '"' || c == '\n' || c == '\r') return true;
    return false;
}

void appendQuotedPart(QByteArray& out, QByteArrayView value)
{
    qsizetype from = 0;
    // Each quote is copied with the text before it and then written once more: a"b becomes a""b.
    for (qsizetype quote = value.indexOf('"'); quote >= 0; quote = value.indexOf('"', from)) {
        out.append(value.sliced(from, quote + 1 - from)).append('"');
        from = quote + 1;
    }
    out.append(value.sliced(from));
}

}  // namespace

void appendCsvField(QByteArray& out, QByteArrayView value, QByteArrayView lead)
{
    // lead and value form one field, so they are quoted together or not at all.
    if (!needsQuotes(lead) && !needsQuotes(value)) {
        out.append(lead).append(value);
        return;
    }
    out.append('"');
    appendQuotedPart(out, lead);
    appendQuotedPart(out, value);
    out.append('"');
}

void appendCsvRecord(QByteArray& out, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) out.append(',');
        appendCsvField(out, fields.at(i).toUtf8());
    }
    out.append(csvRecordEnd);
}
