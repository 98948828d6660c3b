// The data layer against SQL Server's own behaviour, through the scriptable ODBC test driver:
// errors of later statements arrive only with their results, a commit can fail, a connection
// serves one pending result set at a time.
#include <gtest/gtest.h>

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "base/SqlLiteral.h"
#include "data/DbError.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "support/OdbcTestDriver.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"

namespace {

// Each test connects the main module's Orvella connection to the scriptable ODBC driver. The
// driver records the texts it executes and commits, its events and its connection strings, and
// ScriptedUserInterface collects the error dialogs shown meanwhile.
class SqlServerBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first dialog's message is printed, so a failed connect shows why.
        ASSERT_TRUE(main().ConnectDB_ORV("SQLOLEDB", "db1", "Orvella", "sa", "pw"))
            << ui.errors().value(0).message.toStdString();
    }

    TgData& main() { return site.modules().main(); }

    // Two statements, so a failure of the second can be told apart from a failure of the whole
    // batch.
    static SqlBatch twoInserts()
    {
        return SqlBatch{"INSERT INTO T (a) VALUES ('one')", "INSERT INTO T (a) VALUES ('two')"};
    }

    OdbcTestDriver driver;
    ScriptedUserInterface ui;
    TempSite site;
};

TEST_F(SqlServerBehaviourTest, BatchGoesAsOneCommandThatAbortsOnTheFirstError)
{
    ASSERT_TRUE(main().orv_ExecSQL(twoInserts())) << ui.errors().value(0).message.toStdString();
    // The batch reaches the server as one text. SET XACT_ABORT ON, which makes SQL Server roll
    // back the whole transaction at the first error, and SET NOCOUNT ON lead; each statement ends
    // in " ;" and the lines are joined by CR LF.
    EXPECT_EQ(driver.executedTexts().last(),
              "SET XACT_ABORT ON ;\r\nSET NOCOUNT ON ;\r\nINSERT INTO T (a) VALUES ('one') ;\r\n"
              "INSERT INTO T (a) VALUES ('two') ;");
    // committed() lists the committed statements one by one, without the SET lines.
    EXPECT_EQ(driver.committed(), QStringList({"INSERT INTO T (a) VALUES ('one')",
                                               "INSERT INTO T (a) VALUES ('two')"}));
}

// SQL Server converts a plain '...' literal through the database's code page ("?" for what it
// lacks); a value beyond ASCII must arrive as N'...', in batches and in queries alike, while
// ASCII values arrive exactly as built. The embedded engine gets the text as built.
TEST_F(SqlServerBehaviourTest, ValuesBeyondAsciiArriveAsNationalLiterals)
{
    ASSERT_TRUE(main().orv_ExecSQL(
        SqlBatch{QString::fromUtf8("INSERT INTO T (a, b) VALUES ('Zoë Müller', 'O''Neil')")}))
        << ui.errors().value(0).message.toStdString();
    // Only the literal holding letters beyond ASCII gains the N prefix; 'O''Neil' stays as built.
    EXPECT_EQ(
        driver.committed(),
        QStringList({QString::fromUtf8("INSERT INTO T (a, b) VALUES (N'Zoë Müller', 'O''Neil')")}));

    // Quotes of other scripts are text, not quotes: the value stays one literal.
    ASSERT_TRUE(main().orv_ExecSQL(
        SqlBatch{"INSERT INTO T (a) VALUES (" + sqlQuote(QString::fromUtf8("’x‘ “y” ʼ'z")) + ")"}));
    // sqlQuote doubles only the ASCII apostrophe before z and copies the curly quotes and the
    // modifier letter as they are; the non-ASCII content still makes the literal N'...'.
    EXPECT_EQ(driver.committed().last(),
              QString::fromUtf8("INSERT INTO T (a) VALUES (N'’x‘ “y” ʼ''z')"));

    main().Orvella.open("vQuery1", QString::fromUtf8("SELECT a FROM T WHERE a LIKE 'Łódź%'"));
    main().Orvella.open("vQuery1", "SELECT a FROM T WHERE a LIKE 'Lodz%'");
    const QStringList received = driver.executedTexts();
    ASSERT_GE(received.size(), 2);
    // Queries get the same treatment: the LIKE pattern with non-ASCII letters arrives as N'...',
    // and the ASCII one arrives unchanged.
    EXPECT_EQ(received[received.size() - 2],
              QString::fromUtf8("SELECT a FROM T WHERE a LIKE N'Łódź%'"));
    EXPECT_EQ(received.last(), "SELECT a FROM T WHERE a LIKE 'Lodz%'");

    const QString file = site.path("embedded.db");
    TempSite::execSqlite(file, "CREATE TABLE T (a TEXT, b TEXT)");
    // Reconnected to the embedded SQLite engine, the same INSERT runs as built, and both values
    // read back exactly.
    ASSERT_TRUE(main().ConnectDB_ORV("SQLITE", "", file, "", ""));
    ASSERT_TRUE(main().orv_ExecSQL(
        SqlBatch{QString::fromUtf8("INSERT INTO T (a, b) VALUES ('Zoë Müller', 'O''Neil')")}))
        << ui.errors().value(0).message.toStdString();
    EXPECT_EQ(TempSite::scalarSqlite(file, "SELECT a || '|' || b FROM T"),
              QString::fromUtf8("Zoë Müller|O'Neil"));
}

