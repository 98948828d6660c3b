/*
 * Begins, commits or rolls back one batch's work on a DbConnection. Outside a chunk it uses the
 * driver's own transaction. Inside a chunk it sets a named savepoint, which commit releases and
 * abandon rolls back to. The destructor abandons any transaction that was not committed, and a
 * rollback that fails closes the connection or abandons the whole chunk.
 */
#include "data/Transaction.h"

#include "data/DbConnection.h"
#include "data/DbError.h"

namespace {

const QString savepointName = QStringLiteral("batch");

}  // namespace

Transaction::Transaction(DbConnection& connection) : connection_(connection)
{
    QSqlDatabase db = connection_.database();
    // Inside a chunk the batch gets a savepoint: its failure undoes it alone.
    if (connection_.inChunk()) {
        connection_.run(db, connection_.engine().savepointSql(savepointName));
        savepoint_ = true;
        return;
    }
    if (!db.transaction()) throw DriverError::from(db.lastError());
}

Transaction::~Transaction()
{
    if (open_) abandon();
}

void Transaction::commit()
{
    QSqlDatabase db = connection_.database();
    if (savepoint_) {
        connection_.run(db, connection_.engine().releaseSavepointSql(savepointName));
        open_ = false;
        return;
    }
    if (db.commit()) {
        open_ = false;
        return;
    }
    // The error is taken before abandon runs, because the rollback that abandon performs can
    // replace the database's lastError.
    const DriverError error = DriverError::from(db.lastError());
    abandon();
    throw error;
}

void Transaction::abandon()
{
    open_ = false;
    QSqlDatabase db = connection_.database();
    if (savepoint_) {
        try {
            connection_.run(db, connection_.engine().rollbackToSavepointSql(savepointName));
            connection_.run(db, connection_.engine().releaseSavepointSql(savepointName));
            return;
        } catch (const DriverError&) {
            // The chunk cannot go on without its savepoint: all of it is undone.
            connection_.abandonChunk();
            return;
        }
    }
    // If even the rollback fails, the connection is closed, so the half-done work cannot be
    // committed with a later batch.
    if (!db.rollback()) connection_.close();
}
