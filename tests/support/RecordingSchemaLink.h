#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "data/SchemaLink.h"
#include "support/SqlServerStandIn.h"

// Stands in for a SQL Server till database: answers the schema maintenance's catalogue queries
// from a scripted schema, applies the DDL it receives to that schema, and records every text it
// was sent, in order. Every read and batch also goes through a SQL Server connection to the
// scriptable ODBC test driver, and so through the statement trace the T-SQL check reads.
class RecordingSchemaLink final : public SchemaLink {
public:
    struct Column {
        QString name;
        QString dataType;
        int maxLength = 0;  // -1 for max
    };

    const DbEngine& engine() const override;
    QList<SchemaRow> read(const QString& queryName, const QString& sql) override;
    bool execute(const QStringList& statements) override;

    // The scripted schema.
    void addTable(const QString& name, const QList<Column>& columns);
    bool hasTable(const QString& name) const;
    const Column* column(const QString& table, const QString& column) const;
    QHash<QString, QString> indexes;  // lower-case index name -> lower-case table name
    // SYSTillControl rows by PCName: the recorded DBVersion.
    QHash<QString, QString> tillVersions;
    // Statements containing one of these texts fail (reported like the till's batch wrapper).
    QStringList failWhenContaining;
    // Reads containing one of these texts raise a database error.
    QStringList failReadsContaining;

    QStringList sent;      // every read and batch text as sent, prefixed "READ " or "EXEC "
    QStringList executed;  // the statements alone

private:
    struct Table {
        QString name;
        QList<Column> columns;
    };
    void apply(const QString& statement);
    SqlServerStandIn server_;
    QHash<QString, Table> tables_;  // by lower-case name
};
