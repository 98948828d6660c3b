// The SQL Server statements of the registration window and the member list, against a reviewed
// golden file. Each is also handed to the statement trace, so the test run's
// T-SQL check parses it.
#include "members/MemberStatements.h"

#include <gtest/gtest.h>

#include "catalogue/MemberFamily.h"
#include "data/SqlDialect.h"
#include "members/DuplicateFinder.h"
#include "members/MatchKeyStatements.h"
#include "members/MemberAnonymiser.h"
#include "members/MemberChanges.h"
#include "members/MemberTextJobs.h"
#include "members/PossibleMatches.h"
#include "support/GoldenStatements.h"
#include "support/SqlServerStandIn.h"

namespace {

// The text columns of the store family's member table, as the suite's programs leave it.
const QStringList memberTextColumns{
    "CO",         "SourceBranch", "VIPCardNo",    "Name",       "Title",        "Address1",
    "Address2",   "Address3",     "Address4",     "PostCode",   "CellNo",       "Telephone",
    "EMail",      "DateJoined",   "BirthDate",    "IDNo",       "Gender",       "Status",
    "VIPCatCode", "VIPPackCode",  "VIPGradeCode", "DEBAccount", "VendorCardNo", "Area",
    "Suburb",     "MemberPswd",   "DTODate",      "DTOTime",    "DTOUser",      "DTOMacID"};

TEST(MemberStatements, SqlServerStatementsOfBothFamiliesMatchTheGoldenFile)
{
    const SqlDialect& d = sqlServerDialect();
    MemberDetails m;
    m.title = "Ms.";
    m.gender = "F";
    m.name = "Thandi O'Neil";
    m.cardNo = "0821234567";
    m.birthDate = "1985/03/07";
    m.idNo = "8503070123085";
    m.cellNo = "0821234567";
    m.address1 = "12 Long Street";
    m.address2 = "Gardens";
    m.address3 = "Cape Town";
    m.postCode = "8001";
    m.telephone = "021 444-1234";
    m.email = "thandi@example.com";
    const MemberStamp stamp{"01", "002", "2026/12/13", "10:15:00", "CLERK", "TILL-01"};

    QStringList statements{MemberStatements::categoryList(), MemberStatements::activeStores()};
    for (const char* category : {"S", "H"}) {
        const MemberFamily f = MemberFamily::forBranchCategory(QString::fromLatin1(category));
        statements << MemberStatements::memberByRecId(f.members, 17)
                   << MemberStatements::memberCategories(f.memberCats, 1001)
                   << MemberStatements::cellNumberHolder(f.members, m.cellNo)
                   << MemberStatements::idNumberHolder(f.members, m.idNo)
                   << MemberStatements::cardNumberInUse(f.members, "CARD'7")
                   << MemberStatements::memberNumberInUse(f.members, 1001)
                   << MemberStatements::insertMember(f.members, 1001, m, stamp)
                   << MemberStatements::insertMemberCategory(f.memberCats, 1001, "VIP-A", stamp)
                   << MemberStatements::deleteMemberCategories(f.memberCats, 1001)
                   << MemberStatements::updateMember(f.members, 17, m, stamp)
                   << d.failUnlessRowChanged()
                   << MemberStatements::memberList(d, f.members, QString());
        for (const MemberSearch search :
             {MemberSearch::CellNo, MemberSearch::IDNo, MemberSearch::CardNo, MemberSearch::Name})
            statements << MemberStatements::memberList(
                d, f.members, MemberStatements::searchFilter(d, search, " O'Ne "));
        statements << MemberStatements::memberList(
            d, f.members, MemberStatements::searchFilter(d, MemberSearch::Name, "[VIP] 5%_"));
        // Later pages of the list and of a search, after a NULL name and after a value.
        MemberListPosition position;
        position.lastRecId = 12;
        statements << MemberStatements::memberListPage(d, f.members, position, 100);
        position = {MemberSearch::CardNo, " [O'Ne ", QStringLiteral("[O'Neil"), 0, {3, 12}};
        statements << MemberStatements::memberListPage(d, f.members, position, 100);
    }
    // The member's history and consent rows, and its anonymisation.
    namespace H = MemberHistoryStatements;
    const HistoryStamp history{"POSVIPMembers", 1001,         "CLERK",    "01",    "002",
                               "TILL-01",       "2026/12/13", "10:15:02", "QRM100"};
    statements << H::insertEntry(history, {H::Changed, "Name", "Thandi O'Neil", "Thandi", {}})
               << H::insertEntry(history, {H::Anonymised, {}, {}, {}, "Erasure request"})
               << H::memberEntries("POSVIPMembers", 1001)
               << H::blankValues("POSVIPMembers", 1001, MemberChanges::personalFields())
               << H::deleteConsent("POSVIPMembers", 1001)
               << H::insertConsent(history, {true, false})
               << H::memberConsent("POSVIPMembers", 1001)
               << MemberAnonymiser::anonymiseStatement("POSVIPMembers", 1001,
                                                       MemberAnonymiser::neutralDetails(1001, m),
                                                       history, memberTextColumns)
               << MemberTextJobs::eraseStatement({{"0821234567", "2026/12/13"}, {"O'1", ""}},
                                                 {"0821234567", "CARD'7"});
    // A member whose texts go beyond ASCII: those literals reach the server as N'...'.
    MemberDetails world = m;
    world.name = QString::fromUtf8("Zoë Ndlovu-Müller");
    world.address1 = QString::fromUtf8("3 Rue de l’Église");
    world.address3 = QString::fromUtf8("Łódź");
    const MemberFamily store = MemberFamily::forBranchCategory("S");
    const QStringList nonAscii{
        MemberStatements::insertMember(store.members, 1002, world, stamp),
        MemberStatements::updateMember(store.members, 18, world, stamp),
        MemberStatements::memberList(
            d, store.members,
            MemberStatements::searchFilter(d, MemberSearch::Name, QString::fromUtf8("Zoë"))),
    };

    // The possible-match keys a save writes, the lookups while a member is typed, the
    // catch-up's reads and find-duplicates' blocks, store family first.
    QStringList matching;
    for (const char* category : {"S", "H"}) {
        const MemberFamily f = MemberFamily::forBranchCategory(QString::fromLatin1(category));
        matching << MatchKeyStatements::replaceKeys(f.members, 1001, world.name, " 800101 5009-087",
                                                    "1980/01/01")
                 << PossibleMatches::statements(
                        d, f.members,
                        {"Botha Zoe", "1980/01/01", "0821234567", "8001015009087", "CARD'777777"})
                 << PossibleMatches::statements(d, f.members, {"O'Neill", {}, {}, {}, {}})
                 << MatchKeyStatements::keysOfNumbers(f.members, 1, 1000)
                 << MatchKeyStatements::countOrphans(f.members)
                 << MatchKeyStatements::deleteOrphans(f.members)
                 << MatchKeyStatements::membersWithoutKeys(d, f.members)
                 << DuplicateFinder::statements(d, f.members);
    }
    // A large catch-up's drop of the key-order index.
    matching << d.dropIndexSql(MatchKeyStatements::Table, "QRMMemberKeys_idx01");

    SqlServerStandIn server;
    QStringList received;
    for (const QString& statement : statements + nonAscii + matching)
        received << server.send(statement);
    EXPECT_EQ(received.mid(0, statements.size()), statements) << "ASCII values are sent as built";
    expectGoldenStatements("members/golden/sqlserver_member_statements.sql", received,
                           "The registration window and the member list, store family first; "
                           "last, a member with texts beyond ASCII.");
}

// "[" starts a character class in SQL Server's LIKE only: there it is written "[[]", so that a
// search finds the same rows on both engines; "%" and "_" stay wildcards on both.
TEST(MemberStatements, SearchTextMeansTheSameOnBothEngines)
{
    const struct {
        const char* typed;
        const char* sqlServer;
        const char* sqlite;
    } cases[] = {
        {"[VIP]", "'[[]VIP]%'", "'[VIP]%'"},
        {"a[b[", "'a[[]b[[]%'", "'a[b[%'"},
        {"5%_", "'5%_%'", "'5%_%'"},
        {"O'Ne]", "'O''Ne]%'", "'O''Ne]%'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(MemberStatements::searchFilter(sqlServerDialect(), MemberSearch::Name, c.typed),
                  QStringLiteral("WHERE [Name] LIKE %1 ORDER BY [Name]").arg(c.sqlServer));
        EXPECT_EQ(MemberStatements::searchFilter(sqliteDialect(), MemberSearch::Name, c.typed),
                  QStringLiteral("WHERE [Name] LIKE %1 ORDER BY [Name]").arg(c.sqlite));
    }
}

// A later page of a search repeats the search's condition as its first page writes it: on SQL
// Server "[" stays "[[]" there too, so the next page holds the same members on both engines.
TEST(MemberStatements, ALaterPageOfASearchEscapesItsTextAsTheFirstPage)
{
    for (const MemberSearch search :
         {MemberSearch::CellNo, MemberSearch::IDNo, MemberSearch::CardNo, MemberSearch::Name}) {
        SCOPED_TRACE(int(search));
        const MemberListPosition position{search, " [O'Ne ", QStringLiteral("[O'Neil"), 7, {3}};
        EXPECT_TRUE(
            MemberStatements::memberListPage(sqlServerDialect(), "POSVIPMembers", position, 100)
                .contains("LIKE '[[]O''Ne%'"));
        EXPECT_TRUE(
            MemberStatements::memberListPage(sqliteDialect(), "POSVIPMembers", position, 100)
                .contains("LIKE '[O''Ne%'"));
    }
}

TEST(MemberStatements, EmbeddedListLimitsItsRowsAtTheEnd)
{
    EXPECT_EQ(MemberStatements::memberList(sqliteDialect(), "POSVIPMembers", QString()),
              "SELECT RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM POSVIPMembers  "
              "ORDER BY [Name]  LIMIT 2000");
    EXPECT_EQ(MemberStatements::memberList(sqliteDialect(), "POSVIPMembers", "   "),
              MemberStatements::memberList(sqliteDialect(), "POSVIPMembers", QString()));
}

}  // namespace
