// The SQL Server statements of the schema maintenance, collected without a server: a recording
// link answers the catalogue queries from a scripted schema. The statement forms are held to
// their exact text here; whole upgrades are compared with golden files (SchemaGolden_test).
#include <gtest/gtest.h>

#include "base/SessionState.h"
#include "catalogue/SchemaCatalogue.h"
#include "data/DbEngine.h"
#include "data/SchemaDdl.h"
#include "dbmaint/SchemaEngine.h"
#include "support/RecordingSchemaLink.h"
#include "support/ScriptedUserInterface.h"
#include "support/SqlServerStandIn.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

// A fixed date for the engine, so the LastMaint and LastUpgrade values in the expected statements
// are exact.
const QString today = QStringLiteral("2026/12/13");

// The engine sends every statement through the recording link and takes its date from the constant
// above.
SchemaEngine engineOn(RecordingSchemaLink& link)
{
    return SchemaEngine(link, [] { return today; });
}

// RecordingSchemaLink answers catalogue reads from the tables and versions a test adds. It keeps
// executed statements in executed and every text sent, reads included, in sent.
class SqlServerSchemaTest : public ::testing::Test {
protected:
    TempSite site;
    ScriptedUserInterface ui;
    RecordingSchemaLink link;
};

}  // namespace

TEST_F(SqlServerSchemaTest, StatementFormsAreTheSuiteOwn)
{
    const SchemaDdl& d = sqlServerEngine().schemaDdl();
    // Names and columns given with outer blanks come out trimmed. The table goes under [dbo] and
    // the column list into parentheses, followed by the fixed WITH options, with the exact double
    // blanks and the trailing blank shown.
    const QString createIndex =
        d.createIndexSql(QStringLiteral(" POSVIPMembers "), QStringLiteral(" POSVIPMembers_idx04 "),
                         QStringLiteral(" [CellNo], [VIPNo] "));
    EXPECT_EQ(createIndex.toStdString(),
              "CREATE NONCLUSTERED INDEX [POSVIPMembers_idx04] ON [dbo].[POSVIPMembers]  "
              "([CellNo], [VIPNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  "
              "STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  "
              "ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY] ");

    // A PC name with an apostrophe must be doubled in the IF EXISTS test, in the UPDATE's WHERE
    // and in the INSERT's values.
    TestContext::establishChanged(
        [](SessionContext& context) { context.PCName = QStringLiteral("TILL'01"); });
    SchemaEngine engine = engineOn(link);
    engine.sdb_RecordDBVersion(QStringLiteral("14.29.41"));
    ASSERT_EQ(link.executed.size(), 1);
    // The version is recorded in one statement that updates the PC's row if there is one and
    // inserts it otherwise; the insert leaves LastMaint empty and sets LastUpgrade to the engine's
    // date.
    EXPECT_EQ(link.executed.first().toStdString(),
              "IF EXISTS ( SELECT RECID FROM SYSTillControl WHERE PCName = 'TILL''01' ) "
              "UPDATE SYSTillControl SET [DBVersion] = '14.29.41',[LastUpgrade] = '2026/12/13' "
              "WHERE PCName = 'TILL''01' ELSE INSERT INTO SYSTillControl ([PCName], [DBVersion], "
              "[LastMaint], [LastUpgrade]) VALUES ('TILL''01', '14.29.41', '', '2026/12/13')");

    TableDefinition table = TableDefinition::fromText(
        QStringLiteral("SYSTillControl"),
        QStringLiteral("[RecID] int IDENTITY(1, 1) NOT NULL, [PCName] nvarchar(50)"));
    // The column text is kept as given and followed by " )". The primary key is a separate ALTER
    // that names its constraint <table>_idx00.
    EXPECT_EQ(d.createTableSql(table).toStdString(),
              "CREATE TABLE [dbo].[SYSTillControl] ([RecID] int IDENTITY(1, 1) NOT NULL, "
              "[PCName] nvarchar(50) )");
    EXPECT_EQ(d.primaryKeySql(table).join("|").toStdString(),
              "ALTER TABLE [dbo].[SYSTillControl]  ADD CONSTRAINT [SYSTillControl_idx00] "
              "PRIMARY KEY ([RecID])");
    SqlServerStandIn server;
    for (const QString& text : {createIndex, d.createTableSql(table)}) server.send(text);
}

