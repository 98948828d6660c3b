// The SQL Server statements of the member list's folded names, against a reviewed golden file;
// each passes through the statement trace, so the test run's T-SQL check parses it.
#include "members/ListNameStatements.h"

#include <gtest/gtest.h>

#include "catalogue/MemberFamily.h"
#include "data/SqlDialect.h"
#include "members/ListNames.h"
#include "support/GoldenStatements.h"
#include "support/SqlServerStandIn.h"

namespace {

TEST(ListNameStatements, SqlServerStatementsOfBothFamiliesMatchTheGoldenFile)
{
    namespace S = ListNameStatements;
    const SqlDialect& d = sqlServerDialect();
    const QString zoe = QString::fromUtf8("Zoë O'Neil");
    // The typed text folds like the names: capitals, no accent, no apostrophe, plus a trailing
    // wildcard, so "zoë o'n" gives "ZOE ON%"; asserting it here shows a folding change apart from
    // any golden difference.
    const std::optional<QString> pattern = ListNames::searchPattern(QString::fromUtf8("zoë o'n"));
    ASSERT_EQ(pattern, "ZOE ON%");
    QStringList statements;
    // Each family adds the same fifteen statements in a fixed order, so a statement added, dropped
    // or moved changes the golden file; "[v%_" covers a pattern built from signs and wildcards.
    for (const char* category : {"S", "H"}) {
        const QString members = MemberFamily::forBranchCategory(category).members;
        statements << S::replaceOfMemberNumber(members, 1001, zoe)
                   << S::replaceOfRecId(members, 17, zoe) << S::list(d, members, std::nullopt)
                   << S::list(d, members, pattern)
                   << S::list(d, members, ListNames::searchPattern("[v%_"))
                   << S::listPage(d, members, std::nullopt, "ZOE ONEIL", 17, 100)
                   << S::listPage(d, members, pattern, "ZOE ONEIL", 17, 100) << S::mark(members)
                   << S::raiseMark(d, members, 17) << S::lastRecId(members)
                   << S::withoutNameRow(d, members, 17, 4711, 251)
                   << S::membersAfter(d, members, 17, 1000) << S::namesOfRecIds(members, 18, 1017)
                   << S::countOrphans(members) << S::deleteOrphans(members);
    }
    SqlServerStandIn server;
    QStringList received;
    // What is compared is what send returns for each statement, one entry per statement, in the
    // same order.
    for (const QString& statement : statements) received << server.send(statement);
    expectGoldenStatements("members/golden/sqlserver_list_names.sql", received,
                           "The member list's folded names, store family first.");
}

}  // namespace
