// A registration and an update at head office as the connection sends them to SQL Server, held
// byte for byte against a reviewed golden file: the two opening SET lines, the member and its
// categories, its possible-match keys, history and consent rows, then the store triggers.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "base/SessionState.h"
#include "data/ServerDate.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "members/MemberRegistration.h"
#include "support/GoldenStatements.h"
#include "support/OdbcTestDriver.h"
#include "support/SampleMember.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

std::string reported(const ScriptedUserInterface& ui)
{
    std::string text;
    for (const ErrorDialogContent& error : ui.errors())
        text += (error.routine + ": " + error.message).toStdString() + "\n";
    return text;
}

class SqlServerMemberBatchesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SessionContext s = TestContext::clerkAtHeadOffice();
        s.CommonDBConnector = "SQLOLEDB.1";
        s.CommonDBHost = "db1";
        s.CommonDBName = "OrvellaCommon";
        s.PCName = "TILL-01";
        establishSessionContext(s);
        ASSERT_TRUE(site.modules().common().ConnectDB_Common());
        ASSERT_TRUE(site.modules().main().ConnectDB_ORV("SQLOLEDB", "db1", "Orvella", "sa", "pw"));
        driver.answerStatement("current_timestamp",
                               {OdbcTestDriver::rowSet({"SDate"}, {{"2026-12-13 10:15:02"}})});
        driver.answerStatement(
            "SELECT * FROM GSMVIPStores",
            {OdbcTestDriver::rowSet({"CO", "Branch"}, {{"01", "002"}, {"01", "003"}})});
    }

    // The batch the last save sent, its one value that changes from run to run (the
    // workstation's clock, where the member and trigger rows stamp it) written as hh:nn:ss.
    QString lastBatch() const
    {
        const QStringList batches = driver.executedTexts().filter("SET XACT_ABORT ON");
        if (batches.isEmpty()) return {};
        static const QRegularExpression localTime(
            QStringLiteral("'(?!10:15:02')\\d\\d:\\d\\d:\\d\\d'"));
        return QString(batches.last()).replace(localTime, QStringLiteral("'hh:nn:ss'"));
    }

    OdbcTestDriver driver;
    ScriptedUserInterface ui;
    TempSite site;
};

TEST_F(SqlServerMemberBatchesTest, RegistrationAndUpdateAsSent)
{
    driver.answerStatement("ORVELLA_GENERATE_NUMBER",
                           {OdbcTestDriver::rowSet({"NUMBER"}, {{1001}})});
    MemberDetails entry = sampleMember();
    entry.cardNo = entry.cellNo;
    entry.consent = {true, false};
    MemberRegistration registration(1, 0, sessionContext());
    ASSERT_EQ(registration.saveChecked(entry, {"VIP-A"}).status, SaveStatus::Saved) << reported(ui);
    const QString registered = lastBatch();

    // The member as stored, loaded for update; the update changes the name, a category, the
    // address and the e-mail choice.
    QVariantList row{17, 1001};
    QStringList columns{"RecID", "VIPNo"};
    const QList<std::pair<const char*, QString>> stored = {
        {"VIPCardNo", entry.cardNo},  {"Name", entry.name},         {"Address1", entry.address1},
        {"Address2", entry.address2}, {"Address3", entry.address3}, {"Address4", ""},
        {"PostCode", entry.postCode}, {"CellNo", entry.cellNo},     {"Telephone", entry.telephone},
        {"EMail", entry.email},       {"IDNo", entry.idNo},         {"BirthDate", "1985/3/7"},
        {"Title", entry.title},       {"Gender", entry.gender}};
    for (const auto& [column, value] : stored) {
        columns << column;
        row << value;
    }
    driver.answerStatement("SELECT * FROM GSMVIPMembers", {OdbcTestDriver::rowSet(columns, {row})});
    driver.answerStatement("SELECT * FROM GSMVIPMemCats",
                           {OdbcTestDriver::rowSet({"VIPCatCode"}, {{"VIP-A"}})});
    driver.answerStatement(
        "SELECT [MarketingSMS]",
        {OdbcTestDriver::rowSet(
            {"MarketingSMS", "MarketingEMail", "RecordedDate", "RecordedTime", "RecordedBy"},
            {{"Y", "N", "2026/12/13", "10:15:02", "CLERK"}})});
    MemberRegistration update(2, 17, sessionContext());
    ASSERT_TRUE(update.ExtractData()) << reported(ui);
    MemberDetails changed = update.member()->details;
    changed.birthDateChanged = false;
    changed.name = "Thandi O'Neil-Botha";
    changed.address1 = "14 Long Street";
    changed.consent.email = true;
    ASSERT_EQ(update.saveChecked(changed, {"VIP-B"}).status, SaveStatus::Saved) << reported(ui);

    expectGoldenStatements("members/golden/sqlserver_member_batches.sql", {registered, lastBatch()},
                           "A registration and an update at head office, each batch as sent.",
                           {"registration of member 1001", "update of member 1001 (RecID 17)"});
    EXPECT_TRUE(ui.errors().isEmpty()) << reported(ui);
}

// The member's stamp, its history's and each store trigger's come from one reading of the
// server's clock: one round trip for the clock per save, whatever the number of stores.
TEST_F(SqlServerMemberBatchesTest, ARegistrationReadsTheServerClockOnceForAllItsStamps)
{
    driver.answerStatement("ORVELLA_GENERATE_NUMBER",
                           {OdbcTestDriver::rowSet({"NUMBER"}, {{1001}})});
    MemberDetails entry = sampleMember();
    const qsizetype readsBefore = driver.executedTexts().filter("current_timestamp").size();
    MemberRegistration registration(1, 0, sessionContext());
    ASSERT_EQ(registration.save(entry, {"VIP-A"}).status, SaveStatus::Saved) << reported(ui);
    EXPECT_EQ(driver.executedTexts().filter("current_timestamp").size() - readsBefore, 1);
    EXPECT_EQ(lastBatch().count("INSERT INTO SVRTrig"), 2) << lastBatch().toStdString();
    // Outside a save every read asks the server again.
    const qsizetype readsAfter = driver.executedTexts().filter("current_timestamp").size();
    sfg_GetServerDateTime();
    sfg_GetServerDateTime();
    EXPECT_EQ(driver.executedTexts().filter("current_timestamp").size() - readsAfter, 2);
    EXPECT_TRUE(ui.errors().isEmpty()) << reported(ui);
}

}  // namespace
