#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

// A list of statements that its caller builds and hands to a connection, which runs them in
// one transaction. Each statement is kept as the suite's batches hold it, followed by " ;".
class SqlBatch {
public:
    SqlBatch() = default;
    SqlBatch(std::initializer_list<QString> statements)
    {
        for (const QString& sql : statements) add(sql);
    }
    explicit SqlBatch(const QStringList& statements) { append(statements); }

    void add(const QString& sql);
    void append(const QStringList& statements);

    bool isEmpty() const { return statements_.isEmpty(); }
    const QStringList& statements() const { return statements_; }

private:
    QStringList statements_;
};
