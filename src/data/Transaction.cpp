#include "data/Transaction.h"

#include "data/DbConnection.h"
#include "data/DbError.h"

Transaction::Transaction(DbConnection& connection) : connection_(connection)
{
    QSqlDatabase db = connection_.database();
    if (!db.transaction()) throw DriverError::from(db.lastError());
}

Transaction::~Transaction()
{
    if (open_) abandon();
}

void Transaction::commit()
{
    QSqlDatabase db = connection_.database();
    if (db.commit()) {
        open_ = false;
        return;
    }
    const DriverError error = DriverError::from(db.lastError());
    abandon();
    throw error;
}

void Transaction::abandon()
{
    open_ = false;
    QSqlDatabase db = connection_.database();
    if (!db.rollback()) connection_.close();
}
