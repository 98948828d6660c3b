#include "data/DbEngineSqlite.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QUrl>

#include "base/ReadOnlyFileSystem.h"
#include "base/SqlLiteral.h"
#include "base/TextHelpers.h"
#include "data/DbError.h"
#include "data/SchemaProbeSqlite.h"
#include "data/SqlDialect.h"

namespace {

sqlite3* rawHandle(QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}

sqlite3* openHandle(QSqlDatabase& db)
{
    sqlite3* handle = rawHandle(db);
    if (!handle) throw DriverError(QStringLiteral("The SQLite connection is not open."), 0);
    return handle;
}

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

}  // namespace

void DbEngineSqlite::checkSettings(const ConnectionTarget& target) const
{
    if (trimBlanks(target.database).isEmpty())
        throw ConnectionError(QStringLiteral("Database name cannot be empty."));
}

void DbEngineSqlite::prepare(QSqlDatabase& db, const ConnectionTarget& target) const
{
    // mode=rw: a database that is not there is an error, not a new empty file. A site on a
    // read-only file system (a snapshot, a read-only mount) is read as it stands: SQLite could
    // make neither its locks nor the shared-memory file there, and nobody can change it.
    const QString path = QFileInfo(QDir::current(), trimBlanks(target.database)).absoluteFilePath();
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                       (onReadOnlyFileSystem(path) ? QStringLiteral("?mode=ro&immutable=1")
                                                   : QStringLiteral("?mode=rw")));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=10000"));
}

QStringList DbEngineSqlite::openingCommands() const
{
    // Several workstations (processes) share one site: readers never block the writer. What a
    // savepoint or a statement must be able to undo is kept in memory, not written to a
    // temporary file page by page (a row of a chunk is a savepoint; its pages are few and
    // released with it); set before the temporary table below, which changing it would drop.
    // A row put into the connection's own NoRowChanged table fails the statement that puts it
    // there, with the text SQL Server's THROW gives (SqlDialect::failUnlessRowChanged).
    return {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA temp_store=MEMORY"),
            QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS NoRowChanged (Flag INTEGER)"),
            QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS NoRowChangedFails BEFORE INSERT ON "
                           "NoRowChanged BEGIN SELECT RAISE(ABORT, ") +
                sqlQuote(QString::fromLatin1(NoRowChangedMessage)) + QStringLiteral("); END")};
}

QStringList DbEngineSqlite::chunkSettings(bool during) const
{
    // A chunk of a large import changes pages all over the member tables' indexes. With the
    // default cache (2 MiB) they are written out to the log and read back again before the
    // commit; 64 MiB keeps a chunk's pages in memory. It stays so after the chunk: a smaller
    // cache would drop the pages the next chunk needs again (the connection's memory stays
    // bounded by it).
    if (!during) return {};
    return {QStringLiteral("PRAGMA cache_size = -65536")};
}

void DbEngineSqlite::checkReachable(QSqlDatabase& db) const
{
    sqlite3* handle = rawHandle(db);
    if (!handle) return;
    // SQLite keeps working on the file it opened even after the path has lost it (its writes
    // then vanish with it); the path must still lead to that same file.
    int moved = 0;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
        throw DriverError(QStringLiteral("The database file %1 has been moved, removed or replaced "
                                         "since it was opened.")
                              .arg(QString::fromUtf8(sqlite3_db_filename(handle, "main"))),
                          SQLITE_READONLY_DBMOVED);
}

void DbEngineSqlite::runCommand(QSqlDatabase& db, const QString& text) const
{
    // Qt runs one statement per exec; SQLite's own parser splits a batch correctly.
    sqlite3* handle = openHandle(db);
    char* message = nullptr;
    const int rc = sqlite3_exec(handle, text.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString error =
            message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(message);
        throw DriverError(error, rc);
    }
}

void DbEngineSqlite::readTextRows(QSqlDatabase& db, const QString& text,
                                  const TextRowReader& each) const
{
    sqlite3* handle = openHandle(db);
    const QByteArray sql = text.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    if (const int rc =
            sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &prepared, nullptr);
        rc != SQLITE_OK)
        throw DriverError(QString::fromUtf8(sqlite3_errmsg(handle)), rc);
    const Statement statement(prepared);
    TextRow row;
    const int columns = sqlite3_column_count(prepared);
    for (int i = 0; i < columns; ++i)
        row.names << QString::fromUtf8(sqlite3_column_name(prepared, i));
    row.values.resize(columns);
    for (;;) {
        const int rc = sqlite3_step(prepared);
        if (rc == SQLITE_DONE) return;
        if (rc != SQLITE_ROW) throw DriverError(QString::fromUtf8(sqlite3_errmsg(handle)), rc);
        for (int i = 0; i < columns; ++i) {
            // The text first, then its length: the length is of the text SQLite made.
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(prepared, i));
            row.values[i] = QByteArrayView(value, value ? sqlite3_column_bytes(prepared, i) : 0);
        }
        if (!each(row)) return;
    }
}

std::unique_ptr<SchemaProbe> DbEngineSqlite::schemaProbe(SchemaLink& link) const
{
    return std::make_unique<SchemaProbeSqlite>(link);
}
