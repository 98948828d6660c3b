#pragma once

#include <QString>
#include <QStringList>

class DbConnection;

// How one execution wrapper reports a failed batch.
struct BatchPolicy {
    QString errorFile;  // in SQLFolder, holds the last failed batch
    // Either an error report ...
    QString errorNo;
    QString prgName;
    QString routine;
    QString messagePrefix;  // followed by a carriage return and the database message
    // ... or a plain message box with messagePrefix.
    bool messageBox = false;
};

// Runs the statements as one command in one transaction; an empty list returns true without
// contacting the database.
bool executeStatements(DbConnection& connection, const QStringList& statements,
                       const BatchPolicy& policy);
