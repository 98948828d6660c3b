/*
 * Plays the server side of one connection for the test driver. splitStatements cuts a text into
 * statements, and execute answers each one from the "statements" rules. Along the way it tracks
 * SET XACT_ABORT and SET NOCOUNT and collects applied statements in work_. finish writes the
 * collected work as a commit, rollback or lost event and empties it. endTransaction first asks the
 * commit or rollback rules whether to fail.
 */
#include "Session.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace odbctest {

namespace {

// Session options that a statement switches: "SET NOCOUNT ON" and friends.
bool setOption(const QString& statement, const char* option, bool* value)
{
    // Only a whole statement of the form SET name ON|OFF matches; the splitter has already removed
    // the trailing semicolon.
    static const QRegularExpression form(QStringLiteral(R"(^\s*SET\s+(\w+)\s+(ON|OFF)\s*$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(statement);
    // compare is nonzero on a mismatch, so another option name returns false and leaves *value
    // unchanged.
    if (!match.hasMatch() || match.captured(1).compare(QLatin1String(option), Qt::CaseInsensitive))
        return false;
    *value = match.captured(2).compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
    return true;
}

bool isSetStatement(const QString& statement)
{
    // Catches every other SET statement, such as an unknown option or SET x = y, so that none of
    // them joins the transaction's work.
    return statement.trimmed().startsWith(QLatin1String("SET "), Qt::CaseInsensitive);
}

QList<Result> scriptedResults(const QJsonObject& rule)
{
    QList<Result> results;
    for (const QJsonValue& value : rule.value(QStringLiteral("results")).toArray()) {
        const QJsonObject object = value.toObject();
        Result result;
        // A result without "rowCount" gets -1, as a row set does.
        result.rowCount = object.value(QStringLiteral("rowCount")).toInt(-1);
        for (const QJsonValue& column : object.value(QStringLiteral("columns")).toArray())
            result.columns.append(column.toString());
        for (const QJsonValue& row : object.value(QStringLiteral("rows")).toArray())
            result.rows.push_back(row.toArray().toVariantList());
        if (object.contains(QStringLiteral("fetchError")))
            result.fetchError = Script::errorOf(
                {{QStringLiteral("error"), object.value(QStringLiteral("fetchError"))}});
        results.append(result);
    }
    return results;
}

}  // namespace

QStringList Session::splitStatements(const QString& text)
{
    // Statements end at ";" outside quoted text, bracketed names and comments.
    QStringList statements;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A quoted string or bracketed name is copied whole, and a doubled closer is an escape: in
        // 'a;''b' neither the ';' nor the '' ends anything. If no closer follows, end reaches the
        // text's end and the loop stops.
        if (c == QLatin1Char('\'') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            qsizetype end = i + 1;
            while (end < text.size()) {
                if (text.at(end) == close) {
                    if (end + 1 < text.size() && text.at(end + 1) == close) {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            current += text.mid(i, end - i + 1);
            i = end;
        } else if (c == QLatin1Char('-') && text.mid(i, 2) == QLatin1String("--")) {
            // The comment and the newline that ends it are both dropped, so "a -- c\nb" becomes "a
            // b".
            const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? text.size() : end;
        } else if (c == QLatin1Char(';')) {
            // Empty pieces between semicolons produce no statement.
            if (!current.trimmed().isEmpty()) statements.append(current.trimmed());
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty()) statements.append(current.trimmed());
    return statements;
}

std::vector<Result> Session::execute(const QString& text)
{
    record({{"event", "execute"}, {"text", text}});
    std::vector<Result> results;
    for (const QString& statement : splitStatements(text)) {
        const std::optional<QJsonObject> rule =
            Script::take(QStringLiteral("statements"), statement);
        // The error check comes before the SET handling, so a script can fail a SET statement too.
        // A failed statement never joins work_.
        if (rule && rule->contains(QStringLiteral("error"))) {
            Result failed;
            failed.isError = true;
            failed.error = Script::errorOf(*rule);
            results.push_back(failed);
            // Without XACT_ABORT the error is just one result, and the open work stays in place.
            if (!xactAbort_) continue;
            // The whole transaction is rolled back and the rest of the text is not run.
            record({{"event", "abort"}, {"statements", QJsonArray::fromStringList(work_)}});
            work_.clear();
            break;
        }
        // The || chain stops at the first true, so a SET XACT_ABORT statement never reaches the
        // NOCOUNT check.
        if (setOption(statement, "XACT_ABORT", &xactAbort_) ||
            setOption(statement, "NOCOUNT", &noCount_) || isSetStatement(statement)) {
            results.push_back(Result{});
            continue;
        }
        applyWork(statement);
        if (rule) {
            for (Result result : scriptedResults(*rule)) {
                // NOCOUNT hides only the counts of results without columns; row sets keep theirs.
                if (noCount_ && result.columns.isEmpty()) result.rowCount = -1;
                results.push_back(result);
            }
        } else {
            Result counted;
            // An unscripted statement reports one row affected.
            counted.rowCount = noCount_ ? -1 : 1;
            results.push_back(counted);
        }
    }
    return results;
}

void Session::applyWork(const QString& statement)
{
    work_.append(statement);
    // With autocommit on, each statement is recorded as its own commit event.
    if (autocommit_) finish("commit");
}

void Session::finish(const char* event)
{
    if (!work_.isEmpty())
        record({{"event", event}, {"statements", QJsonArray::fromStringList(work_)}});
    work_.clear();
}

bool Session::endTransaction(bool commit, DiagRecord* error)
{
    const QString section = commit ? QStringLiteral("commit") : QStringLiteral("rollback");
    // Commit and rollback rules are matched against the open work joined by newlines. On a
    // scripted error, finish is skipped, so the work stays open for a retry.
    if (const std::optional<QJsonObject> rule = Script::take(section, work_.join(u'\n'))) {
        if (rule->contains(QStringLiteral("error"))) {
            *error = Script::errorOf(*rule);
            return false;
        }
    }
    finish(commit ? "commit" : "rollback");
    return true;
}

void Session::setAutocommit(bool on)
{
    // Turning autocommit off, or turning it on when it is already on, leaves the open work as it
    // is.
    if (on && !autocommit_) finish("commit");
    autocommit_ = on;
}

void Session::disconnect()
{
    // Uncommitted work is recorded as "lost" before the disconnect event.
    finish("lost");
    record({{"event", "disconnect"}});
}

}  // namespace odbctest
