#include "admin/SiteBackup.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "base/IniFile.h"
#include "base/PrivateFiles.h"
#include "base/StagedFolder.h"
#include "base/TextHelpers.h"
#include "base/WholeFile.h"
#include "data/DbEngine.h"
#include "site/SqliteFile.h"

namespace {

const QString IniName = QStringLiteral("orvQRM.ini");
// A copy waits up to 100 × 100 ms for a writer that holds the database locked.
constexpr int BusyRetries = 100;

// The first column of every row of a statement that reads text; a failure stays in the file.
QStringList readColumn(SqliteFile& db, const QByteArray& sql)
{
    QStringList values;
    SqliteFile::Statement statement(db, sql);
    while (statement.next()) values << QString::fromUtf8(statement.text(0));
    return values;
}

}  // namespace

SiteBackup::SiteBackup(QString siteFolder, std::function<void(const QString&)> progress)
    : siteFolder_(QDir(siteFolder).absolutePath()), progress_(std::move(progress))
{
}

bool SiteBackup::fail(const QString& text)
{
    errorText_ = text;
    return false;
}

bool SiteBackup::databaseFiles(QStringList& files)
{
    const QDir site(siteFolder_);
    IniFile ini;
    if (!ini.load(site.filePath(IniName))) {
        refused_ = true;
        return fail(QStringLiteral("Cannot read ") + site.filePath(IniName));
    }
    if (!isEmbeddedConnector(ini.value("COMMON", "Connector"))) {
        refused_ = true;
        return fail(QStringLiteral(
            "Not an embedded site: back up SQL Server databases with the server's own tools."));
    }
    QStringList named{ini.value("COMMON", "DBName"), ini.value("Local", "DBName")};
    const QString common = site.absoluteFilePath(trimBlanks(named.first()));
    SqliteFile db(common, SqliteFile::ReadOnly{});
    if (!db.ok()) return fail(db.errorText());
    // The company databases of the embedded engine that the services rows and settings name.
    named << readColumn(db,
                        "SELECT LocDBDBase FROM vcServices WHERE upper(trim(LocDBConnector)) = "
                        "'SQLITE' UNION SELECT DBDBase FROM vcSettings WHERE "
                        "upper(trim(DBConnector)) = 'SQLITE'");
    if (!db.ok())
        return fail(QStringLiteral("Cannot read the Common database ") + common + ": " +
                    db.errorText());

    files.clear();
    for (const QString& name : named) {
        if (trimBlanks(name).isEmpty()) continue;
        const QString relative = site.relativeFilePath(site.absoluteFilePath(trimBlanks(name)));
        if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
            return fail(QStringLiteral("The database ") + name +
                        QStringLiteral(" lies outside the site folder: copy it by other means."));
        if (!files.contains(relative)) files << relative;
    }
    return true;
}

bool SiteBackup::copyDatabase(const QString& source, const QString& target)
{
    // Only read: a site on a read-only file system can be backed up too.
    SqliteFile from(source, SqliteFile::ReadOnly{});
    if (!from.ok()) return fail(from.errorText());
    // The copy holds members' personal data: made owner-only before a page is written; SQLite
    // gives its journal the same mode.
    if (!createPrivateFile(target))
        return fail(QStringLiteral("Cannot create ") + target + ": " +
                    QString::fromLocal8Bit(std::strerror(errno)));
    SqliteFile to(target);
    if (!to.ok()) return fail(to.errorText());

    sqlite3_backup* backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!backup)
        return fail(QStringLiteral("Cannot back up ") + source + ": " +
                    sqlite3_errmsg(to.handle()));
    // All pages in one step: one read transaction, so the copy is one consistent state of the
    // database, and (in WAL mode) writers go on meanwhile.
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < BusyRetries; ++attempt) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
        QThread::msleep(100);
    }
    const int pages = sqlite3_backup_pagecount(backup);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        return fail(QStringLiteral("Backing up ") + source + QStringLiteral(" failed: ") +
                    QString::fromUtf8(sqlite3_errstr(rc)));
    // The online backup copies pages as they are: a damaged page of the site reaches the copy
    // unnoticed, so the copy is checked before it may count as a backup.
    const QStringList check = readColumn(to, "PRAGMA quick_check");
    if (!to.ok() || check != QStringList{QStringLiteral("ok")})
        return fail(QStringLiteral("The copy of ") + source +
                    QStringLiteral(" fails SQLite's integrity check (the site's file may be "
                                   "damaged: check it with PRAGMA integrity_check): ") +
                    (to.ok() ? check.join(QStringLiteral("; ")) : to.errorText()));
    if (progress_)
        progress_(QFileInfo(source).fileName() + QStringLiteral(": ") + QString::number(pages) +
                  QStringLiteral(" pages"));
    return true;
}

bool SiteBackup::copyIni(const QString& source, const QString& target)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) return fail(QStringLiteral("Cannot read ") + source);
    QString error;
    return WholeFileWriter::writeWhole(target, from.readAll(), error) || fail(error);
}

bool SiteBackup::write(const QString& backupFolder)
{
    QStringList files;
    if (!databaseFiles(files)) return false;
    // Written beside its final name and renamed into place only when whole: an existing
    // folder is never written into, and a failure removes this run's own folder only.
    StagedFolder staged(backupFolder);
    if (!staged.finalIsFree()) {
        refused_ = true;
        return fail(staged.errorText() + QStringLiteral(": a backup is never overwritten."));
    }
    if (!staged.create()) return fail(staged.errorText());

    const QDir site(siteFolder_), work(staged.workPath());
    const auto copyAll = [&] {
        for (const QString& file : files) {
            if (!staged.makeFolder(QFileInfo(file).path())) return fail(staged.errorText());
            if (!copyDatabase(site.filePath(file), work.filePath(file))) return false;
        }
        return copyIni(site.filePath(IniName), work.filePath(IniName)) &&
               (staged.place() || fail(staged.errorText()));
    };
    if (copyAll()) return true;
    errorText_ += staged.discard() ? QStringLiteral(". Nothing of the backup was kept.")
                                   : QStringLiteral(". ") + staged.errorText() + '.';
    return false;
}

int backupSiteCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.size() != 2) {
        err << "backup-site needs exactly one folder: the backup's, which must not exist yet.\n";
        err.flush();
        return 2;
    }
    // What was copied is told once the backup stands: a failed one copied nothing that stays.
    QStringList copied;
    SiteBackup backup(QDir::currentPath(), [&copied](const QString& line) { copied << line; });
    const QString folder = QDir(arguments.at(1)).absolutePath();
    if (!backup.write(folder)) {
        err << "backup-site failed: " << backup.errorText() << '\n';
        err.flush();
        return backup.refused() ? 2 : 1;
    }
    for (const QString& line : copied) out << "Copied " << line << '\n';
    out << "Backup of " << QDir::currentPath() << " written to " << folder << ".\n";
    out.flush();
    return 0;
}
