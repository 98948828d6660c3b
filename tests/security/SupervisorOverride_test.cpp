// The logic of the two override dialogs against the demo site's users: SUPER and SUPER2 are
// supervisors of group SUPER, DEMO is not a supervisor (group ADMIN), all with "Y" on VIP 1.
#include "security/SupervisorOverride.h"

#include <gtest/gtest.h>

#include "SecurityFixture.h"
#include "base/SessionState.h"
#include "support/QtPrinters.h"
#include "support/TestContext.h"

namespace {

using Entry = DoubleOverride::Entry;

// The fixture connects the company database and signs the session on to the demo company and head
// office, so the dialogs read the access rows of branch 001. The scripted user interface collects
// the error reports that the tests count.
class OverrideTest : public ::testing::Test {
protected:
    OverrideTest()
    {
        site.connectCompany();
        TestContext::establishChanged([&](SessionContext& context) {
            context.CO = Demo::Company;
            context.Branch = Demo::HeadOffice;
        });
    }

    // Shows a single override for VIP access 1 and presses Proceed once with the given code and
    // password. When result is given, it receives the dialog's xReturn after that press.
    static SingleOverride::Reply single(const QString& code, const QString& password,
                                        QString* result = nullptr)
    {
        SingleOverride dialog(sessionContext(), "VIP", 1);
        dialog.FormShow();
        const SingleOverride::Reply reply = dialog.btnProceedClick(code, password);
        if (result) *result = dialog.xReturn;
        return reply;
    }
    // Shows a double override for VIP access 1, expects FormShow to succeed and presses OK once
    // with both entries.
    static DoubleOverride::Reply twice(const Entry& first, const Entry& second)
    {
        DoubleOverride dialog(sessionContext(), "VIP", 1);
        EXPECT_TRUE(dialog.FormShow());
        return dialog.btnOKClick(first, second);
    }
    // Writes the same Options letter into every group-access row of group SUPER, whatever its
    // module or access number.
    void setGroupLetter(const QString& letter)
    {
        site.execMain("UPDATE SYSGrpAccess SET Options = '" + letter +
                      "' WHERE UserGroup = 'SUPER'");
    }

