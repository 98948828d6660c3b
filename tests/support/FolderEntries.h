#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

// Every entry under a folder, hidden ones too, relative to it and sorted; folders end in "/",
// links show their target and are not followed. What a command must leave as it found it.
inline QStringList entriesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            name += " -> " + entry.symLinkTarget();
        else if (entry.isDir())
            name += "/";
        found << name;
    }
    found.sort();
    return found;
}
