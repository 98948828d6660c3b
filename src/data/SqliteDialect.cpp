#include "data/SqliteDialect.h"

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>

#include "data/DbError.h"

namespace {
sqlite3* rawHandle(QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}
}  // namespace

void SqliteDialect::executeBatch(QSqlDatabase& db, const QStringList& statements) const
{
    const QString text = statements.join(QStringLiteral("\r\n"));
    // Qt runs one statement per exec; SQLite's own parser splits a batch correctly.
    sqlite3* handle = rawHandle(db);
    if (!handle) throw DriverError(QStringLiteral("The SQLite connection is not open."), 0);
    char* message = nullptr;
    const int rc = sqlite3_exec(handle, text.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString error = message ? QString::fromUtf8(message)
                                      : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(message);
        throw DriverError(error, rc);
    }
}

const SqlDialect& sqliteDialect()
{
    static const SqliteDialect dialect;
    return dialect;
}
