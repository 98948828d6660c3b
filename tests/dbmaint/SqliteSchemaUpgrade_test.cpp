// The schema maintenance on a real SQLite till database.
#include <gtest/gtest.h>

#include "base/SessionState.h"
#include "catalogue/ModuleTables.h"
#include "catalogue/SchemaCatalogue.h"
#include "data/TgData.h"
#include "data/TtData.h"
#include "dbmaint/SchemaEngine.h"
#include "dbmaint/SchemaMaintenance.h"
#include "dbmaint/TillSchemaLink.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

// Fixture giving each test a new SQLite file in a temporary site, a session context for an
// embedded till on that file and an open till connection; ui gathers the error dialogs that tests
// read through errors().
class SqliteSchemaTest : public ::testing::Test {
protected:
    // The context is established before ConnectDB_TIL is called, and a failed connect stops the
    // test before any schema step runs.
    void SetUp() override
    {
        file = site.newDatabase(QStringLiteral("orvella.db"));
        establishSessionContext(TestContext::embeddedTill(file));
        ASSERT_TRUE(site.modules().till().ConnectDB_TIL());
    }

    // Runs one full upgrade through a TillSchemaLink on the till connection and returns that run's
    // counters; each call builds a new engine, so counters never carry over between calls.
    SchemaUpgradeStats upgrade()
    {
        TillSchemaLink link(site.modules().till());
        // The lambda gives the engine a fixed date, so the runs do not depend on the clock.
        SchemaEngine engine(link, [] { return QStringLiteral("2026/12/13"); });
        engine.sdb_UpgradeSchema();
        // The counters are read after sdb_UpgradeSchema has returned, so they cover the whole run.
        return engine.stats();
    }

    // The log-in's schema step, on a context of its own.
    static void maintainAsTheLogInDoes()
    {
        SessionContext context = sessionContext();
        sdb_MaintainTillSchema(context, nullptr);
    }

    // Runs a single-value query straight on the file, beside the engine's own connection, and
    // returns the value as text.
    QString scalar(const QString& sql) const { return TempSite::scalarSqlite(file, sql); }
    // Reads a column's declared type as SQLite stored it, for example nvarchar(10), so width
    // changes can be checked exactly.
    QString declaredType(const QString& table, const QString& column) const
    {
        return scalar(QStringLiteral("SELECT type FROM pragma_table_info('%1') WHERE name = '%2'")
                          .arg(table, column));
    }

    TempSite site;
    ScriptedUserInterface ui;
    // Path of the file made in SetUp, used by scalar and declaredType.
    QString file;
};

}  // namespace

TEST_F(SqliteSchemaTest, FreshDatabaseGetsEveryTableKeyIndexAndTheVersionRow)
{
    // Company and till database in one file, as on an embedded site; it has no SYSDBConfig yet.
    ASSERT_TRUE(site.modules().main().ConnectDB_ORV("SQLITE", "", file, "", ""));
    // The program's schema version; with no version recorded, the log-in step upgrades and then
    // records this value.
    operationValues().SchemaVersion = QStringLiteral("14.29.41");
    maintainAsTheLogInDoes();

    // The check's reads fail on the empty database; the upgrade and the record still happen.
    ASSERT_EQ(ui.errors().size(), 1);
    // The failed reads must give exactly one error, with this number.
    EXPECT_EQ(ui.errors().first().errorNo, QStringLiteral("900004"));

    // The catalogue's tables and this module's own, which every log-in keeps.
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table'"),
              QString::number(158 + moduleTables().size()));
    const SchemaCatalogue& catalogue = schemaCatalogue();
    // Every table the catalogue creates must end up with recid as its primary key column; the name
    // is lowered, so its spelling does not matter.
    for (const QString& table : catalogue.createdTables())
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT lower(name) FROM pragma_table_info('%1') WHERE pk = 1")
                       .arg(table)),
            "recid")
            << table.toStdString();
    // The index count is pinned before the loop, so a changed catalogue fails here instead of just
    // running a shorter loop.
    ASSERT_EQ(catalogue.indexes.size(), 208);
    // Each index must exist by name on the table the catalogue gives it; both sides are lowered
    // because SQLite names ignore case.
    for (const IndexEntry& index : catalogue.indexes)
        EXPECT_EQ(scalar(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' "
                                        "AND name = '%1'")
                             .arg(index.name))
                      .toLower(),
                  index.table.toLower())
            << index.name.toStdString();
    // The log-in records its version in one row, keyed by the PC name the test context supplies.
    EXPECT_EQ(scalar("SELECT count(*) FROM SYSTillControl"), "1");
    EXPECT_EQ(scalar("SELECT DBVersion FROM SYSTillControl WHERE PCName = 'TESTPC'"), "14.29.41");
}

