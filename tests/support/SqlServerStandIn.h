#pragma once

#include <QString>
#include <QStringList>

#include "data/DbConnection.h"
#include "support/OdbcTestDriver.h"

// A SQL Server connection to the scriptable ODBC test driver, for statements a test builds
// without a database: sent here, they pass through a connection like every statement the
// program sends, and so through its statement trace (which the test run's T-SQL syntax check
// reads). The driver accepts whatever it is not scripted to refuse.
class SqlServerStandIn {
public:
    SqlServerStandIn();

    // Sends one statement as a command of its own and hands back the text the server
    // received (values outside ASCII as N'' literals), for comparison.
    QString send(const QString& sql);
    // Sends the statements (each ending " ;") as one batch in one transaction.
    void sendBatch(const QStringList& statements);

    OdbcTestDriver& driver() { return driver_; }

private:
    OdbcTestDriver driver_;
    DbConnection connection_;
};

// A statement sent through a stand-in of its own, as the server received it.
inline QString traced(const QString& sql) { return SqlServerStandIn().send(sql); }
