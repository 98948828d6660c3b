#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <map>
#include <memory>

class SqliteFile;

// What the program sent to SQLite, caught at the library itself (every connection of the
// process, Qt's included): the file and the statement text with its values.
struct CapturedStatement {
    QString file;
    QByteArray sql;
};

// Watches every SQLite connection opened from now on; call before the program's first
// connection. Statements are recorded only while a StatementCapture lives.
void watchSqliteConnections();

class StatementCapture {
public:
    StatementCapture();
    ~StatementCapture();
    StatementCapture(const StatementCapture&) = delete;
    StatementCapture& operator=(const StatementCapture&) = delete;

    const QList<CapturedStatement>& statements() const;
};

// The twin of the program's connections: the same statements on the same files straight
// through the SQLite C library, no Qt in between. A file is opened on its first statement, as
// the program opens it (read-write, busy time-out).
class SqliteTwin {
public:
    SqliteTwin();
    ~SqliteTwin();

    // Runs a statement to its end, reading every column of every row; returns the first column
    // of the first row.
    QByteArray run(const QString& file, const QByteArray& sql);
    // Reads the first `rows` rows (every column) and drops the rest, as a list's first screen
    // does; returns the rows read.
    int firstRows(const QString& file, const QByteArray& sql, int rows);

    // The first failure since the files were opened; empty when none.
    QString errorText() const;

private:
    SqliteFile& file(const QString& path);

    std::map<QString, std::unique_ptr<SqliteFile>> files_;
};