TEST_F(SqliteSchemaTest, SecondRunOnlyRenewsTheDroppedWorkTableAndMaxWidths)
{
    // A first upgrade on the empty file builds everything; any error it reports fails the test
    // with its message.
    const SchemaUpgradeStats first = upgrade();
    for (const ErrorDialogContent& error : ui.errors())
        ADD_FAILURE() << error.message.toStdString();
    // These are the same totals the fresh-database test counts in sqlite_master: 158 tables and
    // 208 indexes.
    EXPECT_EQ(first.tablesCreated, 158);
    EXPECT_EQ(first.indexesCreated, 208);
    EXPECT_EQ(first.statementsFailed, 0);
    // Rows go into a work table and into a table with a max-width column, to see which of them the
    // second run touches.
    TempSite::execSqlite(
        file,
        "INSERT INTO TempPURXPODetPrice (CO, Branch, OrderNo) VALUES ('01', 'HO', 'PO1');"
        "INSERT INTO STKPromoImages (CO, PromoText) VALUES ('01', 'Spring')");

    const SchemaUpgradeStats second = upgrade();
    // On the second run only TempPURXPODetPrice is dropped and made again, and only the max-width
    // PromoText column is changed once more; nothing is added or removed.
    EXPECT_EQ(second.tablesDropped, 1);
    EXPECT_EQ(second.tablesCreated, 1);
    EXPECT_EQ(second.columnsAdded, 0);
    EXPECT_EQ(second.columnsDropped, 0);
    EXPECT_EQ(second.columnsChanged, 1);  // STKPromoImages.PromoText, nvarchar(max)
    EXPECT_EQ(second.indexesCreated, 2);  // the two of TempPURXPODetPrice
    EXPECT_EQ(second.statementsFailed, 0);
    EXPECT_EQ(second.existenceQueries, 2);  // the schema is read once
    // The remade work table has lost its row, while STKPromoImages kept its own through the width
    // change.
    EXPECT_EQ(scalar("SELECT count(*) FROM TempPURXPODetPrice"), "0");
    EXPECT_EQ(scalar("SELECT PromoText FROM STKPromoImages"), "Spring");
    EXPECT_TRUE(ui.errors().isEmpty());
    // Commits are synced in full again once the upgrade is over.
    QSqlQuery& sync = site.modules().till().OrvellaTILL.open("tLoadQuery1", "PRAGMA synchronous");
    ASSERT_TRUE(sync.next());
    // 2 is SQLite's FULL setting for synchronous.
    EXPECT_EQ(sync.value(0).toInt(), 2);
}