TEST_F(SqlServerBehaviourTest,
       SecondStatementFailingLeavesNothingCommittedAndShowsTheServersMessage)
{
    // failStatement makes the statement containing this fragment fail with the given SQLSTATE,
    // native code and message.
    driver.failStatement("VALUES ('two')", "23000", 2627,
                         "Violation of PRIMARY KEY constraint 'T_idx00'.");
    EXPECT_FALSE(main().orv_ExecSQL(twoInserts()));

    // Nothing is committed: the first insert went back together with the second.
    EXPECT_TRUE(driver.committed().isEmpty()) << driver.committed().join('\n').toStdString();
    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent error = ui.errors().first();
    // The error names Command[1] even though the second statement failed, since both went to the
    // server as one command.
    EXPECT_EQ(error.errorNo, "900001");
    EXPECT_TRUE(error.message.startsWith("\rSQL Error on Command[1] : \r"))
        << error.message.toStdString();
    EXPECT_TRUE(error.message.contains("Violation of PRIMARY KEY constraint 'T_idx00'."))
        << error.message.toStdString();
}

TEST_F(SqlServerBehaviourTest, FailedCommitIsReportedRolledBackAndTheConnectionGoesOn)
{
    // Only the first commit fails here, as the later batch's successful commit shows.
    driver.failCommit("Communication link failure", 1);
    EXPECT_FALSE(main().orv_ExecSQL(twoInserts()));
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_TRUE(ui.errors().first().message.contains("Communication link failure"))
        << ui.errors().first().message.toStdString();
    EXPECT_TRUE(driver.committed().isEmpty());
    // The failed commit is followed by exactly one rollback, which carries both statements.
    ASSERT_EQ(driver.events("rollback").size(), 1);
    EXPECT_EQ(driver.events("rollback").first().value("statements").toArray().size(), 2);

    // The connection stays open and takes the next batch, with no further dialog.
    EXPECT_TRUE(main().orv_ExecSQL(SqlBatch{"INSERT INTO T (a) VALUES ('three')"}));
    EXPECT_EQ(driver.committed(), QStringList{"INSERT INTO T (a) VALUES ('three')"});
    EXPECT_EQ(ui.errors().size(), 1);
}

TEST_F(SqlServerBehaviourTest, TransactionThatCannotBeEndedClosesTheConnection)
{
    // Without a count, commit and rollback both keep failing, so the transaction can't be ended
    // and the connection is closed instead.
    driver.failCommit("Communication link failure");
    driver.failRollback("Communication link failure");
    EXPECT_FALSE(main().orv_ExecSQL(twoInserts()));
    EXPECT_FALSE(main().Orvella.isOpen());
    EXPECT_TRUE(driver.committed().isEmpty());
    ASSERT_EQ(driver.events("lost").size(), 1) << "the transaction went with the connection";
    EXPECT_EQ(driver.events("lost").first().value("statements").toArray().size(), 2);

    // The next batch finds the connection closed and says so.
    EXPECT_FALSE(main().orv_ExecSQL(SqlBatch{"INSERT INTO T (a) VALUES ('three')"}));
    ASSERT_EQ(ui.errors().size(), 2);
    // The message says the connection isn't open, under the same Command[1] heading a server error
    // gets.
    EXPECT_EQ(ui.errors().last().message,
              "\rSQL Error on Command[1] : \rThe connection Orvella is not open.");
    EXPECT_TRUE(driver.committed().isEmpty());
}

