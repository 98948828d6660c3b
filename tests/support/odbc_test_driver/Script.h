#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// What the scripted server answers, read from the JSON file that ORVQRM_TEST_ODBC_SCRIPT names:
//
//   {"connect":    [rule, ...],   rules for SQLDriverConnect (matched on the connection string)
//    "commit":     [rule, ...],   rules for SQLEndTran(SQL_COMMIT)
//    "rollback":   [rule, ...],   rules for SQLEndTran(SQL_ROLLBACK)
//    "statements": [rule, ...]}   rules for each statement of an executed text
//
// A rule: {"match": "text the statement contains" (optional: any), "times": n (optional:
// always), and either "error": {"state": "42000", "native": 2627, "message": "..."} or
// "results": [{"rowCount": n} | {"columns": ["A", ...], "rows": [[value, ...], ...]}, ...]}.
// The first rule that matches and is not used up answers. A rule's uses are counted in a file
// beside the script, so they survive the driver being unloaded and loaded again.
namespace odbctest {

struct DiagRecord {
    QString state;
    int native = 0;
    QString message;
};

class Script {
public:
    // The answering rule of a section for this text, counted as used; none when no rule
    // matches.
    static std::optional<QJsonObject> take(const QString& section, const QString& text);
    static DiagRecord errorOf(const QJsonObject& rule);
};

// Appends one event to the file that ORVQRM_TEST_ODBC_RECORD names (one JSON object a line).
void record(const QJsonObject& event);

}  // namespace odbctest
