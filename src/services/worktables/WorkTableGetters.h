#pragma once

#include <QString>

// Read side of the parameter and access tables.

// Value of a parameter by scope key and number; "" when absent. The scope is upper-cased; the
// last matching row wins.
QString sforv_GetParamValue(const QString& xScope, int xParamNo);
// Option letter of a function by module code (compared exactly) and number; "" when absent.
QString sforv_GetAccessOption(const QString& xModCode, int xAccessNo);
