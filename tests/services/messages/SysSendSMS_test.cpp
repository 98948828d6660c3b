/*
 * Drives the SMS layer against a local HTTP server set as the gateway through SYS parameters 104
 * to 106. The site is seeded with users, user message subscriptions, debtor contacts, loyalty
 * members and message templates. Each request the server receives is recorded with its recipient,
 * its text, and the number of PIN requests already on file for that number. Tests can then check
 * both who was messaged and that a PIN request was written before its send. Template filling and
 * job reset are tested separately, without the server.
 */
#include "services/messages/SysSendSMS.h"

#include <gtest/gtest.h>

#include <QDate>

#include "base/SessionState.h"
#include "data/TcData.h"
#include "services/ServicesFixture.h"
#include "services/gateway/GatewayClient.h"
#include "services/messages/SmsRecipients.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestContext.h"

namespace {

// Dates in the tables and in filled messages are written as yyyy/MM/dd.
QString today() { return QDate::currentDate().toString("yyyy/MM/dd"); }

// One request as the gateway saw it, with the PIN requests on file for that number then.
struct Received {
    QString to;
    QString text;
    // Counted while the request is being handled, so a value of 1 shows the PIN row existed before
    // the message went out.
    int pinRequestsAtSend = 0;
};

class MessageLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // By default the gateway answers every request with status 1.
        server.answer(200, R"({"status":1})");
        ServicesSite::setParam("SYS", 99, "ORVELLA");
        ServicesSite::setParam("SYS", 104, server.address("/sms?"));
        ServicesSite::setParam("SYS", 105, "user");
        ServicesSite::setParam("SYS", 106, "pass");
        server.onRequest = [this](const QByteArray& line) {
            Received r;
            for (const auto& [key, value] : LocalHttpServer::queryItems(line)) {
                if (key == "to") r.to = value;
                if (key == "text") r.text = value;
            }
            // Runs inside the request handler, before the send returns, so it sees SysTxanOTP as
            // it stood at send time.
            r.pinRequestsAtSend =
                site.scalarMain("SELECT COUNT(*) FROM SysTxanOTP WHERE CellNo = '" + r.to + "'")
                    .toInt();
            received.append(r);
        };
        // U3 and U4 have blank numbers and must be skipped. The OTHER type and branch B02 rows
        // must not be read for POSEMP at C01/B01. Contact EMP7 has priorities 2, 1, 3 and 4; one
        // of its numbers is blank, and one wants PINs but not messages.
        site.execMain(
            "INSERT INTO SYSUser (UserCode, CellNo) VALUES ('U1', '0820000001'), "
            "('U2', '0820000002'), ('U3', ''), ('U4', '   ');"
            "INSERT INTO SYSUserSMS (CO, Branch, UserCode, TxTp, MsgType) VALUES "
            "('C01', 'B01', 'U1', 'POSEMP', 'U'), ('C01', 'B01', 'U2', 'POSEMP', 'O'), "
            "('C01', 'B01', 'U3', 'POSEMP', 'U'), ('C01', 'B01', 'U4', 'POSEMP', 'U'), "
            "('C01', 'B01', 'U1', 'OTHER', 'U'), ('C01', 'B02', 'U2', 'POSEMP', 'U');"
            "INSERT INTO DEBContacts (CO, Branch, Account, CellPhone, SMSTxans, SMSOTP, PrtySeq) "
            "VALUES ('C01', 'B01', 'EMP7', '0830000001', 'Y', 'N', 2), "
            "('C01', 'B01', 'EMP7', '0830000002', 'Y', 'Y', 1), "
            "('C01', 'B01', 'EMP7', '', 'Y', 'N', 3), "
            "('C01', 'B01', 'EMP7', '0830000004', 'N', 'Y', 4), "
            "('C01', 'B01', 'EMP8', '0830000008', 'Y', 'Y', 1);"
            "INSERT INTO POSVIPMembers (VIPNo, VIPCardNo, CellNo, Name) VALUES "
            "(9, 'CARD9', '0840000009', 'Member Nine'), "
            "(10, '0840000009', '0840000010', 'Member Ten');"
            "INSERT INTO SysTxanSMS (CO, Branch, TxTp, MsgType, TxtHeader, TxtTrailer) VALUES "
            "('C01', 'B01', 'POSEMP', 'U', 'Happy birthday @AccName#!', 'From HR & Co'), "
            "('C01', 'B01', 'POSEMP', 'O', 'Staff PIN @OTP#', ''), "
            "('C01', 'B01', 'POSEMP', 'C', 'Dear @AccName#', '   '), "
            "('C01', 'B01', 'POSEMP', 'N', 'Your PIN is @OTP#', ''), "
            "('C01', 'B01', 'POSEMP', 'X', 'never sent', ''), "
            "('C01', 'B02', 'POSEMP', 'U', 'other branch', ''), "
            "('C01', 'B01', 'VIPREG', 'C', 'Welcome @AccName#', 'card @Account#'), "
            "('C01', 'B01', 'VIPREG', 'N', 'Member PIN @OTP#', '');");
        // The job starts from the session's defaults; OTP 4711 is what every @OTP# placeholder
        // becomes.
        job = syssms_ResetJob(sessionContext());
        job.Account = "EMP7";
        job.AccName = "Jo";
        job.OTP = 4711;
        job.TxTpKey = "K1";
    }

    QStringList numbersSent() const
    {
        QStringList numbers;
        for (const Received& r : received) numbers.append(r.to);
        return numbers;
    }
    // Counts PIN requests across all numbers.
    int pinRequests() const { return site.scalarMain("SELECT COUNT(*) FROM SysTxanOTP").toInt(); }

    ServicesSite site;
    ScriptedUserInterface ui;
    LocalHttpServer server;
    QList<Received> received;
    SmsJobRecord job;
};

