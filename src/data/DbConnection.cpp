/*
 * Wraps one Qt SQL connection, registered under a unique Qt name, together with named query
 * objects that are created on first use. connect records the target in a process-wide map (read by
 * connectionTargetOf), selects the engine, registers the driver, opens the connection and runs the
 * engine's opening commands. Every statement then passes through sentText, trace and the engine.
 * Reads go through reachableDatabase, which refuses a closed or unreachable connection. A chunk
 * begun with beginChunk is tracked by inChunk_ and is ended by commitChunk or abandonChunk.
 */
#include "data/DbConnection.h"

#include <QAtomicInt>
#include <QSqlError>
#include <mutex>

#include "base/SqlLiteral.h"
#include "data/ConnectionTargetOf.h"
#include "data/DbError.h"
#include "data/StatementTrace.h"
#include "data/Transaction.h"

namespace {

// What each connection was last opened with; kept beside the class so that its layout stays.
// Connections of worker threads come and go too, hence the lock.
std::mutex lastTargetsLock;
// The map is keyed by object address. The destructor erases its own entry, so a later connection
// at the same address does not inherit a stale target.
std::map<const DbConnection*, ConnectionTarget>& lastTargets()
{
    static std::map<const DbConnection*, ConnectionTarget> targets;
    return targets;
}

QString uniqueQtName(const QString& name)
{
    static QAtomicInt counter;
    // The counter keeps the Qt name unique even when two connections share a name, for example
    // "Main#0" and "Main#1", so each one owns its own Qt connection.
    return name + QLatin1Char('#') + QString::number(counter.fetchAndAddRelaxed(1));
}

}  // namespace

DbConnection::DbConnection(QString name, QStringList queryNames)
    : name_(std::move(name)),
      qtName_(uniqueQtName(name_)),
      queryNames_(std::move(queryNames)),
      engine_(&sqlServerEngine())
{
}

