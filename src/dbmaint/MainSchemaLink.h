#pragma once

#include "data/SchemaLink.h"

class TgData;

// The schema maintenance's path to the company database, where the member tables and this
// module's own tables live: reads on the company's load query, statements through the shared
// SQL batch and orv_ExecSQL, one batch each.
class MainSchemaLink final : public SchemaLink {
public:
    explicit MainSchemaLink(TgData& main) : main_(main) {}

    const DbEngine& engine() const override;
    QList<SchemaRow> read(const QString& queryName, const QString& sql) override;
    bool execute(const QStringList& statements) override;

private:
    TgData& main_;
};
