/*
 * Tests SqlBatch and the data modules' ExecSQL wrappers. A batch runs as one unit: when any
 * statement fails, nothing it did is kept. The failed batch is rewritten to an error file in the
 * SQL folder, and the failure is reported through ScriptedUserInterface as an error report or a
 * message box. BatchTest and BatchWrapperTest run once per engine from engines(); BatchRulesTest
 * connects straight to SQLite. sqlQuote and sqlQuoteName are also checked against values and names
 * built to break out of their quotes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "base/SqlLiteral.h"
#include "data/DataModules.h"
#include "data/DbConnection.h"
#include "data/TcData.h"
#include "data/TcfgData.h"
#include "data/TgData.h"
#include "data/TmData.h"
#include "data/TtData.h"
#include "support/EngineFixture.h"
#include "support/OpenUmask.h"
#include "support/TestContext.h"

namespace {

// A missing file gives an empty string, so a comparison with the expected content fails instead of
// stopping the test.
QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// Each batch test runs on both engines (EngineTest), so both transaction paths are exercised.
class BatchTest : public EngineTest {
protected:
    void SetUp() override
    {
        // Column a is the primary key, so inserting the same a twice makes a batch fail.
        file = newDatabase("main.db", "CREATE TABLE T (a TEXT PRIMARY KEY, b TEXT)");
        const ConnectionTarget t = target(file);
        // The connector, host and database come from the engine parameter, and the user and
        // password are left empty. On failure the first error shown is printed.
        ASSERT_TRUE(main().ConnectDB_ORV(t.connector, t.host, t.database, "", ""))
            << ui.errors().value(0).message.toStdString();
    }

    TgData& main() { return site.modules().main(); }
    // Counts through a separate SQLite access to the file, not through the connection under test.
    int rows() { return TempSite::scalarSqlite(file, "SELECT count(*) FROM T").toInt(); }

    QString file;
};

TEST_P(BatchTest, SecondStatementFailingLeavesNothingAndKeepsTheBatchInTheErrorFile)
{
    // The second insert repeats the first key. It fails, and the first insert is undone with it,
    // so the row count stays 0.
    EXPECT_FALSE(main().orv_ExecSQL(SqlBatch{
        "INSERT INTO T (a) VALUES ('one')", "INSERT INTO T (a) VALUES ('one')"}));  // duplicate key

    EXPECT_EQ(rows(), 0);
    // The error file holds every statement of the failed batch, each ending " ;" plus CRLF, not
    // only the one that failed.
    EXPECT_EQ(readFile(site.path("SQL/SQLError-Orvella.TXT")),
              "INSERT INTO T (a) VALUES ('one') ;\r\nINSERT INTO T (a) VALUES ('one') ;\r\n");
    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent error = ui.errors().first();
    EXPECT_EQ(error.errorNo, "900001");
    EXPECT_EQ(error.prgName, "DataORV");
    EXPECT_EQ(error.routine, "orv_ExecSQL");
    // Without a memo number the report names Command[1]. TheMemoNumberNamesTheBatchInTheReport
    // passes 2 and gets Command[2].
    EXPECT_TRUE(error.message.startsWith("\rSQL Error on Command[1] : \r"))
        << error.message.toStdString();
    EXPECT_TRUE(error.message.contains("UNIQUE", Qt::CaseInsensitive))
        << error.message.toStdString();
}

TEST_P(BatchTest, SuccessfulBatchCommitsEveryStatementAndClearsTheLogMessage)
{
    // The log message set before the batch must be empty after a successful commit, and no user
    // interface call may be made.
    operationValues().LogMessage = "approved by SUPER";
    EXPECT_TRUE(main().orv_ExecSQL(SqlBatch{"INSERT INTO T (a) VALUES ('one')",
                                            "INSERT INTO T (a) VALUES ('two')",
                                            "UPDATE T SET b = 'x' WHERE a = 'two'"}))
        << ui.errors().value(0).message.toStdString();
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(TempSite::scalarSqlite(file, "SELECT b FROM T WHERE a = 'two'"), "x");
    EXPECT_TRUE(operationValues().LogMessage.isEmpty());
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_P(BatchTest, ABatchBuiltPieceByPieceRunsAsOne)
{
    // add and append can be mixed in one batch. The duplicate key is only the third statement, yet
    // all three go to the error file and none is committed.
    SqlBatch refused;
    refused.add("INSERT INTO T (a) VALUES ('one')");
    refused.append({"INSERT INTO T (a) VALUES ('two')", "INSERT INTO T (a) VALUES ('one')"});
    EXPECT_FALSE(main().orv_ExecSQL(refused));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(readFile(site.path("SQL/SQLError-Orvella.TXT")),
              "INSERT INTO T (a) VALUES ('one') ;\r\nINSERT INTO T (a) VALUES ('two') ;\r\n"
              "INSERT INTO T (a) VALUES ('one') ;\r\n");
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().routine, "orv_ExecSQL");
    EXPECT_TRUE(ui.errors().first().message.startsWith("\rSQL Error on Command[1] : \r"))
        << ui.errors().first().message.toStdString();

    // The same keys succeed in a new batch because nothing from the refused one was kept.
    operationValues().LogMessage = "approved by SUPER";
    SqlBatch written;
    written.append({"INSERT INTO T (a) VALUES ('one')", "INSERT INTO T (a) VALUES ('two')"});
    EXPECT_TRUE(main().orv_ExecSQL(written));
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(operationValues().LogMessage.isEmpty());
}

TEST_P(BatchTest, OnlyTheLastFailedBatchStaysInTheErrorFile)
{
    // Each failure rewrites the error file rather than appending to it, so only the second batch
    // remains.
    EXPECT_FALSE(main().orv_ExecSQL(SqlBatch{"INSERT INTO Missing1 VALUES (1)"}));
    EXPECT_FALSE(main().orv_ExecSQL(SqlBatch{"INSERT INTO Missing2 VALUES (2)"}));
    EXPECT_EQ(readFile(site.path("SQL/SQLError-Orvella.TXT")),
              "INSERT INTO Missing2 VALUES (2) ;\r\n");
}

TEST_P(BatchTest, HostileValuesAreStoredVerbatimAndNeverExecuted)
{
    const QString values[] = {
        "O'Brien",
        "'); DROP TABLE T; --",
        "x' OR '1'='1",
        "-- comment",
        "a;b ;\r\nDELETE FROM T",
        "back\\slash\\'",
        QString::fromUtf8("\u2019curly\u2018 \u201cquotes\u201d \u02bc"),
        "''''",
        QString(10000, QChar('q')) + "'",
    };
    // ++key gives each value its own row from 1 upward, so the final row count equals the number
    // of values inserted.
    int key = 0;
    for (const QString& value : values) {
        // SQL Server gets a value beyond ASCII as N'...', which the SQLite driver standing in
        // for it cannot read; that value's SQL Server form is checked through the test driver.
        const bool beyondAscii = value.toUtf8().size() != value.size();
        // A non-empty odbcDriver marks the SQL Server path being run through ODBC.
        if (*GetParam().odbcDriver && beyondAscii) continue;
        ASSERT_TRUE(main().orv_ExecSQL(SqlBatch{"INSERT INTO T (a, b) VALUES (" + sqlQuote(++key) +
                                                ", " + sqlQuote(value) + ")"}))
            << value.left(40).toStdString();
        EXPECT_EQ(TempSite::scalarSqlite(
                      file, "SELECT b FROM T WHERE a = '" + QString::number(key) + "'"),
                  value);
    }
    EXPECT_EQ(rows(), key) << "nothing deleted or dropped";

    // A NUL cannot travel inside SQL text: it is dropped, and the rest of the value is kept.
    ASSERT_TRUE(main().orv_ExecSQL(SqlBatch{"INSERT INTO T (a, b) VALUES ('nul', " +
                                            sqlQuote(QString("a") + QChar(0) + "b') --") + ")"}));
    EXPECT_EQ(TempSite::scalarSqlite(file, "SELECT b FROM T WHERE a = 'nul'"), "ab') --");
}

TEST_P(BatchTest, ComputedNamesCannotBreakOutOfTheirBrackets)
{
    for (const QString name : {"Line No", "Select"}) {
        ASSERT_TRUE(main().orv_ExecSQL(
            SqlBatch{"CREATE TABLE " + sqlQuoteName(name) + " (" + sqlQuoteName(name) + " TEXT)"}))
            << name.toStdString();
        EXPECT_EQ(TempSite::scalarSqlite(
                      file, "SELECT name FROM pragma_table_info(" + sqlQuote(name) + ")"),
                  name);
    }
    // SQL Server reads the doubled bracket as part of the name; SQLite has no such escape and
    // refuses the statement. Either way nothing after the bracket runs.
    EXPECT_FALSE(main().orv_ExecSQL(
        SqlBatch{"CREATE TABLE " + sqlQuoteName("U] (a TEXT); DROP TABLE T; --") + " (a TEXT)"}));
    // Table T still exists, so the DROP after the bracket never ran.
    EXPECT_EQ(TempSite::scalarSqlite(file, "SELECT count(*) FROM sqlite_master WHERE name = 'T'"),
              "1");
}

// Both parameterised suites run once per engine, named by engineName.
INSTANTIATE_TEST_SUITE_P(Engines, BatchTest, ::testing::ValuesIn(engines()), engineName);

// Every execution wrapper on its own database: where it keeps a failed batch and how it tells
// the user.
struct Wrapper {
    const char* name;
    // Returns the connection the wrapper runs on, so the test can point it at that wrapper's own
    // file.
    DbConnection& (*connection)(DataModules&);
    bool (*run)(DataModules&, const SqlBatch&);
    const char* errorFile;
    const char* errorNo;  // empty: a plain message box instead of the error report
    const char* prgName;
    const char* routine;
    // The start of the message text: it follows a leading "\r" in an error report and stands at
    // the very start of a box's text.
    const char* prefix;
};

// The two configuration wrappers share SQLError-Config.TXT and report through a plain box, so
// their error number, program and routine are empty.
const Wrapper Wrappers[] = {
    {"cmn_ExecSQL", [](DataModules& m) -> DbConnection& { return m.common().OrvellaCommon; },
     [](DataModules& m, const SqlBatch& b) { return m.common().cmn_ExecSQL(b); },
     "SQLError-Common.TXT", "900002", "DataCMN", "CommonSQL", "SQL Error on Command : "},
    {"orv_ExecSQL", [](DataModules& m) -> DbConnection& { return m.main().Orvella; },
     [](DataModules& m, const SqlBatch& b) { return m.main().orv_ExecSQL(b); },
     "SQLError-Orvella.TXT", "900001", "DataORV", "orv_ExecSQL", "SQL Error on Command[1] : "},
    {"rem_ExecSQL", [](DataModules& m) -> DbConnection& { return m.main().RemoteDB; },
     [](DataModules& m, const SqlBatch& b) { return m.main().rem_ExecSQL(b); },
     "SQLError-RemoteDB.TXT", "900001", "DataORV", "rem_ExecSQL", "SQL Error on Command : "},
    {"til_ExecSQL", [](DataModules& m) -> DbConnection& { return m.till().OrvellaTILL; },
     [](DataModules& m, const SqlBatch& b) { return m.till().til_ExecSQL(b); }, "SQLError-TIL.TXT",
     "900001", "DataTIL", "til_ExecSQL", "SQL Error on Command : "},
    {"mst_ExecSQL", [](DataModules& m) -> DbConnection& { return m.master().MasterDB; },
     [](DataModules& m, const SqlBatch& b) { return m.master().mst_ExecSQL(b); },
     "SQLError-master.TXT", "900001", "DataMST", "mst_ExecSQL", "SQL Error on Command : "},
    {"con_ExecSQL", [](DataModules& m) -> DbConnection& { return m.config().ControlDB; },
     [](DataModules& m, const SqlBatch& b) { return m.config().con_ExecSQL(b); },
     "SQLError-Config.TXT", "", "", "", "SQL Error on ControlDB"},
    {"cfg_ExecSQL", [](DataModules& m) -> DbConnection& { return m.config().ConfigDB; },
     [](DataModules& m, const SqlBatch& b) { return m.config().cfg_ExecSQL(b); },
     "SQLError-Config.TXT", "", "", "", "SQL Error on ConfigDB"},
};

class BatchWrapperTest : public EngineTest {};

TEST_P(BatchWrapperTest, EachWrapperCommitsOnItsDatabaseAndReportsAFailureItsOwnWay)
{
    // Each wrapper gets a fresh database named after itself, so rows from one wrapper never reach
    // another's count.
    for (const Wrapper& w : Wrappers) {
        SCOPED_TRACE(w.name);
        const QString file =
            newDatabase(QString(w.name) + ".db", "CREATE TABLE T (a TEXT PRIMARY KEY)");
        DbConnection& connection = w.connection(site.modules());
        ASSERT_NO_THROW(connection.connect(target(file)));

        const SqlBatch one{"INSERT INTO T (a) VALUES ('one')"};
        EXPECT_TRUE(w.run(site.modules(), one)) << ui.errors().value(0).message.toStdString();
        EXPECT_EQ(TempSite::scalarSqlite(file, "SELECT count(*) FROM T"), "1");

        // Calls from the successful run are cleared, so only the failure's report is counted.
        ui.calls.clear();
        EXPECT_FALSE(w.run(site.modules(), one));  // duplicate key
        EXPECT_EQ(readFile(site.path(QString("SQL/") + w.errorFile)),
                  "INSERT INTO T (a) VALUES ('one') ;\r\n");
        // An empty errorNo chooses the box branch. Each branch also checks that the other kind of
        // report was not made.
        if (*w.errorNo) {
            ASSERT_EQ(ui.errors().size(), 1);
            const ErrorDialogContent error = ui.errors().first();
            EXPECT_EQ(error.errorNo, w.errorNo);
            EXPECT_EQ(error.prgName, w.prgName);
            EXPECT_EQ(error.routine, w.routine);
            EXPECT_TRUE(error.message.startsWith("\r" + QString(w.prefix) + "\r"))
                << error.message.toStdString();
            EXPECT_TRUE(ui.ofKind("box").isEmpty());
        } else {
            ASSERT_EQ(ui.ofKind("box").size(), 1);
            EXPECT_TRUE(ui.ofKind("box").first().text.startsWith(QString(w.prefix) + "\r"))
                << ui.ofKind("box").first().text.toStdString();
            EXPECT_TRUE(ui.errors().isEmpty());
        }
        // Still one row: the failed batch changed nothing.
        EXPECT_EQ(TempSite::scalarSqlite(file, "SELECT count(*) FROM T"), "1");
        connection.close();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, BatchWrapperTest, ::testing::ValuesIn(engines()), engineName);

class BatchRulesTest : public ::testing::Test {
protected:
    ScriptedUserInterface ui;
    TempSite site;
};

TEST_F(BatchRulesTest, EmptyBatchReturnsTrueWithoutTouchingTheDatabase)
{
    // The connection is not even open: an empty batch must not reach it.
    EXPECT_TRUE(site.modules().main().orv_ExecSQL(SqlBatch()));
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(BatchRulesTest, TheMemoNumberNamesTheBatchInTheReport)
{
    const QString file = site.newDatabase("main.db");
    ASSERT_TRUE(site.modules().main().ConnectDB_ORV("SQLITE", "", file, "", ""));
    // The second argument is the memo number, which appears in brackets in the report.
    EXPECT_FALSE(site.modules().main().orv_ExecSQL(SqlBatch{"INSERT INTO Missing VALUES (2)"}, 2));
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_TRUE(ui.errors().first().message.startsWith("\rSQL Error on Command[2] : \r"))
        << ui.errors().first().message.toStdString();
}

TEST_F(BatchRulesTest, EveryStatementIsKeptWithABlankSemicolonInTheOrderAdded)
{
    // statements() gives each statement a trailing " ;", keeping the order of the constructor, add
    // and append calls.
    SqlBatch batch{"A", "B"};
    batch.add("C");
    batch.append({"D", "E"});
    EXPECT_EQ(batch.statements(), (QStringList{"A ;", "B ;", "C ;", "D ;", "E ;"}));
    EXPECT_EQ(SqlBatch(QStringList{"F"}).statements(), QStringList{"F ;"});
    EXPECT_TRUE(SqlBatch().isEmpty());
}

TEST_F(BatchRulesTest, UnwritableSqlFolderStillReportsTheFailure)
{
    const QString file = site.newDatabase("main.db");
    ASSERT_TRUE(site.modules().main().ConnectDB_ORV("SQLITE", "", file, "", ""));
    // A plain file at the path where a folder is needed means the SQL folder below it cannot be
    // created. The failure must still reach the user as one error.
    QFile blocker(site.path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // A folder below a file: it cannot be created.
    TestContext::establishChanged(
        [&](SessionContext& context) { context.SQLFolder = site.path("blocker/SQL/"); });
    EXPECT_FALSE(site.modules().main().orv_ExecSQL(SqlBatch{"INSERT INTO Missing VALUES (1)"}));
    EXPECT_EQ(ui.errors().size(), 1);
}

TEST_F(BatchRulesTest, TheErrorFileAndAFolderMadeForItAreTheOwnersOnlyUnderAnOpenUmask)
{
    // Under OpenUmask a file made by QFile gets 0666, as checked below, so the 0700 and 0600 modes
    // come from the code under test.
    const OpenUmask openUmask;
    const QString file = site.newDatabase("main.db");
    ASSERT_TRUE(site.modules().main().ConnectDB_ORV("SQLITE", "", file, "", ""));
    const auto failBatch = [this] {
        EXPECT_FALSE(site.modules().main().orv_ExecSQL(
            SqlBatch{"INSERT INTO Missing VALUES ('a member''s name')"}));
    };

    // A folder made for the file, below a parent that is missing too.
    TestContext::establishChanged(
        [&](SessionContext& context) { context.SQLFolder = site.path("work/SQL/"); });
    // Both work and work/SQL are missing, so the error file's folder is created along with its
    // parent.
    failBatch();
    EXPECT_EQ(readFile(site.path("work/SQL/SQLError-Orvella.TXT")),
              "INSERT INTO Missing VALUES ('a member''s name') ;\r\n");
    EXPECT_EQ(permissionBits(site.path("work/SQL")), 0700);
    EXPECT_EQ(permissionBits(site.path("work/SQL/SQLError-Orvella.TXT")), 0600);

    // A folder and an error file of an earlier version, open to everyone: the folder is left as
    // it is, the file that is rewritten is narrowed.
    ASSERT_TRUE(QDir().mkpath(site.path("old/SQL")));
    QFile old(site.path("old/SQL/SQLError-Orvella.TXT"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    ASSERT_EQ(permissionBits(old.fileName()), 0666);
    TestContext::establishChanged(
        [&](SessionContext& context) { context.SQLFolder = site.path("old/SQL/"); });
    failBatch();
    // An existing folder keeps its 0777. Only the rewritten file is narrowed to 0600, and it now
    // holds the failed batch.
    EXPECT_EQ(permissionBits(site.path("old/SQL")), 0777);
    EXPECT_EQ(permissionBits(old.fileName()), 0600);
    EXPECT_FALSE(readFile(old.fileName()).isEmpty());
}

}  // namespace
