// What the schema maintenance sends to each engine, held against reviewed golden files: the
// full catalogue on a fresh database and once more on the upgraded one, and a small catalogue
// in which each statement form appears once. Existence reads are kept in files of their own.
#include <gtest/gtest.h>

#include "base/SessionState.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/GsmMemberTables.h"
#include "catalogue/ModuleTables.h"
#include "catalogue/SchemaCatalogue.h"
#include "data/TtData.h"
#include "dbmaint/SchemaEngine.h"
#include "dbmaint/TillSchemaLink.h"
#include "support/GoldenStatements.h"
#include "support/RecordingSchemaLink.h"
#include "support/SchemaLinkRecorder.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

// One obsolete table, one family, a table of each key spelling, a change of each kind and
// two indexes; SYSAudit and TempOld exist before the upgrade, as an older program left them.
SchemaCatalogue formsCatalogue()
{
    return readCatalogue(QStringLiteral(R"(
obsolete TempOld
family DOCPair TempPair without audit
    CO       nvarchar(10)
    OldCost  float DEFAULT 0 NOT NULL
table SYSTax
    SeqNo    int NOT NULL DEFAULT 0
    TaxCode  nvarchar(2)
    Notes    nvarchar(max)
    Picture  image NULL
table SYSBranch key RECID without audit
    CO       nvarchar(10)
    BRName   nvarchar(50)
alter DOCPair TempPair
    drop  OldCost
    add   Qty      float
alter SYSTax
    add   SysLock  nvarchar(1) default Y
    add   Rank     int
    width Notes    nvarchar(max)
alter SYSBranch
    width BRName   nvarchar(100)
codes CO
    SYSAudit
descriptions DESCRIPTION1
index SYSTax   SYSTax_idx01   TaxCode
index DOCPair  DOCPair_idx01  CO Qty
)"));
}

struct UpgradeRun {
    SchemaUpgradeStats stats;
    QStringList executed;  // the statements alone
    QStringList reads;
};

enum class Reads { Golden, Returned };

// Runs one upgrade through a recorder and holds its batches against the engine's golden file,
// and its reads against a file of their own or (Reads::Returned) leaves them to the caller.
UpgradeRun expectUpgradeGolden(SchemaLink& link, const QString& name, const QString& heading,
                               const SchemaCatalogue& catalogue, bool recordVersion,
                               Reads reads = Reads::Golden)
{
    SchemaLinkRecorder recorder(link);
    SchemaEngine engine(recorder, [] { return QStringLiteral("2026/12/13"); });
    engine.sdb_UpgradeSchema(catalogue);
    if (recordVersion) engine.sdb_RecordDBVersion(QStringLiteral("14.29.41"));
    EXPECT_EQ(engine.stats().statementsFailed, 0);
    expectGoldenStatements(QStringLiteral("dbmaint/golden/%1.sql").arg(name), recorder.batches,
                           heading);
    if (reads == Reads::Golden)
        expectGoldenStatements(QStringLiteral("dbmaint/golden/%1_reads.sql").arg(name),
                               recorder.reads,
                               QStringLiteral("The existence reads of: ") + heading);
    return {engine.stats(), recorder.executed, recorder.reads};
}

const QString FreshHeading = QStringLiteral(
    "The full catalogue on an empty database, then the workstation's version recorded.");
const QString SecondHeading =
    QStringLiteral("The full catalogue once more on the upgraded database.");
const QString FormsHeading =
    QStringLiteral("A small catalogue in which each statement form appears once.");

class SqlServerGoldenTest : public ::testing::Test {
protected:
    TempSite site;
    ScriptedUserInterface ui;
    RecordingSchemaLink link;
};

class SqliteGoldenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = site.newDatabase(QStringLiteral("orvella.db"));
        establishSessionContext(TestContext::embeddedTill(file));
        ASSERT_TRUE(site.modules().till().ConnectDB_TIL());
    }

    TempSite site;
    ScriptedUserInterface ui;
    QString file;
};

}  // namespace

