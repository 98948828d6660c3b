#pragma once

#include <QString>

#include "base/SqlLiteral.h"
#include "data/SqlDialect.h"

// Pieces of the suite's single-table reads, shared by the session's and the security's
// statements.
namespace StatementParts {

// "SELECT * FROM <table>" with the engine's read hint.
inline QString selectAll(const SqlDialect& d, const QString& table)
{
    return QStringLiteral("SELECT * FROM ") + table + d.noLock();
}

// The same followed by a blank, as most of the suite's first lines are.
inline QString selectAllLine(const SqlDialect& d, const QString& table)
{
    return selectAll(d, table) + QStringLiteral(" ");
}

inline QString where(const QString& column, const QString& value)
{
    return QStringLiteral(" WHERE ") + sqlQuoteName(column) + QStringLiteral(" = ") +
           sqlQuote(value);
}

inline QString andIs(const QString& column, const QString& value)
{
    return QStringLiteral(" AND ") + sqlQuoteName(column) + QStringLiteral(" = ") + sqlQuote(value);
}

}  // namespace StatementParts
