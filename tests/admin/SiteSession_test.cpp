// The administrator's session opens its user the way the log-in does: the same read of the
// user row, taken into the session by the same routine.
#include "admin/SiteSession.h"

#include <gtest/gtest.h>

#include <QDir>

#include "admin/CommandLineUserInterface.h"
#include "base/SessionState.h"
#include "support/SiteTemplate.h"
#include "support/TempSite.h"

// Sets five fields on the DEMO user row to values that differ from the copy, then expects each one
// to appear in the shared session context after logInAs.
TEST(SiteSession, TakesTheWholeUserRowAsTheLogInDoes)
{
    TempSite root;
    // The work folder goes under the temporary root, so the run's working files stay out of the
    // program folder; it is unset again at the end.
    qputenv("ORVQRM_WORK_FOLDER", root.path("work").toUtf8());
    const QString site = root.path("site");
    copyTemplateSite(site);
    TempSite::execSqlite(site + "/orvella.db",
                         "UPDATE SysUser SET UserName = 'Demo Person', DefWH = 'W9', "
                         "CellNo = '0821234567', DefTillNo = '77', LimitCash = 250 "
                         "WHERE UserCode = 'DEMO'");
    const QString previous = QDir::currentPath();
    // open is given an empty argument while the copied site is the current directory, and the
    // previous directory is put back once the block closes.
    QDir::setCurrent(site);
    {
        CommandLineUserInterface ui;
        SiteSession session(ui);
        ASSERT_TRUE(session.open({})) << session.errorText().toStdString();
        ASSERT_TRUE(session.logInAs("DEMO", {}, {})) << session.errorText().toStdString();
    }
    QDir::setCurrent(previous);
    qunsetenv("ORVQRM_WORK_FOLDER");
    // The session object is destroyed by now, but the user's values are read from the process-wide
    // context, which still holds what logInAs stored.
    const SessionContext& s = ::sessionContext();
    EXPECT_EQ(s.UserCode, "DEMO");
    EXPECT_EQ(s.UserName, "Demo Person");
    EXPECT_EQ(s.DefWH, "W9");
    EXPECT_EQ(s.UserCellNo, "0821234567");
    EXPECT_EQ(s.DefTillNo, "77");
    EXPECT_EQ(s.LimitCash, 250);
}
