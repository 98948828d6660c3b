#include "base/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRandomGenerator>

bool makePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), S_IRWXU) != 0) return false;
    // mkdir's mode is narrowed by the umask only, never widened; chmod makes it exact.
    return ::chmod(native.constData(), S_IRWXU) == 0;
}

bool ensurePrivateFolder(const QString& path)
{
    // Without a trailing "/": the folder's parent is then its path.
    const QFileInfo folder(QDir::cleanPath(path));
    if (folder.isDir()) return true;
    QDir().mkpath(folder.absolutePath());
    // Another process may make it at the same moment: what counts is that it is there.
    return makePrivateFolder(folder.absoluteFilePath()) || QFileInfo(path).isDir();
}

QString randomNameSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(36)]);
    return suffix;
}

bool createPrivateFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    // The umask may have taken the owner's own bits too.
    const bool narrowed = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    return ::close(fd) == 0 && narrowed;
}

bool restrictToOwner(QFileDevice& file)
{
    const int fd = file.handle();
    return fd >= 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
}

bool restrictToOwner(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // A link is refused: narrowing must reach the file this program wrote, not where a link points.
    if (::lstat(native.constData(), &info) != 0 || S_ISLNK(info.st_mode)) return false;
    const mode_t mode = S_ISDIR(info.st_mode) ? S_IRWXU : (S_IRUSR | S_IWUSR);
    return ::chmod(native.constData(), mode) == 0;
}
