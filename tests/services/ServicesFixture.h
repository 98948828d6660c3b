#pragma once

#include <QString>

#include "support/TempSite.h"

// SQLite DDL for a table given in the catalogue's SQL Server notation.
QString sqliteTable(const QString& table, const QString& columns);

// A temporary site for the integration services: a Common database (suite menu) and a main
// database holding the tables the lookups and the message layer read, both connected; company
// C01, branch B01, user CLERK; empty work tables and SMS records.
class ServicesSite : public TempSite {
public:
    ServicesSite();

    QString commonDb;
    QString mainDb;

    void execMain(const QString& sql) const;
    QString scalarMain(const QString& sql) const;
    // Puts a parameter value into the parameter table as the log-in would.
    static void setParam(const QString& scope, int number, const QString& value);
};
