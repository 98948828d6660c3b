#include <gtest/gtest.h>

#include <QFile>

#include "support/SqlServerStandIn.h"

namespace {

// The suite control tables' reference script for SQL Server, each CREATE traced for the
// T-SQL syntax check.
TEST(SqlServerStatements, SuiteControlReferenceScript)
{
    QFile script(":/sql/suite-control.tsql.sql");
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    int statements = 0;
    for (const QString& line : QString::fromUtf8(script.readAll()).split('\n')) {
        if (!line.startsWith("CREATE")) continue;
        traced(line.trimmed());
        ++statements;
    }
    EXPECT_EQ(statements, 14);
}

}  // namespace
