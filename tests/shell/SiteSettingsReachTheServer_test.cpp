// The site configuration file's keys as a SQL Server receives them: the connection strings
// that reach the ODBC test driver.
#include <gtest/gtest.h>

#include <QFile>

#include "base/SessionState.h"
#include "data/TcData.h"
#include "data/TtData.h"
#include "shell/StartupSequence.h"
#include "support/OdbcTestDriver.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

class SiteSettingsTest : public ::testing::Test {
protected:
    // Runs before each test, so every test's first Common connection is built for SQLOLEDB.1 and
    // only ReConnect_Common switches to the connector the ini names.
    void SetUp() override
    {
        // The connectors' first values, as the session initialisation gives them.
        TestContext::establishChanged([](SessionContext& context) {
            context.CommonDBConnector = "SQLOLEDB.1";
            context.TillDBConnector = "SQLOLEDB.1";
        });
    }
    // Writes the text byte for byte, CRLF endings included, and reads it through a fresh
    // StartupSequence; an ASSERT failure here returns from this helper only, and the test then
    // goes on.
    void readIni(const QByteArray& text)
    {
        QFile ini(site.path("orvQRM.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(text);
        ini.close();
        ASSERT_TRUE(StartupSequence().GetINISettings());
    }
    // Connection strings are numbered in the order the driver received them; an index past the end
    // gives an empty string, so every lookup in the resulting map comes back empty.
    QMap<QString, QString> connection(int index) const
    {
        return OdbcTestDriver::attributes(driver.connectionStrings().value(index));
    }

    OdbcTestDriver driver;
    ScriptedUserInterface ui;
    TempSite site;
};

TEST_F(SiteSettingsTest, TheNineKeysReachTheConnectionStrings)
{
    // The passwords carry a semicolon, surrounding spaces and a closing brace: the expectations
    // below show the spaces trimmed and the other characters kept intact through the connection
    // string.
    readIni(
        "[COMMON]\r\nConnector=SQLODBC\r\nHost=cmnhost,1433\r\nUser=cmnuser\r\n"
        "Pswd= cmn;pw \r\nDBName=OrvellaCommon\r\n"
        "[Local]\r\nHost=tillhost\r\nUser=tilluser\r\nPswd=till}pw\r\nDBName=OrvellaTill\r\n");
    ASSERT_TRUE(site.modules().common().ConnectDB_Common());
    ASSERT_TRUE(site.modules().till().ConnectDB_TIL());
    ASSERT_TRUE(site.modules().common().ReConnect_Common());  // with the ini's connector
    // One string per call above, in call order: Common, till, then the reconnect.
    ASSERT_EQ(driver.connectionStrings().size(), 3);

    const QMap<QString, QString> common = connection(0);
    EXPECT_EQ(common.value("SERVER"), "cmnhost,1433");
    EXPECT_EQ(common.value("DATABASE"), "OrvellaCommon");
    EXPECT_EQ(common.value("UID"), "cmnuser");
    EXPECT_EQ(common.value("PWD"), "cmn;pw");
    EXPECT_FALSE(common.contains("TRUSTED_CONNECTION")) << "SQLOLEDB.1 has no such key";

    const QMap<QString, QString> till = connection(1);
    EXPECT_EQ(till.value("SERVER"), "tillhost");
    EXPECT_EQ(till.value("DATABASE"), "OrvellaTill");
    EXPECT_EQ(till.value("UID"), "tilluser");
    EXPECT_EQ(till.value("PWD"), "till}pw");

    // "SQLODBC" builds the ODBC Driver 18 form, which names the trust explicitly.
    const QMap<QString, QString> reconnected = connection(2);
    EXPECT_EQ(reconnected.value("TRUSTED_CONNECTION"), "No");
    EXPECT_EQ(reconnected.value("UID"), "cmnuser");
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(SiteSettingsTest, CommonSectionWithoutCredentialsConnectsTrustedNotWithTheTillsOnes)
{
    // [COMMON] names no User or Pswd while [Local] does; the Common connection must fall back to a
    // trusted connection rather than borrow the till's credentials.
    readIni(
        "[COMMON]\r\nHost=cmnhost\r\nDBName=OrvellaCommon\r\n"
        "[Local]\r\nHost=tillhost\r\nUser=tilluser\r\nPswd=tillpw\r\nDBName=OrvellaTill\r\n");
    ASSERT_TRUE(site.modules().common().ConnectDB_Common());
    const QMap<QString, QString> common = connection(0);
    EXPECT_EQ(common.value("TRUSTED_CONNECTION"), "Yes");
    EXPECT_FALSE(common.contains("UID"));
    EXPECT_FALSE(common.contains("PWD"));
}

}  // namespace
