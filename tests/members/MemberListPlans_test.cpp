// The member windows must stay fast on a million members in either family: the list and each
// of the four searches are answered through an index, with no sort of their own, and so are the
// lookups of a registration and of an update.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>

#include "catalogue/MemberFamily.h"
#include "data/SqlDialect.h"
#include "data/TgData.h"
#include "members/ListNameStatements.h"
#include "members/MemberStatements.h"
#include "support/MemberSite.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"

namespace {

QString queryPlan(DbConnection& main, const QString& statement)
{
    QSqlQuery plan = main.openOwned(QStringLiteral("EXPLAIN QUERY PLAN ") + statement);
    QStringList steps;
    while (plan.next()) steps << plan.value(QStringLiteral("detail")).toString();
    return steps.join(QStringLiteral(" / "));
}

TEST(MemberListPlans, ListSearchesAndRegistrationLookupsUseAnIndexOnBothFamilies)
{
    MemberSite site;
    ScriptedUserInterface ui;
    DbConnection& main = site.modules().main().Orvella;
    for (const char* category : {"S", "H"}) {
        const MemberFamily family = MemberFamily::forBranchCategory(QString::fromLatin1(category));
        QStringList statements{MemberStatements::memberList(main.dialect(), family.members, {})};
        for (const MemberSearch search :
             {MemberSearch::CellNo, MemberSearch::IDNo, MemberSearch::CardNo, MemberSearch::Name})
            for (const char* prefix : {"0821", "K"})
                statements << MemberStatements::memberList(
                    main.dialect(), family.members,
                    MemberStatements::searchFilter(main.dialect(), search, prefix));
        statements << MemberStatements::cellNumberHolder(family.members, "0821234567")
                   << MemberStatements::idNumberHolder(family.members, "8001015009087")
                   << MemberStatements::cardNumberInUse(family.members, "0821234567")
                   << MemberStatements::memberNumberInUse(family.members, 1001)
                   << MemberStatements::memberCategories(family.memberCats, 1001)
                   << MemberStatements::deleteMemberCategories(family.memberCats, 1001);
        // The list's later pages go on from a value of the order column; only rows that tie on
        // it are put in RecID order apart.
        QStringList pages;
        MemberListPosition position{std::nullopt, {}, QStringLiteral("K"), 17, {3, 17}};
        pages << MemberStatements::memberListPage(main.dialect(), family.members, position, 100);
        for (const MemberSearch search :
             {MemberSearch::CellNo, MemberSearch::IDNo, MemberSearch::CardNo, MemberSearch::Name}) {
            position = {search, QStringLiteral("0821"), QStringLiteral("08215"), 17, {3, 17}};
            pages << MemberStatements::memberListPage(main.dialect(), family.members, position,
                                                      100);
        }
        for (const QString& statement : statements + pages) {
            const QString plan = queryPlan(main, statement);
            SCOPED_TRACE(statement.toStdString() + "\n" + plan.toStdString());
            EXPECT_TRUE(plan.contains(QStringLiteral(" USING INDEX ")) ||
                        plan.contains(QStringLiteral(" USING COVERING INDEX ")));
            const char* sort =
                pages.contains(statement) ? "TEMP B-TREE FOR ORDER BY" : "TEMP B-TREE";
            EXPECT_FALSE(plan.contains(QLatin1String(sort)));
        }
    }
}

// The list and the name search by folded names go down their index in its order from the
// first row to show, joining each member row by its RecID; the list's catch-up reads by RecID.
TEST(MemberListPlans, FoldedNamesAreListedAndSearchedThroughTheirIndex)
{
    MemberSite site;
    ScriptedUserInterface ui;
    DbConnection& main = site.modules().main().Orvella;
    const SqlDialect& d = main.dialect();
    namespace S = ListNameStatements;
    for (const char* category : {"S", "H"}) {
        const QString members = MemberFamily::forBranchCategory(category).members;
        const struct {
            QString statement;
            const char* index;
        } cases[] = {
            {S::list(d, members, std::nullopt), "QRMMemberNames_idx01"},
            {S::list(d, members, QStringLiteral("K%")), "QRMMemberNames_idx01"},
            {S::list(d, members, QStringLiteral("%K%")), "QRMMemberNames_idx01"},
            {S::listPage(d, members, std::nullopt, "KING", 17, 100), "QRMMemberNames_idx01"},
            {S::listPage(d, members, QStringLiteral("K%"), "KING", 17, 100),
             "QRMMemberNames_idx01"},
            {S::withoutNameRow(d, members, 17, 4711, 251), "QRMMemberNames_idx02"},
            {S::namesOfRecIds(members, 18, 1017), "QRMMemberNames_idx02"},
            {S::countOrphans(members), "QRMMemberNames_idx0"},
        };
        for (const auto& c : cases) {
            const QString plan = queryPlan(main, c.statement);
            SCOPED_TRACE(c.statement.toStdString() + "\n" + plan.toStdString());
            EXPECT_TRUE(plan.contains(QLatin1String(c.index)));
            EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE")));
            EXPECT_FALSE(plan.contains(QLatin1String("SCAN M"))) << "members joined by RecID";
        }
    }
}

}  // namespace
