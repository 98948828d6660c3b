/*
 * Checks sfg_ReportError and sfg_GetErrorMessage, which look up text in the Common database's
 * vcErrorMessages table and pass what they build to the scripted error dialog. An & followed by
 * digits is looked up among this suite's rows. When there is no matching row, or no digits follow
 * the &, the caller's message is shown instead. The dialog's message and comment get a leading CR,
 * and advice made only of blanks hides the suggestions part. A pending log message is shown once
 * and then cleared, and the work variables are reset by the report.
 */
#include "data/ReportError.h"

#include <gtest/gtest.h>

#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/TcData.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"

namespace {

// A Common database holding the suite's message table, connected the way the program does.
class ReportErrorTest : public ::testing::Test {
protected:
    void connectCommon(bool withMessageTable)
    {
        // The table holds two rows for suite ORVELLA, one of them with blank advice, and one row
        // for another suite. The session's Common settings then point at the file and the
        // connection is opened the way the program does it. The recorded calls are cleared
        // afterwards, so tests count only their own dialogs.
        const QString file = site.newDatabase("common.db");
        if (withMessageTable)
            TempSite::execSqlite(file,
                                 "CREATE TABLE vcErrorMessages (Suite TEXT, ErrorNo TEXT, "
                                 "Message TEXT, Comment TEXT);"
                                 "INSERT INTO vcErrorMessages VALUES ('ORVELLA', '42', "
                                 "'Branch file is locked', 'Ask the other users to log out');"
                                 "INSERT INTO vcErrorMessages VALUES ('ORVELLA', '43', "
                                 "'Blank advice', '   ');"
                                 "INSERT INTO vcErrorMessages VALUES ('OTHER', '44', "
                                 "'Another suite', 'Not ours');");
        SessionContext s = sessionContext();
        s.CommonDBConnector = "SQLITE";
        s.CommonDBName = file;
        s.CommonDBHost = "ignored";
        establishSessionContext(s);
        ASSERT_TRUE(dataModules().common().ConnectDB_Common());
        ui.calls.clear();
    }

    TempSite site;
    ScriptedUserInterface ui;
};

TEST_F(ReportErrorTest, NumberWithAmpersandShowsTheStoredMessageAndAdvice)
{
    connectCommon(true);
    // Row 42 of this suite replaces the caller's text and supplies advice, so suggestions are
    // shown. The number keeps its & in the dialog, and the report processes events once.
    sfg_ReportError("&42", "caller text", "QRM100", "btnSaveClick");

    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent shown = ui.errors().first();
    EXPECT_EQ(shown.errorNo, "&42");
    EXPECT_EQ(shown.message, "\rBranch file is locked");
    EXPECT_EQ(shown.comment, "\rAsk the other users to log out");
    EXPECT_TRUE(shown.showSuggestions);
    EXPECT_EQ(shown.prgName, "QRM100");
    EXPECT_EQ(shown.routine, "btnSaveClick");
    EXPECT_EQ(shown.version, "14.29.41");
    EXPECT_EQ(ui.processEventsCalls, 1);
}

TEST_F(ReportErrorTest, LookupWithoutAMatchingRowKeepsTheCallersMessage)
{
    connectCommon(true);
    // 99 has no row; 44 has a row of another suite only.
    for (const char* number : {"&99", "&44"}) {
        ui.calls.clear();
        sfg_ReportError(number, "caller text", "QRM100", "btnSaveClick");
        ASSERT_EQ(ui.errors().size(), 1) << number;
        EXPECT_EQ(ui.errors().first().errorNo, number);
        EXPECT_EQ(ui.errors().first().message, "\rcaller text") << number;
        EXPECT_FALSE(ui.errors().first().showSuggestions) << number;
    }
}

TEST_F(ReportErrorTest, AdviceOfBlanksOnlyGivesTheShortDialog)
{
    connectCommon(true);
    // Advice of only blanks counts as none, whether it comes from the table row or as the fifth
    // argument.
    sfg_ReportError("&43", "caller text", "QRM100", "");
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().message, "\rBlank advice");
    EXPECT_FALSE(ui.errors().first().showSuggestions);

    ui.calls.clear();
    sfg_ReportError("999999", "plain", "QRM100", "", "  \t ");
    EXPECT_FALSE(ui.errors().first().showSuggestions);
}

TEST_F(ReportErrorTest, AdviceADataRoutineGivesIsShownWithItsReportOnly)
{
    // No Common connection is made here, and plain numbers are not looked up. Advice given by the
    // caller applies to that report only, so the next report without advice gets a bare CR comment
    // and no suggestions. A CR inside the caller's message is kept.
    sfg_ReportError("CMN-002", "context\rdriver text", "DataCMN", "ConnectDB_Common",
                    "Check the network cable");
    sfg_ReportError("999999", "next", "DataCMN", "");

    ASSERT_EQ(ui.errors().size(), 2);
    EXPECT_EQ(ui.errors().first().message, "\rcontext\rdriver text");
    EXPECT_EQ(ui.errors().first().comment, "\rCheck the network cable");
    EXPECT_TRUE(ui.errors().first().showSuggestions);
    EXPECT_EQ(ui.errors().last().comment, "\r");
    EXPECT_FALSE(ui.errors().last().showSuggestions);
}

