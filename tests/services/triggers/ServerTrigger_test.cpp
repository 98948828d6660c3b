#include "services/triggers/ServerTrigger.h"

#include <gtest/gtest.h>

#include <QDate>

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "data/TtData.h"
#include "dbmaint/SchemaEngine.h"
#include "dbmaint/TillSchemaLink.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

void fill(const char* co, const char* branch, const char* txtp)
{
    serverTrigger().CO = QString::fromUtf8(co);
    serverTrigger().Branch = QString::fromUtf8(branch);
    serverTrigger().TxTp = QString::fromUtf8(txtp);
}

// The create date is the Common database's date.
void openCommon(TempSite& site)
{
    establishSessionContext(
        TestContext::embeddedCommon(site.newDatabase(QStringLiteral("common.db"))));
    ASSERT_TRUE(site.modules().common().ConnectDB_Common());
}

}  // namespace

TEST(ServerTrigger, CheckNamesTheFirstBlankKeyField)
{
    TempSite site;
    openCommon(site);
    struct Case {
        const char* co;
        const char* branch;
        const char* txtp;
        const char* error;  // nullptr: passes
    };
    const Case cases[] = {
        {"", "", "", "Company Code is Blank"},   {"  ", "ST1", "VIPVMX", "Company Code is Blank"},
        {"01", " ", "", "Branch Code is Blank"}, {"01", "ST1", "\t", "Transaction Type is Blank"},
        {"01", "ST1", "VIPVMX", nullptr},
    };
    for (const Case& c : cases) {
        svt_ClearTrigger();
        serverTrigger().ErrorText = QStringLiteral("previous");
        fill(c.co, c.branch, c.txtp);
        EXPECT_EQ(svt_WriteTrigger(), c.error == nullptr) << c.co << "/" << c.branch;
        EXPECT_EQ(serverTrigger().ErrorText,
                  c.error ? QString::fromUtf8(c.error) : QStringLiteral("previous"));
        if (c.error) {
            EXPECT_TRUE(serverTrigger().SQLText.isEmpty());
        }
    }
}

TEST(ServerTrigger, StatementWritesEveryFieldAsALiteral)
{
    TempSite site;
    openCommon(site);
    TestContext::establishChanged(
        [](SessionContext& context) { context.UserCode = QStringLiteral("KWENTO"); });
    svt_ClearTrigger();
    fill("01", "ST1", "VIPVMX");
    serverTrigger().Account = QStringLiteral("1234");
    serverTrigger().Description1 = QStringLiteral("O'Neil");
    ASSERT_TRUE(svt_WriteTrigger());
    const QString sql = serverTrigger().SQLText;
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    EXPECT_TRUE(sql.startsWith(
        QStringLiteral(
            "INSERT INTO SVRTrig ( [Status], [CO], [Branch], [TxTp], [StockCode], [LinkCode], "
            "[Description1], [PriceCode], [Account], [SubAccount], [DocNo], [Text1], [Text2], "
            "[Text3], "
            "[CreateDate], [CreateTime], [CreateUser], [CreateMacID], [ProcessDate], "
            "[ProcessTime], "
            "[ProcessUser], [ProcessMacID], [ReturnMsg], [SAPRetnCode], [SAPRetnMsg], [SAPKey], "
            "[APIRequest], [APIResponse] ) VALUES ( "
            "'0','01','ST1','VIPVMX','','','O''Neil','','1234',"
            "'','','','','','") +
        date + QStringLiteral("','")))
        << sql.toStdString();
    EXPECT_TRUE(sql.endsWith(QStringLiteral("','KWENTO','TESTPC','','','','','','','','','','')")))
        << sql.toStdString();
    EXPECT_FALSE(sql.contains(QStringLiteral("NULL")));
}

TEST(ServerTrigger, FieldsCarryOverBetweenTriggers)
{
    TempSite site;
    openCommon(site);
    svt_ClearTrigger();
    fill("01", "ST1", "VIPVMX");
    serverTrigger().Account = QStringLiteral("1234");
    ASSERT_TRUE(svt_WriteTrigger());
    serverTrigger().Branch = QStringLiteral("ST2");
    ASSERT_TRUE(svt_WriteTrigger());
    EXPECT_TRUE(serverTrigger().SQLText.contains(
        QStringLiteral("VALUES ( '0','01','ST2','VIPVMX','','','','','1234'")));
    svt_ClearTrigger();
    EXPECT_TRUE(serverTrigger().SQLText.isEmpty());
    EXPECT_TRUE(serverTrigger().Account.isEmpty());
}

TEST(ServerTrigger, NoRowWithoutTheServerDate)
{
    TempSite site;
    ScriptedUserInterface ui;  // the Common database is not open: the date read is reported
    svt_ClearTrigger();
    fill("01", "ST1", "VIPVMX");
    EXPECT_FALSE(svt_WriteTrigger());
    EXPECT_TRUE(serverTrigger().SQLText.isEmpty());
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "SFG-007");
}

TEST(ServerTrigger, RowsLandInTheQueueTableTheSchemaCreates)
{
    TempSite site;
    ScriptedUserInterface ui;
    openCommon(site);
    const QString file = site.newDatabase(QStringLiteral("orvella.db"));
    establishSessionContext(TestContext::embeddedTill(file));
    ASSERT_TRUE(site.modules().till().ConnectDB_TIL());
    TillSchemaLink link(site.modules().till());
    SchemaEngine(link, [] { return QStringLiteral("2026/12/13"); }).sdb_UpgradeSchema();
    ASSERT_TRUE(site.modules().main().ConnectDB_ORV("SQLITE", "", file, "", ""));

    svt_ClearTrigger();
    fill("01", "ST1", "VIPVMX");
    serverTrigger().Account = QStringLiteral("1234");
    ASSERT_TRUE(svt_WriteTrigger());
    sfg_SQLAdd(serverTrigger().SQLText, QString());
    serverTrigger().Branch = QStringLiteral("ST2");
    ASSERT_TRUE(svt_WriteTrigger());
    sfg_SQLAdd(serverTrigger().SQLText, QString());
    ASSERT_TRUE(site.modules().main().orv_ExecSQL(1));
    EXPECT_TRUE(ui.errors().isEmpty());

    EXPECT_EQ(
        TempSite::scalarSqlite(file,
                               "SELECT group_concat(Branch || ':' || Account || ':' || Status "
                               "|| ':' || RetryCnt, ';') FROM SvrTrig"),
        "ST1:1234:0:0;ST2:1234:0:0");
    EXPECT_EQ(TempSite::scalarSqlite(file,
                                     "SELECT count(*) FROM SvrTrig WHERE TillNo IS NULL "
                                     "AND StockCode = '' AND Text1 = '' AND APIResponse = ''"),
              "2");
}
