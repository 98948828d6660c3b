#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QString>

// A SQLite file opened straight through the C library, for the bulk work of the site tools,
// where a million rows through Qt's driver would cost more in conversions than in SQLite. The
// first failure is kept (errorText) and every later call does nothing, so a run of steps is
// checked once at its end.
class SqliteFile {
public:
    // Read-write by default; other flags (such as SQLITE_OPEN_CREATE) as sqlite3_open_v2 takes
    // them.
    explicit SqliteFile(const QString& file, int openFlags = SQLITE_OPEN_READWRITE);
    // Opened for reading only; on a read-only file system as a file that cannot change, the
    // only way SQLite reads a database there.
    struct ReadOnly {};
    SqliteFile(const QString& file, ReadOnly);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    bool ok() const { return error_.isEmpty(); }
    // For the C library's own calls (the online backup); null when the file could not be opened.
    sqlite3* handle() const { return ok() ? db_ : nullptr; }
    const QString& errorText() const { return error_; }

    bool exec(const QByteArray& sql);
    // Runs whatever state the file is in (ends a failed transaction); the error is not kept.
    void execAnyway(const char* sql);
    // The first column of the first row as text; empty when there is none or on failure.
    QByteArray scalar(const QByteArray& sql);

    // A prepared statement of this file.
    class Statement {
    public:
        Statement(SqliteFile& file, const QByteArray& sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        void bind(int column, const QByteArray& text);
        void bind(int column, qint64 number);
        // One row: true while rows come; false at the end or on failure (kept by the file).
        bool next();
        QByteArray text(int column) const;
        // Runs a statement that returns no rows and readies it for the next values.
        bool run();
        sqlite3_stmt* handle() const { return statement_; }

    private:
        SqliteFile& file_;
        sqlite3_stmt* statement_ = nullptr;
    };

private:
    void open(const QString& file, const QByteArray& name, int openFlags);
    void fail();

    sqlite3* db_ = nullptr;
    QString error_;
};
