#pragma once

#include <QString>

// The only way a value enters SQL text: enclosed in single quotes, inner single quotes doubled.
// Numbers go through it too (as decimal text), as the suite's statements expect.
QString sqlQuote(const QString& value);
QString sqlQuote(int value);

// The only way a computed name (table, column, index, constraint) enters SQL text: in
// brackets, an inner "]" doubled, so that no name can end the bracket early (SQL Server reads
// the pair as one "]"; SQLite, which has no escape there, refuses the statement).
QString sqlQuoteName(const QString& name);
