// The module log-in on a copy of the demo site: every refusal with its text, the edge cases
// of user code and password, the module right, the session file and the schema step.
#include <gtest/gtest.h>

#include <QFile>

#include "SecurityFixture.h"
#include "base/IniFile.h"
#include "base/SessionState.h"
#include "security/LogInAttempt.h"
#include "security/SupervisorOverride.h"
#include "security/SysLogIn.h"
#include "services/worktables/WorkTableGetters.h"
#include "support/QtPrinters.h"
#include "support/TestContext.h"

namespace {

// Each attempt starts from the session the previous one returned, as the dialog chains them, and
// ui records every dialog call the code under test makes. Members are built in declaration order,
// so session copies sessionContext() only after site and ui exist; reordering the fields changes
// when that copy is taken.
class LogInTest : public ::testing::Test {
protected:
    // One attempt from the session the last one left, as the log-in dialog runs them.
    bool logIn(const QString& code, const QString& password)
    {
        // The third argument picks the database settings row: 1 is the demo site's row, while
        // UnknownDatabaseRowIsRefused passes 7 and finds none.
        outcome = sli_LogIn(session, code, password, 1, QString(), QString());
        // The returned session is kept even when the attempt is refused, which is what
        // ARefusedAttemptLeavesWhatItFilledAndNoMore relies on.
        session = outcome.session;
        return outcome.passed;
    }
    // Only the message boxes, leaving out error dialogs, override requests, cursor changes and
    // progress calls.
    QList<ScriptedUserInterface::Call> boxes() const { return ui.ofKind("box"); }

