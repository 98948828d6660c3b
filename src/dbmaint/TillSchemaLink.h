#pragma once

#include "data/SchemaLink.h"

class TtData;

// The schema maintenance's path to the till database: reads on the till's load queries,
// statements through the shared SQL batch and til_ExecSQL, one batch each.
class TillSchemaLink final : public SchemaLink {
public:
    explicit TillSchemaLink(TtData& till) : till_(till) {}

    const DbEngine& engine() const override;
    QList<SchemaRow> read(const QString& queryName, const QString& sql) override;
    bool execute(const QStringList& statements) override;
    void configure(const QStringList& statements) override;

private:
    TtData& till_;
};
