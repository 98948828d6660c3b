// Reading through a connection's named query objects, and the transaction guard, on both
// engines.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>
#include <functional>
#include <initializer_list>

#include "data/DbConnection.h"
#include "data/DbError.h"
#include "data/TgData.h"
#include "data/Transaction.h"
#include "support/EngineFixture.h"

namespace {

// The fixture runs once per engine from engines(). Each test gets a fresh main.db with rows 1 to 3
// in T, and the main module's Orvella connection is opened on it. If the connect throws, the
// ASSERT in SetUp stops the test before its body runs.
class QueryTest : public EngineTest {
protected:
    void SetUp() override
    {
        file = newDatabase("main.db",
                           "CREATE TABLE T (n INTEGER, s TEXT);"
                           "INSERT INTO T VALUES (1, 'one');"
                           "INSERT INTO T VALUES (2, 'two');"
                           "INSERT INTO T VALUES (3, 'three')");
        ASSERT_NO_THROW(connection().connect(target(file)));
    }

    DbConnection& connection() { return site.modules().main().Orvella; }
    // Counts rows through TempSite::scalarSqlite on the file rather than through the connection
    // under test.
    int rows() { return TempSite::scalarSqlite(file, "SELECT count(*) FROM T").toInt(); }
    static QStringList read(QSqlQuery& query)
    {
        QStringList seen;
        while (DbConnection::nextRow(query))
            seen << query.value(0).toString() + "=" + query.value("s").toString();
        return seen;
    }