    // Tests change its main and common databases through execMain and execCommon before an
    // attempt.
    SecuritySite site;
    ScriptedUserInterface ui;
    LogInResult outcome;                        // of the last log-in
    SessionContext session = sessionContext();  // the next attempt starts from it
};

// LogInStatus "0" marks a passed log-in, against "1" after each refusal, and the schema version is
// the one the schema tests upgrade to.
TEST_F(LogInTest, DemoUserLogsInWithTheWholeContext)
{
    ASSERT_TRUE(logIn(Demo::User, Demo::Password)) << outcome.failure;
    const SessionContext& s = outcome.session;
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().value(0).message;
    EXPECT_EQ(operationValues().LogInStatus, "0");
    EXPECT_EQ(operationValues().SchemaVersion, "14.29.41");
    EXPECT_EQ(s.UserCode, "DEMO");
    EXPECT_EQ(s.UserName, "Demo Administrator");
    EXPECT_EQ(s.UserPassword, "DEMO1");
    EXPECT_EQ(s.UserGroup, "ADMIN");
    EXPECT_EQ(s.CO, "01");
    EXPECT_EQ(s.Branch, "001");
    EXPECT_EQ(s.UserCompCO, "01");
    EXPECT_EQ(s.UserCompBranch, "001");
    EXPECT_EQ(s.BranchCategory, "H");
    EXPECT_EQ(s.COName, "Orvella Demo Company");
    EXPECT_EQ(s.BRName, "Head Office");
    EXPECT_EQ(s.DBDisplayName, "Orvella Demo Company");
    EXPECT_EQ(s.DefTillNo, "999");
    EXPECT_EQ(s.DefaultPrinter, "Generic / Text Only");
    EXPECT_EQ(s.COFTillNo, "01");
    EXPECT_EQ(s.COFTillName, "Cash Office 001");
    // The expected period is worked out from today's date, so the test holds on whatever day it
    // runs.
    EXPECT_EQ(s.AP, demoPeriodOf(todayText()));
    EXPECT_EQ(s.CurrencyCode, "ZAR");
    EXPECT_EQ(s.CurrencyName, "South African Rand");
    EXPECT_EQ(s.CurrencySymbol, "R");
    EXPECT_EQ(s.CurrencyNumCode, 710);
    EXPECT_EQ(s.COBankName, "Demo Bank");
    EXPECT_EQ(s.COAccNo, "62000000001");
    EXPECT_FALSE(s.FullTextInstalled);
    EXPECT_EQ(s.VisProgs, QStringList{"ORVELLA : VIP Web Registration"});
    // Access 1 of VIP is the module's entry right, the one the override test is asked about.
    EXPECT_EQ(sforv_GetAccessOption("VIP", 1), "Y");

    // The session name is set after the session file was written under "Default".
    EXPECT_EQ(s.SessionID, "01-001-DEMO");
    // The file exists under "Default" but not under the final session ID, so the ID is given only
    // after the file was written.
    IniFile written;
    ASSERT_TRUE(written.load(site.path("Session/orvSSN-Default.ini")));
    EXPECT_EQ(written.value("orvVIP", "DBDisplayName"), "Orvella Demo Company");
    EXPECT_FALSE(QFile::exists(site.path("Session/orvSSN-01-001-DEMO.ini")));
}

TEST_F(LogInTest, PasswordIsTrimmedButCompareExactly)
{
    // Blanks around the typed password are dropped, so "  DEMO1 " matches the stored "DEMO1".
    EXPECT_TRUE(logIn(Demo::User, "  DEMO1 "));
    // With a trailing blank stored, the trimmed entry "DEMO1" no longer equals it: the stored
    // value is compared as it stands.
    site.execMain("UPDATE SYSUser SET UserPswd = 'DEMO1 ' WHERE UserCode = 'DEMO'");
    EXPECT_FALSE(logIn(Demo::User, "DEMO1 "));
    EXPECT_EQ(outcome.failure, "Password INVALID");
}

// An attempt builds one session and returns it, also when it is refused, so that what the
// attempt filled stays for the next one.
TEST_F(LogInTest, ARefusedAttemptLeavesWhatItFilledAndNoMore)
{
    // The password is compared after the user's group was read and before the user row is
    // taken.
    EXPECT_FALSE(logIn(Demo::User, "DEMO2"));
    // The wrong password leaves the display name, group and cost flag filled, yet UserCode is not
    // DEMO and CO is empty, so the user row was never copied in.
    EXPECT_EQ(session.DBDisplayName, "Orvella Demo Company");
    EXPECT_EQ(session.UserGroup, "ADMIN");
    EXPECT_EQ(session.AllowViewCost, "Y");
    EXPECT_NE(session.UserCode, "DEMO");
    EXPECT_TRUE(session.CO.isEmpty());

    // Refused at the branch: the company's details are in, the branch's are not.
    site.execMain("DELETE FROM SYSBranch WHERE Branch = '001'");
    // This attempt starts from the refused session above; the company is read and the branch is
    // not, so BRName stays empty, AP stays 0 and SessionID stays "Default".
    EXPECT_FALSE(logIn(Demo::User, Demo::Password));
    EXPECT_EQ(session.UserCode, "DEMO");
    EXPECT_EQ(session.CO, "01");
    EXPECT_EQ(session.COName, "Orvella Demo Company");
    EXPECT_TRUE(session.BRName.isEmpty());
    EXPECT_EQ(session.AP, 0);
    EXPECT_EQ(session.SessionID, "Default");
}

// The parameters and rights are loaded for the user the attempt admits, not for whatever the
// session held before it: a clerk's group would need a supervisor to enter the module.
TEST_F(LogInTest, RightsAreThoseOfTheUserBeingAdmitted)
{
    // Seeding a clerk into the session: if rights were loaded for it, entering the module would
    // call for an override, and none may appear.
    session.UserCode = QStringLiteral("CLERK1");
    session.UserGroup = QStringLiteral("CLERK");
    ASSERT_TRUE(logIn(Demo::User, Demo::Password)) << outcome.failure;
    EXPECT_TRUE(ui.ofKind("override").isEmpty());
    EXPECT_EQ(sforv_GetAccessOption("VIP", 1), "Y");
    EXPECT_EQ(session.COBankName, "Demo Bank");
}

// One refused case: setup is SQL run on the main database first (empty skips it), lastError the
// expected failure text, box the expected "Log-in Process" box text, empty when no box is shown.
struct Refusal {
    const char* name;
    const char* setup;  // on the company database
    const char* code;
    const char* password;
    const char* lastError;
    const char* box;  // "Log-in Process" box, or ""
};
// Prints only the case name, so a failing parameter shows up by name instead of as raw bytes.
void PrintTo(const Refusal& value, std::ostream* out) { *out << value.name; }

class LogInRefusalTest : public LogInTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LogInRefusalTest, IsRefusedWithItsText)
{
    const Refusal& r = GetParam();
    if (*r.setup) site.execMain(r.setup);
    EXPECT_FALSE(logIn(r.code, r.password));
    // "1" marks a refused log-in.
    EXPECT_EQ(operationValues().LogInStatus, "1");
    EXPECT_EQ(outcome.failure, QString::fromUtf8(r.lastError));
    // Refusals come back as failure text and sometimes a box, never as an error dialog.
    EXPECT_TRUE(ui.errors().isEmpty());
    if (*r.box) {
        ASSERT_EQ(boxes().size(), 1);
        EXPECT_EQ(boxes().first().title, "Log-in Process");
        EXPECT_EQ(boxes().first().text, QString::fromUtf8(r.box));
        // The box must carry the error icon.
        EXPECT_EQ(boxes().first().number, static_cast<int>(MessageBoxIcon::Error));
    } else {
        EXPECT_TRUE(boxes().isEmpty());
    }
}

