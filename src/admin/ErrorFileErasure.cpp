/*
 * Reads each SQL error file of a folder, finds those whose text holds one of the given values as a
 * quoted SQL literal, and rewrites each of them to hold only the note. Every file it could not
 * read or rewrite is reported rather than skipped.
 */
#include "admin/ErrorFileErasure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "base/PrivateFiles.h"
#include "base/SqlLiteral.h"

bool batchHoldsAny(const QString& batchText, const QStringList& values)
{
    for (const QString& value : values) {
        // Every value of a batch is a literal ('…', inner quotes doubled; N'…' beyond ASCII):
        // the quotes around it keep a short value from matching inside a longer one.
        if (!value.isEmpty() && batchText.contains(sqlQuote(value))) return true;
    }
    return false;
}

ErrorFileErasure eraseFromErrorFiles(const QString& sqlFolder, const QStringList& values,
                                     const QString& note)
{
    ErrorFileErasure result;
    const QDir folder(sqlFolder);
    // System and Hidden are included so that files with those attributes are not passed over;
    // sorting by name gives the lists a fixed order.
    const QFileInfoList files = folder.entryInfoList(
        {QStringLiteral("SQLError-*.TXT")}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (const QFileInfo& info : files) {
        const QString path = info.absoluteFilePath();
        QFile file(path);
        // A file that cannot be read may hold the member, so it is reported as failed.
        if (!file.open(QIODevice::ReadOnly)) {
            result.failed << path + QStringLiteral(": ") + file.errorString();
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        file.close();
        // Files that hold none of the values stay as they are.
        if (!batchHoldsAny(text, values)) continue;
        if (info.isSymLink()) {
            result.failed << path + QStringLiteral(": a link, not followed");
            continue;
        }
        // QSaveFile writes to a temporary file and renames it over the old one only on commit; a
        // failure at any step leaves the old file as it was.
        QSaveFile replacement(path);
        const QByteArray content = (note + QStringLiteral("\r\n")).toUtf8();
        if (!replacement.open(QIODevice::WriteOnly) || !restrictToOwner(replacement) ||
            replacement.write(content) != content.size() || !replacement.commit()) {
            result.failed << path + QStringLiteral(": ") + replacement.errorString();
            continue;
        }
        result.changed << path;
    }
    return result;
}
