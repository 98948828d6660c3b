/*
 * The tests run the server-date functions against a temporary SQLite Common database that SetUp
 * connects, so each test starts with a working connection, and loseConnection closes it.
 * sfg_GetServerDate must give the date as yyyy/MM/dd. Once the connection is gone it must give
 * "Not Found" and show one error dialog. sfg_ServerDate shifts that date by days. It and the
 * audit-stamp builders sfg_DTOValues and sfg_DTOSet throw ConversionError when the date can't be
 * read. The text helpers addDaysToDateText, dtoSetText and dtoValuesText are checked with fixed
 * input, apart from any database.
 */
#include "data/ServerDate.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>

#include "base/ConversionError.h"
#include "base/SessionState.h"
#include "data/AuditStamp.h"
#include "data/TcData.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

class ServerDateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session context is copied, its Common settings are changed and it is established
        // again, so ConnectDB_Common opens the new file; the ASSERT ends the test when that
        // connection fails.
        SessionContext s = sessionContext();
        s.CommonDBConnector = "SQLITE";
        s.CommonDBName = site.newDatabase("common.db");
        establishSessionContext(s);
        ASSERT_TRUE(site.modules().common().ConnectDB_Common());
    }

    // A Common connection that has gone away.
    void loseConnection() { site.modules().common().OrvellaCommon.close(); }

    // The client's date moved by the given days, in the yyyy/MM/dd form the server text is
    // compared with; on 2026/03/07, today(-31) gives 2026/02/04.
    static QString today(int days = 0)
    {
        return QDate::currentDate().addDays(days).toString("yyyy/MM/dd");
    }

    TempSite site;
    ScriptedUserInterface screen;
};

TEST_F(ServerDateTest, ReadsTheDateOfTheCommonDatabase)
{
    // The server date is read between two client readings, so a run that crosses midnight still
    // passes: the result must match one of them.
    const QString before = today();
    const QString date = sfg_GetServerDate();
    const QString after = today();
    EXPECT_TRUE(date == before || date == after) << date.toStdString();
    // A successful read opens no dialog.
    EXPECT_TRUE(screen.calls.isEmpty());
}

TEST_F(ServerDateTest, AddsDays)
{
    const QString before = today(1);
    const QString tomorrow = sfg_ServerDate(1);
    EXPECT_TRUE(tomorrow == before || tomorrow == today(1)) << tomorrow.toStdString();
    const QString monthAgo = sfg_ServerDate(-31);
    EXPECT_TRUE(monthAgo == today(-31) || monthAgo == today(-30)) << monthAgo.toStdString();
}

TEST_F(ServerDateTest, LostConnectionIsReportedAndGivesNotFound)
{
    loseConnection();
    // With the connection closed, the read gives "Not Found" and reports exactly one error, whose
    // number, message start, program and routine are held to these texts.
    EXPECT_EQ(sfg_GetServerDate(), "Not Found");
    const auto errors = screen.errors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].errorNo, "SFG-007");
    EXPECT_TRUE(errors[0].message.startsWith("\rError reading GetServerDate\r\r"));
    EXPECT_EQ(errors[0].prgName, "SysFuncGlobal");
    EXPECT_EQ(errors[0].routine, "sfg_GetServerDate");
}

TEST_F(ServerDateTest, UnreadableServerDateRaisesConversionError)
{
    loseConnection();
    // With the connection closed, each of these calls ends in ConversionError, as
    // addDaysToDateText does for "Not Found".
    EXPECT_THROW(sfg_ServerDate(0), ConversionError);
    EXPECT_THROW(sfg_DTOValues(), ConversionError);
    EXPECT_THROW(sfg_DTOSet(), ConversionError);
    EXPECT_EQ(screen.errors().size(), 3);  // each attempt reported once
}

