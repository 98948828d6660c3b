#pragma once

#include <QStringList>

#include "data/DbEngine.h"
#include "data/SchemaLink.h"

// Passes the schema maintenance's reads and statements on to a real link and keeps them, in
// order, so that what an engine was sent can be compared with golden files.
class SchemaLinkRecorder final : public SchemaLink {
public:
    explicit SchemaLinkRecorder(SchemaLink& inner) : inner_(inner) {}

    const DbEngine& engine() const override { return inner_.engine(); }
    QList<SchemaRow> read(const QString& queryName, const QString& sql) override
    {
        reads.append(sql);
        return inner_.read(queryName, sql);
    }
    bool execute(const QStringList& statements) override
    {
        executed += statements;
        // The text of the batch as the engine receives it: each statement ending " ;".
        QStringList terminated;
        for (const QString& statement : statements) terminated.append(statement + " ;");
        batches.append(engine().batchText(terminated));
        return inner_.execute(statements);
    }
    void configure(const QStringList& statements) override { inner_.configure(statements); }

    QStringList reads;
    QStringList executed;  // the statements alone
    QStringList batches;   // one text per batch

private:
    SchemaLink& inner_;
};
