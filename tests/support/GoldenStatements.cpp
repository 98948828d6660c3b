#include "support/GoldenStatements.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace {

// Clauses that start a line when they stand outside parentheses, quotes and brackets.
const QStringList ClauseWords = {
    "FROM",        "WHERE", "AND", "ORDER BY", "SET",    "VALUES",       "ELSE",        "UPDATE",
    "INSERT INTO", "ADD",   "ON",  "WITH",     "SELECT", "ALTER COLUMN", "DROP COLUMN", "RENAME TO",
};

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The clause word starting at position i of text, or an empty text.
QString clauseAt(const QString& text, qsizetype i)
{
    if (i > 0 && isWordCharacter(text[i - 1])) return {};
    for (const QString& word : ClauseWords) {
        if (!QStringView(text).mid(i).startsWith(word)) continue;
        const qsizetype end = i + word.size();
        if (end < text.size() && isWordCharacter(text[end])) continue;
        return word;
    }
    return {};
}

// The character that closes a literal or a bracketed name opened by c, or a null character.
QChar closerOf(QChar c)
{
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) return c;
    if (c == QLatin1Char('[')) return QLatin1Char(']');
    return {};
}

// Every run of whitespace outside literals and bracketed names becomes `blank` (one space, or
// nothing); whitespace inside them is kept as it is.
QString squeezed(const QString& text, const QString& blank)
{
    QString out;
    QChar closer;
    bool pendingBlank = false;
    for (const QChar c : text) {
        if (closer.isNull() && c.isSpace()) {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank && !out.isEmpty()) out += blank;
        pendingBlank = false;
        out += c;
        if (!closer.isNull()) {
            if (c == closer) closer = QChar();
        } else {
            closer = closerOf(c);
        }
    }
    return out;
}

QString normalised(const QString& text) { return squeezed(text, QStringLiteral(" ")); }
QString withoutWhitespace(const QString& text) { return squeezed(text, QString()); }

// One statement on one line, laid out.
QString layoutOne(const QString& statement)
{
    const QString text = normalised(statement);
    // Session options ("SET NOCOUNT ON ;") stay on one line.
    static const QRegularExpression option(QStringLiteral("^SET \\w+ (ON|OFF)( ;)?$"));
    if (option.match(text).hasMatch()) return text;
    const bool createTable = text.startsWith(QLatin1String("CREATE TABLE"));
    QString out;
    int depth = 0;
    QChar closer;  // while inside a literal or a bracketed name
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!closer.isNull()) {
            out += c;
            if (c == closer) closer = QChar();
            continue;
        }
        closer = closerOf(c);
        if (depth == 0 && !out.isEmpty() && !clauseAt(text, i).isEmpty() &&
            (out.endsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char(')')))) {
            while (out.endsWith(QLatin1Char(' '))) out.chop(1);
            out += QLatin1Char('\n');
        }
        if (c == QLatin1Char('(')) {
            ++depth;
            out += c;
            if (createTable && depth == 1) out += QStringLiteral("\n    ");
            continue;
        }
        if (c == QLatin1Char(')')) {
            if (createTable && depth == 1) {
                while (out.endsWith(QLatin1Char(' '))) out.chop(1);
                out += QLatin1Char('\n');
            }
            --depth;
            out += c;
            continue;
        }
        if (createTable && depth == 1 && c == QLatin1Char(',')) {
            out += QStringLiteral(",\n    ");
            while (i + 1 < text.size() && text[i + 1] == QLatin1Char(' ')) ++i;
            continue;
        }
        if (out.endsWith(QLatin1Char('\n')) && c == QLatin1Char(' ')) continue;
        out += c;
    }
    return out;
}

// Paragraphs of the golden file, comments left out.
QStringList readStatements(const QString& text)
{
    QStringList statements;
    QString current;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("--"))) continue;
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty()) statements.append(current);
            current.clear();
            continue;
        }
        current += line + QLatin1Char('\n');
    }
    if (!current.isEmpty()) statements.append(current);
    return statements;
}

}  // namespace

QString layoutStatement(const QString& statement)
{
    // A batch sends its statements one a line, each ending ";".
    static const QRegularExpression endOfStatement(QStringLiteral(";[ \\t]*\\r?\\n"));
    QStringList laidOut;
    qsizetype start = 0;
    QRegularExpressionMatchIterator ends = endOfStatement.globalMatch(statement);
    while (ends.hasNext()) {
        const QRegularExpressionMatch end = ends.next();
        laidOut.append(layoutOne(statement.mid(start, end.capturedStart() + 1 - start)));
        start = end.capturedEnd();
    }
    laidOut.append(layoutOne(statement.mid(start)));
    laidOut.removeAll(QString());
    return laidOut.join(QLatin1Char('\n'));
}

void expectGoldenStatements(const QString& relativePath, const QStringList& statements,
                            const QString& heading, const QStringList& labels)
{
    ASSERT_TRUE(labels.isEmpty() || labels.size() == statements.size());
    QStringList laidOut;
    for (const QString& statement : statements) {
        laidOut.append(layoutStatement(statement));
        // The layout may only move whitespace; anything else would hide a difference.
        ASSERT_EQ(withoutWhitespace(laidOut.last()).toStdString(),
                  withoutWhitespace(statement).toStdString());
    }

    QFile file(QStringLiteral(ORV_TESTS_SOURCE_DIR "/") + relativePath);
    if (qEnvironmentVariableIntValue("ORVQRM_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString text = QStringLiteral("-- ") + heading + QLatin1Char('\n');
        for (qsizetype i = 0; i < laidOut.size(); ++i) {
            text += QLatin1Char('\n');
            if (!labels.isEmpty()) text += QStringLiteral("-- ") + labels[i] + QLatin1Char('\n');
            text += laidOut[i] + QLatin1Char('\n');
        }
        file.write(text.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relativePath.toStdString();
    const QStringList expected = readStatements(QString::fromUtf8(file.readAll()));
    int differences = 0;
    for (qsizetype i = 0; i < std::min(expected.size(), laidOut.size()) && differences < 5; ++i) {
        if (normalised(expected[i]) == normalised(laidOut[i])) continue;
        ++differences;
        ADD_FAILURE() << relativePath.toStdString() << ", statement " << i + 1
                      << ":\n  golden: " << normalised(expected[i]).toStdString()
                      << "\n  now:    " << normalised(laidOut[i]).toStdString();
    }
    EXPECT_EQ(laidOut.size(), expected.size()) << relativePath.toStdString() << ": statements";
}
