#pragma once

#include <QString>
#include <QStringList>

// Appends a statement (followed by " ;") to SQLBatch1; mode "NEW" (any case) empties it first.
bool sfg_SQLAdd(const QString& xSQL, const QString& xMode);
void sfg_SQLClear();

// The shared batch a wrapper's memo number names: 1 is SQLBatch1, any other number SQLBatch2.
QStringList& sqlBatch(int memoNo);
