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

QString withoutWhitespace(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

QString normalised(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(text).replace(blanks, QStringLiteral(" ")).trimmed();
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
    const QString text = statement.trimmed();
    const bool createTable = text.startsWith(QLatin1String("CREATE TABLE"));
    QString out;
    int depth = 0;
    QChar quote;  // ' or ] while inside a literal or a bracketed name
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            out += c;
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) quote = c;
        if (c == QLatin1Char('[')) quote = QLatin1Char(']');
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
        if (out.endsWith(QLatin1Char('\n')) && c.isSpace()) continue;
        out += c;
    }
    return out;
}

void expectGoldenStatements(const QString& relativePath, const QStringList& statements,
                            const QString& heading)
{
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
        for (const QString& statement : laidOut) text += QLatin1Char('\n') + statement + '\n';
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
