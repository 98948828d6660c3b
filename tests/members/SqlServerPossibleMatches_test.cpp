// The possible-match lookup against SQL Server's behaviour, through the scriptable ODBC test
// driver: the lookup thread opens a connection of its own, so a result set left pending on the
// program's connection (which a server without MARS lets no other statement pass) never holds
// it up, and its reads take no locks.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "data/DbConnection.h"
#include "members/PossibleMatchFinder.h"
#include "support/OdbcTestDriver.h"
#include "support/QtPrinters.h"

namespace {

const ConnectionTarget server{QStringLiteral("SQLOLEDB"), QStringLiteral("db1"),
                              QStringLiteral("Orvella"), QStringLiteral("sa"),
                              QStringLiteral("pw")};
const QStringList memberColumns{"RecID",        "VIPNo",      "Name",      "CellNo",   "IDNo",
                                "SourceBranch", "DateJoined", "BirthDate", "VIPCardNo"};

TEST(SqlServerPossibleMatchesTest, LookupHasAConnectionOfItsOwnAndReadsWithoutLocks)
{
    OdbcTestDriver driver;
    driver.answerStatement(
        "FROM POSVIPMembers WITH (NOLOCK) WHERE CellNo",
        {OdbcTestDriver::rowSet(memberColumns,
                                {{7, 1002, "THANDI NKOSI", "0821234567", "8503070123085", "003",
                                  "2026/12/01", "1985/03/07", ""}})});
    driver.answerStatement(
        "FROM QRMMemberKeys WITH (NOLOCK)",
        {OdbcTestDriver::rowSet(memberColumns,
                                {{7, 1002, "THANDI NKOSI", "0821234567", "8503070123085", "003",
                                  "2026/12/01", "1985/03/07", ""}})});
    driver.answerStatement("SELECT * FROM POSVIPMembers ORDER BY",
                           {OdbcTestDriver::rowSet({"RecID"}, {{1}, {2}, {7}})});

    // The program's own connection holds a result set it has not read to the end.
    DbConnection program(QStringLiteral("Orvella"), {QStringLiteral("vQuery1")});
    program.connect(server);
    program.open(QStringLiteral("vQuery1"), "SELECT * FROM POSVIPMembers ORDER BY RecID");

    PossibleMatchFinder finder(server, QStringLiteral("POSVIPMembers"));
    QSignalSpy found(&finder, &PossibleMatchFinder::found);
    QSignalSpy failed(&finder, &PossibleMatchFinder::failed);
    finder.typed({"Nkosi Thandi", "1985/03/07", "0821234567", "", ""});
    ASSERT_TRUE(found.wait(5000)) << (failed.isEmpty()
                                          ? std::string("no answer")
                                          : failed.first().first().toString().toStdString());

    const auto candidates = found.first().first().value<QList<MatchCandidate>>();
    ASSERT_EQ(candidates.size(), 1);
    EXPECT_EQ(candidates.first().vipNo, 1002);
    EXPECT_EQ(candidates.first().idLastFour, "3085");
    EXPECT_EQ(candidates.first().reasonText(), "same cell, same name and birth date");
    EXPECT_EQ(driver.connectionStrings().size(), 2) << "the lookup's own connection";
    // The cell, the name's keys, and the members born that day.
    const QStringList lookups = driver.executedTexts().filter("SELECT TOP(");
    ASSERT_EQ(lookups.size(), 3) << driver.executedTexts().join("\n").toStdString();
    for (const QString& lookup : lookups)
        EXPECT_TRUE(lookup.contains("WITH (NOLOCK)")) << lookup.toStdString();
}

}  // namespace
