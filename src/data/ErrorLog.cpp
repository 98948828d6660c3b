/*
 * Writes one line to a file in the session's LogFolder. Nothing is written when that setting is
 * empty, the folder cannot be made private, or the file cannot be opened for appending or
 * restricted to its owner.
 */
#include "data/ErrorLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "base/PrivateFiles.h"
#include "base/SessionState.h"

void appendErrorLog(const QString& fileName, const QString& unit, const QString& procedure,
                    const QString& message, int errorCode)
{
    const QString folder = sessionContext().LogFolder;
    if (folder.isEmpty() || !ensurePrivateFolder(folder)) return;
    QFile file(QDir(folder).filePath(fileName));
    // Append mode keeps the lines already logged, so each call adds exactly one line at the end.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || !restrictToOwner(file)) return;
    const QString line =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
        QStringLiteral(" | ") + unit + QLatin1Char('.') + procedure +
        QStringLiteral(" | ErrorCode: ") + QString::number(errorCode) + QStringLiteral(" | ") +
        message + QStringLiteral("\r\n");
    file.write(line.toUtf8());
}
