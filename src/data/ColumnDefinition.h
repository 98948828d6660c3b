#pragma once

#include <QList>
#include <QString>

// One column of a table definition, written as SQL Server writes it ("[CO] nvarchar(10)",
// "[Qty] float DEFAULT 0 NOT NULL") and taken apart so that other engines can render it.
struct ColumnDefinition {
    QString name;
    QString type;   // lower case: "nvarchar", "int", "image", ...
    QString width;  // "10", "max" or empty
    bool identity = false;
    bool notNull = false;
    QString defaultValue;  // the constant without its parentheses: "0", "'Y'", "''"; empty for none
    QString text;          // the definition as written

    // The type with its width: "nvarchar(10)", "float".
    QString declaredType() const;
    // Character and long-text types, which the suite compares without regard to case.
    bool isText() const;

    // Parses "[Name] type[(width)] [IDENTITY(1, 1)] [NULL|NOT NULL] [DEFAULT value]" in any
    // order after the type. Throws std::invalid_argument on text that is not a column.
    static ColumnDefinition parse(const QString& text);
    // Splits a comma-separated column list, keeping commas inside parentheses and quotes.
    static QList<ColumnDefinition> parseList(const QString& text);
};
