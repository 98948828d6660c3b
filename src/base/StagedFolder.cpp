/*
 * Builds a folder under a temporary name and gives it its final name only when it is complete. The
 * constructor fixes the final path. create() makes any missing parents, then a uniquely named work
 * folder, either beside the final name or hidden inside it when that name cannot be replaced.
 * makeFolder() fills the work folder, and place() or placeInto() moves it into place. discard()
 * removes only what this object made, and the destructor runs it unless the folder was placed;
 * every failure path goes through failed(), which stores errorText_ and returns false.
 */
#include "base/StagedFolder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "base/PrivateFiles.h"

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// lstat does not follow a link, so a dangling link counts as an existing entry.
bool existsAsEntry(const QString& path)
{
    struct stat info {};
    return ::lstat(native(path).constData(), &info) == 0;
}

// rename(2) that never replaces an entry at `to`.
bool renameNoReplace(const QString& from, const QString& to)
{
    // With RENAME_NOREPLACE the check and the rename are one atomic step, and a taken name fails
    // with EEXIST.
    if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(),
                    RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL or ENOSYS means the flag is not supported. Any other error is a real failure, and
    // errno is left for systemError().
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: the check and the rename are two steps there.
    if (existsAsEntry(to)) {
        // errno is set so that the caller's systemError() reports the name as taken.
        errno = EEXIST;
        return false;
    }
    return ::rename(native(from).constData(), native(to).constData()) == 0;
}

}  // namespace