TEST_F(ServerDateTest, AuditValuesCloseAnInsertThatRuns)
{
    site.execSqlite(site.path("common.db"),
                    "CREATE TABLE Stamp (Code TEXT, DTODate TEXT, DTOTime TEXT, DTOUser TEXT, "
                    "DTOMacID TEXT)");
    // A user code holding an apostrophe proves the values are quoted: the INSERT only runs if the
    // builder doubled it, and the column then reads back as typed.
    TestContext::establishChanged([](SessionContext& context) { context.UserCode = "O'NEIL"; });
    const QString sql =
        "INSERT INTO Stamp (Code, DTODate, DTOTime, DTOUser, DTOMacID) VALUES ('A'," +
        sfg_DTOValues();
    site.execSqlite(site.path("common.db"), sql);
    EXPECT_EQ(site.scalarSqlite(site.path("common.db"), "SELECT DTOUser FROM Stamp"), "O'NEIL");
    EXPECT_EQ(site.scalarSqlite(site.path("common.db"), "SELECT DTOMacID FROM Stamp"), "TESTPC");
    const QString date = site.scalarSqlite(site.path("common.db"), "SELECT DTODate FROM Stamp");
    // The date column must hold the yyyy/MM/dd form.
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}/\d{2}/\d{2}$)").match(date).hasMatch());
}

TEST_F(ServerDateTest, AuditSetListFromTheServer)
{
    TestContext::establishChanged([](SessionContext& context) { context.UserCode = "CLERK"; });
    // The blanks are exact: two before "=" after DTODate, DTOTime and DTOUser, one after DTOMacID,
    // and none after each comma.
    const QRegularExpression form(
        R"(^\[DTODate\]  = '\d{4}/\d{2}/\d{2}',\[DTOTime\]  = '\d{2}:\d{2}:\d{2}',)"
        R"(\[DTOUser\]  = 'CLERK',\[DTOMacID\] = 'TESTPC'$)");
    const QString set = sfg_DTOSet();
    EXPECT_TRUE(form.match(set).hasMatch()) << set.toStdString();
}

TEST(DateText, AddsDaysAcrossMonthsAndYears)
{
    // A year end rolls into the next year, 2028 has a February 29th and 2026 does not, and zero
    // days gives the date unchanged; "Not Found", an empty text and a date that doesn't exist all
    // throw.
    EXPECT_EQ(addDaysToDateText("2026/12/31", 1), "2027/01/01");
    EXPECT_EQ(addDaysToDateText("2028/02/28", 1), "2028/02/29");
    EXPECT_EQ(addDaysToDateText("2026/03/01", -1), "2026/02/28");
    EXPECT_EQ(addDaysToDateText("2026/03/07", 0), "2026/03/07");
    EXPECT_THROW(addDaysToDateText("Not Found", 0), ConversionError);
    EXPECT_THROW(addDaysToDateText("", 3), ConversionError);
    EXPECT_THROW(addDaysToDateText("2026/02/30", 0), ConversionError);
}

TEST(DateText, LocalTimeIsTwentyFourHourWithTwoDigits)
{
    const QString time = sfg_LocalTime();
    // Hours run from 00 to 23 and every field has two digits, so five past nine reads 09:05, never
    // 9:5.
    EXPECT_TRUE(QRegularExpression(R"(^([01]\d|2[0-3]):[0-5]\d:[0-5]\d$)").match(time).hasMatch())
        << time.toStdString();
}

TEST(AuditStampText, ExactBlanksAndQuoting)
{
    // O'NEIL comes out as O''NEIL in both forms, and dtoValuesText also ends with the ")" that
    // closes an INSERT's VALUES list.
    EXPECT_EQ(dtoSetText("2026/03/07", "09:05:01", "O'NEIL", "TILL-01"),
              "[DTODate]  = '2026/03/07',[DTOTime]  = '09:05:01',[DTOUser]  = 'O''NEIL',"
              "[DTOMacID] = 'TILL-01'");
    EXPECT_EQ(dtoValuesText("2026/03/07", "09:05:01", "O'NEIL", "TILL-01"),
              "'2026/03/07','09:05:01','O''NEIL','TILL-01')");
}

}  // namespace
