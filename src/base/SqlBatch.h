#pragma once

#include <QString>
#include <QStringList>

// A list of statements that its caller builds and hands to a connection, which runs them in
// one transaction. Each statement is kept as the suite's batches hold it, followed by " ;".
class SqlBatch {
public:
    void add(const QString& sql);
    void append(const QStringList& statements);

    bool isEmpty() const { return statements_.isEmpty(); }
    const QStringList& statements() const { return statements_; }

private:
    QStringList statements_;
};

// Appends a statement (followed by " ;") to SQLBatch1; mode "NEW" (any case) empties it first.
bool sfg_SQLAdd(const QString& xSQL, const QString& xMode);
void sfg_SQLClear();

// The shared batch a wrapper's memo number names: 1 is SQLBatch1, any other number SQLBatch2.
QStringList& sqlBatch(int memoNo);
