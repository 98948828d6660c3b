#pragma once

#include <QString>

#include "data/DbEngine.h"
#include "data/StatementTrace.h"

// Hands a SQL Server statement to the statement trace, so that the test run's T-SQL syntax check
// parses it too, and returns it for comparison.
inline QString traced(const QString& sql)
{
    traceStatement(sqlServerEngine(), sql);
    return sql;
}
