/*
 * Checks the exact text, including every \r\n and doubled space, that the lookup and message
 * statement builders produce under the SQL Server dialect. Any change to a builder's wording or
 * spacing fails here. The cases also show that single quotes inside values come out doubled and
 * that prefixes and message types are trimmed before use.
 */
#include <gtest/gtest.h>

#include "data/SqlDialect.h"
#include "services/lookups/LookupStatements.h"
#include "services/messages/SmsStatements.h"
#include "support/QtPrinters.h"
#include "support/SqlServerStandIn.h"

namespace {

// The SQL Server form of every statement of the lookups and the message layer, as the suite
// writes it, each also traced for the T-SQL syntax check.
TEST(SqlServerStatements, DataLookups)
{
    const SqlDialect& d = sqlServerDialect();
    EXPECT_EQ(traced(LookupStatements::exeTitle(d, "orvQRM")),
              "SELECT * FROM vcMainMenu WITH (NOLOCK)\r\n WHERE [PgmName] = 'orvQRM'");
    // The period is compared as a quoted string, and the rows come newest first.
    EXPECT_EQ(traced(LookupStatements::previousPeriods(d, "C01", 5, 1)),
              "SELECT TOP(11) AP, FromDate, ToDate \r\n FROM SysAP WITH (NOLOCK) \r\n"
              " WHERE [CO] = 'C01'\r\n AND [AP] <= '5'\r\n ORDER BY [AP] DESC ");
    EXPECT_EQ(traced(LookupStatements::smallImage(d, "C01", "QRMIMGMAIN")),
              "SELECT [ImageData] FROM SysRepImages WITH (NOLOCK)\r\n WHERE [CO] = 'C01'\r\n"
              " AND [ImageCode] = 'QRMIMGMAIN'");
    EXPECT_EQ(traced(d.generateNumberSql("C01", "B01", "POS", "POSVPM")),
              "EXEC ORVELLA_GENERATE_NUMBER 'C01','B01','POS','POSVPM'");
    // The quote in the company code is doubled, so the value stays one string literal.
    EXPECT_EQ(traced(d.generateNumberSql("O'Neil", "B01", "POS", "POSVPM")),
              "EXEC ORVELLA_GENERATE_NUMBER 'O''Neil','B01','POS','POSVPM'");
    EXPECT_EQ(traced(LookupStatements::vipPoints(d, 1234, "")), "EXEC [dbo].POS_GetVIPPoints 1234");
    // The prefix is trimmed, so " GSM " gives GSM_GetVIPPoints, while an empty prefix falls back
    // to POS.
    EXPECT_EQ(traced(LookupStatements::vipPoints(d, 1234, " GSM ")),
              "EXEC [dbo].GSM_GetVIPPoints 1234");
}

TEST(SqlServerStatements, MessageLayer)
{
    const SqlDialect& d = sqlServerDialect();
    // An empty message type excludes the PIN type O. The trimmed " O " selects both O and N.
    EXPECT_EQ(traced(SmsStatements::messageRows(d, "C01", "B01", "POSEMP", "")),
              "SELECT * FROM SysTxanSMS WITH (NOLOCK) \r\n WHERE [CO] = 'C01'\r\n"
              " AND [Branch] = 'B01'\r\n AND [TxTp] = 'POSEMP'\r\n AND [MsgType] <> 'O'");
    EXPECT_EQ(traced(SmsStatements::messageRows(d, "C01", "B01", "POSEMP", " O ")),
              "SELECT * FROM SysTxanSMS WITH (NOLOCK) \r\n WHERE [CO] = 'C01'\r\n"
              " AND [Branch] = 'B01'\r\n AND [TxTp] = 'POSEMP'\r\n AND [MsgType] IN ('O','N')");
    // Recipients come from joining SysUserSMS to SysUser for the cell number, and users with a
    // blank number are skipped.
    EXPECT_EQ(traced(SmsStatements::users(d, "C01", "B01", "POSEMP", "U")),
              "SELECT T0.*, T1.CellNo  FROM SysUserSMS T0 WITH (NOLOCK)  INNER JOIN SysUser T1 "
              "WITH (NOLOCK)  ON T0.UserCode = T1.UserCode  WHERE T0.CO = 'C01' AND T0.Branch = "
              "'B01' AND T0.TxTp = 'POSEMP' AND T0.MsgType = 'U' AND T1.CellNo <> ''");
    // The last argument names the contact flag column that must be 'Y'. The quote in the account
    // is doubled.
    EXPECT_EQ(traced(SmsStatements::contacts(d, "C01", "B01", "ACC'1", "SMSTxans")),
              "SELECT Account, Title, Name, Surname, CellPhone, Status  FROM DEBContacts WITH "
              "(NOLOCK)  WHERE CO = 'C01' AND Branch = 'B01' AND Account = 'ACC''1' AND SMSTxans "
              "= 'Y' ORDER BY PrtySeq ");
    EXPECT_EQ(traced(SmsStatements::contacts(d, "C01", "B01", "ACC1", "SMSOTP")),
              "SELECT Account, Title, Name, Surname, CellPhone, Status  FROM DEBContacts WITH "
              "(NOLOCK)  WHERE CO = 'C01' AND Branch = 'B01' AND Account = 'ACC1' AND SMSOTP = "
              "'Y' ORDER BY PrtySeq ");
    EXPECT_EQ(traced(SmsStatements::vipMemberForSms(d, "0821234567")),
              "SELECT Name, CellNo  FROM POSVIPMembers WITH (NOLOCK)  WHERE VIPCardNo = "
              "'0821234567' OR CellNo = '0821234567'");
    // The PIN lookup uses the bracketed, line-broken form, while the SMS lookup above does not,
    // even though both search card number or cell number.
    EXPECT_EQ(traced(SmsStatements::vipMemberForOtp(d, "CARD9")),
              "SELECT [Name], [CellNo] FROM POSVIPMembers WITH (NOLOCK)\r\n WHERE [VIPCardNo] = "
              "'CARD9'\r\n OR [CellNo] = 'CARD9'");

    // insertOtpRequest takes no dialect. Status is always '0', the OTP is written as a quoted
    // string, and UpdDate, UpdTime and DocNo go in empty. In the message the quote is doubled and
    // its spaces are kept.
    SmsStatements::OtpRequest request;
    request.company = "C01";
    request.branch = "B01";
    request.txTp = "VIPREG";
    request.txTpKey = "K1";
    request.otp = 4711;
    request.cellNo = "0821234567";
    request.reqDate = "2026/03/07";
    request.reqTime = "10:15:00";
    request.reqUser = "CLERK";
    request.reqMacId = "PC1";
    request.message = "It's  4711 ";
    EXPECT_EQ(traced(SmsStatements::insertOtpRequest(request)),
              "INSERT INTO SysTxanOTP ( [CO], [Branch], [TxTp], [TxTpKey], [Status], [OTP], "
              "[CellNo], [ReqDate], [ReqTime],  [ReqUser], [ReqMacID], [UpdDate], [UpdTime], "
              "[DocNo], [SMSMessage]    ) VALUES ( 'C01','B01','VIPREG','K1','0','4711',"
              "'0821234567','2026/03/07','10:15:00','CLERK','PC1','','','','It''s  4711 ')");
}

}  // namespace
