/*
 * Answers the test driver's calls from a JSON script named by ORVQRM_TEST_ODBC_SCRIPT and logs
 * events to the file ORVQRM_TEST_ODBC_RECORD names. take rereads the script and a sibling ".uses"
 * count file on every call, picks the first usable rule of a section and writes the raised count
 * back. errorOf turns a rule's "error" object into a DiagRecord. record appends one compact JSON
 * line per event.
 */
#include "Script.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace odbctest {

namespace {

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty object, so take then finds no rules, or starts
    // every count at zero.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void writeJson(const QString& path, const QJsonObject& object)
{
    // QSaveFile replaces the old counts only on commit, so a failed write leaves the previous
    // counts in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    file.commit();
}

}  // namespace

std::optional<QJsonObject> Script::take(const QString& section, const QString& text)
{
    const QString path = qEnvironmentVariable("ORVQRM_TEST_ODBC_SCRIPT");
    if (path.isEmpty()) return std::nullopt;
    const QJsonArray rules = readJson(path).value(section).toArray();
    const QString usesPath = path + QStringLiteral(".uses");
    QJsonObject uses = readJson(usesPath);
    for (qsizetype i = 0; i < rules.size(); ++i) {
        const QJsonObject rule = rules.at(i).toObject();
        const QString match = rule.value(QStringLiteral("match")).toString();
        if (!match.isEmpty() && !text.contains(match)) continue;
        // Counts are keyed by section and rule index, e.g. "statements.2", so inserting a rule
        // into the script shifts which count each later rule gets.
        const QString key = section + QLatin1Char('.') + QString::number(i);
        const int used = uses.value(key).toInt();
        // A rule without "times" is never used up; a rule with "times": 0 never answers.
        if (rule.contains(QStringLiteral("times")) &&
            used >= rule.value(QStringLiteral("times")).toInt())
            continue;
        uses.insert(key, used + 1);
        writeJson(usesPath, uses);
        return rule;
    }
    return std::nullopt;
}

DiagRecord Script::errorOf(const QJsonObject& rule)
{
    const QJsonObject error = rule.value(QStringLiteral("error")).toObject();
    // A missing state defaults to "HY000"; a missing native code to 0 and a missing message to
    // empty.
    return {error.value(QStringLiteral("state")).toString(QStringLiteral("HY000")),
            error.value(QStringLiteral("native")).toInt(),
            error.value(QStringLiteral("message")).toString()};
}

void record(const QJsonObject& event)
{
    const QString path = qEnvironmentVariable("ORVQRM_TEST_ODBC_RECORD");
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::Append)) return;
    file.write(QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n');
}

}  // namespace odbctest