TEST_F(ReportErrorTest, LogMessageShowsOnceThenIsEmpty)
{
    // The first report takes the log message and clears it, so the second report shows none.
    operationValues().LogMessage = "Override by SUPER at 10:15";
    sfg_ReportError("100414", "first", "SysLogIn", "sli_VerifyUser");
    sfg_ReportError("100414", "second", "SysLogIn", "sli_VerifyUser");

    ASSERT_EQ(ui.errors().size(), 2);
    EXPECT_EQ(ui.errors()[0].logMsg, "Override by SUPER at 10:15");
    EXPECT_EQ(ui.errors()[1].logMsg, "");
    EXPECT_TRUE(operationValues().LogMessage.isEmpty());
}

TEST_F(ReportErrorTest, LogMessageOfBlanksIsNotShownAndStays)
{
    // A log message of only blanks is shown as empty and is left as it was.
    operationValues().LogMessage = "   ";
    sfg_ReportError("999999", "text", "SysLogIn", "");
    EXPECT_EQ(ui.errors().first().logMsg, "");
    EXPECT_EQ(operationValues().LogMessage, "   ");
}

TEST_F(ReportErrorTest, ReportClearsTheWorkVariables)
{
    // One entry of each work array is set, and the report must return each to its default.
    operationValues().WorkText[3] = "x";
    operationValues().WorkInt[12] = 7;
    operationValues().WorkNum[1] = 2.5;
    operationValues().WorkFlag[6] = true;
    sfg_ReportError("999999", "text", "SysLogIn", "");
    EXPECT_EQ(operationValues().WorkText[3], "");
    EXPECT_EQ(operationValues().WorkInt[12], 0);
    EXPECT_EQ(operationValues().WorkNum[1], 0.0);
    EXPECT_FALSE(operationValues().WorkFlag[6]);
}

TEST_F(ReportErrorTest, AmpersandWithoutANumberShowsTheCallersMessage)
{
    connectCommon(true);
    // "&ABC" has no digits after the &, so no lookup result replaces the caller's text.
    sfg_ReportError("&ABC", "caller text", "QRM100", "");
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "&ABC");
    EXPECT_EQ(ui.errors().first().message, "\rcaller text");
}

TEST_F(ReportErrorTest, FailedLookupIsReportedBeforeTheOriginalError)
{
    // Without the table, the lookup fails and raises its own 999999 report from SysFuncGlobal,
    // with the driver's text after the heading. That report is shown before the original error,
    // which keeps the caller's text, and the lookup leaves vcQuery1 inactive.
    connectCommon(false);  // no vcErrorMessages table
    sfg_ReportError("&42", "caller text", "QRM100", "btnSaveClick");

    ASSERT_EQ(ui.errors().size(), 2);
    const ErrorDialogContent lookup = ui.errors()[0];
    EXPECT_EQ(lookup.errorNo, "999999");
    EXPECT_TRUE(lookup.message.startsWith("\rSQL Error on Table: vcErrorMessages :-\r"))
        << lookup.message.toStdString();
    EXPECT_GT(lookup.message.size(), QString("\rSQL Error on Table: vcErrorMessages :-\r").size());
    EXPECT_EQ(lookup.prgName, "SysFuncGlobal");
    EXPECT_EQ(lookup.routine, "");
    EXPECT_EQ(ui.errors()[1].errorNo, "&42");
    EXPECT_EQ(ui.errors()[1].message, "\rcaller text");
    EXPECT_FALSE(dataModules().common().OrvellaCommon.query("vcQuery1").isActive());
}

TEST_F(ReportErrorTest, GetErrorMessageReadsTheRowOfThisSuite)
{
    connectCommon(true);
    // The number is passed without the &. The result gives text and hint for this suite's row, and
    // an empty optional for an unknown number or for a row of another suite. The lookup also
    // leaves vcQuery1 closed.
    const std::optional<ErrorMessage> found = sfg_GetErrorMessage(42);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->text, "Branch file is locked");
    EXPECT_EQ(found->hint, "Ask the other users to log out");
    EXPECT_FALSE(sfg_GetErrorMessage(7).has_value());
    EXPECT_FALSE(sfg_GetErrorMessage(44).has_value()) << "another suite's row";
    EXPECT_FALSE(dataModules().common().OrvellaCommon.query("vcQuery1").isActive());
}

}  // namespace