TEST_F(SqlServerGoldenTest, FullCatalogueFreshThenSecondUpgrade)
{
    const UpgradeRun fresh =
        expectUpgradeGolden(link, "sqlserver_fresh_upgrade", FreshHeading, schemaCatalogue(), true);
    EXPECT_EQ(fresh.stats.tablesCreated, 158);
    EXPECT_EQ(fresh.stats.indexesCreated, 208);
    EXPECT_EQ(link.tillVersions.value(QStringLiteral("TESTPC")), QStringLiteral("14.29.41"));
    const QStringList indexStatements = fresh.executed.filter(QStringLiteral(" INDEX "));
    EXPECT_EQ(indexStatements.size(), 208);
    for (const QString& statement : indexStatements)
        EXPECT_TRUE(statement.startsWith(QStringLiteral("CREATE NONCLUSTERED INDEX ")))
            << "not unique: " << statement.toStdString();

    // Only the dropped work table comes back (with its key and two indexes), and the one "max"
    // width is set again.
    // The existence reads ask the same whatever the database holds: the second run's are the
    // first run's, which their golden file holds.
    const UpgradeRun second = expectUpgradeGolden(link, "sqlserver_second_upgrade", SecondHeading,
                                                  schemaCatalogue(), false, Reads::Returned);
    EXPECT_EQ(second.reads, fresh.reads);
    EXPECT_EQ(second.stats.statementsRun, 6);
    EXPECT_EQ(second.executed.size(), 6);
    EXPECT_EQ(second.stats.tablesCreated, 1);
    EXPECT_EQ(second.stats.columnsChanged, 1);
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(SqliteGoldenTest, FullCatalogueFreshThenSecondUpgrade)
{
    TillSchemaLink link(site.modules().till());
    const UpgradeRun fresh =
        expectUpgradeGolden(link, "sqlite_fresh_upgrade", FreshHeading, schemaCatalogue(), true);
    const UpgradeRun second = expectUpgradeGolden(link, "sqlite_second_upgrade", SecondHeading,
                                                  schemaCatalogue(), false, Reads::Returned);
    EXPECT_EQ(second.reads, fresh.reads);
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(SqlServerGoldenTest, EachStatementFormOnce)
{
    link.addTable("TempOld", {{"RecID", "int", 0}});
    link.addTable("SYSAudit",
                  {{"RecID", "int", 0}, {"CO", "nvarchar", 5}, {"Description1", "nvarchar", 50}});
    expectUpgradeGolden(link, "sqlserver_forms", FormsHeading, formsCatalogue(), false);
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(SqliteGoldenTest, EachStatementFormOnce)
{
    TempSite::execSqlite(file,
                         "CREATE TABLE TempOld (RecID INTEGER PRIMARY KEY);"
                         "CREATE TABLE SYSAudit (RecID INTEGER PRIMARY KEY, CO nvarchar(5), "
                         "Description1 nvarchar(50));");
    TillSchemaLink link(site.modules().till());
    expectUpgradeGolden(link, "sqlite_forms", FormsHeading, formsCatalogue(), false);
    EXPECT_TRUE(ui.errors().isEmpty());
}

// This module's own tables: made on a database without them, left alone once there, and never a
// table of the suite's catalogue or of the head-office members.
TEST_F(SqlServerGoldenTest, ModuleTablesFreshThenKept)
{
    QStringList suiteTables = schemaCatalogue().createdTables();
    for (const TableDefinition& table : gsmMemberTables()) suiteTables.append(table.name);
    for (const TableDefinition& table : moduleTables()) {
        EXPECT_TRUE(table.name.startsWith(QStringLiteral("QRM"))) << table.name.toStdString();
        EXPECT_FALSE(suiteTables.contains(table.name, Qt::CaseInsensitive))
            << table.name.toStdString();
    }

    SchemaLinkRecorder fresh(link);
    SchemaEngine first(fresh, [] { return QStringLiteral("2026/12/13"); });
    EXPECT_TRUE(first.createTables(moduleTables(), moduleIndexes()));
    expectGoldenStatements(QStringLiteral("dbmaint/golden/sqlserver_module_tables.sql"),
                           fresh.batches,
                           QStringLiteral("This module's own tables on a database without them."));
    EXPECT_EQ(first.stats().tablesCreated, moduleTables().size());
    EXPECT_EQ(first.stats().indexesCreated, moduleIndexes().size());

    SchemaLinkRecorder again(link);
    SchemaEngine second(again, [] { return QStringLiteral("2026/12/13"); });
    EXPECT_TRUE(second.createTables(moduleTables(), moduleIndexes()));
    EXPECT_TRUE(again.executed.isEmpty());
    EXPECT_TRUE(ui.errors().isEmpty());
}
