#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QTextStream;

// A copy of an embedded site taken while it is in use: every database file of the site (those
// orvQRM.ini names and the company databases its Common database registers) through SQLite's
// online backup, each a consistent snapshot, plus the ini. The backup folder keeps the site's
// layout, so it is itself a site that the program and the commands can run in.
class SiteBackup {
public:
    // The site in siteFolder; `progress` hears one line per file copied.
    SiteBackup(QString siteFolder, std::function<void(const QString&)> progress);

    // Writes the backup into backupFolder, which must not exist yet or be a folder without any
    // entry (hidden ones count): an existing backup is never overwritten. The backup is made
    // in a folder of its own beside that name and renamed to it only once every file is copied
    // and checked; a failure removes that folder only. Folders 0700, files 0600. False with
    // errorText.
    bool write(const QString& backupFolder);

    // The site's database files, relative to the site folder; false with errorText when the
    // site is not an embedded one or names a database outside its folder.
    bool databaseFiles(QStringList& files);

    // True when the backup was refused before anything was copied: the site's settings could
    // not be read, the site is not embedded or the backup's name is taken.
    bool refused() const { return refused_; }
    const QString& errorText() const { return errorText_; }

private:
    bool fail(const QString& text);
    bool copyDatabase(const QString& source, const QString& target);
    bool copyIni(const QString& source, const QString& target);

    QString siteFolder_;
    std::function<void(const QString&)> progress_;
    bool refused_ = false;
    QString errorText_;
};

// orvqrm-admin backup-site DIR, run in a site folder. Exit codes: 0 done, 1 failed, 2 bad usage
// or refused.
int backupSiteCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
