// The export must stream a million members: its statement walks the members in member-number
// order through an index, with no sort of the whole table. Its SQL Server form goes to the
// test run's T-SQL check.
#include "admin/MemberExport.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>

#include "catalogue/MemberFamily.h"
#include "data/TgData.h"
#include "support/MemberSite.h"
#include "support/QtPrinters.h"
#include "support/SqlServerStandIn.h"

namespace {

TEST(MemberExport, TheStatementOfEitherFamilyWalksAnIndexWithoutSortingTheMembers)
{
    MemberSite site;
    DbConnection& main = site.modules().main().Orvella;
    for (const char* category : {"S", "H"}) {
        const MemberFamily family = MemberFamily::forBranchCategory(QString::fromLatin1(category));
        const QString statement = traced(memberExportStatement(family));
        QSqlQuery plan = main.openOwned(QStringLiteral("EXPLAIN QUERY PLAN ") + statement);
        QStringList steps;
        while (plan.next()) steps << plan.value(QStringLiteral("detail")).toString();
        const QString detail = steps.join(QStringLiteral(" / "));
        SCOPED_TRACE(statement.toStdString() + "\n" + detail.toStdString());
        EXPECT_TRUE(detail.contains("SCAN M USING INDEX " + family.members + "_idx01"));
        EXPECT_TRUE(
            detail.contains("SEARCH C USING COVERING INDEX " + family.memberCats + "_idx01"));
        // Only the categories of one member are put in order, never the members.
        EXPECT_FALSE(detail.contains("USE TEMP B-TREE FOR ORDER BY"));
    }
}

}  // namespace
