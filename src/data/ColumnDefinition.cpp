/*
 * Parses SQL Server column definitions into name, lower-case type, width, identity, null and
 * default parts. parseList splits a list at top-level commas and passes each piece to parse. parse
 * matches the head with one expression and searches the rest for flags and a DEFAULT constant.
 */
#include "data/ColumnDefinition.h"

#include <QRegularExpression>
#include <stdexcept>

namespace {

QStringList splitTopLevel(const QString& text)
{
    QStringList parts;
    QString current;
    int depth = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote toggles twice and so stays inside the literal, keeping any parentheses
        // and commas within quotes.
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('(')) ++depth;
        if (!quoted && c == QLatin1Char(')')) --depth;
        // Only commas outside quotes and parentheses split, so "[A] decimal(18, 2), [B] int" gives
        // two parts.
        if (!quoted && depth == 0 && c == QLatin1Char(',')) {
            parts.append(current.trimmed());
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty()) parts.append(current.trimmed());
    return parts;
}

}  // namespace

QString ColumnDefinition::declaredType() const
{
    return width.isEmpty() ? type : type + QLatin1Char('(') + width + QLatin1Char(')');
}

bool ColumnDefinition::isText() const
{
    static const QStringList textTypes{"varchar", "nvarchar", "char", "nchar", "text", "ntext"};
    // The type is compared in lower case, as parse stores it.
    return textTypes.contains(type);
}

ColumnDefinition ColumnDefinition::parse(const QString& text)
{
    static const QRegularExpression head(
        QStringLiteral(R"(^\s*\[([^\]]+)\]\s+([A-Za-z]+)(?:\s*\(\s*([0-9]+|max|MAX)\s*\))?(.*)$)"));
    static const QRegularExpression defaultClause(
        QStringLiteral(
            R"(DEFAULT\s*(?:\(\s*('(?:[^']|'')*'|[-0-9.]+)\s*\)|('(?:[^']|'')*'|[-0-9.]+)))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = head.match(text);
    if (!match.hasMatch())
        throw std::invalid_argument("not a column definition: " + text.toStdString());
    ColumnDefinition column;
    column.text = text.trimmed();
    column.name = match.captured(1);
    column.type = match.captured(2).toLower();
    column.width = match.captured(3).toLower();
    const QString rest = match.captured(4);
    // The flags are found anywhere in the rest and in any case. "NOT NULL" sets notNull, while a
    // bare NULL leaves it false.
    column.identity = rest.contains(QLatin1String("IDENTITY"), Qt::CaseInsensitive);
    column.notNull = rest.contains(QLatin1String("NOT NULL"), Qt::CaseInsensitive);
    const QRegularExpressionMatch value = defaultClause.match(rest);
    if (value.hasMatch())
        column.defaultValue = value.captured(1).isEmpty() ? value.captured(2) : value.captured(1);
    return column;
}

QList<ColumnDefinition> ColumnDefinition::parseList(const QString& text)
{
    QList<ColumnDefinition> columns;
    for (const QString& part : splitTopLevel(text)) columns.append(parse(part));
    return columns;
}
