// Company, branch and period context, the parameter copies, and the staff birthday messages.
#include <gtest/gtest.h>

#include <QDate>

#include "SecurityFixture.h"
#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/TcData.h"
#include "security/SysLogIn.h"
#include "services/gateway/GatewayClient.h"
#include "services/worktables/WorkTables.h"
#include "session/LogInContext.h"
#include "support/LocalHttpServer.h"
#include "support/OdbcTestDriver.h"
#include "support/QtPrinters.h"
#include "support/TestContext.h"

namespace {

// The fixture holds the demo security database, the scripted user interface and the number of the
// demo period that contains today. Tests either log in fully or just sign on.
class ContextTest : public ::testing::Test {
protected:
    // The result is kept in outcome so tests can read its failure text. The returned session is
    // put in force even when the log-in fails.
    bool logIn()
    {
        // As the shell does: the session the log-in returns is the one in force.
        outcome = sli_LogIn(sessionContext(), Demo::User, Demo::Password, 1, QString(), QString());
        establishSessionContext(outcome.session);
        return outcome.passed;
    }
    // Signed on as the demo user without running the log-in.
    void signOn()
    {
        site.connectCompany();
        SessionContext s = sessionContext();
        s.CO = Demo::Company;
        s.Branch = Demo::HeadOffice;
        s.UserCode = Demo::User;
        s.UserGroup = "ADMIN";
        establishSessionContext(s);
    }
    void setPeriodFlags(const QString& open, const QString& active)
    {
        site.execMain(QString("UPDATE SYSAP SET APOpen = '%1', APActive = '%2' WHERE AP = %3")
                          .arg(open, active)
                          .arg(currentPeriod));
    }
    QString periodFlags() const
    {
        // The two flags are joined into one code; for example, "YN" is open but not active.
        return site.scalarMain(
            QString("SELECT APOpen || APActive FROM SYSAP WHERE AP = %1").arg(currentPeriod));
    }

