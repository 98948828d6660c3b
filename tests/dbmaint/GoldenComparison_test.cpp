// The golden files hold statements exactly as sent: any change of a byte, spacing and line
// breaks included, is a difference.
#include <gtest/gtest.h>

#include "support/GoldenStatements.h"

namespace {

// Double blanks sit both outside and inside a literal, and the statements are split by CR LF, so
// each case below changes one kind of byte.
const QString Batch =
    QStringLiteral("SET XACT_ABORT ON ;\r\nSELECT [Name]  FROM T WHERE A = 'x  y' ;");

TEST(GoldenComparison, TheFileHoldsEachStatementAsSent)
{
    // The file starts with "-- heading" and a blank line. Each statement follows exactly as sent,
    // under its "-- label" line when labels are given, and ends in LF; a blank line separates
    // statements.
    EXPECT_EQ(goldenText({Batch, "DELETE FROM T"}, "Heading", {"first", "second"}),
              QByteArray("-- Heading\n\n-- first\n"
                         "SET XACT_ABORT ON ;\r\nSELECT [Name]  FROM T WHERE A = 'x  y' ;\n"
                         "\n-- second\nDELETE FROM T\n"));
    EXPECT_EQ(goldenText({"SELECT 1"}, "Heading"), QByteArray("-- Heading\n\nSELECT 1\n"));
}

TEST(GoldenComparison, EveryByteCounts)
{
    const struct {
        const char* what;
        QString now;
        const char* difference;  // empty: none
    } cases[] = {
        {"the same", Batch, ""},
        {"a space added between words", QString(Batch).replace("[Name]  FROM", "[Name]   FROM"),
         "line 4:\n  golden: SELECT [Name]  FROM T WHERE A = 'x  y' ;\n"
         "  now:    SELECT [Name]   FROM T WHERE A = 'x  y' ;"},
        {"CR LF become LF", QString(Batch).replace("\r\n", "\n"),
         "line 3:\n  golden: SET XACT_ABORT ON ;\\r\n  now:    SET XACT_ABORT ON ;"},
        {"statements joined on one line", QString(Batch).replace("\r\n", " "),
         "line 3:\n  golden: SET XACT_ABORT ON ;\\r\n"
         "  now:    SET XACT_ABORT ON ; SELECT [Name]  FROM T WHERE A = 'x  y' ;"},
        {"a trailing space", Batch + " ",
         "line 4:\n  golden: SELECT [Name]  FROM T WHERE A = 'x  y' ;\n"
         "  now:    SELECT [Name]  FROM T WHERE A = 'x  y' ;·"},
        {"a statement more", Batch + "\r\nSELECT 2",
         "line 4:\n  golden: SELECT [Name]  FROM T WHERE A = 'x  y' ;\n"
         "  now:    SELECT [Name]  FROM T WHERE A = 'x  y' ;\\r"},
    };
    const QByteArray golden = goldenText({Batch}, "H");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files share the heading H, so only the statement bytes can differ.
        const QString difference = firstGoldenDifference(golden, goldenText({c.now}, "H"));
        EXPECT_EQ(difference.toStdString(), c.difference);
    }
}

}  // namespace
