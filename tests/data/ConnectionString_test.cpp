/*
 * Checks sfg_BuildConnectionString, and the ODBC form that odbcConnectionString makes from
 * buildConnectionItems, against exact expected strings. Each fixture test first resets the session
 * and then sets the program file name, which supplies the Application Name key that ends every
 * string. The cases cover several things. They show which connector names choose which key layout
 * and how arguments are trimmed. They show what an empty program name falls back to and the order
 * in which ConnectionError messages are raised. They also show how the ODBC form renames keys and
 * wraps values that contain separators in braces.
 */
#include "data/ConnectionString.h"

#include <gtest/gtest.h>

#include "base/SessionState.h"
#include "data/DbError.h"
#include "data/OdbcConnectionString.h"
#include "support/TestContext.h"

namespace {

// One row of the table test: a connector, user and password, and the whole string expected for
// host HOST and database DB. A user and password that are both empty give Integrated
// Security=SSPI, or Trusted_Connection=Yes in the ODBC layout.
struct BuildCase {
    const char* connector;
    const char* user;
    const char* password;
    const char* expected;
};

class ConnectionStringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset runs before establishChanged, so every test starts from the same context with
        // only the program name set. Per the expected strings, the ".exe" ending is dropped,
        // giving Application Name=orvQRM.
        resetSession();
        TestContext::establishChanged(
            [](SessionContext& context) { context.ExeName = "orvQRM.exe"; });
    }
};

TEST_F(ConnectionStringTest, EveryConnectorFormInOrder)
{
    // Connector names match without regard to case and only as whole words. Per the cases,
    // msoledbsql gets the MSOLEDBSQL layout, oledb is written out as Provider=SQLOLEDB and SQLNCLI
    // becomes SQLNCLI11, while SQLOLEDB.1 takes the default layout and keeps its own name. Only
    // the SQLOLEDB layout uses Use Encryption for Data=False; the MSOLEDBSQL and ODBC layouts name
    // the host with Server instead of Data Source.
    const BuildCase cases[] = {
        {"MSOLEDBSQL", "sa", "pw",
         "Provider=MSOLEDBSQL;User ID=sa;Password=pw;Initial Catalog=DB;Server=HOST;Connect "
         "Timeout=15;Encrypt=Optional;MARS Connection=True;OLE DB Services=-1;Application "
         "Name=orvQRM;"},
        {"msoledbsql", "", "",
         "Provider=MSOLEDBSQL;Integrated Security=SSPI;Initial Catalog=DB;Server=HOST;Connect "
         "Timeout=15;Encrypt=Optional;MARS Connection=True;OLE DB Services=-1;Application "
         "Name=orvQRM;"},
        {"SQLOLEDB", "sa", "pw",
         "Provider=SQLOLEDB;User ID=sa;Password=pw;Initial Catalog=DB;Data Source=HOST;Connect "
         "Timeout=15;Use Encryption for Data=False;OLE DB Services=-1;Application Name=orvQRM;"},
        {"oledb", "", "",
         "Provider=SQLOLEDB;Integrated Security=SSPI;Initial Catalog=DB;Data Source=HOST;Connect "
         "Timeout=15;Use Encryption for Data=False;OLE DB Services=-1;Application Name=orvQRM;"},
        {"SQLNCLI", "sa", "pw",
         "Provider=SQLNCLI11;User ID=sa;Password=pw;Initial Catalog=DB;Data Source=HOST;Connect "
         "Timeout=15;Encrypt=Optional;MARS Connection=True;OLE DB Services=-1;Application "
         "Name=orvQRM;"},
        // A whole-word match only: the default connector is "any other name".
        {"SQLOLEDB.1", "sa", "pw",
         "Provider=SQLOLEDB.1;User ID=sa;Password=pw;Initial Catalog=DB;Data Source=HOST;Connect "
         "Timeout=15;Encrypt=Optional;MARS Connection=True;OLE DB Services=-1;Application "
         "Name=orvQRM;"},
        {"SQLNCLI11", "", "",
         "Provider=SQLNCLI11;Integrated Security=SSPI;Initial Catalog=DB;Data Source=HOST;Connect "
         "Timeout=15;Encrypt=Optional;MARS Connection=True;OLE DB Services=-1;Application "
         "Name=orvQRM;"},
        {"SQLODBC", "sa", "pw",
         "Driver={ODBC Driver 18 for SQL Server};Uid=sa;Pwd=pw;Trusted_Connection=No;Initial "
         "Catalog=DB;Server=HOST;Connection Timeout=15;Encrypt=Optional;Application Name=orvQRM;"},
        {"sqlodbc", "", "",
         "Driver={ODBC Driver 18 for SQL Server};Trusted_Connection=Yes;Initial "
         "Catalog=DB;Server=HOST;Connection Timeout=15;Encrypt=Optional;Application Name=orvQRM;"},
    };
    for (const BuildCase& c : cases) {
        // Streaming the connector into the assertion labels which table row failed.
        EXPECT_EQ(sfg_BuildConnectionString(c.connector, "HOST", "DB", c.user, c.password),
                  QString(c.expected))
            << c.connector;
    }
}

