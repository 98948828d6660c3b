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

QString sqlQuoteName(const QString& name)
{
    return QLatin1Char('[') + QString(name).replace(QLatin1Char(']'), QStringLiteral("]]")) +
           QLatin1Char(']');
}
