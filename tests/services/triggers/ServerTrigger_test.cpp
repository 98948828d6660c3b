/*
 * Tests the insert statement built for a server trigger queue row. The key fields are checked for
 * blanks, every field is written as a quoted literal, and the create date is read from the Common
 * database. The statement is finally run against a till schema to show the rows fit the SvrTrig
 * table. openCommon must run before a statement can be written: without the Common connection the
 * date read fails and no SQL is produced.
 */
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

// Builds a trigger with only the three key fields set and every other field left at its default.
ServerTrigger filled(const char* co, const char* branch, const char* txtp)
{
    ServerTrigger trigger;
    trigger.CO = QString::fromUtf8(co);
    trigger.Branch = QString::fromUtf8(branch);
    trigger.TxTp = QString::fromUtf8(txtp);
    return trigger;
}

// The create date is the Common database's date.
void openCommon(TempSite& site)
{
    // Points the session at a new Common database in the site before connecting to it.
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
    // Blank means empty or whitespace only, including a tab. Fields are checked in the order
    // company, branch, transaction type, and only the first blank one is named.
    const Case cases[] = {
        {"", "", "", "Company Code is Blank"},   {"  ", "ST1", "VIPVMX", "Company Code is Blank"},
        {"01", " ", "", "Branch Code is Blank"}, {"01", "ST1", "\t", "Transaction Type is Blank"},
        {"01", "ST1", "VIPVMX", nullptr},
    };
    for (const Case& c : cases) {
        const TriggerStatement statement =
            svt_WriteTrigger(filled(c.co, c.branch, c.txtp), sessionContext());
        // written() holds exactly when no error is set, and a failed check leaves the SQL empty.
        EXPECT_EQ(statement.written(), c.error == nullptr) << c.co << "/" << c.branch;
        EXPECT_EQ(statement.errorText, c.error ? QString::fromUtf8(c.error) : QString());
        EXPECT_EQ(statement.sql.isEmpty(), c.error != nullptr);
    }
}

TEST(ServerTrigger, StatementWritesEveryFieldAsALiteral)
{
    TempSite site;
    openCommon(site);
    TestContext::establishChanged(
        [](SessionContext& context) { context.UserCode = QStringLiteral("KWENTO"); });
    ServerTrigger trigger = filled("01", "ST1", "VIPVMX");
    trigger.Account = QStringLiteral("1234");
    trigger.Description1 = QStringLiteral("O'Neil");
    // The apostrophe in O'Neil is doubled in its literal, and every unset field becomes an empty
    // string rather than NULL.
    const TriggerStatement statement = svt_WriteTrigger(trigger, sessionContext());
    ASSERT_TRUE(statement.written());
    const QString sql = statement.sql;
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    // The values start with status '0' and follow the column order; the create date is today as
    // yyyy/MM/dd.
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
    // The tail holds the session user and machine, then ten empty process, return and API fields.
    EXPECT_TRUE(sql.endsWith(QStringLiteral("','KWENTO','TESTPC','','','','','','','','','','')")))
        << sql.toStdString();
    EXPECT_FALSE(sql.contains(QStringLiteral("NULL")));
}

TEST(ServerTrigger, TheStatementIsThatOfTheTriggerItIsGivenAndOfNoOther)
{
    TempSite site;
    openCommon(site);
    ServerTrigger first = filled("01", "ST1", "VIPVMX");
    first.Account = QStringLiteral("1234");
    ServerTrigger second = first;
    second.Branch = QStringLiteral("ST2");
    // The second trigger is written first and the first one after, so each statement must carry
    // its own branch.
    EXPECT_TRUE(
        svt_WriteTrigger(second, sessionContext())
            .sql.contains(QStringLiteral("VALUES ( '0','01','ST2','VIPVMX','','','','','1234'")));
    EXPECT_TRUE(
        svt_WriteTrigger(first, sessionContext())
            .sql.contains(QStringLiteral("VALUES ( '0','01','ST1','VIPVMX','','','','','1234'")));
}

TEST(ServerTrigger, NoRowWithoutTheServerDate)
{
    TempSite site;
    ScriptedUserInterface ui;  // the Common database is not open: the date read is reported
    const TriggerStatement statement =
        svt_WriteTrigger(filled("01", "ST1", "VIPVMX"), sessionContext());
    EXPECT_FALSE(statement.written());
    EXPECT_TRUE(statement.sql.isEmpty());
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "SFG-007");
}

TEST(ServerTrigger, RowsLandInTheQueueTableTheSchemaCreates)
{
    TempSite site;
    ScriptedUserInterface ui;
    openCommon(site);
    // The till file is created and upgraded with a fixed schema date, then opened again as the
    // main connection, so the inserts run against the upgraded schema.
    const QString file = site.newDatabase(QStringLiteral("orvella.db"));
    establishSessionContext(TestContext::embeddedTill(file));
    ASSERT_TRUE(site.modules().till().ConnectDB_TIL());
    TillSchemaLink link(site.modules().till());
    SchemaEngine(link, [] { return QStringLiteral("2026/12/13"); }).sdb_UpgradeSchema();
    ASSERT_TRUE(site.modules().main().ConnectDB_ORV("SQLITE", "", file, "", ""));

    ServerTrigger trigger = filled("01", "ST1", "VIPVMX");
    trigger.Account = QStringLiteral("1234");
    SqlBatch batch;
    batch.add(svt_WriteTrigger(trigger, sessionContext()).sql);
    trigger.Branch = QStringLiteral("ST2");
    batch.add(svt_WriteTrigger(trigger, sessionContext()).sql);
    // Both statements run in one batch without an error dialog.
    ASSERT_TRUE(site.modules().main().orv_ExecSQL(batch));
    EXPECT_TRUE(ui.errors().isEmpty());

    // Status comes from the statement. RetryCnt and TillNo are not in the insert, so their values
    // come from the schema.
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
