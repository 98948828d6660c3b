/*
 * Drives sysc_SendText against a local HTTP server acting as the SMS gateway. The tests cover how
 * the JSON answer is judged, how the request's query is built and percent-encoded, the fallback
 * sender name and cell-number checks. They also cover unreachable, failing and silent gateways,
 * and masking of the password in text the gateway echoes back. Each test starts from gateway
 * parameters in the work tables, and the outcome keeps the error text, the sender used and whether
 * the gateway could be reached. sysc_IsCellNumber and sysc_JSONValue are also tested on their own.
 */
#include "services/gateway/SysSendText.h"

#include <gtest/gtest.h>

#include "services/gateway/GatewayClient.h"
#include "services/worktables/WorkTables.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"

namespace {

const QString GatewayUser = QStringLiteral("orv user");
const QString GatewayPassword = QStringLiteral("s3cr&t=pw");

class SendTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sforv_CreateWorkTables();
        useGateway(server.address(QStringLiteral("/api/sms?")));
    }
    // The timeout is static and SilentGatewayEndsWithATimeOut lowers it, so it is set back to
    // 30000 ms after every test.
    void TearDown() override { GatewayClient::setTimeoutMs(30000); }

    // The table is reset first, so a second call inside a test replaces the first gateway rather
    // than adding to it. Parameter 99 is the default sender name, 104 the address, 105 the user
    // and 106 the password.
    static void useGateway(const QString& address, const QString& password = GatewayPassword)
    {
        WorkTable& params = workTables().ParamTable;
        params.reset();
        params.append({"SYS", "99", "", "ORVELLA"});
        params.append({"SYS", "104", "", address});
        params.append({"SYS", "105", "", GatewayUser});
        params.append({"SYS", "106", "", password});
    }

    // Sends the test's message; what came of it stays in `outcome`.
    bool send()
    {
        outcome = sysc_SendText(message);
        return outcome.sent;
    }

    TempSite site;
    ScriptedUserInterface ui;
    LocalHttpServer server;
    TextMessage message{QString(), QStringLiteral("0821234567"), QStringLiteral("Welcome")};
    TextSendOutcome outcome;
};

struct AnswerCase {
    const char* body;
    bool sent;
    const char* errorText;
};

// Only a top-level, lower-case "status" equal to 1, as a number or the string "1", counts as sent.
// A boolean true reads as "True" and fails, and text that is not JSON or is a JSON array leaves
// every field blank. Each case makes one request, so the request count equals the case count.
TEST_F(SendTextTest, JudgesTheGatewayAnswer)
{
    const AnswerCase cases[] = {
        {R"({"status":1,"message":"OK","details":"queued"})", true, ""},
        {R"({"status":"1","message":"OK"})", true, ""},
        {R"({"message":"Low credit","status":0,"details":"buy more"})", false,
         "SMS Not Sent\r\rResponse Status = 0\rMessage = Low credit\rDetail = buy more"},
        {R"({"status":"2"})", false, "SMS Not Sent\r\rResponse Status = 2\rMessage = \rDetail = "},
        {R"({"message":"no status"})", false,
         "SMS Not Sent\r\rResponse Status = \rMessage = no status\rDetail = "},
        {R"({"Status":1})", false, "SMS Not Sent\r\rResponse Status = \rMessage = \rDetail = "},
        {R"({"status":true})", false,
         "SMS Not Sent\r\rResponse Status = True\rMessage = \rDetail = "},
        {"queued, thank you", false, "SMS Not Sent\r\rResponse Status = \rMessage = \rDetail = "},
        {R"(["status",1])", false, "SMS Not Sent\r\rResponse Status = \rMessage = \rDetail = "},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.body);
        server.answer(200, c.body);
        EXPECT_EQ(send(), c.sent);
        EXPECT_EQ(outcome.errorText, QString::fromUtf8(c.errorText));
    }
    EXPECT_EQ(server.requestLines.size(), std::size(cases));
}

