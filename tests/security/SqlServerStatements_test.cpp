// The SQL Server statements of the log-in, the context, the loaders and the overrides, against a
// reviewed golden file. Each is also handed to the statement trace, so the
// test run's T-SQL check parses it.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "data/SqlDialect.h"
#include "security/SecurityStatements.h"
#include "session/SessionStatements.h"
#include "support/GoldenStatements.h"
#include "support/SqlServerStandIn.h"

namespace {

using namespace SecurityStatements;
using namespace SessionStatements;

TEST(SecuritySqlServerStatements, MatchTheGoldenFile)
{
    const SqlDialect& d = sqlServerDialect();
    // One entry per statement; values with a quote show the quoting.
    const QList<std::pair<const char*, QString>> statements = {
        {"registeredDatabase", registeredDatabase("ORVELLA", "db1,1433", "Orv'ella")},
        {"userByCode", userByCode(d, " DEMO ")},
        {"userGroup", userGroup(d, "01", "ADMIN")},
        {"cashOfficeTill", cashOfficeTill(d, "01", "001", "DEMO")},
        {"userCompany", userCompany(d, "DEMO", "01", "001")},
        {"companySettings", companySettings(d, 12)},
        {"fullTextInstalled", d.fullTextInstalledSql()},
        {"company", company(d, "01")},
        {"branch", branch(d, "01", "001")},
        {"periodOfDate", periodOfDate(d, "01", "2026/03/07")},
        {"openPeriod", openPeriod("01", 202603)},
        {"sharedBranches", sharedBranches(d, "01", "001")},
        {"bank", bank(d, "01", "BNK01")},
        {"currency", currency(d, "ZAR")},
        {"programs", programs(d)},
        {"birthdays", birthdays(d, "01", "001", "2026/03/07")},
        {"birthdayRecord",
         birthdayRecord("01", "001", "E001", "2026/03/07", "0820000001", "O'Brien")},
        {"birthdayRecord.nonAscii", birthdayRecord("01", "001", "E002", "2026/03/07", "0820000002",
                                                   QString::fromUtf8("Ngũgĩ O'Brien"))},
        {"parameterCatalogue", parameterCatalogue(d, "ORVELLA")},
        {"parameters.CO", parameters(d, "01", "", "")},
        {"parameters.Branch", parameters(d, "01", "001", "")},
        {"parameters.Module", parameters(d, "01", "001", "VIP")},
        {"groupParameters", groupParameters(d, "01", "ADMIN")},
        {"taxRates", taxRates(d)},
        {"accessCatalogue", accessCatalogue(d, "ORVELLA")},
        {"groupAccess", groupAccess(d, "01", "ADMIN", "VIP")},
        {"userAccess", userAccess(d, "01", "001", "DEMO", "VIP")},
        {"reportLevels", reportLevels(d)},
        {"groupReportAccess", groupReportAccess(d, "ADMIN")},
        {"userReportAccess", userReportAccess(d, "01", "001", "DEMO")},
        {"supervisorGroupLetter", supervisorGroupLetter(d, "01", "SUPER", "VIP", 1)},
        {"supervisorUserLetter", supervisorUserLetter(d, "01", "001", "SUPER", "VIP", 1)},
        {"doubleSupervisor", doubleSupervisor("SUPER2")},
        {"doubleGroupLetter", doubleGroupLetter(d, "01", "SUPER", "VIP", 12)},
        {"doubleUserLetter", doubleUserLetter(d, "01", "001", "SUPER2", "VIP", 12)},
    };
    SqlServerStandIn server;
    QStringList names;
    QStringList texts;
    for (const auto& [name, sql] : statements) {
        const QString received = server.send(sql);
        // Only a value beyond ASCII changes the text: its literal is sent as N'...'.
        if (!QString::fromLatin1(name).endsWith(".nonAscii")) {
            EXPECT_EQ(received, sql) << name;
        }
        // The pieces of a statement are separated by line breaks of one kind only.
        EXPECT_FALSE(QString(sql).remove("\r\n").contains(QRegularExpression("[\r\n]"))) << name;
        names << QString::fromLatin1(name);
        texts << received;
    }
    expectGoldenStatements(
        QStringLiteral("security/golden/sqlserver_security.sql"), texts,
        QStringLiteral("The log-in, the context, the loaders and the overrides."), names);
}

}  // namespace