TEST_F(SqlServerBehaviourTest, OneConnectionServesOnePendingResultSetAtATime)
{
    // Statements containing "FROM SysTxanSMS" are answered with a MsgType column and two rows.
    driver.answerStatement("FROM SysTxanSMS",
                           {OdbcTestDriver::rowSet({"MsgType"}, {{"U"}, {"C"}})});
    QSqlQuery& first = main().Orvella.open("vQuery1", "SELECT MsgType FROM SysTxanSMS");
    // Reading one row leaves the second pending on the connection.
    ASSERT_TRUE(DbConnection::nextRow(first));
    try {
        // Opening another query while rows are pending must throw DriverError with the driver's
        // busy message; getting past the open fails the test.
        main().Orvella.open("vQuery2", "SELECT CellNo FROM SysUser");
        FAIL() << "a second command ran while rows were pending";
    } catch (const DriverError& error) {
        EXPECT_TRUE(error.message().contains("Connection is busy with results for another command"))
            << error.message().toStdString();
    }
    // Read to the end, the connection is free again.
    while (DbConnection::nextRow(first)) {
    }
    EXPECT_NO_THROW(main().Orvella.open("vQuery2", "SELECT CellNo FROM SysUser"));
}

TEST_F(SqlServerBehaviourTest, DriverErrorWhileReadingRowsIsThrownNotTakenForTheEnd)
{
    QJsonObject rows = OdbcTestDriver::rowSet({"CellNo"}, {{"0820000001"}});
    // fetchError makes the fetch after the scripted row fail with a deadlock, SQLSTATE 40001 and
    // native code 1205.
    rows.insert("fetchError", QJsonObject{{"state", "40001"},
                                          {"native", 1205},
                                          {"message", "Transaction was deadlocked"}});
    driver.answerStatement("FROM SysUser", {rows});
    QSqlQuery& query = main().Orvella.open("vQuery1", "SELECT CellNo FROM SysUser");
    ASSERT_TRUE(DbConnection::nextRow(query));
    // The failed fetch throws, instead of returning false as the end of the rows would.
    EXPECT_THROW(DbConnection::nextRow(query), DriverError);
}

TEST_F(SqlServerBehaviourTest, PasswordHoldingASemicolonCannotAddAKey)
{
    // The password holds ";APP=x". The connection string must keep it whole as PWD, so APP keeps
    // the program's own value, orvQRM.
    ASSERT_TRUE(main().ConnectDB_ORV("SQLOLEDB", "db1", "Orvella", "sa", "pw;APP=x"));
    const auto attributes = OdbcTestDriver::attributes(driver.connectionStrings().last());
    EXPECT_EQ(attributes.value("PWD"), "pw;APP=x");
    EXPECT_EQ(attributes.value("APP"), "orvQRM");
}

// There is no SetUp: the test sets the Common database settings itself before connecting.
class HeartbeatTest : public ::testing::Test {
protected:
    OdbcTestDriver driver;
    ScriptedUserInterface ui;
    TempSite site;
};

TEST_F(HeartbeatTest, FailingProbeReconnectsTheCommonDatabase)
{
    SessionContext s = sessionContext();
    s.CommonDBConnector = "SQLOLEDB.1";
    s.CommonDBHost = "db1";
    s.CommonDBName = "OrvellaCommon";
    establishSessionContext(s);
    TcData& common = site.modules().common();
    ASSERT_TRUE(common.ConnectDB_Common());
    // Only the first heartbeat probe fails, with a communication link failure.
    driver.failStatement("SELECT 1 AS Heartbeat", "08S01", 10054, "Communication link failure", 1);

    // One timer tick sends the probe. Its failure makes a second connection, seen as a second
    // connection string, without any dialog.
    common.HeartbeatTimerTimer();
    EXPECT_EQ(driver.connectionStrings().size(), 2) << "the failed probe reconnects";
    EXPECT_TRUE(common.OrvellaCommon.isOpen());
    EXPECT_TRUE(ui.errors().isEmpty());

    common.HeartbeatTimerTimer();  // the probe answers now: no reconnect
    EXPECT_EQ(driver.connectionStrings().size(), 2);
    // The probe was sent once per tick.
    EXPECT_EQ(driver.executedTexts().count("SELECT 1 AS Heartbeat"), 2);
}

}  // namespace
