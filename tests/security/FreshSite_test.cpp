// A site made by the site builder, as init-site makes it, lets the demo user log in, now and
// for years to come.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>

#include "SecurityFixture.h"
#include "base/SessionState.h"
#include "data/TcData.h"
#include "security/SysLogIn.h"
#include "site/SiteBuilder.h"
#include "support/QtPrinters.h"
#include "support/TestContext.h"

namespace {

TEST(FreshSite, DemoUserLogsInOnANewSite)
{
    TempSite site;
    ScriptedUserInterface ui;
    SiteBuilder builder;
    const QString folder = site.path("new-site");
    ASSERT_TRUE(builder.create(folder)) << builder.errorText();
    QDir::setCurrent(folder);
    establishSessionContext(
        TestContext::embeddedTill("orvella.db", TestContext::embeddedCommon("common.db")));
    ASSERT_TRUE(site.modules().common().ConnectDB_Common());

    const LogInResult demo = sli_LogIn(sessionContext(), "DEMO", "DEMO1", 1, QString(), QString());
    ASSERT_TRUE(demo.passed) << demo.failure;
    EXPECT_EQ(demo.session.SessionID, "01-001-DEMO");
    EXPECT_TRUE(ui.errors().isEmpty());

    // Periods cover the years ahead; those after the creation month open at their first log-in.
    const QString db = QDir(folder).filePath("orvella.db");
    const QDate today = QDate::currentDate();
    const auto flags = [&](const QDate& date) {
        return TempSite::scalarSqlite(db,
                                      "SELECT APOpen || APActive FROM SYSAP WHERE CO = '01' "
                                      "AND FromDate <= '" +
                                          date.toString("yyyy/MM/dd") + "' AND ToDate >= '" +
                                          date.toString("yyyy/MM/dd") + "'");
    };
    EXPECT_EQ(flags(today), "YY");
    EXPECT_EQ(flags(today.addYears(-1)), "YY");
    EXPECT_EQ(flags(today.addMonths(1)), "NN");
    EXPECT_EQ(flags(today.addYears(29)), "NN");

    // Each demo user has the rights the README promises.
    for (const auto& [code, password] : {std::pair{"SUPER", "SUPER1"}, {"SUPER2", "SUPER21"}})
        EXPECT_TRUE(sli_LogIn(demo.session, code, password, 1, QString(), QString()).passed)
            << code;
    EXPECT_FALSE(sli_LogIn(demo.session, "CLERK", "CLERK1", 1, QString(), QString()).passed);
    EXPECT_EQ(ui.ofKind("override").size(), 1) << "the clerk needs a supervisor";
}

}  // namespace