DbConnection::~DbConnection()
{
    {
        const std::lock_guard lock(lastTargetsLock);
        lastTargets().erase(this);
    }
    // Query objects are dropped before the Qt connection is removed. The handle db lives in its
    // own block, so no object still holds the connection when removeDatabase runs.
    queries_.clear();
    if (QSqlDatabase::contains(qtName_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(qtName_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(qtName_);
    }
}

std::optional<ConnectionTarget> connectionTargetOf(const DbConnection& connection)
{
    const std::lock_guard lock(lastTargetsLock);
    const auto found = lastTargets().find(&connection);
    if (found == lastTargets().end()) return std::nullopt;
    return found->second;
}

QSqlDatabase DbConnection::database() const { return QSqlDatabase::database(qtName_, false); }

QSqlDatabase DbConnection::reachableDatabase() const
{
    // A closed connection has no error of its own to tell: say what is wrong.
    if (!isOpen()) throw notOpen();
    QSqlDatabase db = database();
    engine_->checkReachable(db);
    return db;
}

bool DbConnection::isOpen() const { return QSqlDatabase::contains(qtName_) && database().isOpen(); }

void DbConnection::useDriver(const QString& qtDriver)
{
    if (QSqlDatabase::contains(qtName_)) {
        if (database().driverName() == qtDriver) return;
        QSqlDatabase::removeDatabase(qtName_);
    }
    const QSqlDatabase added = QSqlDatabase::addDatabase(qtDriver, qtName_);
    if (!added.isValid())
        throw ConnectionError(
            QStringLiteral("The database driver %1 is not installed.").arg(qtDriver));
}

void DbConnection::connect(const ConnectionTarget& target)
{
    // Closing first drops the old query objects. The settings check then throws before the
    // recorded target, the engine or the driver changes.
    close();
    const DbEngine& engine = dbEngineFor(target.connector);
    engine.checkSettings(target);
    {
        const std::lock_guard lock(lastTargetsLock);
        // The target is recorded before the open, so even a connection whose open fails reports
        // this target.
        lastTargets()[this] = target;
    }
    engine_ = &engine;
    useDriver(engine.qtDriver());
    QSqlDatabase db = database();
    engine.prepare(db, target);
    if (!db.open()) throw DriverError::from(db.lastError());
    // A setting the engine cannot make leaves the connection as the driver opened it.
    for (const QString& command : engine.openingCommands()) {
        try {
            run(db, command);
        } catch (const DriverError&) {
        }
    }
}

QString DbConnection::sentText(const QString& sql) const
{
    return withNationalLiterals(sql, engine_->dialect().nationalLiteralPrefix());
}

void DbConnection::trace(const QString& text) const { traceStatement(*engine_, text); }

void DbConnection::run(QSqlDatabase& db, const QString& command) const
{
    const QString sent = sentText(command);
    trace(sent);
    engine_->runCommand(db, sent);
}

void DbConnection::close()
{
    queries_.clear();
    if (QSqlDatabase::contains(qtName_)) database().close();
}

QSqlQuery& DbConnection::query(const QString& queryName)
{
    // Only names given to the constructor are allowed. A new slot gets a query bound to the
    // connection as it is at that moment.
    Q_ASSERT_X(queryNames_.contains(queryName), "DbConnection::query", qPrintable(queryName));
    auto& slot = queries_[queryName];
    if (!slot) slot = std::make_unique<QSqlQuery>(database());
    return *slot;
}

DriverError DbConnection::notOpen() const
{
    return DriverError(QStringLiteral("The connection %1 is not open.").arg(name_), 0);
}

QSqlQuery& DbConnection::open(const QString& queryName, const QString& sql)
{
    // The old query is finished, then replaced by the one openOwned returns. If openOwned throws,
    // the slot keeps the finished old query.
    closeQuery(queryName);
    auto& slot = queries_[queryName];
    slot = std::make_unique<QSqlQuery>(openOwned(sql));
    return *slot;
}

QSqlQuery DbConnection::openOwned(const QString& sql)
{
    QSqlQuery query(reachableDatabase());
    query.setForwardOnly(true);
    const QString sent = sentText(sql);
    trace(sent);
    if (!query.exec(sent)) throw DriverError::from(query.lastError());
    return query;
}

QSqlQuery& DbConnection::openProcedure(const QString& queryName, const QString& sql)
{
    QSqlQuery& query = open(queryName, sql);
    // Skips results that carry no row set, such as row counts, and stops at the first select or
    // when no result is left. Any driver error is then thrown.
    while (!query.isSelect() && query.nextResult()) {
    }
    if (query.lastError().isValid()) throw DriverError::from(query.lastError());
    return query;
}

void DbConnection::readTextRows(const QString& sql, const TextRowReader& each)
{
    QSqlDatabase db = reachableDatabase();
    const QString sent = sentText(sql);
    trace(sent);
    engine_->readTextRows(db, sent, each);
}

bool DbConnection::nextRow(QSqlQuery& query)
{
    if (query.next()) return true;
    if (query.lastError().isValid()) throw DriverError::from(query.lastError());
    return false;
}

void DbConnection::closeQuery(const QString& queryName)
{
    const auto found = queries_.find(queryName);
    if (found != queries_.end() && found->second) found->second->finish();
}

void DbConnection::closeAllQueries()
{
    for (const auto& [name, query] : queries_)
        if (query) query->finish();
}

void DbConnection::executeBatch(const QStringList& statements)
{
    QSqlDatabase db = reachableDatabase();
    // If a command throws, commit is never reached and the Transaction object is left to end the
    // transaction.
    Transaction transaction(*this);
    for (const QString& command : engine_->batchCommands(db, statements)) run(db, command);
    transaction.commit();
}

void DbConnection::beginChunk()
{
    // A second begin inside a chunk does nothing, and so does a begin on an engine without
    // savepoint rollback. inChunk_ is set only after the transaction has started.
    if (inChunk_ || !engine_->rollsBackBatchAlone()) return;
    QSqlDatabase db = reachableDatabase();
    for (const QString& setting : engine_->chunkSettings(true)) run(db, setting);
    if (!db.transaction()) throw DriverError::from(db.lastError());
    inChunk_ = true;
}

void DbConnection::endChunkSettings()
{
    // The connection works on as before the chunk even when the setting cannot be given back.
    QSqlDatabase db = database();
    for (const QString& setting : engine_->chunkSettings(false)) {
        try {
            run(db, setting);
        } catch (const DriverError&) {
        }
    }
}

void DbConnection::commitChunk()
{
    if (!inChunk_) return;
    // inChunk_ is cleared before the commit, so the chunk counts as ended even when this throws.
    // If the commit fails, the work is rolled back; if that also fails, the connection is closed.
    // The settings are then restored and the commit's error is thrown.
    inChunk_ = false;
    QSqlDatabase db = database();
    if (db.commit()) {
        endChunkSettings();
        return;
    }
    const DriverError error = DriverError::from(db.lastError());
    if (!db.rollback()) close();
    endChunkSettings();
    throw error;
}

void DbConnection::abandonChunk()
{
    if (!inChunk_) return;
    inChunk_ = false;
    QSqlDatabase db = database();
    if (!db.rollback()) close();
    endChunkSettings();
}

void DbConnection::executeCommand(const QString& sql)
{
    QSqlDatabase db = reachableDatabase();
    run(db, sql);
}
