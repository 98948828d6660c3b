/*
 * Tests the SQL text builders. Names are put in square brackets and values in single quotes. A
 * separate pass adds a national prefix to string literals that hold non-ASCII characters.
 */
#include "base/SqlLiteral.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

TEST(SqlLiteral, NamesAreBracketedWithInnerClosingBracketsDoubled)
{
    // A closing bracket inside a name is doubled, so 'x]; DROP TABLE T; --' stays a single name.
    // Opening brackets and single quotes inside the name are left as they are.
    const std::pair<QString, QString> cases[] = {
        {"CO", "[CO]"},          {"Line No", "[Line No]"},
        {"a]b", "[a]]b]"},       {"x]; DROP TABLE T; --", "[x]]; DROP TABLE T; --]"},
        {"[Name]", "[[Name]]]"}, {"O'Neil", "[O'Neil]"},
    };
    for (const auto& [name, quoted] : cases) EXPECT_EQ(sqlQuoteName(name), quoted) << name;
}

TEST(SqlLiteral, ValuesAreQuotedWithInnerQuotesDoubled)
{
    EXPECT_EQ(sqlQuote("O'Neil"), "'O''Neil'");
    // A NUL character is dropped from the value, and a number is quoted like text.
    EXPECT_EQ(sqlQuote(QString("a") + QChar(0) + "b"), "'ab'");
    EXPECT_EQ(sqlQuote(-42), "'-42'");
}

// What SQL Server receives: only a literal that holds a character outside ASCII gets the N,
// however the literals, names and comments around it are written.
TEST(SqlLiteral, LiteralsBeyondAsciiGetTheNationalPrefix)
{
    // The scan skips bracketed and double-quoted names, line comments, nested block comments and
    // doubled quotes inside literals, so only real literals are considered. A literal already
    // prefixed with N or n is left alone. An unterminated literal still gets the prefix, and a
    // typographic apostrophe or emoji counts as non-ASCII.
    const std::pair<QString, QString> cases[] = {
        {"SELECT * FROM T WHERE [Name] = 'O''Neil'", "SELECT * FROM T WHERE [Name] = 'O''Neil'"},
        {"UPDATE T SET [Name] = 'Zoë' WHERE [CO] = '01'",
         "UPDATE T SET [Name] = N'Zoë' WHERE [CO] = '01'"},
        {"VALUES ('a','Łódź','b','O’Neil')", "VALUES ('a',N'Łódź','b',N'O’Neil')"},
        {"WHERE [Name] LIKE 'Zoë%' AND X = 'it''s ü'",
         "WHERE [Name] LIKE N'Zoë%' AND X = N'it''s ü'"},
        {"SELECT N'Zoë', n'é', 'é'", "SELECT N'Zoë', n'é', N'é'"},
        {"SELECT [Zoë's] FROM \"Café's\" WHERE A = 'é'",
         "SELECT [Zoë's] FROM \"Café's\" WHERE A = N'é'"},
        {"SELECT [a]]'b] , 'é'", "SELECT [a]]'b] , N'é'"},
        {"-- it's ü\nSELECT 'é' /* 'ü' /* ' */ */", "-- it's ü\nSELECT N'é' /* 'ü' /* ' */ */"},
        {"SELECT 'é", "SELECT N'é"},
        {"SELECT 'a' + 'é' + '😀'", "SELECT 'a' + N'é' + N'😀'"},
    };
    // The prefix is passed in as an argument, here N.
    for (const auto& [statement, sent] : cases)
        EXPECT_EQ(withNationalLiterals(statement, u"N"), sent) << statement;
    EXPECT_EQ(withNationalLiterals("SELECT 'Zoë'", u""), "SELECT 'Zoë'") << "no prefix, no change";
}

}  // namespace
