#pragma once

#include <QString>
#include <QStringList>

// The SQL error files of a work folder (SQL/SQLError-*.TXT) each keep the last batch that
// failed on one database, with the values it was writing. When a member is anonymised, a batch
// that holds one of the member's values is removed from its file: the file keeps only a note
// that says what was removed, when and why, so that whoever reads it later knows a batch failed
// there.
struct ErrorFileErasure {
    QStringList changed;  // files whose batch was removed
    QStringList failed;   // "file: reason" for files that hold the member but could not be changed
};

// True when `batchText` holds one of `values` as an SQL string literal.
bool batchHoldsAny(const QString& batchText, const QStringList& values);

// Looks at every SQLError-*.TXT of `sqlFolder` (a missing folder has none) and replaces the
// content of those holding one of `values` by `note` (a line), written whole to a new file that
// is renamed over it, owner-only. A link is never followed: it is reported as failed.
ErrorFileErasure eraseFromErrorFiles(const QString& sqlFolder, const QStringList& values,
                                     const QString& note);