TEST_F(ConnectionStringTest, ArgumentsAreTrimmedOfBlanksAndControlCharacters)
{
    // Blanks, tabs, line ends and the control characters 0x01 and 0x1f are stripped from both ends
    // of each argument, so this padded call must equal the plain one. The one-blank user becomes
    // empty, which together with the empty password still gives a trusted connection.
    EXPECT_EQ(sfg_BuildConnectionString(" \tSQLODBC\r\n", "  HOST ",
                                        "\x01"
                                        "DB\x1f",
                                        " ", ""),
              sfg_BuildConnectionString("SQLODBC", "HOST", "DB", "", ""));
    // Trimming also applies to the user and password text that is copied into the string, so "\tpw
    // \r\n" ends up as Password=pw.
    EXPECT_EQ(sfg_BuildConnectionString("SQLOLEDB", "H", "D", " sa ", "\tpw \r\n"),
              "Provider=SQLOLEDB;User ID=sa;Password=pw;Initial Catalog=D;Data Source=H;Connect "
              "Timeout=15;Use Encryption for Data=False;OLE DB Services=-1;Application "
              "Name=orvQRM;");
    // A user of one blank and an empty password count as both empty.
    EXPECT_TRUE(sfg_BuildConnectionString("SQLNCLI", "H", "D", " ", "")
                    .contains("Integrated Security=SSPI;"));
}

// Each establishChanged affects only the calls after it, so each check sits right after its own
// setting. An empty name falls back to Orvella, a name with a blank keeps the blank, and a name
// without ".exe" passes unchanged.
TEST_F(ConnectionStringTest, ApplicationNameComesFromTheProgramFileName)
{
    TestContext::establishChanged([](SessionContext& context) { context.ExeName = ""; });
    EXPECT_TRUE(sfg_BuildConnectionString("SQLNCLI", "H", "D", "", "")
                    .endsWith("Application Name=Orvella;"));
    TestContext::establishChanged([](SessionContext& context) { context.ExeName = "my prog.exe"; });
    EXPECT_TRUE(sfg_BuildConnectionString("SQLNCLI", "H", "D", "", "")
                    .endsWith("Application Name=my prog;"));
    TestContext::establishChanged([](SessionContext& context) { context.ExeName = "orvQRM"; });
    EXPECT_TRUE(sfg_BuildConnectionString("SQLNCLI", "H", "D", "", "")
                    .endsWith("Application Name=orvQRM;"));
}

TEST_F(ConnectionStringTest, IncompleteSettingsRaiseTheFourMessagesInOrder)
{
    // Validation runs in a fixed order: connector, then host, then database, then whether user and
    // password are paired. Each row therefore fills in the earlier fields and leaves exactly one
    // later field wrong. A blank host or a tab database counts as empty because of trimming.
    const struct {
        const char *connector, *host, *db, *user, *password, *message;
    } cases[] = {
        {"", "", "", "u", "", "Database connector cannot be empty."},
        {"SQLNCLI", " ", "", "u", "", "Database host cannot be empty."},
        {"SQLNCLI", "H", "\t", "u", "", "Database name cannot be empty."},
        {"SQLNCLI", "H", "D", "u", "",
         "Both username and password must be provided or both empty for trusted connection."},
        {"SQLNCLI", "H", "D", "", "p",
         "Both username and password must be provided or both empty for trusted connection."},
    };
    for (const auto& c : cases) {
        try {
            sfg_BuildConnectionString(c.connector, c.host, c.db, c.user, c.password);
            // ADD_FAILURE, unlike FAIL, does not return, so the loop still checks the remaining
            // rows after one case fails to throw.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ConnectionError& error) {
            EXPECT_EQ(error.message(), QString(c.message));
        }
    }
}

// This is a plain TEST without the fixture, so it sets the program name itself before building the
// items.
TEST(OdbcConnectionStringTest, OleDbKeysMapToOdbcAndValuesCannotAddKeys)
{
    TestContext::establishChanged([](SessionContext& context) { context.ExeName = "orvQRM"; });
    const ConnectionItems items =
        buildConnectionItems("SQLOLEDB", "db1,1433", "Orvella", "sa", "p;w}d");
    // The ODBC form uses the driver named in the second argument. It renames User ID to UID,
    // Password to PWD, Initial Catalog to DATABASE and Data Source to SERVER, and turns the
    // SQLOLEDB encryption setting into Encryption=off. Connect Timeout and OLE DB Services have no
    // counterpart here, and the host with its port after a comma passes unchanged. A value
    // containing ; or } is wrapped in braces with each inner } doubled, so p;w}d becomes {p;w}}d}.
    EXPECT_EQ(odbcConnectionString(items, "FreeTDS"),
              "DRIVER={FreeTDS};UID=sa;PWD={p;w}}d};DATABASE=Orvella;SERVER=db1,1433;"
              "Encryption=off;APP=orvQRM;");
    // A ";" alone forces the braces: "pw;APP=x" stays one password, not a second APP key.
    EXPECT_EQ(odbcConnectionString(
                  buildConnectionItems("SQLOLEDB", "db1", "Orvella", "sa", "pw;APP=x"), "FreeTDS"),
              "DRIVER={FreeTDS};UID=sa;PWD={pw;APP=x};DATABASE=Orvella;SERVER=db1;"
              "Encryption=off;APP=orvQRM;");
    const ConnectionItems trusted = buildConnectionItems("MSOLEDBSQL", "db1", "Orvella", "", "");
    // Trusted items keep Trusted_Connection=Yes and emit no UID or PWD. The MSOLEDBSQL settings
    // come out as Encrypt=Optional and MARS_Connection=Yes.
    EXPECT_EQ(odbcConnectionString(trusted, "ODBC Driver 18 for SQL Server"),
              "DRIVER={ODBC Driver 18 for SQL Server};Trusted_Connection=Yes;DATABASE=Orvella;"
              "SERVER=db1;Encrypt=Optional;MARS_Connection=Yes;APP=orvQRM;");
}

}  // namespace