TEST_F(MessageLayerTest, OrdinaryRunSendsEveryKindButPinsToItsRecipients)
{
    job.TxTp = "POSEMP";
    ASSERT_TRUE(syssms_SendByTxTp(job));

    // U: users with a number; C: contacts wanting messages, by priority; N: contacts wanting
    // PINs; the "O" row is not read in an ordinary run and the unknown kind is skipped.
    EXPECT_EQ(numbersSent(),
              QStringList({"0820000001", "0830000002", "0830000001", "0830000002", "0830000004"}));
    ASSERT_EQ(received.size(), 5);
    // Header and trailer are each filled and joined by one blank. The expected text pins the
    // filler's exact output, including & becoming n.
    EXPECT_EQ(received[0].text, "happy birthday  Jo ! From hR n Co");
    // A blank trailer sends the header alone.
    EXPECT_EQ(received[1].text, "Dear  Jo ");
    // The N template also sends PINs in an ordinary run, yet no PIN request is written, so
    // pinRequests stays 0.
    EXPECT_EQ(received[3].text, "Your PIN is  4711 ");
    EXPECT_EQ(pinRequests(), 0);
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(MessageLayerTest, PinRunSendsOnlyPinKindsAndRecordsEachRequestBeforeItsSend)
{
    job.TxTp = "POSEMP";
    job.Mode = "O";
    // In a PIN run only the O row for users and the N row for contacts are sent.
    ASSERT_TRUE(syssms_SendByTxTp(job));

    EXPECT_EQ(numbersSent(), QStringList({"0820000002", "0830000002", "0830000004"}));
    // Every send found its own PIN row already written.
    for (const Received& r : received) EXPECT_EQ(r.pinRequestsAtSend, 1) << r.to.toStdString();
    EXPECT_EQ(pinRequests(), 3);

    const QString row = site.scalarMain(
        "SELECT CO || '|' || Branch || '|' || TxTp || '|' || TxTpKey || '|' || Status || '|' || "
        "OTP || '|' || CellNo || '|' || ReqDate || '|' || ReqUser || '|' || ReqMacID || '|' || "
        "UpdDate || '|' || UpdTime || '|' || DocNo || '|' || SMSMessage "
        "FROM SysTxanOTP WHERE CellNo = '0820000002'");
    // The request row stores status 0, the job's key and PIN, today's date, the session user and
    // machine, and the filled message. The update fields and document number stay empty.
    EXPECT_EQ(row, "C01|B01|POSEMP|K1|0|4711|0820000002|" + today() +
                       "|CLERK|TESTPC||||Staff PIN  4711 ");
    // The request time is stored as eight characters.
    EXPECT_EQ(site.scalarMain("SELECT length(ReqTime) FROM SysTxanOTP LIMIT 1"), "8");
}

TEST_F(MessageLayerTest, LoyaltyEventsGoToTheFirstMatchingMemberWithAPinRequestAlways)
{
    job.TxTp = "VIPREG";
    job.Account = "0840000009";
    ASSERT_TRUE(syssms_SendByTxTp(job));
    // Two members match (one by card, one by cell); which comes first is the database's choice,
    // but only that one receives both messages.
    const QStringList sent = numbersSent();
    ASSERT_EQ(sent.size(), 2);
    // Both the C and the N message reach the same member.
    EXPECT_EQ(sent[0], sent[1]);
    EXPECT_TRUE(sent[0] == "0840000009" || sent[0] == "0840000010") << sent[0].toStdString();
    // @Account# is filled from the job's account, not from the matched member's card.
    EXPECT_EQ(received[0].text, "Welcome  Jo card  0840000009");
    for (const Received& r : received) EXPECT_GE(r.pinRequestsAtSend, 1);
    // For this transaction type a PIN request is written even in an ordinary run, one per send.
    EXPECT_EQ(pinRequests(), 2);

    received.clear();
    job.Mode = "O";
    ASSERT_TRUE(syssms_SendByTxTp(job));
    // In PIN mode only the N template goes, again to the same member.
    EXPECT_EQ(numbersSent(), QStringList({sent[0]}));
    EXPECT_EQ(received[0].text, "Member PIN  4711 ");
}

TEST_F(MessageLayerTest, FailedSingleSendsDoNotStopTheRun)
{
    // A status 0 answer counts as a failed single send.
    server.answer(200, R"({"status":0,"message":"no credit"})");
    job.TxTp = "POSEMP";
    // The run still reports success, reaches all five recipients and shows no dialog.
    EXPECT_TRUE(syssms_SendByTxTp(job));
    EXPECT_EQ(received.size(), 5);
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(MessageLayerTest, GatewayThatDoesNotAnswerEndsTheRunThere)
{
    server.staySilent();
    // A short timeout keeps the test quick. It is restored before any expectation, so a failure
    // cannot leave it set for later tests.
    GatewayClient::setTimeoutMs(300);
    job.TxTp = "POSEMP";
    const bool processed = syssms_SendByTxTp(job);
    GatewayClient::setTimeoutMs(30000);
    EXPECT_FALSE(processed);
    // After the first unanswered request the run stops, and no other recipient is tried.
    EXPECT_EQ(server.requestLines.size(), 1) << "no further recipient waits as long again";
    // The error goes into job.ErrorText rather than a dialog.
    EXPECT_EQ(job.ErrorText,
              "Error Sending Text Message\rThe SMS gateway did not answer within 1 seconds.");
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(MessageLayerTest, NoMessageRowsOrNoTypeSendNothing)
{
    job.TxTp = "NOSUCH";
    // An unknown type has no template rows, so the call returns false with no error text.
    EXPECT_FALSE(syssms_SendByTxTp(job));
    EXPECT_TRUE(job.ErrorText.isEmpty());
    job.TxTp = "   ";
    // A blank type is rejected by name before any query runs.
    EXPECT_FALSE(syssms_SendByTxTp(job));
    EXPECT_EQ(job.ErrorText, "No Transaction Type");
    EXPECT_TRUE(server.requestLines.isEmpty());
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(MessageLayerTest, FailingRecipientQueryIsReportedAndEndsTheRun)
{
    site.execMain("DROP TABLE DEBContacts;");
    job.TxTp = "POSEMP";
    EXPECT_FALSE(syssms_SendByTxTp(job));
    // The users' query ran and sent before the contacts' query failed, and the run stopped there.
    EXPECT_EQ(numbersSent(), QStringList({"0820000001"}));  // the users' row came first
    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent error = ui.errors().first();
    EXPECT_EQ(error.errorNo, "999999");
    EXPECT_TRUE(error.message.startsWith("\rSQL Error on Table: DEBContacts :-\r"));
    EXPECT_EQ(error.prgName, "SysSendSMS");
    EXPECT_EQ(error.routine, "sysc_SendSMS_By_TxTp");
}

TEST_F(MessageLayerTest, FailingMessageQueryIsReported)
{
    site.execMain("DROP TABLE SysTxanSMS;");
    job.TxTp = "POSEMP";
    EXPECT_FALSE(syssms_SendByTxTp(job));
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_TRUE(ui.errors().first().message.startsWith("\rSQL Error on Table: SysTxanSMS :-\r"));
    // The template query fails first, so the report comes from its own routine.
    EXPECT_EQ(ui.errors().first().routine, "syssms_GetTxTp");
}

TEST_F(MessageLayerTest, FailingPinRequestIsReportedAndTheMessageStillGoes)
{
    site.execMain("DROP TABLE SysTxanOTP;");
    // The handler counts rows in SysTxanOTP, which this test drops, so the handler is removed.
    server.onRequest = nullptr;
    job.Message = "Your PIN";
    job.TxTp = "POSEMP";
    job.Mode = "O";
    // Writing the request fails through orv_ExecSQL and is reported once.
    EXPECT_FALSE(syssms_WriteOTP("0820000002", job));
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().routine, "orv_ExecSQL");

    // The user send in PIN mode still returns true, and one request reaches the server despite the
    // dropped table.
    EXPECT_TRUE(syssms_GetUsers("O", job));
    EXPECT_EQ(server.requestLines.size(), 1);
}

TEST_F(MessageLayerTest, UnreadableServerDateEndsTheRunWithoutSending)
{
    // Closing the Common connection makes the server date unreadable.
    site.modules().common().OrvellaCommon.close();
    job.TxTp = "POSEMP";
    EXPECT_FALSE(syssms_SendByTxTp(job));
    // The date is read before any send, so nothing reaches the server.
    EXPECT_TRUE(server.requestLines.isEmpty());
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "SFG-007");
}

TEST(SmsJob, ANewJobIsEmptyAndTakesTheSessionUser)
{
    // The job's User comes from the session passed in. Every other text field is empty, and the
    // amounts and PIN are 0.
    TestContext::establishChanged([](SessionContext& context) { context.UserCode = "CLERK"; });
    const SmsJobRecord job = syssms_ResetJob(sessionContext());
    EXPECT_TRUE(job.TxTp.isEmpty() && job.Mode.isEmpty() && job.Account.isEmpty() &&
                job.Header.isEmpty() && job.ErrorText.isEmpty() && job.Message.isEmpty());
    EXPECT_FALSE(job.GatewayUnreachable);
    EXPECT_EQ(job.User, "CLERK");
    EXPECT_EQ(job.Amount, 0);
    EXPECT_EQ(job.Balance, 0);
    EXPECT_EQ(job.OTP, 0);
}

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        job = syssms_ResetJob(sessionContext());
        job.Account = "ACC1";
        job.AccName = "Jo";
        job.Amount = 1234.5;
        job.Balance = 123456789.0;
        job.TranDate = "2026/03/07";
        job.User = "CLERK";
        job.RefNo = " R1 ";
        job.DocNo = " D1 ";
        job.Details = " det ";
        job.OTP = 4711;
    }
    ServicesSite site;  // the current date comes from the Common database
    SmsJobRecord job;
};

