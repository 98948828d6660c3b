/*
 * Captures the statements each connection of the process runs, at the SQLite library, and replays
 * statements on the same files straight through the C library. watchSqliteConnections registers an
 * auto-extension, so each connection opened afterwards gets a statement trace. The trace appends
 * to one process-wide list only while the recording flag is on; StatementCapture's constructor
 * sets it and its destructor clears it. SqliteTwin keeps one SqliteFile per path, opened on first
 * use.
 */
#include "SqliteTwin.h"

#include <sqlite3.h>

#include "site/SqliteFile.h"

namespace {

QList<CapturedStatement>& recorded()
{
    static QList<CapturedStatement> statements;
    return statements;
}

// One flag shared by every connection's trace callback.
bool recording = false;

int traceStatement(unsigned, void*, void* statement, void* text)
{
    if (!recording) return 0;
    const auto* sql = static_cast<const char*>(text);
    // Statements of a trigger's body come as comments: the statement that fired it is enough.
    if (qstrncmp(sql, "--", 2) == 0) return 0;
    auto* prepared = static_cast<sqlite3_stmt*>(statement);
    // sqlite3_expanded_sql puts the bound values into the text. When it returns null, the plain
    // text is kept instead, and the expanded copy is freed once the QByteArray holds it.
    char* expanded = sqlite3_expanded_sql(prepared);
    recorded().append({QString::fromUtf8(sqlite3_db_filename(sqlite3_db_handle(prepared), "main")),
                       QByteArray(expanded ? expanded : sql)});
    sqlite3_free(expanded);
    return 0;
}

// Every column of the current row as text, as a grid would show it; nothing copied.
void readRow(sqlite3_stmt* statement)
{
    // Asking for each column as text makes SQLite convert the values as a display would; the
    // results are dropped.
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        sqlite3_column_text(statement, column);
        sqlite3_column_bytes(statement, column);
    }
}

int watchConnection(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    // SQLITE_TRACE_STMT calls back as each statement starts to run, passing the statement and its
    // text.
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traceStatement, nullptr);
    return SQLITE_OK;
}

}  // namespace

void watchSqliteConnections()
{
    // Takes effect only for connections opened after this call.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
}

StatementCapture::StatementCapture()
{
    // Each capture starts from an empty list.
    recorded().clear();
    recording = true;
}

StatementCapture::~StatementCapture() { recording = false; }

const QList<CapturedStatement>& StatementCapture::statements() const { return recorded(); }

SqliteTwin::SqliteTwin() = default;

SqliteTwin::~SqliteTwin() = default;

SqliteFile& SqliteTwin::file(const QString& path)
{
    // operator[] makes an empty slot the first time a path is seen, and the slot is then filled by
    // opening the file.
    auto& slot = files_[path];
    if (!slot) slot = std::make_unique<SqliteFile>(path);
    return *slot;
}

QByteArray SqliteTwin::run(const QString& path, const QByteArray& sql)
{
    SqliteFile::Statement statement(file(path), sql);
    // A statement with no rows gives an empty array. Otherwise the first row's first column is
    // kept, and the do-while reads that row and then the rest.
    if (!statement.next()) return QByteArray();
    const QByteArray first = statement.text(0);
    do readRow(statement.handle());
    while (statement.next());
    return first;
}

int SqliteTwin::firstRows(const QString& path, const QByteArray& sql, int rows)
{
    SqliteFile::Statement statement(file(path), sql);
    int read = 0;
    // The count is checked before next(), so at most `rows` steps are made: asking for 50 rows of
    // a 1000-row result reads 50, and the rest are never stepped.
    while (read < rows && statement.next()) {
        readRow(statement.handle());
        ++read;
    }
    return read;
}

QString SqliteTwin::errorText() const
{
    // The map is ordered by path, so the first failing file in path order is the one reported.
    for (const auto& [path, db] : files_)
        if (!db->ok()) return path + QStringLiteral(": ") + db->errorText();
    return QString();
}