// Each name becomes part of the test name, so it must be a valid, unique identifier. Only the
// password and inactive cases show a box, and the inactive one leaves no failure text; a password
// stored in lower case refuses the upper-case entry, so the comparison keeps case.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogInRefusalTest,
    ::testing::Values(
        Refusal{"UnknownCode", "", "NOBODY", "X", "The User Code is INVALID", ""},
        // The code goes to the database with the blanks it was typed with.
        Refusal{"CodeWithBlanks", "", " DEMO", "DEMO1", "The User Code is INVALID", ""},
        Refusal{"GroupMissing", "UPDATE SYSUser SET UserGroup = 'GONE' WHERE UserCode = 'DEMO'",
                "DEMO", "DEMO1", "User Group : [01] GONE for User : DEMO WAS NOT FOUND", ""},
        Refusal{"WrongPassword", "", "DEMO", "DEMO2", "Password INVALID", "Password is INVALID"},
        Refusal{"StoredInLowerCase",
                "UPDATE SYSUser SET UserPswd = 'demo1' WHERE UserCode = 'DEMO'", "DEMO", "DEMO1",
                "Password INVALID", "Password is INVALID"},
        Refusal{"Inactive", "UPDATE SYSUser SET Status = 'I' WHERE UserCode = 'DEMO'", "DEMO",
                "DEMO1", "", "The User as marked as INACTIVE"},
        Refusal{"NotAdmitted", "DELETE FROM SYSUserComp WHERE UserCode = 'DEMO' AND Branch = '001'",
                "DEMO", "DEMO1",
                "This User is NOT Allowed Access to :-\rCompany : 01 - Branch : 001", ""},
        Refusal{"NoModuleRight", "UPDATE SYSGrpAccess SET Options = 'N' WHERE UserGroup = 'ADMIN'",
                "DEMO", "DEMO1", "Access DENIED to this Module", ""},
        Refusal{"CompanyMissing", "DELETE FROM SYSCompany", "DEMO", "DEMO1",
                "Company Data NOT FOUND for Company: 01", ""},
        Refusal{"BranchMissing", "DELETE FROM SYSBranch WHERE Branch = '001'", "DEMO", "DEMO1",
                "Branch Data NOT FOUND for Branch : [01] - 001", ""}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(LogInTest, UnknownDatabaseRowIsRefused)
{
    // The failure text names the database from the session, so setting DBName makes the message
    // predictable.
    session.DBName = "orvella.db";
    const LogInResult refused =
        sli_LogIn(session, Demo::User, Demo::Password, 7, QString(), QString());
    EXPECT_FALSE(refused.passed);
    EXPECT_EQ(refused.failure, "Database Settings NOT FOUND for : orvella.db");
}

// One unreadable table: it is renamed to Gone plus its name so every read of it fails; common
// picks the common database over the main one; lastError is the expected start of the failure
// text, empty when none is kept.
struct ReadFailure {
    const char* name;
    const char* table;  // renamed away
    bool common;
    const char* errorNo;
    const char* messageStart;
    const char* program;
    const char* routine;
    const char* lastError;  // what stays for the log-in box
};
void PrintTo(const ReadFailure& value, std::ostream* out) { *out << value.name; }

class LogInReadFailureTest : public LogInTest, public ::testing::WithParamInterface<ReadFailure> {};

TEST_P(LogInReadFailureTest, IsReportedAndRefused)
{
    const ReadFailure& f = GetParam();
    // For example vcSettings becomes GonevcSettings.
    const QString rename = QString("ALTER TABLE %1 RENAME TO Gone%1").arg(f.table);
    f.common ? site.execCommon(rename) : site.execMain(rename);
    EXPECT_FALSE(logIn(Demo::User, Demo::Password));
    // Exactly one report: the failed read ends the attempt without any further report.
    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent error = ui.errors().first();
    EXPECT_EQ(error.errorNo, f.errorNo);
    // Each message starts with a carriage return before the expected text, and only that start is
    // compared.
    EXPECT_TRUE(error.message.startsWith(QString("\r") + f.messageStart)) << error.message;
    EXPECT_EQ(error.prgName, f.program);
    EXPECT_EQ(error.routine, f.routine);
    // Only the settings case keeps failure text for the log-in box; in the others the error dialog
    // is all there is and the failure stays empty.
    if (*f.lastError) {
        EXPECT_TRUE(outcome.failure.startsWith(f.lastError)) << outcome.failure;
    } else {
        EXPECT_TRUE(outcome.failure.isEmpty()) << "the report has told";
    }
}

// The reports come from different programs and routines, including MAIN000 for the cash office
// read, so each case fixes all four fields.
INSTANTIATE_TEST_SUITE_P(
    Tables, LogInReadFailureTest,
    ::testing::Values(
        ReadFailure{"Settings", "vcSettings", true, "500004", "SQL Error on Table: vcSettings\r",
                    "SysLogIn", "sli_GetCompanySettings", "SQL Error read table : vcSettings\r"},
        ReadFailure{"User", "SYSUser", false, "999999", "SQL Error reading Table: SysUser\r",
                    "SysLogIn", "sli_VerifyUser", ""},
        ReadFailure{"Group", "SYSUserGroup", false, "999999",
                    "SQL Error reading Table: SysUserGroup\r", "SysLogIn", "sli_VerifyUser", ""},
        ReadFailure{"CashOffice", "POSCOFTillMst", false, "999999",
                    "SQL Error on Table: POSCOFTillMst :-\r", "MAIN000", "Get_CashOffice_Data", ""},
        ReadFailure{"UserCompany", "SYSUserComp", false, "999999",
                    "SQL Error reading Table: SysUserComp\r", "SysLogIn", "sli_VerifyUserCompany",
                    ""},
        ReadFailure{"Period", "SYSAP", false, "500009", "SQL Error on Table: SYSAP :-\r",
                    "SysLogIn", "sli_GetPeriod", ""},
        ReadFailure{"SharingBranches", "SYSBRShare", false, "500007",
                    "SQL Error on Table: SysBRShare\r", "SysLogIn", "sli_SharedBranches", ""}),
    [](const ::testing::TestParamInfo<ReadFailure>& info) { return info.param.name; });

// KWENTO has no SYSUserComp row, yet entering UTL still places him at company 01, branch 001 with
// the UTL entry right.
TEST_F(LogInTest, MaintenanceModuleNeedsNoUserCompanyRow)
{
    session.ModuleCode = "UTL";
    site.execMain(
        "INSERT INTO SYSUser (UserCode, UserPswd, UserName, Status, UserGroup) VALUES "
        "('KWENTO', 'K1', 'Maintenance', 'A', 'ADMIN')");
    // KWENTO counts as a maintenance user under the default setting, as
    // MaintenanceUsersComeFromTheSetting also shows.
    ASSERT_TRUE(logIn("KWENTO", "K1")) << outcome.failure;
    EXPECT_EQ(session.CO, "01");
    EXPECT_EQ(session.Branch, "001");
    EXPECT_EQ(sforv_GetAccessOption("UTL", 1), "Y");

    // Anyone else needs a right to the maintenance module.
    EXPECT_FALSE(logIn("CLERK", "CLERK1"));
    EXPECT_EQ(outcome.failure, "Access DENIED to this Module");
}

TEST_F(LogInTest, EntryLetterSOpensTheSingleOverride)
{
    // Stands in for the supervisor: the override form is built at the place being entered and
    // proceeds with SUPER's credentials, and whether it closes is taken as the answer.
    ui.singleOverrideHandler = [this](const QString& module, int accessNo) {
        SingleOverride supervisor(ui.overridePlace, module, accessNo);
        supervisor.FormShow();
        return supervisor.btnProceedClick("SUPER", "SUPER1").close;
    };
    ASSERT_TRUE(logIn("CLERK", "CLERK1")) << outcome.failure;
    ASSERT_EQ(ui.ofKind("override").size(), 1);
    // The request names the module and the access number of its entry right.
    EXPECT_EQ(ui.ofKind("override").first().text, "VIP");
    EXPECT_EQ(ui.ofKind("override").first().number, 1);
    // Asked at the company and branch being entered, before the session is anyone's.
    EXPECT_EQ(ui.overridePlace.CO, "01");
    EXPECT_EQ(ui.overridePlace.Branch, "001");

    // With no handler the override counts as refused, so the attempt fails with the module's
    // denial and a second request is recorded.
    ui.singleOverrideHandler = nullptr;  // the supervisor cancels
    EXPECT_FALSE(logIn("CLERK", "CLERK1"));
    EXPECT_EQ(outcome.failure, "Access DENIED to this Module");
    EXPECT_EQ(ui.ofKind("override").size(), 2);
    EXPECT_TRUE(ui.ofKind("security").isEmpty()) << "the module entry check is silent";
}

TEST_F(LogInTest, MenuSystemAndTouchModulesHaveNoEntryRightToCheck)
{
    // Each loop pass chains the session the previous pass returned; the clerk enters all three
    // modules without any override request.
    for (const char* module : {"MNU", "SYS", "TSH"}) {
        session.ModuleCode = module;
        EXPECT_TRUE(logIn("CLERK", "CLERK1")) << module << ": " << outcome.failure;
    }
    EXPECT_TRUE(ui.ofKind("override").isEmpty());
}

// ---- the schema step ------------------------------------------------------------------------

class LogInSchemaTest : public LogInTest {
protected:
    // Replaces every SYSTillControl row with one keyed 'TESTPC', which tillVersion reads back.
    void recordTillVersion(const QString& version)
    {
        site.execMain(QString("DELETE FROM SYSTillControl; INSERT INTO SYSTillControl (PCName, "
                              "DBVersion) VALUES ('TESTPC', '%1')")
                          .arg(version));
    }
    QString tillVersion() const
    {
        return site.scalarMain("SELECT DBVersion FROM SYSTillControl WHERE PCName = 'TESTPC'");
    }
    bool tableExists(const QString& table) const
    {
        // count(*) comes back as text, hence the comparison with "1".
        return site.scalarMain(
                   "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                   "name = '" +
                   table + "'") == "1";
    }
};

// As text "14.3.0" sorts after "14.29.41" ('3' beats '2' at the fourth character), so no upgrade
// runs even though it is numerically older; "14.29.40" sorts before it, so the upgrade runs and
// records 14.29.41.
TEST_F(LogInSchemaTest, VersionsCompareAsTextAndTheUpgradeShowsItsProgress)
{
    struct Case {
        const char* recorded;
        bool upgrades;
    };
    for (const Case c : {Case{"14.3.0", false}, Case{"14.29.40", true}}) {
        // Cleared per case so the progress checks see only this case's calls.
        ui.calls.clear();
        recordTillVersion(c.recorded);
        // Only an upgrade recreates the dropped table, so its presence shows whether the upgrade
        // ran.
        site.execMain("DROP TABLE SYSCoinMaster");
        ASSERT_TRUE(logIn(Demo::User, Demo::Password)) << c.recorded;
        EXPECT_EQ(tableExists("SYSCoinMaster"), c.upgrades) << c.recorded;
        EXPECT_EQ(tillVersion(), c.upgrades ? "14.29.41" : c.recorded);
        const auto progress = ui.ofKind("progress");
        EXPECT_EQ(progress.isEmpty(), !c.upgrades) << c.recorded;
        if (c.upgrades) {
            EXPECT_EQ(progress.first().title, "Database Upgrade");
            EXPECT_EQ(ui.ofKind("progress-end").size(), 1);
        }
        // Put back when no upgrade ran, so the next pass's DROP finds the table.
        if (!c.upgrades) site.execMain("CREATE TABLE SYSCoinMaster (RecID INTEGER PRIMARY KEY)");
    }
}

TEST_F(LogInSchemaTest, FailedUpgradeIsNotRecordedAndRunsAgainNextTime)
{
    recordTillVersion("14.29.40");
    // A view in the place of a catalogue table: creating that table fails.
    site.execMain("DROP TABLE SYSCoinMaster; CREATE VIEW SYSCoinMaster AS SELECT 1 AS One");
    ASSERT_TRUE(logIn(Demo::User, Demo::Password)) << "the log-in goes on";
    ASSERT_FALSE(ui.errors().isEmpty()) << "the failed statement is reported";
    EXPECT_EQ(ui.errors().first().routine, "til_ExecSQL");
    // The failed upgrade leaves the recorded version as it was, so the next log-in runs it again.
    EXPECT_EQ(tillVersion(), "14.29.40");

    site.execMain("DROP VIEW SYSCoinMaster");
    ASSERT_TRUE(logIn(Demo::User, Demo::Password));
    EXPECT_TRUE(tableExists("SYSCoinMaster"));
    EXPECT_EQ(tillVersion(), "14.29.41");
}

// ---- one press of OK in the dialog -------------------------------------------------------------

TEST_F(LogInTest, DialogAttemptChecksEntriesAndTheDatabaseFirst)
{
    using Field = LogInAttempt::Field;
    // Blanks alone count as no user code: focus goes to that field with no dialog, while a blank
    // password raises an error dialog and takes the focus.
    LogInAttempt result = logInAttempt(session, "  ", "DEMO1", "localhost", "orvella.db");
    EXPECT_FALSE(result.loggedIn);
    EXPECT_EQ(result.focus, Field::UserCode);
    EXPECT_TRUE(ui.errors().isEmpty());

    result = logInAttempt(session, "DEMO", " ", "localhost", "orvella.db");
    EXPECT_EQ(result.focus, Field::Password);
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "999999");
    EXPECT_EQ(ui.errors().first().message, "\rEnter Your Password");
    EXPECT_EQ(ui.errors().first().prgName, "QRM999");
    EXPECT_EQ(ui.errors().first().routine, "btnOKClick");

    // Cleared because the password step left one error.
    ui.calls.clear();
    result = logInAttempt(session, "DEMO", "DEMO1", "localhost", "other.db");
    EXPECT_FALSE(result.loggedIn);
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().message, "\rDATABASE NOT VERIFIED: other.db");

    ui.calls.clear();
    // An unknown user gets a box with "System Log-In ERROR" and two carriage returns before the
    // failure text; the cursor turns busy first and is reset last.
    result = logInAttempt(session, "NOBODY", "X", "localhost", "orvella.db");
    EXPECT_EQ(result.focus, Field::Password);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().first().text, "System Log-In ERROR\r\rThe User Code is INVALID");
    EXPECT_EQ(ui.ofKind("cursor").first().number, static_cast<int>(CursorState::Busy));
    EXPECT_EQ(ui.ofKind("cursor").last().number, static_cast<int>(CursorState::Reset));

    ui.calls.clear();
    result = logInAttempt(session, "DEMO", "DEMO1", "localhost", "orvella.db");
    EXPECT_TRUE(result.loggedIn);
    // A successful attempt carries the settings row it verified, here 1.
    EXPECT_EQ(result.session.DBSettingsRecID, 1);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(LogInTest, DialogAttemptReportsAnUnreadableSettingsTable)
{
    site.execCommon("ALTER TABLE vcSettings RENAME TO GoneSettings");
    EXPECT_FALSE(logInAttempt(session, "DEMO", "DEMO1", "localhost", "orvella.db").loggedIn);
    // The settings read failure is reported first under VerifyDatabase, then the database is
    // reported as not verified.
    ASSERT_EQ(ui.errors().size(), 2);
    EXPECT_EQ(ui.errors()[0].errorNo, "900002");
    EXPECT_TRUE(ui.errors()[0].message.startsWith("\rSQL Error on Table: vcSettings\r"));
    EXPECT_EQ(ui.errors()[0].prgName, "CMN999");
    EXPECT_EQ(ui.errors()[0].routine, "VerifyDatabase");
    EXPECT_EQ(ui.errors()[1].message, "\rDATABASE NOT VERIFIED: orvella.db");
}

}  // namespace