TEST_F(SqliteSchemaTest, TablesOfAnOlderCatalogueAreBroughtUpToDateWithTheirRows)
{
    // An older layout: SYSAudit with narrower CO and Branch, a named primary key and an extra
    // index; SYSTax, SYSUser and STKProperty lacking current columns; DOCDetails with two columns
    // the catalogue no longer has. Each table holds rows that must survive.
    TempSite::execSqlite(
        file,
        "CREATE TABLE SYSAudit (RecID INTEGER NOT NULL, CO nvarchar(5), Branch nvarchar(5), "
        "AuditText nvarchar(1024), CONSTRAINT SYSAudit_idx00 PRIMARY KEY (RecID));"
        "INSERT INTO SYSAudit (CO, Branch, AuditText) VALUES ('01', 'HO', 'first'), "
        "('02', 'ST1', 'second');"
        "CREATE INDEX SYSAudit_idx01 ON SYSAudit (CO, Branch);"
        "CREATE TABLE SYSTax (RecID INTEGER PRIMARY KEY, TaxCode nvarchar(2), TaxRate float);"
        "INSERT INTO SYSTax (TaxCode, TaxRate) VALUES ('01', 15), ('02', 0);"
        "CREATE TABLE SYSUser (RecID INTEGER PRIMARY KEY, UserCode nvarchar(10), "
        "UserName nvarchar(50));"
        "INSERT INTO SYSUser (UserCode, UserName) VALUES ('KWENTO', 'Kwento');"
        "CREATE TABLE STKProperty (RecID INTEGER PRIMARY KEY, CO nvarchar(5), "
        "PropertyCode nvarchar(10), description1 nvarchar(60));"
        "INSERT INTO STKProperty (CO, PropertyCode, description1) VALUES ('01', 'P1', 'Red');"
        "CREATE TABLE DOCDetails (RecID INTEGER PRIMARY KEY, CO nvarchar(10), Branch nvarchar(10), "
        "TxTp nvarchar(6), DocNo nvarchar(20), LineNo int, StockCode nvarchar(25), "
        "TranDate nvarchar(10), OldPrice float, ScanFlag nvarchar(1));"
        "INSERT INTO DOCDetails (CO, DocNo, OldPrice) VALUES ('01', 'INV1', 9.5)");
    const SchemaUpgradeStats stats = upgrade();
    EXPECT_EQ(stats.statementsFailed, 0);
    EXPECT_TRUE(ui.errors().isEmpty());

    // CO and Branch grow from nvarchar(5) to the catalogue's nvarchar(10).
    EXPECT_EQ(declaredType("SYSAudit", "CO"), "nvarchar(10)");
    EXPECT_EQ(declaredType("SYSAudit", "Branch"), "nvarchar(10)");
    // Both rows survive the change, in RecID order and with their text intact.
    EXPECT_EQ(scalar("SELECT group_concat(CO || '/' || Branch || '/' || AuditText, ';') FROM "
                     "(SELECT * FROM SYSAudit ORDER BY RecID)"),
              "01/HO/first;02/ST1/second");
    // RecID is still the primary key after the change, and the extra index is still there.
    EXPECT_EQ(scalar("SELECT name FROM pragma_table_info('SYSAudit') WHERE pk = 1"), "RecID");
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name = 'SYSAudit_idx01'"), "1");
    // A new row still gets a row key of its own.
    TempSite::execSqlite(file, "INSERT INTO SYSAudit (CO) VALUES ('03')");
    // Rows 1 and 2 kept their keys, so the next inserted row gets 3.
    EXPECT_EQ(scalar("SELECT RecID FROM SYSAudit WHERE CO = '03'"), "3");

    // The new SysLock column holds Y on both existing rows.
    EXPECT_EQ(scalar("SELECT group_concat(SysLock) FROM SYSTax"), "Y,Y");
    EXPECT_EQ(declaredType("SYSUser", "EMail"), "nvarchar(100)");
    EXPECT_EQ(declaredType("SYSUser", "CellNo"), "nvarchar(20)");
    // The added columns hold empty text, not NULL: a NULL would make the whole concatenation NULL
    // instead of [][].
    EXPECT_EQ(scalar("SELECT '[' || EMail || '][' || CellNo || ']' FROM SYSUser"), "[][]");
    // The description scan finds the column whatever its spelling.
    EXPECT_EQ(declaredType("STKProperty", "description1"), "nvarchar(150)");
    // CO is widened here as well, and the row reads back unchanged.
    EXPECT_EQ(declaredType("STKProperty", "CO"), "nvarchar(10)");
    EXPECT_EQ(scalar("SELECT CO || PropertyCode || description1 FROM STKProperty"), "01P1Red");
    // Obsolete detail columns are dropped, current ones added.
    EXPECT_EQ(scalar("SELECT count(*) FROM pragma_table_info('DOCDetails') WHERE name IN "
                     "('OldPrice', 'ScanFlag')"),
              "0");
    // On the existing row the added VIPPoints reads 0.0 and PromCode is empty.
    EXPECT_EQ(scalar("SELECT DocNo || ':' || VIPPoints || ':' || PromCode FROM DOCDetails"),
              "INV1:0.0:");
    // The two dropped columns are OldPrice and ScanFlag.
    EXPECT_EQ(stats.columnsDropped, 2);
}

TEST_F(SqliteSchemaTest, CatalogueIndexesAreNotUnique)
{
    upgrade();
    // Origin "c": made by CREATE INDEX (the primary keys have origin "pk").
    const QString created = QStringLiteral(
        "FROM sqlite_master m, pragma_index_list(m.name) i "
        "WHERE m.type = 'table' AND i.origin = 'c'");
    // All 208 catalogue indexes are counted; the second query lists those with the unique flag and
    // must find none.
    EXPECT_EQ(scalar("SELECT count(*) " + created), "208");
    EXPECT_EQ(scalar("SELECT group_concat(i.name) " + created + " AND i.\"unique\" = 1"), "");
}

