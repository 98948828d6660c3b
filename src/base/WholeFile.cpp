#include "base/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "base/PrivateFiles.h"

namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Makes the rename that put a file in place survive a crash: the folder's entry is on disk too.
void syncFolderOf(const QString& path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

DescriptorWriter::DescriptorWriter(int descriptor) : descriptor_(descriptor)
{
    if (descriptor_ >= 0) open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 DescriptorWriter::writeData(const char* data, qint64 size)
{
    qint64 written = 0;
    while (written < size) {
        const ssize_t step = ::write(descriptor_, data + written, size_t(size - written));
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            // A write that takes nothing and reports nothing would loop for ever.
            setErrorString(step < 0 ? systemError(errno) : QStringLiteral("nothing was written"));
            writeFailed_ = true;
            return -1;
        }
        written += step;
    }
    return written;
}

bool DescriptorWriter::sync()
{
    struct stat info {};
    if (::fstat(descriptor_, &info) != 0 || !S_ISREG(info.st_mode)) return true;
    if (::fsync(descriptor_) == 0) return true;
    setErrorString(systemError(errno));
    return false;
}

WholeFileWriter::WholeFileWriter(QString target) : target_(std::move(target)) {}

WholeFileWriter::~WholeFileWriter() { discard(); }

QString WholeFileWriter::errorText() const
{
    return QStringLiteral("Cannot write ") + target_ + QStringLiteral(": ") +
           (reason_.isEmpty() ? errorString() : reason_);
}

bool WholeFileWriter::fail(const QString& reason)
{
    reason_ = reason;
    discard();
    return false;
}

bool WholeFileWriter::begin()
{
    struct stat info {};
    // A link is not followed here: it is replaced by the rename, whatever it points to.
    if (::lstat(QFile::encodeName(target_).constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return fail(QStringLiteral("it is a folder"));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = target_ + QStringLiteral(".part-") + randomNameSuffix();
        // O_EXCL with O_CREAT never follows a link at the name, nor opens an existing file.
        const int fd = ::open(QFile::encodeName(candidate).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return fail(systemError(errno));
        }
        partPath_ = candidate;
        setDescriptor(fd);
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        // The umask narrows the mode given to open(2), never widens it; fchmod makes it exact.
        if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) return fail(systemError(errno));
        return true;
    }
    return fail(QStringLiteral("no free name for a new file beside it"));
}

bool WholeFileWriter::append(const QByteArray& bytes)
{
    if (descriptor() < 0) return fail(QStringLiteral("the file is not open"));
    return write(bytes) == bytes.size() || fail(errorString());
}

bool WholeFileWriter::commit()
{
    if (descriptor() < 0)
        return fail(reason_.isEmpty() ? QStringLiteral("the file is not open") : reason_);
    if (writeFailed() || !sync()) return fail(errorString());
    const int fd = descriptor();
    setDescriptor(-1);
    close();
    // A close can report a write that failed late (network file systems).
    if (::close(fd) != 0) return fail(systemError(errno));
    if (::rename(QFile::encodeName(partPath_).constData(),
                 QFile::encodeName(target_).constData()) != 0)
        return fail(systemError(errno));
    partPath_.clear();
    syncFolderOf(target_);
    return true;
}

void WholeFileWriter::discard()
{
    if (descriptor() >= 0) {
        ::close(descriptor());
        setDescriptor(-1);
    }
    if (isOpen()) close();
    if (!partPath_.isEmpty()) {
        ::unlink(QFile::encodeName(partPath_).constData());
        partPath_.clear();
    }
}

bool WholeFileWriter::writeWhole(const QString& target, const QByteArray& bytes, QString& error)
{
    WholeFileWriter file(target);
    if (file.begin() && file.append(bytes) && file.commit()) return true;
    error = file.errorText();
    return false;
}
