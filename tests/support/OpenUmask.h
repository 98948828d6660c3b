#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <QFile>
#include <QString>

// The loosest umask (000) for a test's lifetime: files made without care come out readable and
// writable by every user, so a mode the program narrows itself shows.
class OpenUmask {
public:
    OpenUmask() : previous_(::umask(0)) {}
    ~OpenUmask() { ::umask(previous_); }
    OpenUmask(const OpenUmask&) = delete;
    OpenUmask& operator=(const OpenUmask&) = delete;

private:
    mode_t previous_;
};

// The permission bits of a file or folder (a link itself, not where it points); -1 when it is
// missing.
inline int permissionBits(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return static_cast<int>(info.st_mode & 07777);
}