    SecuritySite site;
    ScriptedUserInterface ui;
};

TEST_F(OverrideTest, SingleTrimsThePasswordDoubleComparesItExactly)
{
    QString result;
    // The single override drops the spaces around SUPER1 and closes with OK. The double override
    // is given the same spaced password and rejects it at supervisor 1.
    EXPECT_TRUE(single("SUPER", "  SUPER1 ", &result).close);
    EXPECT_EQ(result, "OK");

    const auto reply = twice({"SUPER", " SUPER1 "}, {"SUPER2", "SUPER21"});
    EXPECT_FALSE(reply.passed);
    EXPECT_EQ(reply.statusMessage, "Password for Supervisor 1 is INVALID");
    EXPECT_EQ(reply.focus, DoubleOverride::Field::Super1);
}

TEST_F(OverrideTest, EachLetterGrantsOnlyItsOwnOverride)
{
    struct Case {
        const char* letter;
        bool single;
        bool twice;
    };
    // Only Y grants both overrides. G grants only the single one and V only the double one. Every
    // other letter grants neither, and that includes the lower-case y.
    for (const Case c :
         {Case{"Y", true, true}, Case{"G", true, false}, Case{"V", false, true},
          Case{"S", false, false}, Case{"F", false, false}, Case{"D", false, false},
          Case{"W", false, false}, Case{"N", false, false}, Case{"y", false, false}}) {
        setGroupLetter(c.letter);
        EXPECT_EQ(single("SUPER", "SUPER1").close, c.single) << c.letter;
        EXPECT_EQ(twice({"SUPER", "SUPER1"}, {"SUPER2", "SUPER21"}).passed, c.twice) << c.letter;
    }
}

TEST_F(OverrideTest, SupervisorFlagCountsForTheSingleOverrideOnly)
{
    // DEMO belongs to group ADMIN, so the single override turns its code away as not a supervisor.
    // The double override still accepts DEMO as its first entry, because a second supervisor gives
    // the grant.
    const auto reply = single("DEMO", "DEMO1");
    EXPECT_FALSE(reply.close);
    EXPECT_EQ(reply.statusMessage, "The code entered is NOT a Supervisor");
    EXPECT_EQ(reply.focus, SingleOverride::Field::SuperCode);

    EXPECT_TRUE(twice({"DEMO", "DEMO1"}, {"SUPER", "SUPER1"}).passed);
}

TEST_F(OverrideTest, UserLetterOfTheSignedOnBranchBeatsTheGroupLetter)
{
    // A user row with N for branch 002 leaves the group's Y in force, because the session is on
    // branch 001. Only the row for branch 001 withdraws the right, in both dialogs and in either
    // entry position.
    site.execMain(
        "INSERT INTO SYSUserAccess (CO, Branch, UserCode, ModCode, AccessNo, Options) "
        "VALUES ('01', '002', 'SUPER', 'VIP', 1, 'N')");
    EXPECT_TRUE(single("SUPER", "SUPER1").close) << "another branch's row does not count";
    site.execMain(
        "INSERT INTO SYSUserAccess (CO, Branch, UserCode, ModCode, AccessNo, Options) "
        "VALUES ('01', '001', 'SUPER', 'VIP', 1, 'N')");
    EXPECT_FALSE(single("SUPER", "SUPER1").close);
    const auto reply = twice({"SUPER", "SUPER1"}, {"SUPER2", "SUPER21"});
    EXPECT_EQ(reply.statusMessage, "Supervisor 1 is NOT ALLOWED to Grant Access here");
    EXPECT_EQ(twice({"SUPER2", "SUPER21"}, {"SUPER", "SUPER1"}).statusMessage,
              "Supervisor 2 is NOT ALLOWED to Grant Access Here");
}

// Letter S on SUPER's own row lets SUPER sign in but gives no right to this access.
TEST_F(OverrideTest, AnotherSupervisorMayGrantAfterTheNoRightsReport)
{
    site.execMain(
        "INSERT INTO SYSUserAccess (CO, Branch, UserCode, ModCode, AccessNo, Options) "
        "VALUES ('01', '001', 'SUPER', 'VIP', 1, 'S')");
    SingleOverride dialog(sessionContext(), "VIP", 1);
    dialog.FormShow();
    // xReturn reads START once FormShow has run and before any press.
    EXPECT_EQ(dialog.xReturn, "START");
    // The refused press reports error 100414 and sets xReturn to ERROR, but the dialog stays open,
    // so SUPER2 can then grant in the same dialog.
    EXPECT_FALSE(dialog.btnProceedClick("SUPER", "SUPER1").close);
    EXPECT_EQ(dialog.xReturn, "ERROR");
    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent error = ui.errors().first();
    EXPECT_EQ(error.errorNo, "100414");
    EXPECT_EQ(error.message,
              "\rThe Supervisor User Code DOES NOT have sufficient rights to grant "
              "access for this Security Request");
    EXPECT_EQ(error.prgName, "CMN900");
    EXPECT_EQ(error.routine, "btnProceed");
    EXPECT_EQ(error.logMsg, "Module [VIP] Access No. [1]");

    EXPECT_TRUE(dialog.btnProceedClick("SUPER2", "SUPER21").close);
    EXPECT_EQ(dialog.xReturn, "OK");
}

TEST_F(OverrideTest, DoubleNeedsTwoDifferentSupervisorsAndRecordsThem)
{
    // The second code is trimmed before the comparison, so " SUPER " counts as the same code as
    // SUPER, and focus moves to the second supervisor's field.
    const auto same = twice({"SUPER", "SUPER1"}, {" SUPER ", "SUPER1"});
    EXPECT_EQ(same.statusMessage, "Both Supervisor Codes cannot be the same");
    EXPECT_EQ(same.focus, DoubleOverride::Field::Super2);

    DoubleOverride dialog(sessionContext(), "VIP", 1);
    ASSERT_TRUE(dialog.FormShow());
    EXPECT_EQ(dialog.xReturn, "START");
    EXPECT_TRUE(dialog.btnOKClick({"SUPER", "SUPER1"}, {"SUPER2", "SUPER21"}).passed);
    EXPECT_EQ(dialog.xReturn, "OK");
    // The two supervisors who granted are kept in entry order.
    EXPECT_EQ(dialog.xAuthUser1, "SUPER");
    EXPECT_EQ(dialog.xAuthUser2, "SUPER2");
}

TEST_F(OverrideTest, DoubleWithoutAccessNumberReportsAndCloses)
{
    // With access number 0, FormShow fails with error 100412 before anything is entered, and
    // xReturn never becomes OK.
    DoubleOverride dialog(sessionContext(), "VIP", 0);
    EXPECT_FALSE(dialog.FormShow());
    EXPECT_NE(dialog.xReturn, "OK");
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "100412");
    EXPECT_EQ(ui.errors().first().message, "\rNo Access ID was passed for Verification");
    EXPECT_EQ(ui.errors().first().prgName, "PQT995");
    EXPECT_EQ(ui.errors().first().routine, "FormShow");
}