TEST_F(TemplateTest, FillsPlaceholdersInOrderWithBlanksAroundTheValues)
{
    // Each value is placed with one blank on each side, and an unknown placeholder is left as
    // written. Amount 1234.5 shows two decimals, while balance 123456789 switches to exponent form
    // with seven decimals.
    const std::pair<QString, QString> cases[] = {
        {"Dear @AccName#.", "Dear  Jo ."},
        {"@Account#@Account#", " ACC1  ACC1 "},
        {"Amount:@Amount#.", "Amount: 1234.50 ."},
        {"Bal @Balance#", "Bal  1.2345679E+08 "},
        {"Ref@RefNo#Doc@DocNo#Det@Details#", "Ref R1 Doc D1 Det det "},
        {"@User# on @TranDate#", " CLERK  on  2026/03/07 "},
        {"PIN @OTP#", "PIN  4711 "},
        {"On @CurrDate#", "On  " + today() + " "},
        {"Fish & Chips & HOT", "Fish n Chips n hOT"},
        {"@Unknown#", "@Unknown#"},
    };
    for (const auto& [templ, filled] : cases)
        EXPECT_EQ(syssms_FillTemplate(templ, job), filled) << templ.toStdString();

    // The stamp holds the date, a blank and an eight-character time, padded as usual: 1 + 10 + 1 +
    // 8 + 1 = 21.
    const QString stamped = syssms_FillTemplate("@CurrDateTime#", job);
    EXPECT_TRUE(stamped.startsWith(" " + today() + " ")) << stamped.toStdString();
    EXPECT_EQ(stamped.size(), 1 + 10 + 1 + 8 + 1);
}

