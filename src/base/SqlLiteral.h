#pragma once

#include <QString>

// The only way a value enters SQL text: enclosed in single quotes, inner single quotes doubled.
// Numbers go through it too (as decimal text), as the suite's statements expect.
QString sqlQuote(const QString& value);
QString sqlQuote(int value);

// The statement as an engine whose plain literals are not Unicode must receive it: `prefix`
// (SQL Server's "N", from the connection's dialect) put before each string literal that holds
// a character outside ASCII, so that the server keeps the text instead of converting it
// through the database's code page. Literals, [names], "names" and comments are read by
// T-SQL's rules; a literal that already has the prefix, every other literal and all text
// outside literals stay as they are. An empty prefix leaves the statement unchanged.
QString withNationalLiterals(const QString& statement, QStringView prefix);

// The only way a computed name (table, column, index, constraint) enters SQL text: in
// brackets, an inner "]" doubled, so that no name can end the bracket early (SQL Server reads
// the pair as one "]"; SQLite, which has no escape there, refuses the statement).
QString sqlQuoteName(const QString& name);