TEST_F(OverrideTest, UnknownInactiveAndBlankPasswordNeverGrant)
{
    EXPECT_EQ(single("NOBODY", "X").statusMessage, "The Supervisor Code entered is INVALID");
    EXPECT_EQ(twice({"SUPER", "SUPER1"}, {"NOBODY", "X"}).statusMessage,
              "Supervisor 2 Code entered is Invalid");

    // SUPER's stored password is now blank. Both an empty entry and an all-space entry are still
    // refused, so a blank password never matches.
    site.execMain("UPDATE SYSUser SET UserPswd = '' WHERE UserCode = 'SUPER'");
    for (const QString& typed : {QString(), QString("   ")}) {
        const auto reply = single("SUPER", typed);
        EXPECT_EQ(reply.statusMessage, "The password entered is INVALID");
        EXPECT_EQ(reply.focus, SingleOverride::Field::SuperPswd);
        EXPECT_EQ(twice({"SUPER", typed}, {"SUPER2", "SUPER21"}).statusMessage,
                  "Password for Supervisor 1 is INVALID");
    }

    site.execMain("UPDATE SYSUser SET UserPswd = 'SUPER1', Status = 'I' WHERE UserCode = 'SUPER'");
    EXPECT_EQ(single("SUPER", "SUPER1").statusMessage, "The Supervisor Code entered is INACTIVE");
    EXPECT_EQ(twice({"SUPER2", "SUPER21"}, {"SUPER", "SUPER1"}).statusMessage,
              "Supervisor 2 is INACTIVE");
}

TEST_F(OverrideTest, ReadFailuresAreReportedAndGrantNothing)
{
    // Each rename hides one table that the dialogs read, so the test can see which error each
    // failed read reports.
    site.execMain("ALTER TABLE SYSGrpAccess RENAME TO GoneGrpAccess");
    QString result;
    // Without SYSGrpAccess, one press makes two reports: read error 100102 from LoadSuperAccess,
    // then the no-rights error 100414. xReturn is ERROR.
    EXPECT_FALSE(single("SUPER", "SUPER1", &result).close);
    EXPECT_EQ(result, "ERROR");
    ASSERT_EQ(ui.errors().size(), 2);
    EXPECT_EQ(ui.errors()[0].errorNo, "100102");
    EXPECT_TRUE(ui.errors()[0].message.startsWith("\rSQL Error on Table: SYSGrpAccess\r"));
    EXPECT_EQ(ui.errors()[0].prgName, "KTERM900");
    EXPECT_EQ(ui.errors()[0].routine, "LoadSuperAccess");
    EXPECT_EQ(ui.errors()[1].errorNo, "100414");

    // Clears the recorded calls so that the next count covers only the double override.
    ui.calls.clear();
    // In the double override the same missing table is reported once, as 100413, and supervisor 1
    // is refused.
    EXPECT_EQ(twice({"SUPER", "SUPER1"}, {"SUPER2", "SUPER21"}).statusMessage,
              "Supervisor 1 is NOT ALLOWED to Grant Access here");
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors()[0].errorNo, "100413");
    EXPECT_EQ(ui.errors()[0].prgName, "KTERM905");
    EXPECT_EQ(ui.errors()[0].routine, "Allowed_To_OverRide");

    // Puts the group table back and hides the user-access table instead. The double override then
    // reports 100414, on SYSUSERACCESS.
    site.execMain(
        "ALTER TABLE GoneGrpAccess RENAME TO SYSGrpAccess;"
        "ALTER TABLE SYSUserAccess RENAME TO GoneUserAccess");
    ui.calls.clear();
    EXPECT_FALSE(twice({"SUPER", "SUPER1"}, {"SUPER2", "SUPER21"}).passed);
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors()[0].errorNo, "100414");
    EXPECT_TRUE(ui.errors()[0].message.startsWith("\rSQL Error on Table: SYSUSERACCESS\r"));

    // With SYSUser gone, each dialog reports once: 100099 from the single override and 100411 from
    // the double. Neither result is checked.
    site.execMain("ALTER TABLE SYSUser RENAME TO GoneUser");
    ui.calls.clear();
    single("SUPER", "SUPER1");
    twice({"SUPER", "SUPER1"}, {"SUPER2", "SUPER21"});
    ASSERT_EQ(ui.errors().size(), 2);
    EXPECT_EQ(ui.errors()[0].errorNo, "100099");
    EXPECT_TRUE(ui.errors()[0].message.startsWith("\rError Reading SYSUSER\r"));
    EXPECT_EQ(ui.errors()[0].prgName, "KTERM992");
    EXPECT_EQ(ui.errors()[0].routine, "btnProceedClick");
    EXPECT_EQ(ui.errors()[1].errorNo, "100411");
    EXPECT_TRUE(ui.errors()[1].message.startsWith("\rSQL Error on Table: SYSUSER\r"));
    EXPECT_EQ(ui.errors()[1].prgName, "KTERM995");
    EXPECT_EQ(ui.errors()[1].routine, "btnOKClick");
}

}  // namespace
