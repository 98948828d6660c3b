#include "base/SqlLiteral.h"

QString sqlQuote(const QString& value)
{
    QString quoted;
    quoted.reserve(value.size() + 2);
    quoted += QLatin1Char('\'');
    for (const QChar c : value) {
        // A NUL ends the statement text for the database's tokenizer; it carries no meaning
        // in a member's data, so it is dropped rather than allowed to cut the statement.
        if (c.unicode() == 0) continue;
        if (c == QLatin1Char('\'')) quoted += QLatin1Char('\'');
        quoted += c;
    }
    quoted += QLatin1Char('\'');
    return quoted;
}

QString sqlQuote(int value) { return sqlQuote(QString::number(value)); }

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('@') ||
           c == QLatin1Char('#') || c == QLatin1Char('$');
}

bool holdsNonAscii(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7F) return true;
    return false;
}

// Just past the run that `text[start]` opens and `close` ends, where `close` doubled stands
// for itself; the end of the text when the run never closes.
qsizetype pastDelimited(QStringView text, qsizetype start, QChar close)
{
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        if (text[i] != close) continue;
        if (i + 1 < text.size() && text[i + 1] == close) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return text.size();
}

// Just past the comment "/*" at `start` opens; T-SQL's block comments nest.
qsizetype pastBlockComment(QStringView text, qsizetype start)
{
    int depth = 0;
    for (qsizetype i = start; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('/') && text[i + 1] == QLatin1Char('*')) {
            ++depth;
            ++i;
        } else if (text[i] == QLatin1Char('*') && text[i + 1] == QLatin1Char('/')) {
            ++i;
            if (--depth == 0) return i + 1;
        }
    }
    return text.size();
}

qsizetype pastLineComment(QStringView text, qsizetype start)
{
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), start);
    return lineEnd < 0 ? text.size() : lineEnd + 1;
}

// True when the literal at `start` already carries the prefix: "N'", the N no word's end.
bool hasPrefix(QStringView text, qsizetype start, QStringView prefix)
{
    const qsizetype at = start - prefix.size();
    if (at < 0 || text.mid(at, prefix.size()).compare(prefix, Qt::CaseInsensitive) != 0)
        return false;
    return at == 0 || !isWordCharacter(text[at - 1]);
}

}  // namespace

QString withNationalLiterals(const QString& statement, QStringView prefix)
{
    if (prefix.isEmpty() || !holdsNonAscii(statement)) return statement;
    const QStringView text(statement);
    QString sent;
    sent.reserve(statement.size() + 16);
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        qsizetype end = i + 1;
        if (c == QLatin1Char('\'')) {
            end = pastDelimited(text, i, c);
            if (!hasPrefix(text, i, prefix) && holdsNonAscii(text.mid(i, end - i))) sent += prefix;
        } else if (c == QLatin1Char('[')) {
            end = pastDelimited(text, i, QLatin1Char(']'));
        } else if (c == QLatin1Char('"')) {
            end = pastDelimited(text, i, c);
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            end = pastLineComment(text, i);
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            end = pastBlockComment(text, i);
        }
        sent += text.mid(i, end - i);
        i = end;
    }
    return sent;
}

QString sqlQuoteName(const QString& name)
{
    return QLatin1Char('[') + QString(name).replace(QLatin1Char(']'), QStringLiteral("]]")) +
           QLatin1Char(']');
}
