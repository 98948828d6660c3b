#pragma once

#include <QString>

// Appends a statement (followed by " ;") to SQLBatch1; mode "NEW" (any case) empties it first.
bool sfg_SQLAdd(const QString& xSQL, const QString& xMode);
void sfg_SQLClear();
