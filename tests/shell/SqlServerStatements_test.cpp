/*
 * Pins the exact SQL text that the start-up and the main window build: one direct comparison shows
 * how a quoted server name is escaped, and three traced statements are compared with a golden
 * file.
 */
#include <gtest/gtest.h>

#include "shell/MainWindowStatements.h"
#include "shell/StartupSequence.h"
#include "support/GoldenStatements.h"
#include "support/TracedSql.h"

namespace {

// The services row read at start-up, letter for letter.
TEST(SqlServerStatements, ServicesRow)
{
    // The apostrophe in QRM'SVR is doubled inside its literal, giving 'QRM''SVR', and the clauses
    // are joined by CRLF plus a space.
    EXPECT_EQ(traced(servicesQuery("ORVELLA", "QRM'SVR")),
              "SELECT * FROM vcServices\r\n WHERE Suite = 'ORVELLA'\r\n AND SvrName = 'QRM''SVR'");
}

TEST(SqlServerStatements, MainWindowStatementsMatchTheGoldenFile)
{
    const QStringList statements{traced(servicesQuery("ORVELLA", "QRMSVR")),
                                 traced(MainWindowStatements::branchList()),
                                 traced(MainWindowStatements::branchLookup("01", "00-2'"))};
    expectGoldenStatements("shell/golden/sqlserver_main_window.sql", statements,
                           "The start-up's services row and the main window's branch reads.",
                           {"services row", "branch list", "chosen branch"});
    // The branch list is one line, its pieces joined as they stand.
    EXPECT_EQ(MainWindowStatements::branchList(),
              "SELECT CO, Branch, ShortName, Loyalty  FROM SYSBRANCH WHERE TradingBranch = 'Y' AND "
              "BranchCategory <> 'H' ORDER BY Branch");
}

}  // namespace
