#include <gtest/gtest.h>

#include "data/ReportError.h"
#include "data/SqlDialect.h"
#include "support/SqlServerStandIn.h"

namespace {

// The SQL Server statements of the error report and the Common connection, letter for letter.
TEST(SqlServerStatements, ErrorReportAndCommonReads)
{
    EXPECT_EQ(traced(errorMessageQuery(sqlServerDialect(), "ORVELLA", 42)),
              "SELECT [ErrorNo], [Message], [Comment] \r\n FROM vcErrorMessages WITH (NOLOCK) \r\n"
              " WHERE [Suite] = 'ORVELLA'\r\n AND [ErrorNo] = '42'");
    EXPECT_EQ(traced(sqlServerDialect().serverTimestampSql()), "SELECT current_timestamp as SDate");
    traced("SELECT 1 AS Heartbeat");
}

}  // namespace