TEST_F(SqliteSchemaTest, NarrowerCatalogueWidthIsAppliedWithTheRows)
{
    // DocNo is declared nvarchar(20) here while the catalogue gives nvarchar(15); both stored
    // values fit in 15.
    TempSite::execSqlite(
        file,
        "CREATE TABLE POSPayOuts (RecID INTEGER PRIMARY KEY, CO nvarchar(10), Branch nvarchar(10), "
        "TillNo nvarchar(5), TranDate nvarchar(10), UserCode nvarchar(10), DocNo nvarchar(20));"
        "INSERT INTO POSPayOuts (CO, DocNo) VALUES ('01', 'PO1'), ('02', 'PO22');");
    const SchemaUpgradeStats stats = upgrade();
    EXPECT_EQ(stats.statementsFailed, 0);
    EXPECT_TRUE(ui.errors().isEmpty());
    // The column narrows to 15, and both rows come back whole and in RecID order.
    EXPECT_EQ(declaredType("POSPayOuts", "DocNo"), "nvarchar(15)");
    EXPECT_EQ(scalar("SELECT group_concat(CO || '/' || DocNo, ';') FROM "
                     "(SELECT * FROM POSPayOuts ORDER BY RecID)"),
              "01/PO1;02/PO22");
}

TEST_F(SqliteSchemaTest, FailingStatementIsReportedAndTheUpgradeGoesOn)
{
    // A table holding an index's name makes that CREATE INDEX fail.
    TempSite::execSqlite(file, "CREATE TABLE DEBBalance_idx01 (x)");
    // The one blocked index counts as one failed statement and gives one error dialog, from
    // til_ExecSQL.
    const SchemaUpgradeStats stats = upgrade();
    EXPECT_EQ(stats.statementsFailed, 1);
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, QStringLiteral("900001"));
    EXPECT_EQ(ui.errors().first().routine, QStringLiteral("til_ExecSQL"));
    // 208 less the blocked index gives 207; a later index still being made shows the run carries
    // on past the failure.
    EXPECT_EQ(stats.indexesCreated, 207);
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name = 'DEBContacts_idx01'"), "1");
}

TEST_F(SqliteSchemaTest, NamesAndTextCompareWithoutRegardToCase)
{
    upgrade();
    // A second engine on the upgraded file, used to call single steps directly.
    TillSchemaLink link(site.modules().till());
    SchemaEngine engine(link, [] { return QStringLiteral("2026/12/13"); });
    // Lower-case and upper-case names still find the catalogue's SYSTax and SYSUser.EMail.
    EXPECT_TRUE(engine.sdb_TableExists("systax"));
    EXPECT_TRUE(engine.sdb_ColumnExists("sysuser", "EMAIL"));
    TempSite::execSqlite(file, "INSERT INTO SYSUser (UserCode) VALUES ('Kwento')");
    // Inserted as Kwento and found as KWENTO: text in this column compares without case.
    EXPECT_EQ(scalar("SELECT count(*) FROM SYSUser WHERE UserCode = 'KWENTO'"), "1");
    EXPECT_EQ(scalar("SELECT count(*) FROM SvrTrig WHERE 'x' = 'X'"), "0");

    // An int added with a default argument gets 0; an existing column is never changed by an add.
    EXPECT_TRUE(engine.sdb_AddColumn("SYSTax", "Extra", "int", "", "2"));
    EXPECT_EQ(scalar("SELECT dflt_value FROM pragma_table_info('SYSTax') WHERE name = 'Extra'"),
              "0");
    // TaxDesc already exists as nvarchar(50), so asking for 80 leaves it as it is.
    EXPECT_TRUE(engine.sdb_AddColumn("SYSTax", "TaxDesc", "nvarchar", "80", ""));
    EXPECT_EQ(declaredType("SYSTax", "TaxDesc"), "nvarchar(50)");
    // A width step on a column of another type does nothing.
    EXPECT_TRUE(engine.sdb_SetColumnWidth("SYSTax", "TaxRate", "nvarchar", "10"));
    EXPECT_EQ(declaredType("SYSTax", "TaxRate"), "float");
    // Only the Extra add ran a statement; the TaxDesc add and the width step each ran none.
    EXPECT_EQ(engine.stats().statementsRun, 1);
}