TEST_F(SqlServerSchemaTest, AddedColumnsTakeTheirTypeRule)
{
    // SYSTax starts with RecID only, so every case below adds a new column.
    link.addTable(QStringLiteral("SYSTax"), {{QStringLiteral("RecID"), QStringLiteral("int"), 0}});
    struct Case {
        const char* column;
        const char* type;
        const char* width;
        const char* defaultValue;
        const char* statement;
    };
    // The type decides the default. Text types take NOT NULL DEFAULT with the value quoted, and a
    // blank value is emptied. ntext drops both its width and its value. int and money always get
    // (0), whatever value is given. bit gets neither NOT NULL nor a default.
    const Case cases[] = {
        {"SysLock", "nvarchar", "1", "Y",
         "ALTER TABLE [dbo].[SYSTax] ADD [SysLock] nvarchar(1) NOT NULL DEFAULT ('Y')"},
        {"TaxDesc", "nvarchar", "50", " ",
         "ALTER TABLE [dbo].[SYSTax] ADD [TaxDesc] nvarchar(50) NOT NULL DEFAULT ('')"},
        {"Notes", "ntext", "20", "x",
         "ALTER TABLE [dbo].[SYSTax] ADD [Notes] ntext NOT NULL DEFAULT ('')"},
        {"SeqNo", "int", "", "2",
         "ALTER TABLE [dbo].[SYSTax] ADD [SeqNo] int NOT NULL DEFAULT (0)"},
        {"Rate", "money", "", "",
         "ALTER TABLE [dbo].[SYSTax] ADD [Rate] money NOT NULL DEFAULT (0)"},
        {"Active", "bit", "", "1", "ALTER TABLE [dbo].[SYSTax] ADD [Active] bit"},
        {"Quote", "nvarchar", "5", "O'N",
         "ALTER TABLE [dbo].[SYSTax] ADD [Quote] nvarchar(5) NOT NULL DEFAULT ('O''N')"},
    };
    SchemaEngine engine = engineOn(link);
    for (const Case& c : cases) {
        // The record is cleared for each case, so each case must produce exactly its own one
        // statement.
        link.executed.clear();
        EXPECT_TRUE(engine.sdb_AddColumn("SYSTax", c.column, c.type, c.width, c.defaultValue));
        ASSERT_EQ(link.executed.size(), 1) << c.column;
        EXPECT_EQ(link.executed.first().toStdString(), c.statement);
    }
}

TEST_F(SqlServerSchemaTest, ColumnWidthRules)
{
    link.addTable(QStringLiteral("SYSAudit"), {{"RecID", "int", 0},
                                               {"CO", "nvarchar", 5},
                                               {"Branch", "varchar", 5},
                                               {"Notes", "nvarchar", -1}});
    SchemaEngine engine = engineOn(link);
    // An add of an existing column of another width changes nothing...
    EXPECT_TRUE(engine.sdb_AddColumn("SYSAudit", "CO", "nvarchar", "10", ""));
    // ... a width step of the same type does; one of another type does nothing.
    EXPECT_TRUE(engine.sdb_SetColumnWidth("SYSAudit", "CO", "nvarchar", "10"));
    EXPECT_TRUE(engine.sdb_SetColumnWidth("SYSAudit", "Branch", "nvarchar", "10"));
    // Repeating the step to 10 sends nothing, since CO is already at that width.
    EXPECT_TRUE(engine.sdb_SetColumnWidth("SYSAudit", "CO", "nvarchar", "10"));
    // A column the table lacks sends nothing, and the call still succeeds.
    EXPECT_TRUE(engine.sdb_SetColumnWidth("SYSAudit", "Missing", "nvarchar", "10"));
    // "max" is set again every time, and a longer column is shortened.
    EXPECT_TRUE(engine.sdb_SetColumnWidth("SYSAudit", "Notes", "nvarchar", "max"));
    EXPECT_TRUE(engine.sdb_SetColumnWidth("SYSAudit", "Notes", "nvarchar", "max"));
    EXPECT_TRUE(engine.sdb_SetColumnWidth("SYSAudit", "CO", "nvarchar", "8"));
    // Of the seven width calls, four reached the server, in this order, each with two blanks after
    // the table name.
    EXPECT_EQ(link.executed, (QStringList{
                                 "ALTER TABLE [dbo].[SYSAudit]  ALTER COLUMN [CO] nvarchar(10)",
                                 "ALTER TABLE [dbo].[SYSAudit]  ALTER COLUMN [Notes] nvarchar(max)",
                                 "ALTER TABLE [dbo].[SYSAudit]  ALTER COLUMN [Notes] nvarchar(max)",
                                 "ALTER TABLE [dbo].[SYSAudit]  ALTER COLUMN [CO] nvarchar(8)",
                             }));
}

