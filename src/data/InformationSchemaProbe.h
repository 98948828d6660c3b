#pragma once

#include "data/SchemaProbe.h"

class SchemaLink;
class SqlServerDialect;

// SQL Server: every question is one query on the server's catalogue views, asked when it comes.
class InformationSchemaProbe final : public SchemaProbe {
public:
    InformationSchemaProbe(const SqlServerDialect& dialect, SchemaLink& link)
        : dialect_(dialect), link_(link)
    {
    }

    bool tableExists(const QString& table) override;
    std::optional<ColumnFacts> column(const QString& table, const QString& column) override;
    bool indexExists(const QString& name) override;
    std::optional<QList<QPair<QString, QString>>> columnsNamed(const QStringList& names) override;
    const TableShape* shape(const QString&) override { return nullptr; }

private:
    const SqlServerDialect& dialect_;
    SchemaLink& link_;
};
