// Merging two members in the logic: the values a merge chooses, the kept member's points, and
// the statements of the merge tables as SQL Server receives them (a reviewed golden file).
#include <gtest/gtest.h>

#include "base/SessionState.h"
#include "catalogue/MemberFamily.h"
#include "data/SqlDialect.h"
#include "members/MemberChanges.h"
#include "members/MemberMergeStatements.h"
#include "members/MemberMerger.h"
#include "members/MemberRegistration.h"
#include "members/MergeSnapshot.h"
#include "support/GoldenStatements.h"
#include "support/MemberSite.h"
#include "support/QtPrinters.h"
#include "support/SampleMember.h"
#include "support/ScriptedUserInterface.h"
#include "support/SqlServerStandIn.h"

namespace {

// chosenDetails keeps the kept member's value unless it is empty or whitespace, or its column is
// named in preferOther. The column names there are matched regardless of case.
TEST(MemberMergeChoices, TheKeptValueUnlessEmptyOrTheOthersIsPreferred)
{
    MemberDetails kept, other;
    kept.name = "Anele Dlamini";
    other.name = "Anele Mokoena";
    kept.cellNo = "0821000001";
    other.cellNo = "0827770000";
    other.address2 = "Flat 2";
    kept.telephone = " ";
    other.telephone = "0215550000";
    kept.email = "anele@example.com";
    const struct {
        QStringList preferOther;
        const char* name;
        const char* cellNo;
    } cases[] = {
        {{}, "Anele Dlamini", "0821000001"},
        {{"CellNo"}, "Anele Dlamini", "0827770000"},
        {{"name", "CELLNO"}, "Anele Mokoena", "0827770000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferOther.join(',').toStdString());
        const MemberDetails chosen = MemberMerger::chosenDetails(kept, other, c.preferOther);
        EXPECT_EQ(chosen.name, c.name);
        EXPECT_EQ(chosen.cellNo, c.cellNo);
        EXPECT_EQ(chosen.address2, "Flat 2") << "the kept member's was empty";
        EXPECT_EQ(chosen.telephone, "0215550000") << "blanks are empty";
        EXPECT_EQ(chosen.email, "anele@example.com") << "the other's was empty";
    }
    // A merge never turns a refusal into consent.
    const struct {
        // Each merged flag is yes only where both members said yes.
        MarketingConsent kept, other, merged;
    } consents[] = {
        {{true, true}, {true, true}, {true, true}},
        {{true, false}, {false, true}, {false, false}},
        {{false, true}, {true, true}, {false, true}},
    };
    for (const auto& c : consents)
        EXPECT_EQ(MemberMerger::mergedConsent(c.kept, c.other), c.merged);
    // The kept member's codes come first, in their order, followed by the other member's new
    // codes. "STAFF" counts as already present despite the kept trailing space, and the kept
    // spelling stays.
    EXPECT_EQ(MemberMerger::mergedCategories({"GOLD", "STAFF "}, {"PENS", "STAFF", "GOLD"}),
              (QStringList{"GOLD", "STAFF ", "PENS"}));
}

// Transactions give 1001 100 points, 1002 25 + 5, and 1003 7. After the merge the kept member owns
// 100 and shows 130. 1003, which was not part of the merge, still shows 7.
TEST(MemberMergePoints, TheKeptMemberShowsTheSumOfBothNumbersBalances)
{
    MemberSite site;
    ScriptedUserInterface ui;
    const int kept =
        site.addMember("POSVIPMembers", 1001, "Anele Dlamini", "0821000001", "A1", "C1");
    site.addMember("POSVIPMembers", 1002, "Anele Mokoena", "0827770000", "A2", "C2");
    site.addMember("POSVIPMembers", 1003, "Sipho Nkosi", "0821000002", "A3", "C3");
    site.execMain(
        "INSERT INTO POSVIPTxan (VIPNo, Points) VALUES (1001, 100), (1002, 25), "
        "(1002, 5), (1003, 7)");
    MemberMerger merger(sessionContext());
    // load takes the kept member's number first and the merged one's second. The merge uses the
    // details chosen with no preferences and the reason "twice".
    ASSERT_EQ(merger.load(1001, 1002).outcome, MemberMerger::Outcome::Done);
    ASSERT_EQ(
        merger
            .merge(MemberMerger::chosenDetails(merger.kept().details, merger.merged().details, {}),
                   "twice")
            .outcome,
        MemberMerger::Outcome::Done)
        << ui.errors().size();
    MemberRegistration window(2, kept, sessionContext());
    ASSERT_TRUE(window.ExtractData());
    EXPECT_EQ(window.member()->ownPoints, 100);
    EXPECT_EQ(window.member()->points, 130);
    EXPECT_EQ(window.member()->mergedVipNos, QList<int>{1002});
    MemberRegistration alone(
        2, site.scalarMain("SELECT RecID FROM POSVIPMembers WHERE VIPNo = 1003").toInt(),
        sessionContext());
    ASSERT_TRUE(alone.ExtractData());
    EXPECT_EQ(alone.member()->points, 7) << "a member without merges";
    EXPECT_TRUE(ui.errors().isEmpty());
}

// Every statement of the merge tables, and an undo's restoring statements, as SQL Server
// receives them (values outside ASCII as N'' literals).
TEST(MemberMergeStatements, AsSqlServerReceivesThem)
{
    namespace M = MemberMergeStatements;
    const MemberFamily family = MemberFamily::forBranchCategory("H");
    // A fixed stamp and link, so the statements read the same on every run and can be compared
    // with the golden file.
    const HistoryStamp stamp{family.members, 1001,       "SUPER",
                             "01",           "001",      "TILL-01",
                             "2026/12/13",   "10:15:02", "orvqrm-admin merge-members"};
    const M::Link link{1002, 1001, "CARD-0002", "0827770000", "registered twice", "2027/01/12"};

    // The snapshot includes a non-ASCII name with a quote and a NULL Area, so quoting, N''
    // literals and NULLs all appear in the restoring statements.
    MergeSnapshot snapshot;
    snapshot.kept.vipNo = 1001;
    snapshot.kept.members = {{{"RecID", 17},
                              {"VIPNo", 1001},
                              {"Name", "Zoë O'Neil"},
                              {"CellNo", "0821000001"},
                              {"Area", QVariant()},
                              {"DTODate", "2026/01/01"}}};
    snapshot.kept.categories = {
        {{"RecID", 3}, {"CO", "01"}, {"VIPNo", 1001}, {"VIPCatCode", "GOLD"}}};
    snapshot.merged.vipNo = 1002;
    snapshot.merged.members = {{{"RecID", 18}, {"VIPNo", 1002}, {"Name", "Anele Mokoena"}}};
    snapshot.merged.consent = QVariantMap{{"RecID", 5},
                                          {"MemberTable", family.members},
                                          {"VIPNo", 1002},
                                          {"MarketingSMS", "Y"},
                                          {"MarketingEMail", "N"}};
    snapshot.merged.history = {{{"RecID", 40}, {"OldValue", "Old"}, {"NewValue", "New"}}};
    snapshot.merged.textJobs = {
        {{"RecID", 9}, {"CellNo", "0827770000"}, {"SMSMessage", "PIN 1234"}, {"TxTpKey", ""}}};
    // Writing the snapshot to JSON and reading it back must give exactly the same JSON. An empty
    // optional means the JSON could not be read.
    const std::optional<MergeSnapshot> back = MergeSnapshot::fromJson(snapshot.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toJson(), snapshot.toJson());

    QStringList statements{
        M::insertLink(stamp, link),
        sqlServerDialect().failUnlessRowChanged(),
        M::insertKeptValues(family.members, link, QStringLiteral("{\"kept\":\"Zoë\"}")),
        M::linkOfMerged(family.members, 1002),
        M::linksOfKept(family.members, 1001),
        M::linksOfEither(family.members, 1001),
        M::keptValuesOfEither(family.members, 1001),
        M::keptValues(family.members, 1002),
        M::entriesSinceMerge(family.members, 1002, 1001),
        M::deleteLink(family.members, 1002, 1001),
        M::deleteKeptValues(family.members, 1002),
        M::countExpired("2026/12/13"),
    };
    statements << M::eraseForMember(family.members, 1002) << M::expire("2026/12/13");
    // The column list names columns to restore, including DTO columns that the snapshot rows do
    // not carry.
    statements << snapshot.restoreStatements(
        sqlServerDialect(), family, stamp,
        {"RecID", "VIPNo", "Name", "CellNo", "Area", "DTODate", "DTOTime", "DTOUser", "DTOMacID"});
    QStringList received;
    // Each statement is sent once, and what arrives is compared with the golden file together with
    // its description.
    for (const QString& statement : statements) received << SqlServerStandIn().send(statement);
    expectGoldenStatements("members/golden/sqlserver_merge_statements.sql", received,
                           "The merge tables' statements and an undo's restoring statements at "
                           "head office, as SQL Server receives them.");
}

}  // namespace