// Spaces, &, =, +, % and # in the text and sender are all percent-encoded, so the text cannot add
// keys of its own. A space becomes %20 rather than +, and é goes out as its UTF-8 bytes %C3%A9.
TEST_F(SendTextTest, RequestCarriesTheKeysInOrderWithEveryValuePercentEncoded)
{
    server.answer(200, R"({"status":1})");
    message.Text = QStringLiteral("Hi & bye&to=0999999999&from=EVIL +100% caf\u00e9");
    message.Sender = QStringLiteral("Shop #1");

    ASSERT_TRUE(send());

    ASSERT_EQ(server.requestLines.size(), 1);
    const QByteArray line = server.requestLines.first();
    EXPECT_TRUE(line.startsWith("POST /api/sms?action=message_send&username=")) << line.data();
    const QList<std::pair<QString, QString>> expected{
        {"action", "message_send"}, {"username", GatewayUser}, {"password", GatewayPassword},
        {"to", "0821234567"},       {"text", message.Text},    {"from", "Shop #1"}};
    EXPECT_EQ(LocalHttpServer::queryItems(line), expected);
    EXPECT_EQ(LocalHttpServer::rawQuery(line),
              "action=message_send&username=orv%20user&password=s3cr%26t%3Dpw&to=0821234567"
              "&text=Hi%20%26%20bye%26to%3D0999999999%26from%3DEVIL%20%2B100%25%20caf%C3%A9"
              "&from=Shop%20%231");
}

// A sender of only spaces counts as blank, so parameter 99 is used and sent as the final "from"
// value.
TEST_F(SendTextTest, BlankSenderTakesTheConfiguredSenderName)
{
    server.answer(200, R"({"status":1})");
    message.Sender = QStringLiteral("   ");
    ASSERT_TRUE(send());
    EXPECT_EQ(outcome.sender, QStringLiteral("ORVELLA"));
    EXPECT_EQ(LocalHttpServer::queryItems(server.requestLines.first()).last().second,
              QStringLiteral("ORVELLA"));
}

// Every number that fails the format check gets the same error text and is never sent.
TEST_F(SendTextTest, BadNumbersSendNothing)
{
    server.answer(200, R"({"status":1})");
    for (const QString& number : {QStringLiteral("+27821234567"), QStringLiteral("082 123 4567"),
                                  QStringLiteral("082123456"), QString()}) {
        SCOPED_TRACE(number.toStdString());
        message.CellNo = number;
        EXPECT_FALSE(send());
        EXPECT_EQ(outcome.errorText,
                  QStringLiteral("CANNOT SEND SMS\rInvalid Cellphone Number Format"));
    }
    EXPECT_TRUE(server.requestLines.isEmpty());
}

// A closed local port must give the fixed prefix plus some detail, and it is flagged as
// unreachable.
TEST_F(SendTextTest, UnreachableGatewayIsASendingError)
{
    useGateway(QStringLiteral("http://127.0.0.1:%1/api/sms?").arg(closedLocalPort()));
    EXPECT_FALSE(send());
    EXPECT_TRUE(outcome.errorText.startsWith(QStringLiteral("Error Sending Text Message\r")))
        << outcome.errorText.toStdString();
    EXPECT_GT(outcome.errorText.size(), QStringLiteral("Error Sending Text Message\r").size());
    EXPECT_TRUE(outcome.gatewayUnreachable);
}

