/*
 * Sets up and tears down a test's working folder. The constructor makes the temporary folder,
 * moves the working directory into it and establishes a fresh session whose program folders all
 * point inside it, and only then builds the DataModules; the destructor drops the modules before
 * restoring the working directory. The two static SQLite helpers open the file anew for each call
 * and close it before returning or throwing.
 */
#include "support/TempSite.h"

#include <sqlite3.h>

#include <QDir>
#include <stdexcept>

#include "base/SessionState.h"

TempSite::TempSite(const QString& parentFolder)
    : dir_(parentFolder.isEmpty() ? QTemporaryDir()
                                  : QTemporaryDir(parentFolder + QStringLiteral("/orvqrm-XXXXXX")))
{
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    previousDir_ = QDir::currentPath();
    // Changed before the session and the modules are set up, so relative paths used from here on
    // resolve inside the temporary folder.
    QDir::setCurrent(dir_.path());
    resetSession();
    SessionContext s = sessionContext();
    s.ExeFolder = dir_.path() + "/";
    s.ExeName = "orvQRM";
    s.TempFolder = s.ExeFolder + "Temp/";
    s.SQLFolder = s.ExeFolder + "SQL/";
    s.LogFolder = s.ExeFolder + "LOGS/";
    s.PDFFolder = s.ExeFolder + "PDF/";
    s.PCName = "TESTPC";
    s.ProgramVersion = "14.29.41";
    establishSessionContext(s);
    modules_ = std::make_unique<DataModules>();
}

TempSite::~TempSite()
{
    // The modules go first, while the working directory and session still point at the temporary
    // folder.
    modules_.reset();
    QDir::setCurrent(previousDir_);
}

QString TempSite::path(const QString& relative) const
{
    return relative.isEmpty() ? dir_.path() : dir_.filePath(relative);
}

QString TempSite::newDatabase(const QString& fileName) const
{
    const QString file = path(fileName);
    execSqlite(file, "PRAGMA user_version = 0");
    return file;
}

void TempSite::execSqlite(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(file.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + file.toStdString());
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    // The message is copied before sqlite3_free releases it, and the database is closed before any
    // throw, so no handle stays open.
    const std::string error = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(error + " in: " + sql.toStdString());
}

QString TempSite::scalarSqlite(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(file.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + file.toStdString());
    sqlite3_stmt* statement = nullptr;
    QString result;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        const std::string error = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(error + " in: " + sql.toStdString());
    }
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const void* text = sqlite3_column_text16(statement, 0);
        const int bytes = sqlite3_column_bytes16(statement, 0);
        // The value is read as UTF-16, so the byte count is halved into QChar units: 8 bytes give
        // 4 characters. A NULL value or no row leaves the result empty.
        if (text) result = QString(static_cast<const QChar*>(text), bytes / 2);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}
