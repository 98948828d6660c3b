#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "Script.h"

namespace odbctest {

// One result of an executed text, in the order SQL Server sends them: an error, a count of
// rows affected (no columns), or a row set.
struct Result {
    bool isError = false;
    DiagRecord error;
    long rowCount = -1;
    QStringList columns;
    std::vector<QVariantList> rows;
    // A row set may end in an error instead of its end (a deadlock, a conversion error).
    std::optional<DiagRecord> fetchError;
};

// The server side of one connection, as SQL Server without MARS behaves: a text is split into
// its statements, each statement gives one result, and the work of a transaction becomes
// durable only on commit (every statement commits by itself while autocommit is on). With
// XACT_ABORT ON an error rolls the transaction back and ends the text; without it the later
// statements still run.
class Session {
public:
    // Runs the text and hands back its results.
    std::vector<Result> execute(const QString& text);
    // False (with the scripted error) when the script fails the commit or rollback.
    bool endTransaction(bool commit, DiagRecord* error);
    // Autocommit on commits an open transaction, as ODBC prescribes.
    void setAutocommit(bool on);
    // Work not yet committed is lost.
    void disconnect();

    static QStringList splitStatements(const QString& text);

private:
    void applyWork(const QString& statement);
    void finish(const char* event);

    bool autocommit_ = true;
    bool xactAbort_ = false;
    bool noCount_ = false;
    QStringList work_;  // statements of the open transaction
};

}  // namespace odbctest
