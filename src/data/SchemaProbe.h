#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "data/ColumnDefinition.h"
#include "data/TableDefinition.h"
#include "data/TableShape.h"

// What the schema maintenance learns about an existing column.
struct ColumnFacts {
    QString dataType;   // lower case, without width: "nvarchar"
    int maxLength = 0;  // characters; -1 for "max"; 0 where the type has no width
};

// Answers the schema maintenance's existence questions for one database. Each engine asks in
// its own way (one catalogue query per question, or one picture of the schema kept up to date);
// the maintenance tells it what it changed so that a kept picture stays true.
class SchemaProbe {
public:
    virtual ~SchemaProbe() = default;

    virtual bool tableExists(const QString& table) = 0;
    virtual std::optional<ColumnFacts> column(const QString& table, const QString& column) = 0;
    // Index names are looked up across the whole database, not per table.
    virtual bool indexExists(const QString& name) = 0;
    // (table, column) of every column with one of the names, ordered by table and column;
    // nullopt when the question failed.
    virtual std::optional<QList<QPair<QString, QString>>> columnsNamed(
        const QStringList& names) = 0;
    // The table as it stands, for engines that rebuild a table to change a column; null when
    // unknown.
    virtual const TableShape* shape(const QString& table) = 0;

    virtual void tableCreated(const TableDefinition&) {}
    virtual void tableDropped(const QString&) {}
    virtual void columnAdded(const QString&, const ColumnDefinition&) {}
    virtual void columnChanged(const QString&, const ColumnDefinition&) {}
    virtual void columnDropped(const QString&, const QString&) {}
    virtual void indexCreated(const QString&, const QString&, const QString&) {}
};
