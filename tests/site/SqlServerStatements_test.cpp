#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "common/ReportError.h"
#include "data/SqlDialect.h"
#include "dbmaint/VersionControl.h"
#include "shell/StartupSequence.h"

namespace {

// The SQL Server statements of start-up, the error report and version control, letter for
// letter. Each is also handed to the statement trace, so the test run's T-SQL check parses it.
const QString& noted(const QString& sql)
{
    sqlServerDialect().noteStatement(sql);
    return sql;
}

TEST(SqlServerStatementsTest, StartupAndErrorReportReads)
{
    EXPECT_EQ(noted(servicesQuery("ORVELLA", "QRM'SVR")),
              "SELECT * FROM vcServices\r\n WHERE Suite = 'ORVELLA'\r\n AND SvrName = 'QRM''SVR'");
    EXPECT_EQ(noted(errorMessageQuery(sqlServerDialect(), "ORVELLA", 42)),
              "SELECT [ErrorNo], [Message], [Comment] \r\n FROM vcErrorMessages WITH (NOLOCK) \r\n"
              " WHERE [Suite] = 'ORVELLA'\r\n AND [ErrorNo] = '42'");
    EXPECT_EQ(noted(sqlServerDialect().serverTimestampSql()), "SELECT current_timestamp as SDate");
    noted("SELECT 1 AS Heartbeat");
}

TEST(SqlServerStatementsTest, VersionControlStatements)
{
    EXPECT_EQ(noted(versionQuery(sqlServerDialect(), "ORVELLA", "orvQRM")),
              "SELECT [Version], [Description] \r\n FROM vcVersions WITH (NOLOCK)\r\n"
              " WHERE [Suite] = 'ORVELLA'\r\n AND [PgmName] = 'orvQRM'");
    EXPECT_EQ(noted(versionInsert("ORVELLA", "orvQRM", "VIP's title", "14.29.41", "2026/12/13", "TILL-01")),
              "INSERT INTO vcVersions ( [Suite], [PgmName], [Description], [Version], [LastUpd], "
              "[LastPCName]    ) VALUES ( 'ORVELLA','orvQRM','VIP''s title','14.29.41','2026/12/13',"
              "'TILL-01')");
    EXPECT_EQ(noted(versionRaise("14.29.41", "TILL-01", "2026/12/13", "ORVELLA", "orv.QRM")),
              "UPDATE vcVersions SET [Version] = '14.29.41',[LastPCName] = 'TILL-01',"
              "[Lastupd] = '2026/12/13' WHERE [Suite] = 'ORVELLA' AND [PgmName] = 'orv.QRM'");
}

TEST(SqlServerStatementsTest, SuiteControlReferenceScript)
{
    QFile script(":/sql/suite-control.tsql.sql");
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    int statements = 0;
    for (const QString& line : QString::fromUtf8(script.readAll()).split('\n')) {
        if (!line.startsWith("CREATE")) continue;
        noted(line.trimmed());
        ++statements;
    }
    EXPECT_EQ(statements, 14);
}

}  // namespace
