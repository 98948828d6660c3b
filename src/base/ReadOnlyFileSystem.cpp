/*
 * Tells from the mount flags whether a path's file system is read-only.
 */
#include "base/ReadOnlyFileSystem.h"

#include <sys/statvfs.h>

#include <QFile>
#include <QFileInfo>

bool onReadOnlyFileSystem(const QString& path)
{
    const QFileInfo info(path);
    // A missing "/media/cd/new.db" is probed through its folder "/media/cd".
    const QString probe = info.exists() ? info.absoluteFilePath() : info.absolutePath();
    struct statvfs fileSystem {};
    // A failing statvfs counts as not read-only.
    return ::statvfs(QFile::encodeName(probe).constData(), &fileSystem) == 0 &&
           (fileSystem.f_flag & ST_RDONLY) != 0;
}
