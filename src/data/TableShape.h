#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A table as it stands in a database, as far as an engine that rebuilds tables to change a
// column needs to know it.
struct TableShape {
    struct Column {
        QString name;
        QString declaredType;  // "nvarchar(10)", "INTEGER", ...
        bool notNull = false;
        QString defaultValue;  // as the engine keeps it ("'Y'", "0"); empty for none
        bool primaryKey = false;
    };

    QString name;
    QList<Column> columns;
    QStringList indexSql;  // the CREATE INDEX statements of the table's indexes
};