    SecuritySite site;
    ScriptedUserInterface ui;
    const int currentPeriod = demoPeriodOf(todayText());
    LogInResult outcome;  // of the last log-in
};

TEST_F(ContextTest, PeriodNotYetOpenIsOpened)
{
    setPeriodFlags("N", "N");
    ASSERT_TRUE(logIn()) << outcome.failure;
    // Both flags become Y. APFromDate is today's text cut to eight characters, the year, month and
    // both slashes, followed by "01".
    EXPECT_EQ(periodFlags(), "YY");
    EXPECT_EQ(sessionContext().AP, currentPeriod);
    EXPECT_EQ(sessionContext().APFromDate, todayText().left(8) + "01");
}

TEST_F(ContextTest, PeriodThatCannotBeOpenedRefuses)
{
    setPeriodFlags("N", "N");
    // With every earlier period deleted, the current period cannot be opened. The log-in is
    // refused, one message box names the period, and the flags stay "NN".
    site.execMain(QString("DELETE FROM SYSAP WHERE AP < %1").arg(currentPeriod));
    EXPECT_FALSE(logIn());
    EXPECT_EQ(outcome.failure, "Accounting Period for : " + todayText() + " is NOT OPEN");
    EXPECT_EQ(operationValues().PeriodError, 1);
    ASSERT_EQ(ui.ofKind("box").size(), 1);
    EXPECT_EQ(ui.ofKind("box").first().text,
              QString("Accounting Periods NOT Defined for : %1 and After").arg(currentPeriod));
    EXPECT_EQ(periodFlags(), "NN");
}

TEST_F(ContextTest, InactiveOrMissingPeriodRefuses)
{
    // An open but inactive period is refused with its own message and left as it was.
    setPeriodFlags("Y", "N");
    EXPECT_FALSE(logIn());
    EXPECT_EQ(outcome.failure, "Accounting Period for : " + todayText() + " is NOT ACTIVE");
    EXPECT_EQ(operationValues().PeriodError, 1);
    EXPECT_EQ(periodFlags(), "YN");

    // PeriodError is kept in the shared operation values across log-ins, so it is reset by hand
    // here. A missing period gives a different message and leaves it at 0.
    operationValues().PeriodError = 0;
    site.execMain("DELETE FROM SYSAP");
    EXPECT_FALSE(logIn());
    EXPECT_EQ(outcome.failure, "Accounting Period NOT Defined for Date : " + todayText());
    EXPECT_EQ(operationValues().PeriodError, 0);
}

TEST_F(ContextTest, MaintenanceModulesUseTheCalendarMonthWithoutAPeriod)
{
    signOn();
    // Only the module code of the signed-on context changes, to UTL.
    TestContext::establishChanged([](SessionContext& context) { context.ModuleCode = "UTL"; });
    site.execMain("DELETE FROM SYSAP");
    SessionContext context = sessionContext();
    ASSERT_TRUE(sli_GetPeriod(context).passed);
    const QDate today = QDate::currentDate();
    // With no period rows at all, the period is the calendar month. Its number is the year times
    // 100 plus the month, so month 7 gives a number ending in 07.
    EXPECT_EQ(context.AP, today.year() * 100 + today.month());
    EXPECT_EQ(context.APFromDate, QDate(today.year(), today.month(), 1).toString("yyyy/MM/dd"));
    EXPECT_EQ(context.APToDate,
              QDate(today.year(), today.month(), today.daysInMonth()).toString("yyyy/MM/dd"));
}

// With no SYSBRShare row, every sharing branch is the log-in branch "001". With a row, each column
// names the branch its module shares.
TEST_F(ContextTest, SharingBranches)
{
    signOn();
    SessionContext s = sessionContext();
    ASSERT_TRUE(sli_SharedBranches(s).passed);
    for (const QString& branch :
         {s.STKBranch, s.CRDBranch, s.DEBBranch, s.GLGBranch, s.PURBranch, s.VIPBranch})
        EXPECT_EQ(branch, "001");
    site.execMain(
        "INSERT INTO SYSBRShare (CO, Branch, SHSTK, SHCRD, SHDEB, SHGLG, SHPUR, SHVIP) "
        "VALUES ('01', '001', '002', '003', '', '002', '002', '003')");
    ASSERT_TRUE(sli_SharedBranches(s).passed);
    EXPECT_EQ(s.STKBranch, "002");
    EXPECT_EQ(s.CRDBranch, "003");
    // Every sharing company stays "01", whichever branch is shared.
    EXPECT_EQ(s.DEBBranch, "") << "a blank column gives a blank branch";
    EXPECT_EQ(s.VIPBranch, "003");
    for (const QString& company : {s.STKCO, s.CRDCO, s.DEBCO, s.GLGCO, s.PURCO, s.VIPCO})
        EXPECT_EQ(company, "01");
}

TEST_F(ContextTest, BranchParameter149PutsTheBranchDetailsInPlaceOfTheCompanys)
{
    // Parameter 149 is set to 'Y' for the company and branch. After log-in, the company's name,
    // phone, e-mail, address and bank fields hold the branch's values, and the bank name is blank.
    site.execMain(
        "INSERT INTO SYSParameter (CO, Branch, ModCode, UserCode, ParamNo, ParamValue) "
        "VALUES ('01', '001', '', '', 149, 'Y')");
    ASSERT_TRUE(logIn());
    const SessionContext& s = sessionContext();
    EXPECT_EQ(s.COName, "Head Office");
    EXPECT_EQ(s.COPhone, "021 000 0000");
    EXPECT_EQ(s.COEMail, "ho@orvella.example");
    EXPECT_EQ(s.COBusAddress2, "Cape Town");
    EXPECT_EQ(s.COBankName, "") << "the branch's bank details too";
}

// Each case loads parameter 40 at company level, and 29 and 30 under module GLG.
TEST_F(ContextTest, NumberParametersThatAreNotNumbersKeepTheirDefaults)
{
    struct Case {
        const char *co40, *glg29, *glg30;
        int expect40, expect29, expect30;
    };
    signOn();
    // Worked cases: "x" leaves 40 at 0, "abc" and an empty 29 give 4, and "1.5" or an empty 30
    // give 0. "2" gives 2 while "12" leaves 0. No error is reported for any of them.
    for (const Case c : {Case{"2", "", "", 2, 4, 0}, Case{"x", "abc", "7", 0, 4, 7},
                         Case{"12", "5", "1.5", 0, 5, 0}}) {
        site.execMain(QString("DELETE FROM SYSParameter WHERE ParamNo IN (29, 30, 40);"
                              "INSERT INTO SYSParameter (CO, Branch, ModCode, UserCode, ParamNo, "
                              "ParamValue) VALUES ('01', '', '', '', 40, '%1'), "
                              "('01', '', 'GLG', '', 29, '%2'), ('01', '', 'GLG', '', 30, '%3')")
                          .arg(c.co40, c.glg29, c.glg30));
        SessionContext context = sessionContext();
        // COParam40 is reset before each load, so a value from the previous case cannot pass for
        // the default.
        context.COParam40 = 0;
        sli_LoadParameters(context);
        EXPECT_EQ(context.COParam40, c.expect40) << c.co40;
        EXPECT_EQ(context.GLGParam29, c.expect29) << c.glg29;
        EXPECT_EQ(context.GLGParam30, c.expect30) << c.glg30;
        EXPECT_EQ(context.GLGParam28, "N");
    }
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(ContextTest, BranchChangeReloadsCompanyAndBranchOnly)
{
    ASSERT_TRUE(logIn());
    const int period = sessionContext().AP;
    SessionContext context = sessionContext();
    context.Branch = "002";
    // Only company and branch are loaded again. The sharing branches and the period stay those of
    // the log-in, because nothing reloads them.
    ASSERT_TRUE(sli_LoadCompany(context).passed);
    ASSERT_TRUE(sli_LoadBranch(context).passed);
    EXPECT_EQ(context.BRName, "Demo Store 002");
    EXPECT_EQ(context.BranchCategory, "S");
    EXPECT_EQ(context.TradingBranch, "Y");
    EXPECT_EQ(context.VIPBranch, "001") << "sharing branches stay those of the log-in";
    EXPECT_EQ(context.AP, period);
}

// Each case renames one table away, in the main database or in Common. The log-in still passes but
// reports the error number, message start, program and routine given for that table.
TEST_F(ContextTest, LookupFailuresAfterThePeriodAreReportedAndTheLogInGoesOn)
{
    struct Case {
        const char* table;
        bool common;
        const char* errorNo;
        const char* messageStart;
        const char* routine;
    };
    for (const Case c : {Case{"GLGBankMaster", false, "999999",
                              "SQL Error on Table: GLGBankMaster :-\r", "sli_LoadDefaultBank"},
                         Case{"SYSCurrencyMst", false, "999999",
                              "SQL Error on Table: SysCurrencyMst :-\r", "sli_LoadCCYDetails"},
                         Case{"vcMainMenu", true, "500008", "SQL Error on Table: vcMainMenu\r",
                              "sli_LoadVisProgs"},
                         Case{"EMPMaster", false, "999999", "SQL Error on Table: [EMPMaster] :-\r",
                              "sli_Process_Birthday_SMSs"}}) {
        const QString rename = QString("ALTER TABLE %1 RENAME TO Gone%1").arg(c.table);
        c.common ? site.execCommon(rename) : site.execMain(rename);
        // Clearing the calls makes errors() hold only the current case's reports.
        ui.calls.clear();
        EXPECT_TRUE(logIn()) << c.table;
        ASSERT_FALSE(ui.errors().isEmpty()) << c.table;
        EXPECT_EQ(ui.errors().first().errorNo, c.errorNo);
        EXPECT_TRUE(ui.errors().first().message.startsWith(QString("\r") + c.messageStart));
        EXPECT_EQ(ui.errors().first().prgName, "SysLogIn");
        EXPECT_EQ(ui.errors().first().routine, c.routine);
        // The table is renamed back so that the next case has only its own table missing.
        const QString back = QString("ALTER TABLE Gone%1 RENAME TO %1").arg(c.table);
        c.common ? site.execCommon(back) : site.execMain(back);
    }
}

// The server date comes from the Common database; here a SQL Server (the test driver) that
// answers without a usable date, or fails. The log-in is refused, and says why.
TEST_F(ContextTest, UnreadableServerDateRefusesWithTheReason)
{
    struct Case {
        const char* what;
        QJsonArray answer;  // empty: the statement fails
        QString reason;
        int reports;  // SFG-007 from the failed read
    };
    // With no row, the reason is 'Not Found'. A row whose date cannot be read gives ''. A failing
    // statement also gives 'Not Found', plus one error report.
    const Case cases[] = {
        {"no row", {OdbcTestDriver::rowSet({"SDate"}, {})}, "'Not Found' is not a valid date", 0},
        {"no date", {OdbcTestDriver::rowSet({"SDate"}, {{"soon"}})}, "'' is not a valid date", 0},
        {"read error", {}, "'Not Found' is not a valid date", 1},
    };
    signOn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new test driver is made for each case. It answers, or fails with SQLSTATE 08S01, any
        // statement that contains "current_timestamp".
        OdbcTestDriver server;
        if (c.answer.isEmpty())
            server.failStatement("current_timestamp", "08S01", 0, "Communication link failure");
        else
            server.answerStatement("current_timestamp", c.answer);
        // Common is connected again in each case so that it reaches this case's driver.
        dataModules().common().OrvellaCommon.connect({"SQLOLEDB", "db1", "Common", "", ""});
        ui.calls.clear();
        // PeriodError is reset so that each case must set it to 1 on its own.
        operationValues().PeriodError = 0;
        SessionContext context = sessionContext();
        const LogInOutcome period = sli_GetPeriod(context);
        EXPECT_FALSE(period.passed);
        EXPECT_EQ(period.failure, "The Server Date could NOT be read : " + c.reason);
        EXPECT_EQ(operationValues().PeriodError, 1);
        EXPECT_EQ(ui.errors().size(), c.reports);
    }
}

// ---- staff birthday messages ------------------------------------------------------------------

class BirthdayTest : public ContextTest {
protected:
    // The local HTTP server answers every request with status 200 and {"status":1}. Parameters 104
    // to 106 in the work table hold its address and the two credential values. The DEMO user gets
    // a cell number and takes POSEMP messages, and a leap-day employee is added.
    BirthdayTest()
    {
        signOn();
        server.answer(200, R"({"status":1})");
        auto& params = workTables().ParamTable;
        params.append({"SYS", "104", "", server.address("/sms?")});
        params.append({"SYS", "105", "", "user"});
        params.append({"SYS", "106", "", "pass"});
        site.execMain(
            "UPDATE SYSUser SET CellNo = '0821112222' WHERE UserCode = 'DEMO';"
            "INSERT INTO SYSUserSMS (CO, Branch, UserCode, TxTp, MsgType) VALUES "
            "('01', '001', 'DEMO', 'POSEMP', 'U');"
            "INSERT INTO EMPMaster (CO, Branch, EmplNo, EmplName, BirthDate, IDNo, CellPhone) "
            "VALUES ('01', '001', 'E003', 'Leap Demo', '2000/02/29', '0002290000083', "
            "'0820000003')");
        addMessage();
    }
    // The message template's header carries the @AccName# marker. The sent text is checked for the
    // employee's name in its place.
    void addMessage()
    {
        site.execMain(
            "INSERT INTO SysTxanSMS (CO, Branch, TxTp, MsgType, TxtHeader, TxtTrailer) "
            "VALUES ('01', '001', 'POSEMP', 'U', 'Happy birthday @AccName#', '')");
    }
    // Each request line's query is split into items, and each "text" value counts as one message
    // sent.
    QStringList textsSent() const
    {
        QStringList texts;
        for (const QByteArray& line : server.requestLines)
            for (const auto& [key, value] : LocalHttpServer::queryItems(line))
                if (key == "text") texts << value;
        return texts;
    }
    // The count comes back as text, so two counts joined give "00" when both are zero.
    QString records(const QString& emplNo) const
    {
        return site.scalarMain("SELECT count(*) FROM EMPTxans WHERE EmplNo = '" + emplNo + "'");
    }

