/*
 * Checks how a branch category selects one of two member table families, and that both families
 * can be built and used in one till database. The first test feeds categories straight to
 * forBranchCategory, then sets the session's category and reads current(). The second test
 * connects the till, lets SchemaEngine upgrade the schema through a TillSchemaLink, and then
 * creates the GSM member tables and indexes. Only after that does it insert and join a member in
 * each family.
 */
#include "catalogue/MemberFamily.h"

#include <gtest/gtest.h>

#include "base/SessionState.h"
#include "catalogue/GsmMemberTables.h"
#include "data/TtData.h"
#include "dbmaint/SchemaEngine.h"
#include "dbmaint/TillSchemaLink.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

TEST(MemberFamily, OnlyExactlyHUsesTheHeadOfficeTables)
{
    struct Case {
        const char* category;
        bool headOffice;
    };
    // No trimming or case folding is done: lower case, padded, empty and other categories all fall
    // back to the POSVIP tables. Only exact "H" also sets queuesStoreTriggers.
    for (const Case c : {Case{"H", true}, Case{"h", false}, Case{" H", false}, Case{"H ", false},
                         Case{"", false}, Case{"S", false}}) {
        const MemberFamily family = MemberFamily::forBranchCategory(QString::fromUtf8(c.category));
        EXPECT_EQ(family.members, c.headOffice ? "GSMVIPMembers" : "POSVIPMembers") << c.category;
        EXPECT_EQ(family.memberCats, c.headOffice ? "GSMVIPMemCats" : "POSVIPMemCats")
            << c.category;
        EXPECT_EQ(family.queuesStoreTriggers, c.headOffice) << c.category;
    }
    // current() reads the category from the established session context, so a TempSite is made and
    // its context changed to "H" first.
    TempSite site;
    TestContext::establishChanged(
        [](SessionContext& context) { context.BranchCategory = QStringLiteral("H"); });
    EXPECT_EQ(MemberFamily::current().members, "GSMVIPMembers");
}

TEST(MemberFamily, BothFamiliesCanBeBuiltAndHoldTheSameMember)
{
    TempSite site;
    ScriptedUserInterface ui;
    const QString file = site.newDatabase(QStringLiteral("orvella.db"));
    // The till connection must be open before the engine upgrades the schema and creates the
    // member tables on it.
    establishSessionContext(TestContext::embeddedTill(file));
    ASSERT_TRUE(site.modules().till().ConnectDB_TIL());
    TillSchemaLink link(site.modules().till());
    // The engine is given a fixed date string in place of the clock.
    SchemaEngine engine(link, [] { return QStringLiteral("2026/12/13"); });
    engine.sdb_UpgradeSchema();
    ASSERT_TRUE(engine.createTables(gsmMemberTables(), gsmMemberIndexes()));
    EXPECT_TRUE(ui.errors().isEmpty());

    for (const char* category : {"H", "S"}) {
        const MemberFamily family = MemberFamily::forBranchCategory(QString::fromUtf8(category));
        // The doubled quote stores a single apostrophe. Each family's tables start empty, so the
        // member just inserted has RecID 1 and the join finds its category row.
        TempSite::execSqlite(file,
                             QStringLiteral("INSERT INTO %1 (CO, VIPNo, SourceBranch, Name, IDNo, "
                                            "Status) VALUES ('01', '1234', 'HO', 'O''Neil', "
                                            "'8001015009087', 'A');"
                                            "INSERT INTO %2 (CO, VIPNo, VIPCatCode) VALUES "
                                            "('01', '1234', 'GOLD')")
                                 .arg(family.members, family.memberCats));
        EXPECT_EQ(TempSite::scalarSqlite(
                      file, QStringLiteral("SELECT m.Name || ':' || c.VIPCatCode FROM %1 m "
                                           "JOIN %2 c ON c.VIPNo = m.VIPNo WHERE m.RecID = 1")
                                .arg(family.members, family.memberCats)),
                  "O'Neil:GOLD");
    }
    // The identity duplicate check and search have an index of their own.
    EXPECT_EQ(TempSite::scalarSqlite(
                  file, "SELECT group_concat(name) FROM pragma_index_info('POSVIPMembers_IDNo')"),
              "IDNo");
}
