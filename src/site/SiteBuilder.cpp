#include "site/SiteBuilder.h"

#include <sqlite3.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "base/PrivateFiles.h"
#include "base/SqlLiteral.h"
#include "base/StagedFolder.h"
#include "base/WholeFile.h"
#include "site/MemberSeed.h"
#include "site/SecuritySeed.h"
#include "site/SiteSchema.h"

namespace {

QString resourceText(const QString& name)
{
    QFile file(QStringLiteral(":/sql/") + name);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

QString values(const QStringList& items)
{
    QStringList quoted;
    for (const QString& item : items) quoted << sqlQuote(item);
    return QStringLiteral("(") + quoted.join(QStringLiteral(", ")) + QStringLiteral(")");
}

}  // namespace

SiteBuilder::SiteBuilder(SiteLayout layout) : layout_(std::move(layout)) {}

bool SiteBuilder::exec(const QString& file, const QString& sql)
{
    // The site's databases hold members' data and users' passwords: owner-only from the start
    // (SQLite gives its -wal and -shm files the database's mode).
    if (!QFile::exists(file) && !createPrivateFile(file)) {
        errorText_ = QStringLiteral("Cannot create %1: %2")
                         .arg(file, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, flags, nullptr) != SQLITE_OK) {
        errorText_ =
            QStringLiteral("Cannot create %1: %2").arg(file, QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_close(db);
        return false;
    }
    char* message = nullptr;
    const QString script =
        QStringLiteral("PRAGMA journal_mode=WAL;\nBEGIN;\n") + sql + QStringLiteral("\nCOMMIT;");
    const int rc = sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        errorText_ = QStringLiteral("Cannot fill %1: %2").arg(file, QString::fromUtf8(message));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_free(message);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

bool SiteBuilder::writeIni(const QString& folder)
{
    // SQLITE for every connection: the database names are files beside the ini.
    const QString text = QStringLiteral(
                             "[COMMON]\r\nConnector=SQLITE\r\nHost=localhost\r\nUser=\r\nPswd=\r\n"
                             "DBName=%1\r\n\r\n[Local]\r\nHost=localhost\r\nUser=\r\nPswd=\r\n"
                             "DBName=%2\r\n")
                             .arg(layout_.commonDb, layout_.mainDb);
    // Owner-only: the ini holds the connections' settings, passwords included.
    return WholeFileWriter::writeWhole(QDir(folder).filePath(layout_.iniFile), text.toUtf8(),
                                       errorText_);
}

bool SiteBuilder::createCommonDatabase(const QString& file)
{
    const SiteLayout& l = layout_;
    const QString seed =
        QStringLiteral(
            "INSERT INTO vcServices (Suite, SvrName, LocDBConnector, LocDBHost, LocDBDBase, "
            "LocDBUser, LocDBPswd, DefCO, DefBranch) VALUES ") +
        values({l.suite, l.serverName, "SQLITE", "localhost", l.mainDb, "", "", l.defaultCompany,
                l.defaultBranch}) +
        QStringLiteral(
            ";\nINSERT INTO vcSettings (RecID, Suite, DisplayName, DBConnector, DBHost, "
            "DBDBase, DBUser, DBPswd, DefCO, DefBranch, DefHQBranch) VALUES ") +
        values({"1", l.suite, l.companyDisplayName, "SQLITE", "localhost", l.mainDb, "", "",
                l.defaultCompany, l.defaultBranch, l.headOfficeBranch}) +
        QStringLiteral(";\nINSERT INTO vcMainMenu (PgmName, DisplayName) VALUES ") +
        values({l.programName, l.programTitle}) + QStringLiteral(";");
    return exec(file, resourceText(QStringLiteral("suite-control.sqlite.sql")) + seed +
                          securityCommonSeed(l));
}

bool SiteBuilder::createMainDatabase(const QString& file)
{
    // The company and till tables come from the schema engine.
    if (!exec(file, QStringLiteral("PRAGMA user_version = 0;")) ||
        !buildSiteSchema(file, &errorText_))
        return false;
    return exec(file, securityMainSeed(layout_, QDate::currentDate())) &&
           exec(file, memberSeedSql(layout_));
}

bool SiteBuilder::create(const QString& folder)
{
    errorText_.clear();
    refused_ = true;
    QDir dir(folder);
    if (dir.exists(layout_.iniFile) || dir.exists(layout_.commonDb) || dir.exists(layout_.mainDb)) {
        errorText_ = QStringLiteral("%1 already holds a site; nothing was changed.").arg(folder);
        return false;
    }
    // Built beside the folder and put in place whole, so a failure leaves the folder as it was
    // and a later run finds no half site there.
    StagedFolder staged(folder);
    if (!staged.create()) {
        errorText_ = staged.errorText();
        return false;
    }
    refused_ = false;
    const QDir work(staged.workPath());
    const bool built = createCommonDatabase(work.filePath(layout_.commonDb)) &&
                       createMainDatabase(work.filePath(layout_.mainDb)) && writeIni(work.path());
    // A folder that holds other things gets the site's files, the ini (what makes it a site to
    // the program and its scripts) last.
    const bool placed =
        built && (staged.finalIsFree() && !staged.stagesInside()
                      ? staged.place()
                      : staged.placeInto({layout_.commonDb, layout_.mainDb, layout_.iniFile}));
    if (placed) return true;
    if (built) errorText_ = staged.errorText();
    // The work folder goes away: messages name the site's own folder.
    errorText_.replace(staged.workPath(), staged.finalPath());
    if (!staged.discard()) errorText_ += QStringLiteral("; ") + staged.errorText();
    return false;
}