    LocalHttpServer server;
};

TEST_F(BirthdayTest, OneMessageADayIsSentAndRecorded)
{
    EXPECT_TRUE(sli_Process_Birthday_SMSsOn(sessionContext(), "2026/05/14"));
    ASSERT_EQ(textsSent().size(), 1);
    EXPECT_TRUE(textsSent().first().contains("Thandi Demo")) << textsSent().first();
    // The record holds the employee's cell number in Details, their ID number in Reference, no
    // DrCr and an amount of 0.0.
    EXPECT_EQ(site.scalarMain("SELECT CO || '|' || Branch || '|' || EmplNo || '|' || TranDate || "
                              "'|' || TxTp || '|' || Details || '|' || Reference || '|' || DrCr "
                              "|| '|' || Amount FROM EMPTxans"),
              "01|001|E001|2026/05/14|POSEMP|0820000001|9005140000081||0.0");
    const auto progress = ui.ofKind("progress");
    ASSERT_EQ(progress.size(), 1);
    EXPECT_EQ(progress.first().title, "Birthday Messages");
    EXPECT_EQ(ui.ofKind("progress-end").size(), 1);

    ui.calls.clear();
    // A second run on the same day finds the record, so it sends nothing and shows no progress.
    EXPECT_TRUE(sli_Process_Birthday_SMSsOn(sessionContext(), "2026/05/14"));
    EXPECT_EQ(textsSent().size(), 1) << "already recorded today";
    EXPECT_EQ(records("E001"), "1");
    EXPECT_TRUE(ui.ofKind("progress").isEmpty());

    EXPECT_TRUE(sli_Process_Birthday_SMSsOn(sessionContext(), "2027/05/14"));
    EXPECT_EQ(records("E001"), "2") << "next year's birthday";
}

TEST_F(BirthdayTest, BornOn29FebruaryIsListedOnlyThatDay)
{
    // Runs on the last day of February and the first of March in a common year return false,
    // because nobody is listed. Only the 29th of a leap year lists the leap-day employee.
    EXPECT_FALSE(sli_Process_Birthday_SMSsOn(sessionContext(), "2027/02/28")) << "nobody listed";
    EXPECT_FALSE(sli_Process_Birthday_SMSsOn(sessionContext(), "2027/03/01"));
    EXPECT_TRUE(sli_Process_Birthday_SMSsOn(sessionContext(), "2028/02/29"));
    ASSERT_EQ(textsSent().size(), 1);
    EXPECT_TRUE(textsSent().first().contains("Leap Demo")) << textsSent().first();
    EXPECT_EQ(records("E003"), "1");
}

// Each employee would wait the whole time-out again: the first send the gateway does not
// answer, or cannot take, ends the run; nothing is recorded, so tomorrow's log-in is not
// confused with a sent message.
TEST_F(BirthdayTest, GatewayThatCannotBeReachedEndsTheRun)
{
    // A second employee with the same birthday means a full run would send twice. One progress and
    // no second request show that the run stopped after its first send.
    site.execMain(
        "INSERT INTO EMPMaster (CO, Branch, EmplNo, EmplName, BirthDate, IDNo, CellPhone) "
        "VALUES ('01', '001', 'E004', 'Another Demo', '1993/05/14', '9305140000084', "
        "'0820000004')");
    struct Case {
        const char* what;
        QString gateway;
        bool silent;
        int requests;
    };
    const Case cases[] = {
        {"no answer in time", server.address("/sms?"), true, 1},
        {"nothing listening", QString("http://127.0.0.1:%1/sms?").arg(closedLocalPort()), false, 0},
    };
    // A short time-out keeps the silent case quick. The normal 30000 ms is set back after the
    // loop.
    GatewayClient::setTimeoutMs(300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A silent server still receives one request. A closed port receives none.
        if (c.silent) server.staySilent();
        workTables().ParamTable.append({"SYS", "104", "", c.gateway});  // the last one counts
        ui.calls.clear();
        server.requestLines.clear();
        EXPECT_FALSE(sli_Process_Birthday_SMSsOn(sessionContext(), "2026/05/14"));
        EXPECT_EQ(ui.ofKind("progress").size(), 1) << "the second employee was not tried";
        EXPECT_EQ(server.requestLines.size(), c.requests);
        EXPECT_EQ(ui.ofKind("progress-end").size(), 1);
        // Neither employee is recorded, whichever way the send failed.
        EXPECT_EQ(records("E001") + records("E004"), "00");
    }
    GatewayClient::setTimeoutMs(30000);
}

TEST_F(BirthdayTest, FailedSendRecordsNothingAndIsTriedAgain)
{
    // With no template, the run still returns true but records nothing. Once the template is back,
    // the next run sends and records. A single text in total shows that the first run sent
    // nothing.
    site.execMain("DELETE FROM SysTxanSMS");  // the sending routine answers false
    EXPECT_TRUE(sli_Process_Birthday_SMSsOn(sessionContext(), "2026/05/14"));
    EXPECT_EQ(records("E001"), "0");
    addMessage();
    EXPECT_TRUE(sli_Process_Birthday_SMSsOn(sessionContext(), "2026/05/14"));
    EXPECT_EQ(records("E001"), "1");
    EXPECT_EQ(textsSent().size(), 1);
}

}  // namespace
