/*
 * Drives the connect, reconnect and close routines of the data modules against a temporary site,
 * then checks what reached the user and what was written to disk. ScriptedUserInterface records
 * error dialogs, message boxes and waits rather than showing or sleeping, and TempSite provides
 * the folder whose LOGS and SQL files the routines write. The tests pin error numbers, dialog
 * texts, the log line format, retry counts and pauses. They also check that a password passed to a
 * failed connect appears nowhere in what was shown or written.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "base/SessionState.h"
#include "data/DbError.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "data/TtData.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

QStringList logLines(const TempSite& site, const QString& file)
{
    // The file is read as UTF-8 and split on CR LF with empty pieces dropped, so the final line
    // end adds no empty entry. A file that is absent or cannot be opened gives an empty list
    // rather than failing here.
    QFile log(site.path("LOGS/" + file));
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(log.readAll()).split("\r\n", Qt::SkipEmptyParts);
}

// Every byte the program wrote under its folder (logs, SQL error files).
QString everythingWritten(const TempSite& site)
{
    QString all;
    // Only these two folders are scanned, and only the files directly inside them, because the
    // iterator is not given the subdirectories flag.
    for (const char* folder : {"LOGS", "SQL"}) {
        QDirIterator it(site.path(folder), QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll());
        }
    }
    return all;
}

class ConnectionTest : public ::testing::Test {
protected:
    ScriptedUserInterface ui;
    TempSite site;
    // Each test gets a fresh scripted interface and site; common() and main() reach the modules
    // that the site holds.
    TcData& common() { return site.modules().common(); }
    TgData& main() { return site.modules().main(); }
};

TEST_F(ConnectionTest, CommonDatabaseThatRefusesGivesThreeReportsOneSecondApart)
{
    // The Common settings point at an embedded file that the site never creates, so every attempt
    // is expected to fail.
    establishSessionContext(TestContext::embeddedCommon("missing.db"));
    EXPECT_FALSE(common().ConnectDB_Common());

    // Three attempts give three CMN-002 dialogs, each with advice, and no summary dialog follows
    // the last one.
    const auto errors = ui.errors();
    ASSERT_EQ(errors.size(), 3) << "one dialog per attempt and no CMN-004";
    for (const ErrorDialogContent& e : errors) {
        EXPECT_EQ(e.errorNo, "CMN-002");
        EXPECT_EQ(e.prgName, "DataCMN");
        EXPECT_EQ(e.routine, "ConnectDB_Common");
        EXPECT_TRUE(e.message.startsWith("\rFailed to connect to database \"missing.db\": "))
            << e.message.toStdString();
        EXPECT_TRUE(
            e.message.endsWith("\r\nPlease check your network connection, SQL Server "
                               "configuration, or contact your database administrator."));
        EXPECT_TRUE(e.showSuggestions);
    }
    // A 1000 ms pause separates the attempts, so three attempts give two recorded waits. The
    // scripted interface stores the milliseconds instead of sleeping.
    const auto waits = ui.ofKind("wait");
    ASSERT_EQ(waits.size(), 2);
    EXPECT_EQ(waits[0].number, 1000);
    EXPECT_EQ(waits[1].number, 1000);

    // Each attempt also writes one log line with a timestamp, module.routine, a numeric code that
    // may be negative, and the failure text.
    const QStringList lines = logLines(site, "DataCMN_Error.log");
    ASSERT_EQ(lines.size(), 3);
    const QRegularExpression format(
        R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} \| DataCMN\.ConnectDB_Common \| ErrorCode: -?\d+ \| Failed to connect to database "missing\.db": .+$)");
    for (const QString& line : lines)
        EXPECT_TRUE(format.match(line).hasMatch()) << line.toStdString();
}

TEST_F(ConnectionTest, CommonDatabaseOpensAndEnablesTheHeartbeat)
{
    // A relative path.
    TestContext::establishChanged([&](SessionContext& context) {
        context.CommonDBConnector = "sqlite";
        // Only the file name is stored, so the connect has to find the file through a relative
        // path, and the lowercase connector shows that case does not matter.
        context.CommonDBName = QFileInfo(site.newDatabase("common.db")).fileName();
    });
    // The timer is stopped first, so an active timer afterwards can only come from the connect,
    // which uses a 300000 ms (five minute) interval. Calling the tick handler by hand while
    // connected must keep the connection open and show nothing.
    common().HeartbeatTimer.stop();
    ASSERT_TRUE(common().ConnectDB_Common());
    EXPECT_TRUE(common().HeartbeatTimer.isActive());
    EXPECT_EQ(common().HeartbeatTimer.interval(), 300000);
    common().HeartbeatTimerTimer();
    EXPECT_TRUE(common().OrvellaCommon.isOpen());
    EXPECT_TRUE(ui.calls.isEmpty());

    // Closing stops the heartbeat. A tick after that must neither reopen the connection nor report
    // anything.
    common().CloseDB_Common();
    EXPECT_FALSE(common().HeartbeatTimer.isActive());
    common().HeartbeatTimerTimer();  // closed: nothing happens
    EXPECT_TRUE(ui.calls.isEmpty());
    EXPECT_FALSE(common().OrvellaCommon.isOpen());
}

TEST_F(ConnectionTest, IncompleteSettingsInsideConnectDbOrvBecomeAnUnexpectedError)
{
    // The missing password is caught by the string builder as a ConnectionError. ConnectDB_ORV
    // does not let it escape; it shows ORV-003 with the builder's text and logs code 0.
    EXPECT_FALSE(main().ConnectDB_ORV("SQLNCLI", "host", "Orvella", "sa", ""));
    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent e = ui.errors().first();
    EXPECT_EQ(e.errorNo, "ORV-003");
    EXPECT_EQ(e.message,
              "\rUnexpected error connecting to database \"Orvella\": Both username and "
              "password must be provided or both empty for trusted connection.\r\n"
              "Please contact your database administrator for assistance.");
    EXPECT_TRUE(logLines(site, "DataORV_Error.log").first().contains("| ErrorCode: 0 |"));
}

TEST_F(ConnectionTest, EmptyConnectorIsRefusedBeforeAnyAttempt)
{
    // The blank connector trims to empty and is refused with ORV-001 and log code 1012 before any
    // attempt is made. The session's DBConnector stays empty, whereas a connector that reaches an
    // attempt is stored even if the attempt fails.
    EXPECT_FALSE(main().ConnectDB_ORV(" \t", "host", "Orvella", "", ""));
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "ORV-001");
    EXPECT_EQ(ui.errors().first().message,
              "\rDatabase connector cannot be empty.\r\nPlease specify a valid provider (e.g., "
              "SQLOLEDB, SQLNCLI).");
    EXPECT_TRUE(
        logLines(site, "DataORV_Error.log")
            .first()
            .contains(
                "DataORV.ConnectDB_ORV | ErrorCode: 1012 | Database connector cannot be empty."));
    EXPECT_EQ(sessionContext().DBConnector, "");
}

TEST_F(ConnectionTest, ClosedServerPortGivesTheDriversCodeAndMessageAndNeverThePassword)
{
    // The environment variable chooses the ODBC driver name. It is unset straight after the call
    // and before any ASSERT, so an early return cannot leave it set for later tests.
    qputenv("ORVQRM_ODBC_DRIVER", "FreeTDS");
    const QString password = "S3cret-Pa55";
    EXPECT_FALSE(main().ConnectDB_ORV("SQLOLEDB", "127.0.0.1,1", "Orvella", "sa", password));
    qunsetenv("ORVQRM_ODBC_DRIVER");

    ASSERT_EQ(ui.errors().size(), 1);
    const ErrorDialogContent e = ui.errors().first();
    // Port 1 on the local host is expected to refuse the connection. The dialog and the single log
    // line carry the driver's own code and its bracketed driver name.
    EXPECT_EQ(e.errorNo, "ORV-002");
    EXPECT_EQ(e.prgName, "DataORV");
    EXPECT_TRUE(e.message.startsWith("\rFailed to connect to database \"Orvella\": [FreeTDS]"))
        << e.message.toStdString();
    const QStringList lines = logLines(site, "DataORV_Error.log");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(
        lines.first().contains("| DataORV.ConnectDB_ORV | ErrorCode: 20009 | Failed to "
                               "connect to database \"Orvella\": [FreeTDS]"))
        << lines.first().toStdString();
    EXPECT_EQ(sessionContext().DBConnector, "SQLOLEDB");

    // The password must not appear in the dialog text, its comment, or any file written under LOGS
    // or SQL.
    EXPECT_FALSE(e.message.contains(password));
    EXPECT_FALSE(e.comment.contains(password));
    EXPECT_FALSE(everythingWritten(site).contains(password));
}

TEST_F(ConnectionTest, ReconnectWaitsOneThenTwoSecondsAndReportsAfterTheThirdFailure)
{
    // Reconnect takes the connector from the session, here the embedded engine, and pauses 1000 ms
    // and then 2000 ms between its three attempts. Each attempt is logged, but only the third
    // failure gives a dialog, ORV-008.
    TestContext::establishChanged([](SessionContext& context) { context.DBConnector = "SQLITE"; });
    EXPECT_FALSE(main().ReconnectDB_ORV("", "missing.db", "", ""));
    const auto waits = ui.ofKind("wait");
    ASSERT_EQ(waits.size(), 2);
    EXPECT_EQ(waits[0].number, 1000);
    EXPECT_EQ(waits[1].number, 2000);
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "ORV-008");
    EXPECT_TRUE(ui.errors().first().message.startsWith(
        "\rFailed to reconnect to database after 3 attempts: "));
    const QStringList lines = logLines(site, "DataORV_Error.log");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].contains("ReconnectDB_ORV | ErrorCode: "));
    EXPECT_TRUE(lines[2].contains("| Reconnection attempt 3 failed: "));
}

TEST_F(ConnectionTest, TillDatabaseWithoutANameRaisesToTheCaller)
{
    // A blank name reaches ConnectDB_TIL, which lets the ConnectionError escape to the caller
    // instead of reporting it, so the interface records no calls.
    establishSessionContext(TestContext::embeddedTill(" "));
    try {
        site.modules().till().ConnectDB_TIL();
        FAIL() << "no error raised";
    } catch (const ConnectionError& error) {
        EXPECT_EQ(error.message(), "Database name cannot be empty.");
    }
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(ConnectionTest, TillDatabaseErrorIsReportedAs999991)
{
    // A failed till connect is reported under its own number with the Database Connection Error
    // heading and without the advice section.
    establishSessionContext(TestContext::embeddedTill("nowhere.db"));
    EXPECT_FALSE(site.modules().till().ConnectDB_TIL());
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(ui.errors().first().errorNo, "999991");
    EXPECT_TRUE(ui.errors().first().message.startsWith("\rDatabase Connection Error:\r"));
    EXPECT_FALSE(ui.errors().first().showSuggestions);
}

TEST_F(ConnectionTest, LogFolderThatCannotBeCreatedLosesTheLineSilently)
{
    // A plain file named blocker sits where a folder is needed, so LOGS cannot be created beneath
    // it. The log line is dropped with no extra dialog, and the ORV-001 report for the empty
    // connector still appears.
    QFile blocker(site.path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    TestContext::establishChanged(
        [&](SessionContext& context) { context.LogFolder = site.path("blocker/LOGS/"); });
    EXPECT_FALSE(main().ConnectDB_ORV("", "h", "d", "", ""));
    EXPECT_EQ(ui.errors().size(), 1) << "the report still comes";
}

}  // namespace