TEST_F(SqliteSchemaTest, RecordedVersionDecidesWhetherTheUpgradeRuns)
{
    ASSERT_TRUE(site.modules().main().ConnectDB_ORV("SQLITE", "", file, "", ""));
    operationValues().SchemaVersion = QStringLiteral("14.29.41");
    // Each case pairs a recorded version with whether the log-in step should upgrade against the
    // program's 14.29.41.
    struct Case {
        const char* recorded;
        bool upgrades;
    };
    // 14.3.0 gives no upgrade: as text, 14.3 sorts after 14.29 because 3 is greater than 2 at the
    // first difference.
    for (const Case c : {Case{"14.3.0", false}, Case{"14.29.41", false}, Case{"14.29.40", true},
                         Case{"0.0.0", true}}) {
        // Each round starts over: SYSTax is dropped so that its presence afterwards shows an
        // upgrade ran, and SYSTillControl is rebuilt with one row holding the case's version.
        TempSite::execSqlite(
            file,
            QStringLiteral("DROP TABLE IF EXISTS SYSTillControl; DROP TABLE IF EXISTS SYSTax;"
                           "CREATE TABLE IF NOT EXISTS SYSDBConfig (DBVersion text);"
                           "CREATE TABLE SYSTillControl (RecID INTEGER PRIMARY KEY, "
                           "PCName text, DBVersion text, LastMaint text, LastUpgrade text);"
                           "INSERT INTO SYSTillControl (PCName, DBVersion) VALUES ('TESTPC', '%1')")
                .arg(c.recorded));
        maintainAsTheLogInDoes();
        EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name = 'SYSTax'"),
                  c.upgrades ? "1" : "0")
            << c.recorded;
        // An upgrade overwrites the recorded version with the program's, and a skipped one leaves
        // it as written.
        EXPECT_EQ(scalar("SELECT DBVersion FROM SYSTillControl"),
                  c.upgrades ? "14.29.41" : c.recorded);
        // Recording updates the existing row and does not add a second one.
        EXPECT_EQ(scalar("SELECT count(*) FROM SYSTillControl"), "1");
    }
    EXPECT_TRUE(ui.errors().isEmpty());
}

// This module's tables follow no schema version: a database already at the program's version
// gains the ones it lacks at the log-in, with their indexes, and the suite's upgrade stays away.
TEST_F(SqliteSchemaTest, ModuleTablesAreMadeAtLogInWhateverTheRecordedVersion)
{
    ASSERT_TRUE(site.modules().main().ConnectDB_ORV("SQLITE", "", file, "", ""));
    operationValues().SchemaVersion = QStringLiteral("14.29.41");
    // The database already records the program's version, so the suite's upgrade is skipped and
    // SYSTax stays absent.
    TempSite::execSqlite(file,
                         "CREATE TABLE SYSDBConfig (DBVersion text);"
                         "CREATE TABLE SYSTillControl (RecID INTEGER PRIMARY KEY, "
                         "PCName text, DBVersion text, LastMaint text, LastUpgrade text);"
                         "INSERT INTO SYSTillControl (PCName, DBVersion) VALUES "
                         "('TESTPC', '14.29.41')");
    maintainAsTheLogInDoes();
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name = 'SYSTax'"), "0");
    ASSERT_FALSE(moduleTables().isEmpty());
    // Even so, every module table exists afterwards, and every module index in the loop below.
    for (const TableDefinition& table : moduleTables())
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                        "AND name = '%1'")
                             .arg(table.name)),
                  "1")
            << table.name.toStdString();
    for (const IndexDefinition& index : moduleIndexes())
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                                        "AND name = '%1'")
                             .arg(index.name)),
                  "1")
            << index.name.toStdString();
    // QRMMemberKeys has exactly these columns, in this order.
    EXPECT_EQ(scalar("SELECT group_concat(name, ',') FROM pragma_table_info('QRMMemberKeys')"),
              "RecID,MemberTable,VIPNo,KeyKind,KeyValue,BirthDate");
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST(SchemaVersionOrder, ComparesAsText)
{
    // isNewer(program, recorded) compares the strings as text: 14.29.41 against 14.3.0 first
    // differs at 2 versus 3, so the program is not newer.
    EXPECT_FALSE(SchemaEngine::isNewer("14.29.41", "14.3.0"));
    EXPECT_FALSE(SchemaEngine::isNewer("14.29.41", "14.29.41"));
    EXPECT_TRUE(SchemaEngine::isNewer("14.29.41", "14.29.40"));
    EXPECT_TRUE(SchemaEngine::isNewer("14.29.41", "0.0.0"));
}