// For an HTTP 500 the error names the address without its query, so neither the password nor its
// key appears. Since the gateway did answer, it is not flagged unreachable, and nothing is shown
// to the user.
TEST_F(SendTextTest, HttpFailureNamesNeitherTheRequestNorThePassword)
{
    server.answer(500, R"({"status":1})");
    EXPECT_FALSE(send());
    const QString text = outcome.errorText;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Error Sending Text Message\r")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(server.address(QStringLiteral("/api/sms")))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("s3cr"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("password"))) << text.toStdString();
    EXPECT_FALSE(outcome.gatewayUnreachable) << "the gateway answered";
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(SendTextTest, GatewayEchoingThePasswordDoesNotBringItIntoTheErrorText)
{
    server.answer(200, R"({"status":0,"details":"bad login orv user/s3cr&t=pw"})");
    EXPECT_FALSE(send());
    EXPECT_FALSE(outcome.errorText.contains(GatewayPassword)) << outcome.errorText.toStdString();
    // The password inside the echoed details is replaced by five asterisks.
    EXPECT_TRUE(outcome.errorText.contains(QStringLiteral("bad login orv user/*****")));
}

// With the password "0", the status "0" in the error text stays as it is, and only the echoed
// message has its "0" masked.
TEST_F(SendTextTest, PasswordIsMaskedOnlyInWhatTheGatewayEchoes)
{
    useGateway(server.address(QStringLiteral("/api/sms?")), QStringLiteral("0"));
    server.answer(200, R"({"status":0,"message":"Login failed for password 0"})");
    EXPECT_FALSE(send());
    EXPECT_EQ(outcome.errorText,
              QStringLiteral("SMS Not Sent\r\rResponse Status = 0\rMessage = Login failed for "
                             "password *****\rDetail = "));
}

// A 300 ms timeout is still reported as "1 seconds", and the silent gateway counts as unreachable.
TEST_F(SendTextTest, SilentGatewayEndsWithATimeOut)
{
    server.staySilent();
    GatewayClient::setTimeoutMs(300);
    EXPECT_FALSE(send());
    EXPECT_EQ(server.requestLines.size(), 1);
    EXPECT_EQ(outcome.errorText,
              QStringLiteral("Error Sending Text Message\rThe SMS gateway did not answer within 1 "
                             "seconds."));
    EXPECT_TRUE(outcome.gatewayUnreachable);
}

// Ten digits pass with no separators or with parentheses, dashes, dots or ● between them. Spaces,
// slashes, a leading plus, a trailing newline, a wrong digit count and Arabic-Indic digits fail.
// An unbalanced "(" still passes.
TEST(CellNumber, FollowsTheTenDigitPattern)
{
    const std::pair<QString, bool> cases[] = {
        {"0821234567", true},
        {"(082)1234567", true},
        {"082-123-4567", true},
        {"082.123.4567", true},
        {"(082)-123.4567", true},
        {"082\u25CF123\u25CF4567", true},
        {"+27821234567", false},
        {"082 123 4567", false},
        {"082123456", false},
        {"08212345678", false},
        {"", false},
        {"0821234567\n", false},
        {"082/123/4567", false},
        {"(082-123-4567", true},
        {"\u0660\u0668\u0662\u0661\u0662\u0663\u0664\u0665\u0666\u0667", false},
    };
    for (const auto& [number, valid] : cases)
        EXPECT_EQ(sysc_IsCellNumber(number), valid) << number.toStdString();
}

// Names match case-sensitively and only at the top level. Booleans become "True" or "False", while
// null, nested objects and text that is not JSON all give an empty string.
TEST(JsonValue, ReadsTopLevelMembersByExactName)
{
    const QString answer = QStringLiteral(
        R"({"status":1,"ok":true,"no":false,"rate":1.5,"message":"Caf\u00e9 ok","nested":{"status":2},"none":null})");
    EXPECT_EQ(sysc_JSONValue(answer, "status"), "1");
    EXPECT_EQ(sysc_JSONValue(answer, "ok"), "True");
    EXPECT_EQ(sysc_JSONValue(answer, "no"), "False");
    EXPECT_EQ(sysc_JSONValue(answer, "rate"), "1.5");
    EXPECT_EQ(sysc_JSONValue(answer, "message"), QString::fromUtf8("Caf\u00e9 ok"));
    EXPECT_EQ(sysc_JSONValue(answer, "STATUS"), "");
    EXPECT_EQ(sysc_JSONValue(answer, "nested"), "");
    EXPECT_EQ(sysc_JSONValue(answer, "none"), "");
    // Characters outside ASCII become "?" before parsing.
    EXPECT_EQ(sysc_JSONValue(QString::fromUtf8("{\"message\":\"Caf\u00e9\"}"), "message"), "Caf?");
    EXPECT_EQ(sysc_JSONValue("not json", "status"), "");
}

}  // namespace
