#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "base/SqlLiteral.h"
#include "data/TgData.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"

namespace {

QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// Each batch test runs once on the embedded engine and once through the ODBC path (the SQLite
// ODBC driver standing in for the server), so both transaction paths are exercised.
struct Engine {
    const char* name;
    const char* connector;
};

class BatchTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        qputenv("ORVQRM_ODBC_DRIVER", "SQLite3");
        file = site.newDatabase("main.db");
        TempSite::execSqlite(file, "CREATE TABLE T (a TEXT PRIMARY KEY, b TEXT)");
        ASSERT_TRUE(main().ConnectDB_ORV(GetParam().connector, "localhost", file, "", ""))
            << ui.errors().value(0).message.toStdString();
    }
    void TearDown() override { qunsetenv("ORVQRM_ODBC_DRIVER"); }

    TgData& main() { return site.modules().main(); }
    int rows() { return TempSite::scalarSqlite(file, "SELECT count(*) FROM T").toInt(); }

    ScriptedUserInterface ui;
    TempSite site;
    QString file;
};

TEST_P(BatchTest, SecondStatementFailingLeavesNothingAndKeepsTheBatchInTheErrorFile)
{
    sfg_SQLAdd("INSERT INTO T (a) VALUES ('one')", "NEW");
    sfg_SQLAdd("INSERT INTO T (a) VALUES ('one')", "");  // duplicate key
    EXPECT_FALSE(main().orv_ExecSQL(1));

    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(session().SQLBatch1.isEmpty()) << "the batch is consumed";
    EXPECT_EQ(readFile(site.path("SQL/SQLError-Orvella.TXT")),
              "INSERT INTO T (a) VALUES ('one') ;\r\nINSERT INTO T (a) VALUES ('one') ;\r\n");
    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent error = ui.errors().first();
    EXPECT_EQ(error.errorNo, "900001");
    EXPECT_EQ(error.prgName, "DataORV");
    EXPECT_EQ(error.routine, "orv_ExecSQL");
    EXPECT_TRUE(error.message.startsWith("\rSQL Error on Command[1] : \r")) << error.message.toStdString();
    EXPECT_TRUE(error.message.contains("UNIQUE", Qt::CaseInsensitive)) << error.message.toStdString();
    EXPECT_TRUE(session().LastErrorText.isEmpty()) << "cleared by the error report";
}