    QString file;
};

TEST_P(QueryTest, OpenGivesEveryRowInOrderThenStaysAtTheEnd)
{
    QSqlQuery& query = connection().open("vQuery1", "SELECT n, s FROM T ORDER BY n");
    EXPECT_EQ(read(query), (QStringList{"1=one", "2=two", "3=three"}));
    // Once nextRow has returned false at the end, it keeps returning false.
    EXPECT_FALSE(DbConnection::nextRow(query));
}

TEST_P(QueryTest, ReopeningANamedQueryGivesTheNewStatementsRows)
{
    // Opening a name that is already in use replaces the statement behind it, even partway through
    // a read. query(name) then returns the object that the latest open gave.
    QSqlQuery& first = connection().open("vQuery1", "SELECT n, s FROM T ORDER BY n");
    ASSERT_TRUE(DbConnection::nextRow(first));
    QSqlQuery& again =
        connection().open("vQuery1", "SELECT n, s FROM T WHERE n > 1 ORDER BY n DESC");
    EXPECT_EQ(read(again), (QStringList{"3=three", "2=two"}));
    EXPECT_EQ(&connection().query("vQuery1"), &again);
}

TEST_P(QueryTest, CloseAllQueriesFinishesEveryOpenQueryAndKeepsTheConnection)
{
    QSqlQuery& a = connection().open("vQuery1", "SELECT n, s FROM T ORDER BY n");
    ASSERT_TRUE(DbConnection::nextRow(a));
    QSqlQuery& b = connection().open("vQuery2", "SELECT n, s FROM T ORDER BY n DESC");
    ASSERT_TRUE(DbConnection::nextRow(b));
    EXPECT_EQ(b.value(0).toInt(), 3);

    // Close_Query_ORV ends every named query but leaves the connection open, so a name can be
    // opened again at once.
    site.modules().main().Close_Query_ORV();
    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(b.isActive());
    EXPECT_TRUE(connection().isOpen());
    EXPECT_EQ(read(connection().open("vQuery1", "SELECT n, s FROM T WHERE n = 2")),
              QStringList{"2=two"});
}

TEST_P(QueryTest, AFailingStatementThrowsTheDriversMessage)
{
    try {
        // A failing statement raises DriverError carrying the driver's text, which names the
        // unknown table, and the connection stays usable afterwards.
        connection().open("vQuery1", "SELECT n FROM Missing");
        FAIL() << "no error raised";
    } catch (const DriverError& error) {
        EXPECT_TRUE(error.message().contains("Missing")) << error.message().toStdString();
    }
    // The connection goes on.
    EXPECT_EQ(read(connection().open("vQuery1", "SELECT n, s FROM T WHERE n = 1")),
              QStringList{"1=one"});
}

TEST_P(QueryTest, TextRowsGiveEveryValueAsUtf8UntilTheReaderStops)
{
    // Row 4 has NULL in s and row 5 has non-ASCII text and quotes. Values arrive as UTF-8 bytes,
    // names follow the select order, column() finds a value by name, and NULL comes through as
    // empty.
    TempSite::execSqlite(file, "INSERT INTO T VALUES (4, NULL)");
    TempSite::execSqlite(file, "INSERT INTO T VALUES (5, 'Zoë 😀, \"x\"')");
    QStringList names, seen;
    const auto readAll = [&](const TextRow& row) {
        names = row.names;
        seen << QString::fromUtf8(row.values[row.column("n")]) + "=" +
                    QString::fromUtf8(row.values[row.column("s")]);
        return true;
    };
    connection().readTextRows("SELECT s, n FROM T ORDER BY n", readAll);
    EXPECT_EQ(names, (QStringList{"s", "n"}));
    EXPECT_EQ(seen, (QStringList{"1=one", "2=two", "3=three", "4=", "5=Zoë 😀, \"x\""}));

    seen.clear();
    connection().readTextRows("SELECT n, s FROM T ORDER BY n DESC", [&](const TextRow& row) {
        seen << QString::fromUtf8(row.values[0]);
        // After the second row, seen holds two entries, so the reader returns false and row 3 is
        // never delivered.
        return seen.size() < 2;
    });
    EXPECT_EQ(seen, (QStringList{"5", "4"})) << "no row after the reader said stop";

    // readTextRows raises DriverError for a bad statement too, and the connection stays usable.
    EXPECT_THROW(connection().readTextRows("SELECT n FROM Missing", readAll), DriverError);
    // The connection goes on.
    EXPECT_EQ(read(connection().open("vQuery1", "SELECT n, s FROM T WHERE n = 1")),
              QStringList{"1=one"});
}

TEST_P(QueryTest, AClosedConnectionRefusesWithItsName)
{
    connection().close();
    // After close, each of these four ways of running SQL throws DriverError naming the
    // connection, and the delete and the batch leave all three rows in place.
    for (const auto& use : std::initializer_list<std::function<void()>>{
             [&] { connection().open("vQuery1", "SELECT n FROM T"); },
             [&] { connection().openOwned("SELECT n FROM T"); },
             [&] { connection().executeCommand("DELETE FROM T"); },
             [&] { connection().executeBatch({"DELETE FROM T ;"}); }}) {
        try {
            use();
            ADD_FAILURE() << "no error raised";
        } catch (const DriverError& error) {
            EXPECT_EQ(error.message(), "The connection Orvella is not open.");
        }
    }
    EXPECT_EQ(rows(), 3);
}

TEST_P(QueryTest, OwnedQueryKeepsReadingBesideTheNamedOnes)
{
    // openOwned returns a query held by the caller, outside the named set. Close_Query_ORV
    // therefore does not end it, and it carries on from row 2.
    QSqlQuery owned = connection().openOwned("SELECT n, s FROM T ORDER BY n");
    ASSERT_TRUE(DbConnection::nextRow(owned));
    EXPECT_EQ(read(connection().open("vQuery1", "SELECT n, s FROM T WHERE n = 3")),
              QStringList{"3=three"});
    site.modules().main().Close_Query_ORV();
    EXPECT_EQ(read(owned), (QStringList{"2=two", "3=three"}));
}

TEST_P(QueryTest, TransactionRollsBackUnlessCommitted)
{
    {
        // A Transaction rolls back on destruction unless commit was called. The first block ends
        // without commit, and the second leaves through the exception, which undoes the delete
        // before commit is reached.
        Transaction transaction(connection());
        connection().executeCommand("INSERT INTO T VALUES (4, 'four')");
    }
    EXPECT_EQ(rows(), 3);
    try {
        Transaction transaction(connection());
        connection().executeCommand("DELETE FROM T");
        connection().executeCommand("INSERT INTO Missing VALUES (1)");
        transaction.commit();
        FAIL() << "no error raised";
    } catch (const DriverError&) {
    }
    EXPECT_EQ(rows(), 3) << "the delete before the failure is undone";
    {
        // Only this third block commits, so row 5 stays and the count goes from 3 to 4.
        Transaction transaction(connection());
        connection().executeCommand("INSERT INTO T VALUES (5, 'five')");
        transaction.commit();
    }
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(TempSite::scalarSqlite(file, "SELECT s FROM T WHERE n = 5"), "five");
    EXPECT_TRUE(connection().isOpen());
}

// engineName gives each instance the name of its engine.
INSTANTIATE_TEST_SUITE_P(Engines, QueryTest, ::testing::ValuesIn(engines()), engineName);

}  // namespace