TEST_F(TemplateTest, AmountsKeepTwoDecimalsUpToEightDigits)
{
    // Values are rounded to two decimals, so 99999999.994 gives 99999999.99 and 0.005 gives 0.01.
    // At 100000000 the value switches to exponent form.
    const std::pair<double, QString> cases[] = {{0, " 0.00 "},
                                                {-5, " -5.00 "},
                                                {99999999.994, " 99999999.99 "},
                                                {100000000, " 1.0000000E+08 "},
                                                {0.005, " 0.01 "}};
    for (const auto& [amount, filled] : cases) {
        job.Amount = amount;
        EXPECT_EQ(syssms_FillTemplate("@Amount#", job), filled) << amount;
    }
}

TEST_F(TemplateTest, ValueHoldingALaterPlaceholderHasItFilledToo)
{
    // Placeholders are filled one kind at a time in a fixed order. @AccName# comes before @OTP#,
    // so an account name of @OTP# is filled again, leaving two blanks on each side of 4711.
    job.AccName = "@OTP#";
    EXPECT_EQ(syssms_FillTemplate("@AccName#", job), "  4711  ");
    job.OTP = 1;
    job.Details = "@Account#";  // an earlier placeholder stays as it is
    EXPECT_EQ(syssms_FillTemplate("@Details#", job), " @Account# ");
}

}  // namespace
