// Integration services against SQL Server's behaviour, through the scriptable ODBC test driver:
// procedures that send row counts before their row, one pending result set per connection,
// driver errors in the middle of a row set.
#include <gtest/gtest.h>

#include "base/SessionState.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "services/lookups/SysLoadData.h"
#include "services/messages/SysSendSMS.h"
#include "services/worktables/WorkTables.h"
#include "support/LocalHttpServer.h"
#include "support/OdbcTestDriver.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"

namespace {

// Each test gets a session connected to both scripted SQL Server databases, a fixed server clock,
// gateway parameters that point at the local HTTP server, a gateway that accepts with status 1,
// and a fresh SMS job for transaction type POSEMP.
class SqlServerServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SessionContext s = sessionContext();
        s.CommonDBConnector = "SQLOLEDB.1";
        s.CommonDBHost = "db1";
        s.CommonDBName = "OrvellaCommon";
        s.CO = "C01";
        s.Branch = "B01";
        s.UserCode = "CLERK";
        establishSessionContext(s);
        // Called only after establishSessionContext, because the session's CommonDB fields set
        // above are the only Common connection details this test supplies.
        ASSERT_TRUE(site.modules().common().ConnectDB_Common());
        ASSERT_TRUE(site.modules().main().ConnectDB_ORV("SQLOLEDB", "db1", "Orvella", "sa", "pw"));
        // Any statement containing current_timestamp is answered with this one SDate row, so the
        // server time is the same on every run.
        driver.answerStatement("current_timestamp",
                               {OdbcTestDriver::rowSet({"SDate"}, {{"2026-12-13 10:15:00"}})});

        sforv_CreateWorkTables();
        // Parameters 104 to 106 hold the gateway address, user and password; the address ends in
        // "?" because the request's query string is added straight after it.
        WorkTable& params = workTables().ParamTable;
        params.append({"SYS", "104", "", gateway.address("/sms?")});
        params.append({"SYS", "105", "", "user"});
        params.append({"SYS", "106", "", "pass"});
        gateway.answer(200, R"({"status":1})");
        job = syssms_ResetJob(sessionContext());
        job.TxTp = "POSEMP";
    }

    // Keeps only the committed PIN inserts, so a test can count one per message row and recipient.
    QStringList committedPinRequests() const
    {
        return driver.committed().filter("INSERT INTO SysTxanOTP");
    }

    OdbcTestDriver driver;
    ScriptedUserInterface ui;
    TempSite site;
    LocalHttpServer gateway;
    SmsJobRecord job;
};

// Both procedures send row counts before their single row, one count for the number and two for
// the points. The reads must step past every count to reach the value, and no error may reach the
// user. An empty prefix selects POS_GetVIPPoints.
TEST_F(SqlServerServicesTest, NumbersAreReadPastTheRowCountsAProcedureSendsFirst)
{
    driver.answerStatement(
        "EXEC ORVELLA_GENERATE_NUMBER",
        {OdbcTestDriver::rowCount(1), OdbcTestDriver::rowSet({"NUMBER"}, {{1042}})});
    driver.answerStatement("POS_GetVIPPoints",
                           {OdbcTestDriver::rowCount(3), OdbcTestDriver::rowCount(1),
                            OdbcTestDriver::rowSet({"TotalPoints"}, {{250}})});
    QString number;
    sg_GenerateDocNo("C01", "B01", "POS", number, "POSVPM");
    EXPECT_EQ(number, "1042");
    EXPECT_EQ(sld_GetVIPPoints(1234, ""), 250);
    EXPECT_TRUE(ui.errors().isEmpty());
}

// Mode "O" selects the PIN messages. Two message rows times two recipients give four gateway
// requests and four committed PIN inserts.
TEST_F(SqlServerServicesTest, PinRunReadsEveryQueryToTheEndBeforeWritingAndSending)
{
    // Without MARS a PIN request written while the recipients (or the message rows) were still
    // pending on the connection would be refused as busy.
    driver.answerStatement(
        "FROM SysTxanSMS",
        {OdbcTestDriver::rowSet({"MsgType", "TxtHeader", "TxtTrailer"},
                                {{"O", "Staff PIN @OTP#", ""}, {"O", "Again @OTP#", ""}})});
    driver.answerStatement("FROM SysUserSMS",
                           {OdbcTestDriver::rowSet({"UserCode", "CellNo"},
                                                   {{"U1", "0820000001"}, {"U2", "0820000002"}})});
    job.Mode = "O";
    job.OTP = 4711;

    EXPECT_TRUE(syssms_SendByTxTp(job));
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().value(0).message.toStdString();
    EXPECT_EQ(gateway.requestLines.size(), 4);
    EXPECT_EQ(committedPinRequests().size(), 4);
}

// The recipients' row set raises a deadlock error (state 40001, native 1205) while it is being
// fetched. The run fails with exactly one dialog, error 999999, naming the table and the routine
// that read it, and nothing is sent.
TEST_F(SqlServerServicesTest, DriverErrorWhileReadingRecipientsIsReportedAndNothingGoes)
{
    driver.answerStatement("FROM SysTxanSMS",
                           {OdbcTestDriver::rowSet({"MsgType", "TxtHeader", "TxtTrailer"},
                                                   {{"U", "Happy birthday", ""}})});
    QJsonObject users = OdbcTestDriver::rowSet({"UserCode", "CellNo"}, {{"U1", "0820000001"}});
    users.insert("fetchError", QJsonObject{{"state", "40001"},
                                           {"native", 1205},
                                           {"message", "Transaction was deadlocked"}});
    driver.answerStatement("FROM SysUserSMS", {users});

    EXPECT_FALSE(syssms_SendByTxTp(job));
    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent error = ui.errors().first();
    EXPECT_EQ(error.errorNo, "999999");
    EXPECT_TRUE(error.message.startsWith("\rSQL Error on Table: SysUserSMS :-\r"))
        << error.message.toStdString();
    EXPECT_TRUE(error.message.contains("Transaction was deadlocked"))
        << error.message.toStdString();
    EXPECT_EQ(error.prgName, "SysSendSMS");
    EXPECT_EQ(error.routine, "syssms_GetUsers");
    EXPECT_TRUE(gateway.requestLines.isEmpty());
}

// The same fetch error on the message rows is reported against SysTxanSMS and syssms_GetTxTp, and
// the gateway gets no request.
TEST_F(SqlServerServicesTest, DriverErrorWhileReadingMessageRowsIsReported)
{
    QJsonObject rows = OdbcTestDriver::rowSet({"MsgType", "TxtHeader", "TxtTrailer"},
                                              {{"U", "Happy birthday", ""}});
    rows.insert("fetchError", QJsonObject{{"state", "40001"},
                                          {"native", 1205},
                                          {"message", "Transaction was deadlocked"}});
    driver.answerStatement("FROM SysTxanSMS", {rows});

    EXPECT_FALSE(syssms_SendByTxTp(job));
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_TRUE(ui.errors().first().message.startsWith("\rSQL Error on Table: SysTxanSMS :-\r"));
    EXPECT_EQ(ui.errors().first().routine, "syssms_GetTxTp");
    EXPECT_TRUE(gateway.requestLines.isEmpty());
}

}  // namespace
