// The main window's branch list and change of branch, over the site builder's demo site.
#include "shell/BranchChoice.h"

#include <gtest/gtest.h>

#include "base/SessionState.h"
#include "session/LogInContext.h"
#include "support/MemberSite.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestContext.h"

namespace {

// Shows each entry as company|text, so the test sees both the company it belongs to and what the
// list displays.
QStringList texts(const QList<BranchItem>& items)
{
    QStringList shown;
    for (const BranchItem& item : items) shown << item.co + QStringLiteral("|") + item.text;
    return shown;
}

// The session at head office 001 of company 01, its details loaded as the log-in loads them.
void logInAtHeadOffice(MemberSite& site)
{
    // The session starts at head office. Its company and branch details are loaded into a copy,
    // which replaces the session only once both loads pass.
    site.atHeadOffice();
    SessionContext context = sessionContext();
    ASSERT_TRUE(sli_LoadCompany(context).passed && sli_LoadBranch(context).passed);
    establishSessionContext(context);
    ASSERT_EQ(sessionContext().BRName, "Head Office");
}

// Chooses the branch as the main window does: the new session it builds is taken as a whole.
bool choose(const QString& co, const QString& branch)
{
    // chooseBranch returns a complete new session or nothing. Only a returned session is
    // installed, so a failure leaves the current one as it was.
    const std::optional<SessionContext> chosen =
        BranchChoice::chooseBranch(sessionContext(), co, branch);
    if (chosen) establishSessionContext(*chosen);
    return chosen.has_value();
}

// What the session's company and branch are, with a detail of each.
QString current()
{
    const SessionContext& s = sessionContext();
    // The names and category come from the loaded details, so a change that failed halfway would
    // show up here.
    return QStringList{s.CO, s.Branch, s.COName, s.BRName, s.BranchCategory}.join('|');
}

class BranchChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { logInAtHeadOffice(site); }

    void addBranch(const QString& co, const QString& branch, const QString& shortName,
                   const QString& trading, const QString& category, const QString& loyalty) const
    {
        // loyalty is spliced into the SQL as written, so callers pass a quoted value, an empty
        // literal or NULL.
        site.execMain(QStringLiteral("INSERT INTO SYSBranch (CO, Branch, BRName, ShortName, "
                                     "TradingBranch, BranchCategory, Loyalty) VALUES ('%1', '%2', "
                                     "'Branch %2 of %1', '%3', '%4', '%5', %6)")
                          .arg(co, branch, shortName, trading, category, loyalty));
    }
    void addCompany(const QString& co) const
    {
        site.execMain(QStringLiteral("INSERT INTO SYSCompany (CO, COName) VALUES ('%1', "
                                     "'Company %1')")
                          .arg(co));
    }
    MemberSite site;
    ScriptedUserInterface ui;
};

TEST_F(BranchChoiceTest, ListsTradingLoyaltyBranchesOfEveryCompanyByCode)
{
    // Excluded are loyalty 'N' (004), not trading (007) and head office category H (008); blank
    // and NULL loyalty are still listed.
    addBranch("01", "004", "LOYALTY N", "Y", "S", "'N'");
    addBranch("01", "005", "LOYALTY BLANK", "Y", "S", "''");
    addBranch("01", "006", "LOYALTY NULL", "Y", "S", "NULL");
    addBranch("01", "007", "NOT TRADING", "N", "S", "'Y'");
    addBranch("01", "008", "HEAD OFFICE", "Y", "H", "'Y'");
    addBranch("02", "000", "OTHER CO FIRST", "Y", "S", "'Y'");
    addBranch("02", "0025", "OTHER CO MIDDLE", "Y", "S", "'Y'");
    addBranch("01", "00-9", "CODE WITH DASH", "Y", "S", "'Y'");
    addBranch("01", "009", "Mall - North", "Y", "S", "'Y'");

    // The list spans every company and is ordered by branch code as text. 00-9 sorts before 000
    // because the dash comes before the digit 0, and 0025 falls between 002 and 003. Head office
    // 001 is not listed, while the site's own 002 and 003 are.
    const std::optional<QList<BranchItem>> items = BranchChoice::listBranches();
    ASSERT_TRUE(items);
    EXPECT_EQ(texts(*items),
              QStringList({"01|00-9 - CODE WITH DASH", "02|000 - OTHER CO FIRST", "01|002 - ST002",
                           "02|0025 - OTHER CO MIDDLE", "01|003 - ST003", "01|005 - LOYALTY BLANK",
                           "01|006 - LOYALTY NULL", "01|009 - Mall - North"}));
    // Neither the dash in the code nor the " - " in a short name splits the entry; the code is
    // kept whole.
    EXPECT_EQ(items->first().branch, "00-9") << "the code travels whole with its entry";
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(BranchChoiceTest, UnreadableBranchTableListsNothingAndSaysWhy)
{
    // Renaming the table makes the list query fail.
    site.execMain("ALTER TABLE SYSBranch RENAME TO SYSBranchGone");
    EXPECT_FALSE(BranchChoice::listBranches());
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "999999");
    EXPECT_TRUE(ui.errors().first().message.startsWith("\rSQL Error on Table: SYSBRANCH :-\r"));
    EXPECT_EQ(ui.errors().first().prgName, "MAIN000");
    EXPECT_EQ(ui.errors().first().routine, "LoadBranchCombo");
}

