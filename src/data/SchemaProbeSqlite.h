#pragma once

#include <QHash>

#include "data/SchemaProbe.h"

class SchemaLink;

// SQLite: the whole schema is read once (two queries) on the first question and then kept up
// to date from what the maintenance reports it changed, so that hundreds of existence
// questions cost no query at all.
class SchemaProbeSqlite final : public SchemaProbe {
public:
    explicit SchemaProbeSqlite(SchemaLink& link) : link_(link) {}

    bool tableExists(const QString& table) override;
    std::optional<ColumnFacts> column(const QString& table, const QString& column) override;
    bool indexExists(const QString& name) override;
    std::optional<QList<QPair<QString, QString>>> columnsNamed(const QStringList& names) override;
    const TableShape* shape(const QString& table) override;

    void tableCreated(const TableDefinition& table) override;
    void tableDropped(const QString& table) override;
    void columnAdded(const QString& table, const ColumnDefinition& column) override;
    void columnChanged(const QString& table, const ColumnDefinition& column) override;
    void columnDropped(const QString& table, const QString& column) override;
    void indexCreated(const QString& table, const QString& name, const QString& sql) override;

    // One read each of every table's columns and of every index.
    static QString schemaColumnsSql();
    static QString schemaIndexesSql();

private:
    void load();
    TableShape* find(const QString& table);
    TableShape::Column* findColumn(const QString& table, const QString& column);

    SchemaLink& link_;
    bool loaded_ = false;
    QHash<QString, TableShape> tables_;   // by lower-case name
    QHash<QString, QString> indexTable_;  // lower-case index name -> lower-case table name
};
