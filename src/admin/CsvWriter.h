#pragma once

#include <QByteArray>
#include <QStringList>

// Appends one CSV record (RFC 4180) in UTF-8 to `out`: fields separated by commas, each in
// double quotes (inner quotes doubled) when it holds a comma, a quote or a line break, and the
// record ended by CR LF.
void appendCsvRecord(QByteArray& out, const QStringList& fields);
