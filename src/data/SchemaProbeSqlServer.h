#pragma once

#include "data/SchemaProbe.h"

class SchemaLink;

// SQL Server: every question is one query on the server's catalogue views, asked when it comes.
class SchemaProbeSqlServer final : public SchemaProbe {
public:
    explicit SchemaProbeSqlServer(SchemaLink& link) : link_(link) {}

    bool tableExists(const QString& table) override;
    std::optional<ColumnFacts> column(const QString& table, const QString& column) override;
    bool indexExists(const QString& name) override;
    std::optional<QList<QPair<QString, QString>>> columnsNamed(const QStringList& names) override;
    const TableShape* shape(const QString&) override { return nullptr; }

    // The catalogue queries behind each existence question, one query per question.
    static QString tableExistsSql(const QString& table);
    static QString columnExistsSql(const QString& table, const QString& column);
    static QString indexExistsSql(const QString& name);
    // The read of the description scan: TABLE_NAME and COLUMN_NAME of the named columns.
    static QString descriptionScanSql(const QStringList& columnNames);

private:
    SchemaLink& link_;
};
