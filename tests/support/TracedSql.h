#pragma once

#include <QString>

#include "data/SqlDialect.h"

// Hands a SQL Server statement to the dialect's trace, so that the test run's T-SQL syntax check
// parses it too, and returns it for comparison.
inline QString traced(const QString& sql)
{
    sqlServerDialect().noteStatement(sql);
    return sql;
}
