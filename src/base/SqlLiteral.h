#pragma once

#include <QString>

// The only way a value enters SQL text: enclosed in single quotes, inner single quotes doubled.
// Numbers go through it too (as decimal text), as the suite's statements expect.
QString sqlQuote(const QString& value);
QString sqlQuote(int value);