StagedFolder::StagedFolder(const QString& finalPath)
{
    const QFileInfo info(finalPath);
    // Only an existing path can be resolved through links; a missing one is kept as its absolute
    // path.
    final_ = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

StagedFolder::~StagedFolder()
{
    if (!placed_) discard();
}

bool StagedFolder::failed(const QString& text)
{
    errorText_ = text;
    return false;
}

bool StagedFolder::finalIsFree()
{
    const QFileInfo info(final_);
    // A link, even a dangling one, is not free. QFileInfo::isDir follows links, so the isSymLink
    // check also refuses a link that points to a folder.
    if (!existsAsEntry(final_)) return true;
    if (!info.isDir() || info.isSymLink())
        return failed(QStringLiteral("%1 exists and is not a folder").arg(final_));
    const QDir folder(final_);
    if (!folder.isReadable())
        return failed(QStringLiteral("Cannot read the folder %1").arg(final_));
    QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The work folder's own hidden entry is not counted: a final /srv/x with work folder
    // /srv/x/.part-ab12 drops ".part-ab12" from the list.
    if (inside_) entries.removeOne(QFileInfo(work_).fileName());
    if (!entries.isEmpty())
        return failed(QStringLiteral("The folder %1 exists and is not empty (hidden entries count "
                                     "too)")
                          .arg(final_));
    return true;
}

bool StagedFolder::nameCannotBeReplaced() const
{
    struct stat folder {};
    struct stat parent {};
    // A link at the final name, or a missing name, gives false, and the work folder then goes
    // beside the final name.
    if (::lstat(native(final_).constData(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return false;
    const QString parentPath = QFileInfo(final_).absolutePath();
    if (::stat(native(parentPath).constData(), &parent) != 0) return false;
    // A mount point is a file system of its own: a rename over it fails, and a work folder
    // beside it would lie on another file system than the place it is for.
    return folder.st_dev != parent.st_dev || ::access(native(parentPath).constData(), W_OK) != 0;
}

bool StagedFolder::create()
{
    // The missing parents, made outermost first; they are this run's to remove.
    QStringList missing;
    // Walks up until some entry exists. Prepending keeps the list outermost first: for /a/b/c/d
    // with only /a present, the list is [/a/b, /a/b/c].
    for (QString parent = QFileInfo(final_).absolutePath(); !existsAsEntry(parent);
         parent = QFileInfo(parent).absolutePath())
        missing.prepend(parent);
    for (const QString& parent : missing) {
        if (!makePrivateFolder(parent))
            return failed(
                QStringLiteral("Cannot create the folder %1: %2").arg(parent, systemError()));
        // Only folders actually made are recorded, so discard() never removes a folder that was
        // already there.
        madeParents_ << parent;
    }
    // This is decided after the parents exist, because nameCannotBeReplaced() stats the final
    // name's parent.
    inside_ = nameCannotBeReplaced();
    const QString stem =
        inside_ ? final_ + QStringLiteral("/.part-") : final_ + QStringLiteral(".part-");
    // A name collision (EEXIST) tries another random suffix, up to 100 times. Any other error
    // stops at once, with errno kept for the message.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = stem + randomNameSuffix();
        if (makePrivateFolder(candidate)) {
            work_ = candidate;
            return true;
        }
        if (errno != EEXIST) break;
    }
    return failed(
        QStringLiteral("Cannot create a folder beside %1: %2").arg(final_, systemError()));
}

bool StagedFolder::makeFolder(const QString& relative)
{
    QString path = work_;
    for (const QString& part :
         QDir::cleanPath(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        if (!existsAsEntry(path) && !makePrivateFolder(path))
            return failed(
                QStringLiteral("Cannot create the folder %1: %2").arg(path, systemError()));
    }
    return true;
}

bool StagedFolder::place()
{
    // When staging inside, the entries are moved in with none held back for last.
    if (inside_) return placeInto({});
    // rename(2) replaces only a missing name or an empty folder, both in one step.
    if (::rename(native(work_).constData(), native(final_).constData()) != 0)
        return failed(
            QStringLiteral("Cannot give %1 its name %2: %3").arg(work_, final_, systemError()));
    // placed_ keeps the destructor from discarding. work_ is cleared because the work folder now
    // carries the final name.
    placed_ = true;
    work_.clear();
    return true;
}

bool StagedFolder::placeInto(const QStringList& last)
{
    QStringList order;
    for (const QString& name : QDir(work_).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot))
        if (!last.contains(name)) order << name;
    // Names in `last` follow every other entry, in the order given.
    order += last;

    const QDir from(work_), to(final_);
    QStringList moved;
    for (const QString& name : order) {
        if (renameNoReplace(from.filePath(name), to.filePath(name))) {
            moved << name;
            continue;
        }
        // systemError() is evaluated as an argument before failed() runs, so it still reads the
        // failed rename's errno.
        failed(QStringLiteral("Cannot move %1 into %2: %3").arg(name, final_, systemError()));
        // What went in is this run's own: back it goes, or away when it cannot.
        for (const QString& back : moved)
            if (!renameNoReplace(to.filePath(back), from.filePath(back))) {
                const QFileInfo entry(to.filePath(back));
                if (entry.isDir() && !entry.isSymLink())
                    QDir(entry.filePath()).removeRecursively();
                else
                    QFile::remove(entry.filePath());
            }
        // The work folder keeps its remaining entries and placed_ stays false, so discard() or the
        // destructor removes it.
        return false;
    }
    placed_ = true;
    // The work folder should now be empty; rmdir's result is not checked.
    QDir().rmdir(work_);
    work_.clear();
    return true;
}

bool StagedFolder::discard()
{
    // An empty work_ means the work folder was never made, or has already been placed or removed.
    if (work_.isEmpty()) return true;
    // The work folder's name is this run's own; links in it are removed, never followed.
    const bool removed = QDir(work_).removeRecursively();
    if (!removed)
        failed(QStringLiteral("The unfinished folder %1 could not be removed").arg(work_));
    else
        work_.clear();
    // Parents are removed innermost first, and removal stops at the first that cannot be removed:
    // a folder that is not empty keeps all its ancestors non-empty too.
    for (auto parent = madeParents_.crbegin(); parent != madeParents_.crend(); ++parent)
        if (!QDir().rmdir(*parent)) break;
    madeParents_.clear();
    // The result reflects only the work folder; parents that stay behind do not count as a
    // failure.
    return removed;
}
