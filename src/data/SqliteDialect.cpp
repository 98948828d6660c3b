#include "data/SqliteDialect.h"

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>

#include "base/SqlLiteral.h"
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

void SqliteDialect::checkReachable(QSqlDatabase& db) const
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

const SqlDialect& sqliteDialect()
{
    static const SqliteDialect dialect;
    return dialect;
}

// ---- Row limits and the suite's stored procedures (data lookups) ----

QString SqliteDialect::selectTop(int rows) const
{
    Q_UNUSED(rows);
    return QStringLiteral("SELECT ");
}

QString SqliteDialect::limitRows(int rows) const
{
    return QStringLiteral(" LIMIT ") + QString::number(rows);
}

QString SqliteDialect::generateNumberSql(const QString& company, const QString& branch,
                                         const QString& module, const QString& numberType) const
{
    // SQLite has no procedures. One UPDATE ... RETURNING is a single write transaction: it
    // takes the database's write lock (waiting out the busy time-out), advances the first
    // matching counter and returns the new value, so concurrent processes never share a
    // number. A missing counter returns no row, which the caller reads as 0.
    const QString where = QStringLiteral(" WHERE [CO] = ") + sqlQuote(company) +
                          QStringLiteral(" AND [Branch] = ") + sqlQuote(branch) +
                          QStringLiteral(" AND [ModCode] = ") + sqlQuote(module) +
                          QStringLiteral(" AND [TxTp] = ") + sqlQuote(numberType);
    return QStringLiteral("UPDATE SYSNumbers SET [Number] = [Number] + 1") +
           QStringLiteral(" WHERE [RecID] = (SELECT MIN([RecID]) FROM SYSNumbers") + where +
           QStringLiteral(") RETURNING [Number] AS NUMBER");
}

QString SqliteDialect::vipPointsSql(bool gsmFamily, int vipNo) const
{
    // The procedures' work as one query: the sum of the member's transaction points.
    return QStringLiteral("SELECT CAST(COALESCE(SUM([Points]), 0) AS INTEGER) AS TotalPoints") +
           (gsmFamily ? QStringLiteral(" FROM GSMVIPTxan") : QStringLiteral(" FROM POSVIPTxan")) +
           QStringLiteral(" WHERE [VIPNo] = ") + QString::number(vipNo);
}

// ---- end of row limits and stored procedures ----
