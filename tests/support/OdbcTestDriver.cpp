/*
 * Points every ODBC connection a test opens at the scriptable test driver, and keeps the driver's
 * script and record in a temporary folder. The constructor saves the three environment variables
 * it takes over, writes an empty script and sets them. The destructor puts back the saved values
 * or unsets the variables. The fail and answer methods add rules through addRule, which rewrites
 * the whole script file each time. The query methods reread the driver's JSON-lines record on
 * every call.
 */
#include "support/OdbcTestDriver.h"

#include <QFile>
#include <QJsonDocument>
#include <stdexcept>

namespace {

// One list serves both for saving the variables on construction and for restoring them on
// destruction.
const char* const Variables[] = {"ORVQRM_ODBC_DRIVER", "ORVQRM_TEST_ODBC_SCRIPT",
                                 "ORVQRM_TEST_ODBC_RECORD"};

// Truncates the file and replaces its whole content.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(content);
}

}  // namespace

QString OdbcTestDriver::name() { return QStringLiteral(ORVQRM_TEST_ODBC_DRIVER_PATH); }

OdbcTestDriver::OdbcTestDriver()
{
    // Without a usable folder there is nowhere to put the script and record, so construction fails
    // before any variable is changed.
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    for (const char* variable : Variables)
        if (qEnvironmentVariableIsSet(variable)) savedEnvironment_[variable] = qgetenv(variable);
    // An empty script exists before the driver can be loaded.
    writeFile(dir_.filePath("script.json"), "{}");
    qputenv("ORVQRM_ODBC_DRIVER", name().toUtf8());
    qputenv("ORVQRM_TEST_ODBC_SCRIPT", dir_.filePath("script.json").toUtf8());
    qputenv("ORVQRM_TEST_ODBC_RECORD", dir_.filePath("record.jsonl").toUtf8());
}

OdbcTestDriver::~OdbcTestDriver()
{
    for (const char* variable : Variables) {
        if (savedEnvironment_.contains(variable))
            qputenv(variable, savedEnvironment_.value(variable));
        else
            qunsetenv(variable);
    }
}

void OdbcTestDriver::addRule(const QString& section, QJsonObject rule, int times)
{
    // A negative times writes no "times" key, which the script reads as every time.
    if (times >= 0) rule.insert("times", times);
    QJsonArray rules = script_.value(section).toArray();
    rules.append(rule);
    script_.insert(section, rules);
    writeFile(dir_.filePath("script.json"), QJsonDocument(script_).toJson());
    // The uses file beside the script is deleted each time the script changes, so it never
    // outlives a rewrite.
    QFile::remove(dir_.filePath("script.json.uses"));
}

void OdbcTestDriver::failStatement(const QString& containing, const QString& state, int native,
                                   const QString& message, int times)
{
    addRule("statements",
            {{"match", containing},
             {"error", QJsonObject{{"state", state}, {"native", native}, {"message", message}}}},
            times);
}

void OdbcTestDriver::answerStatement(const QString& containing, const QJsonArray& results,
                                     int times)
{
    addRule("statements", {{"match", containing}, {"results", results}}, times);
}

QJsonObject OdbcTestDriver::rowCount(int rows) { return {{"rowCount", rows}}; }

// Each row becomes a JSON array of its values: rowSet({"A","B"}, {{1,"x"}}) gives
// {"columns":["A","B"],"rows":[[1,"x"]]}.
QJsonObject OdbcTestDriver::rowSet(const QStringList& columns, const QList<QVariantList>& rows)
{
    QJsonArray values;
    for (const QVariantList& row : rows) values.append(QJsonArray::fromVariantList(row));
    return {{"columns", QJsonArray::fromStringList(columns)}, {"rows", values}};
}

void OdbcTestDriver::failCommit(const QString& message, int times)
{
    // Commit and rollback failures carry a fixed state and native code; the caller chooses only
    // the message and times.
    addRule("commit",
            {{"error", QJsonObject{{"state", "08S01"}, {"native", 10054}, {"message", message}}}},
            times);
}

void OdbcTestDriver::failRollback(const QString& message, int times)
{
    addRule("rollback",
            {{"error", QJsonObject{{"state", "08S01"}, {"native", 10054}, {"message", message}}}},
            times);
}

void OdbcTestDriver::failConnect(const QString& message, int times)
{
    addRule("connect",
            {{"error", QJsonObject{{"state", "08001"}, {"native", 53}, {"message", message}}}},
            times);
}

QList<QJsonObject> OdbcTestDriver::events(const QString& kind) const
{
    QFile file(dir_.filePath("record.jsonl"));
    QList<QJsonObject> found;
    // Before the driver has recorded anything, the file is missing and the list comes back empty.
    if (!file.open(QIODevice::ReadOnly)) return found;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        // A blank or unparsable line gives an empty object and is skipped. Matching events keep
        // the file's order.
        if (!event.isEmpty() && event.value("event").toString() == kind) found.append(event);
    }
    return found;
}

QStringList OdbcTestDriver::executedTexts() const
{
    QStringList texts;
    for (const QJsonObject& event : events("execute")) texts.append(event.value("text").toString());
    return texts;
}

QStringList OdbcTestDriver::committed() const
{
    QStringList statements;
    for (const QJsonObject& event : events("commit"))
        for (const QJsonValue& statement : event.value("statements").toArray())
            statements.append(statement.toString());
    return statements;
}

QStringList OdbcTestDriver::connectionStrings() const
{
    QStringList strings;
    for (const QJsonObject& event : events("connect"))
        strings.append(event.value("connection").toString());
    return strings;
}

QMap<QString, QString> OdbcTestDriver::attributes(const QString& connectionString)
{
    QMap<QString, QString> found;
    qsizetype i = 0;
    while (i < connectionString.size()) {
        const qsizetype equals = connectionString.indexOf('=', i);
        if (equals < 0) break;
        // Keys are trimmed and upper-cased, while values keep their spaces.
        const QString key = connectionString.mid(i, equals - i).trimmed().toUpper();
        QString value;
        i = equals + 1;
        // A braced value runs to the first lone '}', and "}}" is read as one '}'. For
        // "DRIVER={a;b}}c};UID=x" the value is "a;b}c", scanning resumes at the ';' after the
        // brace, and UID gets "x".
        if (i < connectionString.size() && connectionString.at(i) == '{') {
            for (++i; i < connectionString.size(); ++i) {
                if (connectionString.at(i) == '}') {
                    if (connectionString.mid(i, 2) != "}}") break;
                    ++i;
                }
                value += connectionString.at(i);
            }
            i = connectionString.indexOf(';', i);
        } else {
            const qsizetype end = connectionString.indexOf(';', i);
            value = connectionString.mid(i, end < 0 ? -1 : end - i);
            // With no further ';', end is -1, so the value runs to the end of the string and the
            // loop stops after the insert.
            i = end;
        }
        // A repeated key keeps its last value.
        found.insert(key, value);
        if (i < 0) break;
        ++i;
    }
    return found;
}