TEST_F(SqlServerSchemaTest, FailingStatementIsReportedAndTheUpgradeGoesOn)
{
    // Dropping a column that carries a default constraint fails on the server.
    link.addTable(QStringLiteral("DOCDetails"), {{"RecID", "int", 0}, {"OldPrice", "float", 0}});
    // Any executed statement containing this text fails.
    link.failWhenContaining = {QStringLiteral("DROP COLUMN [OldPrice]")};
    SchemaEngine engine = engineOn(link);
    engine.sdb_UpgradeSchema();
    // Exactly one statement failed and one dialog, numbered 900001, was shown, yet the upgrade
    // went on to create its indexes.
    EXPECT_EQ(engine.stats().statementsFailed, 1);
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, QStringLiteral("900001"));
    // Everything after it was still applied.
    EXPECT_TRUE(link.indexes.contains(QStringLiteral("posvipmembers_idno")));
    EXPECT_EQ(engine.stats().indexesCreated, 208);
}

TEST_F(SqlServerSchemaTest, ExistenceFailureReadsAsAbsentAndIsReported)
{
    // Reads containing this text fail, so the table-existence read fails.
    link.failReadsContaining = {QStringLiteral("INFORMATION_SCHEMA.[TABLES]")};
    SchemaEngine engine = engineOn(link);
    // A failed existence read answers false, as if the table were absent, and is reported once;
    // the dialog's number, message, program and routine are held to these exact texts.
    EXPECT_FALSE(engine.sdb_TableExists(QStringLiteral("SYSTax")));
    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent& error = ui.errors().first();
    EXPECT_EQ(error.errorNo, QStringLiteral("999999"));
    EXPECT_TRUE(error.message.contains(QStringLiteral("SQL Error on Main DB: SysIndexes\r")));
    EXPECT_EQ(error.prgName, QStringLiteral("SysFuncOrvella, SysFuncOrvella, SysFuncGlobal"));
    EXPECT_EQ(error.routine, QStringLiteral("sfg_DropIndex"));
}

TEST_F(SqlServerSchemaTest, DescriptionScanFailureSkipsThePhase)
{
    // The column scan's read fails here.
    link.failReadsContaining = {QStringLiteral("INFORMATION_SCHEMA.[Columns]")};
    SchemaEngine engine = engineOn(link);
    engine.sdb_UpgradeSchema();
    // Exactly one message box reports the failure and the phase is skipped, while the rest of the
    // upgrade still creates all its indexes.
    const auto boxes = ui.ofKind(QStringLiteral("box"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().text.startsWith(
        QStringLiteral("SQL Error on Table: INFORMATION_SCHEMA :-\r")));
    EXPECT_EQ(engine.stats().indexesCreated, 208);
}

TEST_F(SqlServerSchemaTest, IndexNamesAreLookedUpAcrossTheDatabase)
{
    SchemaEngine engine = engineOn(link);
    EXPECT_TRUE(engine.sdb_CreateIndex("SYSDefForms", "SYSDefForms_idx01", "[CO]"));
    // The same index name on another table is found by the lookup and not created again; both
    // calls still succeed, and only one statement is sent.
    EXPECT_TRUE(engine.sdb_CreateIndex("SYSDefAltForms", "SYSDefForms_idx01", "[CO]"));
    EXPECT_EQ(link.executed.size(), 1);
}

TEST_F(SqlServerSchemaTest, VersionCheckCreatesTheMissingRowAndReportsAFailedRead)
{
    SchemaEngine engine = engineOn(link);
    // There is no row for TESTPC yet, so the check records 0.0.0 and inserts the row with both
    // dates set to the engine's date.
    EXPECT_TRUE(engine.sdb_CheckDBVersions());
    EXPECT_EQ(engine.recordedVersions().till, QStringLiteral("0.0.0"));
    ASSERT_EQ(link.executed.size(), 1);
    EXPECT_EQ(link.executed.first().toStdString(),
              "INSERT INTO SYSTillControl ([PCName], [DBVersion], [LastMaint], [LastUpgrade]) "
              "VALUES ('TESTPC', '0.0.0', '2026/12/13', '2026/12/13')");
    // sent holds the read as well, marked READ, ahead of the insert.
    EXPECT_EQ(link.sent.first().toStdString(),
              "READ SELECT * FROM SYSTillControl WITH (NOLOCK)  WHERE [PCName] = 'TESTPC'");

    // Once the link holds a version for TESTPC, the check reads it back.
    link.tillVersions.insert(QStringLiteral("TESTPC"), QStringLiteral("14.3.0"));
    EXPECT_TRUE(engine.sdb_CheckDBVersions());
    EXPECT_EQ(engine.recordedVersions().till, QStringLiteral("14.3.0"));

    link.failReadsContaining = {QStringLiteral("SYSTillControl")};
    // When the read fails, the check returns false, falls back to 0.0.0 and reports error 900004
    // once.
    EXPECT_FALSE(engine.sdb_CheckDBVersions());
    EXPECT_EQ(engine.recordedVersions().till, QStringLiteral("0.0.0"));
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, QStringLiteral("900004"));
}
