#include "base/SqlLiteral.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

TEST(SqlLiteral, NamesAreBracketedWithInnerClosingBracketsDoubled)
{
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
    EXPECT_EQ(sqlQuote(QString("a") + QChar(0) + "b"), "'ab'");
    EXPECT_EQ(sqlQuote(-42), "'-42'");
}

}  // namespace
