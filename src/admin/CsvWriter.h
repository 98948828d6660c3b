#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// CSV as RFC 4180 writes it, in UTF-8: fields separated by commas, each in double quotes (inner
// quotes doubled) when it holds a comma, a quote or a line break, and a record ended by CR LF.

// Appends one field: `lead` and then `value`, quoted as one when either needs it.
void appendCsvField(QByteArray& out, QByteArrayView value, QByteArrayView lead = {});
// Appends one whole record.
void appendCsvRecord(QByteArray& out, const QStringList& fields);

inline constexpr QByteArrayView csvRecordEnd = "\r\n";
