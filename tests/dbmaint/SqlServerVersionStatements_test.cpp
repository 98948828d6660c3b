/*
 * Checks the exact text of the three SQL Server version-control statements passed through traced:
 * the lookup of a program's row by suite and name, the insert of a new row, and the version raise.
 */
#include <gtest/gtest.h>

#include "data/SqlDialect.h"
#include "dbmaint/VersionControl.h"
#include "support/SqlServerStandIn.h"

namespace {

// The version control statements, letter for letter.
TEST(SqlServerStatements, VersionControl)
{
    EXPECT_EQ(traced(versionQuery(sqlServerDialect(), "ORVELLA", "orvQRM")),
              "SELECT [Version], [Description] \r\n FROM vcVersions WITH (NOLOCK)\r\n"
              " WHERE [Suite] = 'ORVELLA'\r\n AND [PgmName] = 'orvQRM'");
    // The apostrophe in the description comes out doubled in the insert, so the quoted text stays
    // one literal.
    EXPECT_EQ(
        traced(
            versionInsert("ORVELLA", "orvQRM", "VIP's title", "14.29.41", "2026/12/13", "TILL-01")),
        "INSERT INTO vcVersions ( [Suite], [PgmName], [Description], [Version], [LastUpd], "
        "[LastPCName]    ) VALUES ( 'ORVELLA','orvQRM','VIP''s title','14.29.41','2026/12/13',"
        "'TILL-01')");
    // The raise takes the version, PC name and date first and the suite and program name last, in
    // the order of its SET and WHERE parts.
    EXPECT_EQ(traced(versionRaise("14.29.41", "TILL-01", "2026/12/13", "ORVELLA", "orv.QRM")),
              "UPDATE vcVersions SET [Version] = '14.29.41',[LastPCName] = 'TILL-01',"
              "[Lastupd] = '2026/12/13' WHERE [Suite] = 'ORVELLA' AND [PgmName] = 'orv.QRM'");
}

}  // namespace
