/*
 * Wraps a SQLite handle so that the first error is kept and every later call skips its work.
 * Statements borrow the file and report their failures to it. A caller prepares, binds and steps
 * or runs a batch of work, then checks ok() or errorText() once at the end. The read-only
 * constructor opens the file through a URI so that it can pass mode options.
 */
#include "site/SqliteFile.h"

#include <QFileInfo>
#include <QUrl>

#include "base/ReadOnlyFileSystem.h"

// SQLite takes the path as UTF-8 bytes exactly as given, with no URI parsing.
SqliteFile::SqliteFile(const QString& file, int openFlags) { open(file, file.toUtf8(), openFlags); }

SqliteFile::SqliteFile(const QString& file, ReadOnly)
{
    // The absolute path is made into a fully encoded file: URI, so a '?' or '#' in a folder name
    // is not read as the start of the options; SQLITE_OPEN_URI makes SQLite parse the query part.
    const QString path = QFileInfo(file).absoluteFilePath();
    const QString options = onReadOnlyFileSystem(path) ? QStringLiteral("?mode=ro&immutable=1")
                                                       : QStringLiteral("?mode=ro");
    open(file, (QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + options).toUtf8(),
         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

void SqliteFile::open(const QString& file, const QByteArray& name, int openFlags)
{
    // On failure the message comes from the handle SQLite still returns, which the destructor
    // closes.
    if (sqlite3_open_v2(name.constData(), &db_, openFlags, nullptr) != SQLITE_OK) {
        error_ =
            QStringLiteral("Cannot open %1: %2").arg(file, QString::fromUtf8(sqlite3_errmsg(db_)));
        return;
    }
    // Other workstations may be writing: wait for them as the program does.
    sqlite3_busy_timeout(db_, 10000);
}

SqliteFile::~SqliteFile() { sqlite3_close(db_); }

void SqliteFile::fail()
{
    // Only the first error is kept; later failures leave its text in place.
    if (ok()) error_ = QString::fromUtf8(sqlite3_errmsg(db_));
}

bool SqliteFile::exec(const QByteArray& sql)
{
    // Skipped once the file has failed, and the result still reports that earlier failure.
    if (ok() && sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    return ok();
}

// Neither checks ok() nor records the result, so a ROLLBACK still runs after a failure and leaves
// the first error as it was.
void SqliteFile::execAnyway(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

QByteArray SqliteFile::scalar(const QByteArray& sql)
{
    // The statement is finalized when it goes out of scope on return.
    Statement statement(*this, sql);
    return statement.next() ? statement.text(0) : QByteArray();
}

SqliteFile::Statement::Statement(SqliteFile& file, const QByteArray& sql) : file_(file)
{
    // When the file has already failed, statement_ stays null and next() returns false.
    if (file_.ok() &&
        sqlite3_prepare_v2(file_.db_, sql.constData(), -1, &statement_, nullptr) != SQLITE_OK)
        file_.fail();
}

SqliteFile::Statement::~Statement() { sqlite3_finalize(statement_); }

void SqliteFile::Statement::bind(int column, const QByteArray& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the QByteArray may be gone before the
    // statement steps.
    sqlite3_bind_text(statement_, column, text.constData(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

void SqliteFile::Statement::bind(int column, qint64 number)
{
    sqlite3_bind_int64(statement_, column, number);
}

bool SqliteFile::Statement::next()
{
    if (!file_.ok() || !statement_) return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    // Anything but a row or the end, for example busy after the timeout or a constraint error,
    // becomes the file's error.
    if (rc != SQLITE_DONE) file_.fail();
    return false;
}

QByteArray SqliteFile::Statement::text(int column) const
{
    // sqlite3_column_text is called before sqlite3_column_bytes, so the byte count is that of the
    // text form; a NULL column gives an empty array.
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return QByteArray(value, sqlite3_column_bytes(statement_, column));
}

bool SqliteFile::Statement::run()
{
    while (next()) {
    }
    // The reset lets the caller bind new values and run again, and SQLite keeps the earlier
    // bindings until they are replaced.
    sqlite3_reset(statement_);
    return file_.ok();
}