TEST_F(BranchChoiceTest, ChosenBranchIsFoundByItsCompanyAndItsWholeCode)
{
    addCompany("02");
    addBranch("02", "002", "OTHER 002", "Y", "S", "'Y'");
    addBranch("01", "00-9", "DASH", "Y", "S", "'Y'");

    // The branch is looked up by company and code together, since 002 exists under both 01 and 02.
    EXPECT_TRUE(choose("02", "002"));
    EXPECT_EQ(current(), "02|002|Company 02|Branch 002 of 02|S");
    EXPECT_TRUE(choose("01", "00-9"));
    // After switching back the company name is 01's again, so the company details are reloaded on
    // each change.
    EXPECT_EQ(current(), "01|00-9|Orvella Demo Company|Branch 00-9 of 01|S");
    EXPECT_TRUE(ui.errors().isEmpty());
}

// A change that fails at any step leaves the previous company and branch current with all
// their details, and the user sees why.
TEST(BranchChoice, FailedChangeKeepsThePreviousBranchAndShowsTheError)
{
    struct Case {
        const char* name;
        const char* sql;  // what breaks
        const char* co;
        const char* branch;
        const char* message;  // the start of the report
        const char* prgName;
        const char* routine;
    };
    // Company 09 has a branch row but no company row, and branch 777 is not in the table. The last
    // case adds a generated column that is invalid JSON only for company 02, so reading 02's
    // branch details fails after its company has loaded.
    const Case cases[] = {
        {"company row missing", "INSERT INTO SYSBranch (CO, Branch) VALUES ('09', '001')", "09",
         "001", "\rCompany Data NOT FOUND for Company: 09", "MAIN000", "cmbBranchChange"},
        {"branch gone since the list was read", nullptr, "01", "777",
         "\rBranch Data NOT FOUND for Branch : [01] - 777", "MAIN000", "cmbBranchChange"},
        {"branch table unreadable", "ALTER TABLE SYSBranch RENAME TO SYSBranchGone", "01", "002",
         "\rSQL Error on Table: SysBranch :-\r", "MAIN000", "cmbBranchChange"},
        {"company table unreadable", "ALTER TABLE SYSCompany RENAME TO SYSCompanyGone", "01", "002",
         "\rSQL Error on Table: SysCompany:\r", "SysLogIn", "sli_LoadCompany"},
        // The company's details have loaded when the branch's fail: they go back too.
        {"branch details unreadable",
         "INSERT INTO SYSCompany (CO, COName) VALUES ('02', 'Company 02');"
         "INSERT INTO SYSBranch (CO, Branch) VALUES ('02', '002');"
         "ALTER TABLE SYSBranch ADD COLUMN Unreadable TEXT GENERATED ALWAYS AS "
         "(CASE WHEN CO = '02' THEN json('not json') END) VIRTUAL",
         "02", "002", "\rSQL Error on Table: SysBranch:\r", "SysLogIn", "sli_LoadBranch"},
    };
    // Every case builds its own site and logs in again, so one case's damage cannot reach the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemberSite site;
        ScriptedUserInterface ui;
        logInAtHeadOffice(site);
        const QString before = current();
        if (c.sql) site.execMain(QString::fromLatin1(c.sql));

        EXPECT_FALSE(choose(c.co, c.branch));
        // Nothing of the failed change remains in the session.
        EXPECT_EQ(current(), before);
        ASSERT_EQ(ui.errors().size(), 1);
        const ErrorDialogContent& error = ui.errors().first();
        // Every failure uses the same error number; only the message, program and routine tell
        // them apart.
        EXPECT_EQ(error.errorNo, "999999");
        EXPECT_TRUE(error.message.startsWith(QString::fromLatin1(c.message))) << error.message;
        EXPECT_EQ(error.prgName, c.prgName);
        EXPECT_EQ(error.routine, c.routine);
    }
}

TEST_F(BranchChoiceTest, MemberWindowsNeedACompanyOrABranch)
{
    SessionContext session = sessionContext();
    // A session with both company and branch passes.
    EXPECT_TRUE(BranchChoice::branchSelected(session));
    session.Branch = QStringLiteral("  ");
    EXPECT_TRUE(BranchChoice::branchSelected(session)) << "a company alone will do";
    session.CO = QString();
    // Only a missing company fails the check.
    EXPECT_FALSE(BranchChoice::branchSelected(session));
}

}  // namespace
