#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "data/DataModules.h"

// A fresh working folder for one test: the session is reset, its folders point into the
// temporary folder (LOGS/, SQL/, ...), and a DataModules set exists. The working directory is
// moved into the folder for the test's lifetime.
class TempSite {
public:
    // parentFolder: where the temporary folder is made (the system's temporary folder when
    // empty).
    explicit TempSite(const QString& parentFolder = QString());
    ~TempSite();

    QString path(const QString& relative = QString()) const;
    // Creates an empty SQLite database file and returns its path.
    QString newDatabase(const QString& fileName) const;
    // Runs SQL statements (separated by ";") on a SQLite file outside the program's connections.
    static void execSqlite(const QString& file, const QString& sql);
    // First column of the first row of a query on a SQLite file ("" when there is no row).
    static QString scalarSqlite(const QString& file, const QString& sql);

    DataModules& modules() { return *modules_; }

private:
    QTemporaryDir dir_;
    QString previousDir_;
    std::unique_ptr<DataModules> modules_;
};