TEST_P(BatchTest, SuccessfulBatchCommitsEveryStatementAndClearsTheLogMessage)
{
    session().LogMessage = "approved by SUPER";
    sfg_SQLAdd("INSERT INTO T (a) VALUES ('one')", "new");
    sfg_SQLAdd("INSERT INTO T (a) VALUES ('two')", "");
    sfg_SQLAdd("UPDATE T SET b = 'x' WHERE a = 'two'", "");
    EXPECT_TRUE(main().orv_ExecSQL(1)) << ui.errors().value(0).message.toStdString();
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(TempSite::scalarSqlite(file, "SELECT b FROM T WHERE a = 'two'"), "x");
    EXPECT_TRUE(session().LogMessage.isEmpty());
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_P(BatchTest, OnlyTheLastFailedBatchStaysInTheErrorFile)
{
    sfg_SQLAdd("INSERT INTO Missing1 VALUES (1)", "NEW");
    EXPECT_FALSE(main().orv_ExecSQL(1));
    sfg_SQLAdd("INSERT INTO Missing2 VALUES (2)", "NEW");
    EXPECT_FALSE(main().orv_ExecSQL(1));
    EXPECT_EQ(readFile(site.path("SQL/SQLError-Orvella.TXT")), "INSERT INTO Missing2 VALUES (2) ;\r\n");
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
    int key = 0;
    for (const QString& value : values) {
        sfg_SQLAdd("INSERT INTO T (a, b) VALUES (" + sqlQuote(++key) + ", " + sqlQuote(value) + ")",
                   "NEW");
        ASSERT_TRUE(main().orv_ExecSQL(1)) << value.left(40).toStdString();
        EXPECT_EQ(TempSite::scalarSqlite(file, "SELECT b FROM T WHERE a = '" + QString::number(key) + "'"),
                  value);
    }
    EXPECT_EQ(rows(), key) << "nothing deleted or dropped";

    // A NUL cannot travel inside SQL text: it is dropped, and the rest of the value is kept.
    sfg_SQLAdd("INSERT INTO T (a, b) VALUES ('nul', " + sqlQuote(QString("a") + QChar(0) + "b') --") + ")",
               "NEW");
    ASSERT_TRUE(main().orv_ExecSQL(1));
    EXPECT_EQ(TempSite::scalarSqlite(file, "SELECT b FROM T WHERE a = 'nul'"), "ab') --");
}

TEST_P(BatchTest, ComputedNamesCannotBreakOutOfTheirBrackets)
{
    for (const QString name : {"Line No", "Select"}) {
        sfg_SQLAdd("CREATE TABLE " + sqlQuoteName(name) + " (" + sqlQuoteName(name) + " TEXT)",
                   "NEW");
        ASSERT_TRUE(main().orv_ExecSQL(1)) << name.toStdString();
        EXPECT_EQ(TempSite::scalarSqlite(file, "SELECT name FROM pragma_table_info(" +
                                                   sqlQuote(name) + ")"),
                  name);
    }
    // SQL Server reads the doubled bracket as part of the name; SQLite has no such escape and
    // refuses the statement. Either way nothing after the bracket runs.
    sfg_SQLAdd("CREATE TABLE " + sqlQuoteName("U] (a TEXT); DROP TABLE T; --") + " (a TEXT)",
               "NEW");
    EXPECT_FALSE(main().orv_ExecSQL(1));
    EXPECT_EQ(TempSite::scalarSqlite(file, "SELECT count(*) FROM sqlite_master WHERE name = 'T'"),
              "1");
}

INSTANTIATE_TEST_SUITE_P(Engines, BatchTest,
                         ::testing::Values(Engine{"Sqlite", "SQLITE"}, Engine{"Odbc", "SQLODBC"}),
                         [](const auto& info) { return std::string(info.param.name); });

class BatchRulesTest : public ::testing::Test {
protected:
    ScriptedUserInterface ui;
    TempSite site;
};

TEST_F(BatchRulesTest, EmptyBatchReturnsTrueWithoutTouchingTheDatabase)
{
    // The connection is not even open: an empty batch must not reach it.
    session().LastErrorText = "stale";
    EXPECT_TRUE(site.modules().main().orv_ExecSQL(1));
    EXPECT_TRUE(session().LastErrorText.isEmpty());
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(BatchRulesTest, BatchTwoRunsSQLBatch2AndLeavesBatchOne)
{
    const QString file = site.newDatabase("main.db");
    TempSite::execSqlite(file, "CREATE TABLE T (a TEXT)");
    ASSERT_TRUE(site.modules().main().ConnectDB_ORV("SQLITE", "", file, "", ""));
    sfg_SQLAdd("INSERT INTO T VALUES ('from batch 1')", "NEW");
    session().SQLBatch2 << "INSERT INTO T VALUES ('from batch 2') ;";
    EXPECT_TRUE(site.modules().main().orv_ExecSQL(2));
    EXPECT_EQ(TempSite::scalarSqlite(file, "SELECT group_concat(a) FROM T"), "from batch 2");
    EXPECT_EQ(session().SQLBatch1, QStringList{"INSERT INTO T VALUES ('from batch 1') ;"});
    EXPECT_TRUE(session().SQLBatch2.isEmpty());
}

TEST_F(BatchRulesTest, SqlAddAppendsWithBlankSemicolonAndNewEmpties)
{
    sfg_SQLAdd("A", "");
    sfg_SQLAdd("B", "x");
    EXPECT_EQ(session().SQLBatch1, (QStringList{"A ;", "B ;"}));
    sfg_SQLAdd("C", "nEw");
    EXPECT_EQ(session().SQLBatch1, QStringList{"C ;"});
    sfg_SQLClear();
    EXPECT_TRUE(session().SQLBatch1.isEmpty());
}

TEST_F(BatchRulesTest, UnwritableSqlFolderStillReportsTheFailure)
{
    const QString file = site.newDatabase("main.db");
    ASSERT_TRUE(site.modules().main().ConnectDB_ORV("SQLITE", "", file, "", ""));
    QFile blocker(site.path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    session().SQLFolder = site.path("blocker/SQL/");  // below a file: cannot be created
    sfg_SQLAdd("INSERT INTO Missing VALUES (1)", "NEW");
    EXPECT_FALSE(site.modules().main().orv_ExecSQL(1));
    EXPECT_EQ(ui.errors().size(), 1);
}

}  // namespace
