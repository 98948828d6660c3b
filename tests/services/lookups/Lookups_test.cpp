/*
 * Tests the lookup services against a temporary site: program titles from the Common database's
 * menu table, duplicate checks, document number counters, previous accounting periods, company
 * images and loyalty points. Each test seeds or breaks tables through the fixture, calls one
 * lookup, and checks both its result and what reached the scripted user interface. The interface's
 * recorded calls must stay empty when nothing should be reported. Read failures are caused by
 * dropping the table the lookup reads. The tests then pin the error number, message start, program
 * and routine of the single error dialog.
 */
#include <gtest/gtest.h>

#include "base/SessionState.h"
#include "services/ServicesFixture.h"
#include "services/lookups/SysLoadCommon.h"
#include "services/lookups/SysLoadData.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestContext.h"

namespace {

// Each test gets its own site and a scripted interface that records dialogs instead of showing
// them.
class DataLookupsTest : public ::testing::Test {
protected:
    ServicesSite site;
    ScriptedUserInterface ui;
};

TEST_F(DataLookupsTest, ProgramTitleIsLookedUpByTheNameBeforeTheFirstDot)
{
    // The row with an empty program name must not answer for a program name that has no entry.
    TempSite::execSqlite(site.commonDb,
                         "INSERT INTO vcMainMenu (PgmName, DisplayName) VALUES "
                         "('orvQRM', 'Loyalty Members'), ('', 'No key');");
    EXPECT_EQ(slc_GetEXETitle("orvQRM.exe"), "Loyalty Members");
    // Only the part before the first dot is the key, so a name with two extensions still finds
    // orvQRM.
    EXPECT_EQ(slc_GetEXETitle("orvQRM.tar.gz"), "Loyalty Members");
    EXPECT_EQ(slc_GetEXETitle("orvQRM"), "Loyalty Members");  // no extension: the whole name
    EXPECT_EQ(slc_GetEXETitle("orvOther.exe"), "");
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(DataLookupsTest, ProgramTitleReadFailureIsReportedWithoutTheDatabaseText)
{
    TempSite::execSqlite(site.commonDb, "DROP TABLE vcMainMenu;");
    EXPECT_EQ(slc_GetEXETitle("orvQRM.exe"), "");
    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent error = ui.errors().first();
    EXPECT_EQ(error.errorNo, "SLC-004");
    // The message names only the table; the database's own error text is not appended to it.
    EXPECT_EQ(error.message, "\rSQL Error on : vcMainMenu");
    EXPECT_EQ(error.prgName, "SysLoadCommon");
    EXPECT_EQ(error.routine, "slc_GetEXETitle");
}

TEST_F(DataLookupsTest, DuplicateCheckTellsWhetherARowComesBack)
{
    site.execMain("INSERT INTO POSVIPMembers (CO, VIPNo, CellNo) VALUES ('C01', 7, '0821234567');");
    // Returns true when the query yields a row; the caption only appears in an error message.
    EXPECT_TRUE(sld_CheckDuplicates("SELECT * FROM POSVIPMembers WHERE CellNo = '0821234567'",
                                    "Cell Number"));
    EXPECT_FALSE(sld_CheckDuplicates("SELECT * FROM POSVIPMembers WHERE CellNo = '0830000000'",
                                     "Cell Number"));
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(DataLookupsTest, FailingDuplicateCheckIsReportedAndCountsAsFound)
{
    // A query that fails yields true, the same as a found duplicate, after one error dialog.
    EXPECT_TRUE(sld_CheckDuplicates("SELECT * FROM NoSuchMembers", "Card Number"));
    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent error = ui.errors().first();
    EXPECT_EQ(error.errorNo, "800004");
    // Unlike the title lookup, this message carries the database text after the caption, which is
    // why the table name shows up in it.
    EXPECT_TRUE(error.message.startsWith("\rSQL Error on : Card Number\r"));
    EXPECT_TRUE(error.message.contains("NoSuchMembers"));
    EXPECT_EQ(error.prgName, "SysLoadData");
    EXPECT_EQ(error.routine, "sld_CheckDuplicates");
}

TEST_F(DataLookupsTest, DocumentNumberAdvancesItsOwnCounter)
{
    site.execMain(
        "INSERT INTO SYSNumbers (CO, Branch, ModCode, TxTp, Number) VALUES "
        "('C01', 'B01', 'POS', 'POSVPM', 41), ('C01', 'B01', 'POS', 'POSINV', 900);");
    QString number = "x";
    // An empty return means success. The counter goes from 41 to 42, the new value is written
    // back, and it replaces whatever number held before.
    EXPECT_EQ(sg_GenerateDocNo("C01", "B01", "POS", number, "POSVPM"), "");
    EXPECT_EQ(number, "42");
    sg_GenerateDocNo("C01", "B01", "POS", number, "POSVPM");
    EXPECT_EQ(number, "43");
    EXPECT_EQ(site.scalarMain("SELECT Number FROM SYSNumbers WHERE TxTp = 'POSVPM'"), "43");
    // The counter of another transaction type under the same company, branch and module stays at
    // 900.
    EXPECT_EQ(site.scalarMain("SELECT Number FROM SYSNumbers WHERE TxTp = 'POSINV'"), "900");
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(DataLookupsTest, CounterThatGivesNoNumberSaysWhichCounterFailed)
{
    // There are two ways a counter gives no number: no row at all, and a stored value of -1.
    for (const char* setup : {"",
                              "INSERT INTO SYSNumbers (CO, Branch, ModCode, TxTp, Number) VALUES "
                              "('C01', 'B01', 'POS', 'POSVPM', -1);"}) {
        SCOPED_TRACE(setup);
        // Appending SELECT 1 gives execMain a statement to run even when the setup is empty.
        site.execMain(QString::fromLatin1(setup) + "SELECT 1;");
        QString number = "x";
        EXPECT_EQ(sg_GenerateDocNo("C01", "B01", "POS", number, "POSVPM"),
                  "ERROR Generating Document No. [POS] - POSVPM");
        // The failure comes back as returned text rather than a dialog, and the number becomes 0.
        EXPECT_EQ(number, "0");
    }
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(DataLookupsTest, DocumentNumberReadFailureIsReportedAndGivesZero)
{
    // Here the read itself fails, so unlike a missing counter the failure is reported in a dialog.
    site.execMain("DROP TABLE SYSNumbers;");
    QString number = "x";
    sg_GenerateDocNo("C01", "B01", "POS", number, "POSVPM");
    EXPECT_EQ(number, "0");
    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent error = ui.errors().first();
    EXPECT_EQ(error.errorNo, "100030");
    EXPECT_TRUE(
        error.message.startsWith("\rError Reading SYSNUMBERS on GetNumber\r"
                                 "Company: C01 - Branch: B01\rModule: POS - TxTp: POSVPM\r"))
        << error.message.toStdString();
    EXPECT_EQ(error.routine, "sg_GenerateDocNo");
}

class PreviousPeriodTest : public DataLookupsTest {
protected:
    // Company C01 owns periods 1 to 3 and C02 owns period 4. The work variables get sentinel
    // values so that a call finding nothing can be seen to leave them alone.
    void SetUp() override
    {
        site.execMain(
            "INSERT INTO SYSAP (CO, AP, FromDate, ToDate) VALUES "
            "('C01', 1, '2026/01/01', '2026/01/31'), ('C01', 2, '2026/02/01', '2026/02/28'), "
            "('C01', 3, '2026/03/01', '2026/03/31'), ('C02', 4, '2026/04/01', '2026/04/30');");
        TestContext::establishChanged([](SessionContext& context) { context.CO = "C01"; });
        operationValues().WorkText[1] = "untouched";
        operationValues().WorkInt[1] = -5;
    }
};

TEST_F(PreviousPeriodTest, StepsBackThroughTheCompanysPeriods)
{
    // A step count of 0 returns the given period itself.
    EXPECT_EQ(sld_GetPrevAP(3, 0), 3);
    EXPECT_EQ(sld_GetPrevAP(3, 1), 2);
    // A found period also fills WorkInt[1] with its number, WorkText[1] and [2] with its dates,
    // and WorkText[3] with both dates joined by " - ".
    EXPECT_EQ(operationValues().WorkInt[1], 2);
    EXPECT_EQ(operationValues().WorkText[1], "2026/02/01");
    EXPECT_EQ(operationValues().WorkText[2], "2026/02/28");
    EXPECT_EQ(operationValues().WorkText[3], "2026/02/01 - 2026/02/28");
    // Two steps from 3 reach 1. The next call counts down C01's periods at or below 4, which are
    // 3, 2 and 1, so one step lands on 2 and not 3.
    EXPECT_EQ(sld_GetPrevAP(3, 2), 1);
    // Another company's later period is not counted.
    EXPECT_EQ(sld_GetPrevAP(4, 1), 2);
}

TEST_F(PreviousPeriodTest, NoEarlierPeriodGivesZeroAndKeepsTheWorkVariables)
{
    // Period 1 has nothing before it, so 0 comes back and the sentinels from SetUp remain.
    EXPECT_EQ(sld_GetPrevAP(1, 1), 0);
    EXPECT_EQ(operationValues().WorkText[1], "untouched");
    EXPECT_EQ(operationValues().WorkInt[1], -5);
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(PreviousPeriodTest, ReadFailureIsReported)
{
    site.execMain("DROP TABLE SYSAP;");
    EXPECT_EQ(sld_GetPrevAP(3, 1), 0);
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "800011");
    EXPECT_TRUE(ui.errors().first().message.startsWith("\rSQL Error on Table: SYSAP :-\r"));
    EXPECT_EQ(ui.errors().first().routine, "sld_GetPrevAP");
}

TEST_F(DataLookupsTest, SmallImageLoadsThePictureOfTheCompany)
{
    site.execMain(
        "INSERT INTO SYSRepImages (CO, ImageCode, ImageData) VALUES "
        "('C01', 'QRMIMGMAIN', x'89504E470D0A1A0A00FF'), ('C02', 'OTHER', x'01');");
    // Only the C01 row, the test session's company, matches, and its bytes come back unchanged.
    EXPECT_EQ(sld_LoadSmallImage("QRMIMGMAIN"),
              std::optional(QByteArray::fromHex("89504E470D0A1A0A00FF")));
    EXPECT_FALSE(sld_LoadSmallImage("OTHER").has_value());  // belongs to another company
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(DataLookupsTest, SmallImageReadFailureIsReported)
{
    site.execMain("DROP TABLE SYSRepImages;");
    EXPECT_FALSE(sld_LoadSmallImage("QRMIMGMAIN").has_value());
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "999999");
    EXPECT_TRUE(ui.errors().first().message.startsWith("\rSQL Error on Table: SysRepImages :-\r"));
}

TEST_F(DataLookupsTest, PointsComeFromTheFamilyTheCodeNames)
{
    site.execMain(
        "INSERT INTO POSVIPTxan (VIPNo, Points) VALUES (12, 100), (12, 25), (13, 7);"
        "INSERT INTO GSMVIPTxan (VIPNo, Points) VALUES (12, 900);");
    // The family code is trimmed but compared case-sensitively. Only GSM reads GSMVIPTxan. An
    // empty, POS or lower-case code reads POSVIPTxan, where member 12 totals 100 + 25 = 125.
    const std::pair<const char*, int> cases[] = {
        {"", 125}, {"POS", 125}, {"gsm", 125}, {"GSM", 900}, {"  GSM ", 900}};
    for (const auto& [family, points] : cases)
        EXPECT_EQ(sld_GetVIPPoints(12, family), points) << family;
    // A member with no rows totals 0 and raises no error.
    EXPECT_EQ(sld_GetVIPPoints(99, ""), 0);
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(DataLookupsTest, PointsReadFailureIsReportedWithTheDatabaseText)
{
    site.execMain("DROP TABLE POSVIPTxan;");
    EXPECT_EQ(sld_GetVIPPoints(12, ""), 0);
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "800021");
    // This message includes the database text, so the dropped table's name appears in it.
    EXPECT_TRUE(ui.errors().first().message.contains("POSVIPTxan"));
    EXPECT_EQ(ui.errors().first().routine, "sld_GetVIPPoints");
}

}  // namespace
