/*
 * Tests sfg_WriteSession and sessionFilePath. A key is written into section orv plus the module
 * code, in the file orvSSN- plus the session id plus .ini, inside the site's Session folder.
 * Blanks around the id and the module code are dropped, and path separators in the id are
 * replaced, so the file always stays inside that folder.
 */
#include "base/SessionFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "base/SessionState.h"
#include "support/TempSite.h"
#include "support/TestContext.h"

namespace {

QString contents(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

TEST(SessionFile, WritesKeyIntoModuleSectionOfTheSessionsFile)
{
    TempSite site;
    const SessionContext session = TestContext::changed([](SessionContext& context) {
        // The blanks in ' Default ' and ' VIP ' are dropped, giving orvSSN-Default.ini and section
        // [orvVIP].
        context.SessionID = " Default ";
        context.ModuleCode = " VIP ";
    });
    sfg_WriteSession(session, "DBDisplayName", "Head Office");
    sfg_WriteSession(session, "Branch", "001");

    const QString file = site.path("Session/orvSSN-Default.ini");
    EXPECT_EQ(sessionFilePath(session), file);
    const QString text = contents(file);
    EXPECT_TRUE(text.startsWith("[orvVIP]")) << text.toStdString();
    EXPECT_TRUE(text.contains("DBDisplayName=Head Office")) << text.toStdString();
    EXPECT_TRUE(text.contains("Branch=001")) << text.toStdString();
}

TEST(SessionFile, OverwritesAKeyAndKeepsTheOthers)
{
    TempSite site;
    const SessionContext session =
        TestContext::changed([](SessionContext& context) { context.SessionID = "CO1-001-CLERK"; });
    sfg_WriteSession(session, "DBDisplayName", "First");
    sfg_WriteSession(session, "Other", "kept");
    // Writing a key again replaces its value instead of adding a second entry, and the other keys
    // stay.
    sfg_WriteSession(session, "DBDisplayName", "Second");

    // Reading the file back with QSettings in ini format addresses each key as section/key.
    QSettings ini(site.path("Session/orvSSN-CO1-001-CLERK.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("orvVIP/DBDisplayName").toString(), "Second");
    EXPECT_EQ(ini.value("orvVIP/Other").toString(), "kept");
}

TEST(SessionFile, SessionNameFromDataStaysInTheSessionFolder)
{
    TempSite site;
    const SessionContext session = TestContext::changed(
        [](SessionContext& context) { context.SessionID = "CO/../../evil\\x"; });
    sfg_WriteSession(session, "DBDisplayName", "x");
    EXPECT_EQ(sessionFilePath(session), site.path("Session/orvSSN-CO_.._.._evil_x.ini"));
    EXPECT_TRUE(QFile::exists(site.path("Session/orvSSN-CO_.._.._evil_x.ini")));
    // Exactly one file exists in the Session folder, and nothing was written above the site.
    EXPECT_EQ(QDir(site.path("Session")).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(QFile::exists(site.path("../evil\\x.ini")));
}

}  // namespace
