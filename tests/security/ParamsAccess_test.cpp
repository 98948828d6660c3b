// The parameter, access, tax-rate and report-access tables as the log-in loads them, their
// getters and the access check.
#include <gtest/gtest.h>

#include "SecurityFixture.h"
#include "base/SessionState.h"
#include "security/AccessCheck.h"
#include "security/SysLoadAccess.h"
#include "services/worktables/WorkTableGetters.h"
#include "services/worktables/WorkTables.h"
#include "session/SysLoadParams.h"
#include "support/QtPrinters.h"
#include "support/TestContext.h"

namespace {

// Each test starts connected to the demo company as DEMO in the ADMIN group at head office; the
// loaders read sessionContext() when called, so later changes to it take effect on the next load.
class ParamsAccessTest : public ::testing::Test {
protected:
    ParamsAccessTest()
    {
        site.connectCompany();
        // Copied, edited and established again, so the loaders see these values.
        SessionContext s = sessionContext();
        s.CO = Demo::Company;
        s.Branch = Demo::HeadOffice;
        s.UserCode = Demo::User;
        s.UserGroup = "ADMIN";
        establishSessionContext(s);
    }
    // At the demo company's head office, for the session's user and group.
    void loadParams() { par_LoadAllParams(sessionContext()); }
    void loadAccess() { acc_LoadAllAccess(sessionContext()); }
    // Stores one company parameter with an empty user code; an empty branch makes it company-wide,
    // and with an empty module it is read under "CO", or under "BRANCH" when the branch is 001.
    void storeParam(const QString& branch, const QString& module, int number, const QString& value)
    {
        site.execMain(QString("INSERT INTO SYSParameter (CO, Branch, ModCode, UserCode, ParamNo, "
                              "ParamName, ParamValue) VALUES ('01', '%1', '%2', '', %3, 'P', '%4')")
                          .arg(branch, module)
                          .arg(number)
                          .arg(value));
    }
    // Adds a catalogue row on the common database for suite ORVELLA; its default value stands
    // until a stored row overlays it.
    void catalogueParam(const QString& type, const QString& module, int number,
                        const QString& value)
    {
        site.execCommon(QString("INSERT INTO vcSysParmControl (Suite, ParmType, ModCode, ParmNo, "
                                "ParmName, DefaultValue) VALUES ('ORVELLA', '%1', '%2', '%3', "
                                "'P', '%4')")
                            .arg(type, module)
                            .arg(number)
                            .arg(value));
    }

    SecuritySite site;
    ScriptedUserInterface ui;
};

TEST_F(ParamsAccessTest, StoredValuesOverlayTheirOwnScopeOnly)
{
    storeParam("", "", 40, "2");     // company
    storeParam("001", "", 40, "3");  // branch
    storeParam("001", "VIP", 1, "Gold Club");
    // VIP reads branch rows only, so this company-wide row never shows.
    storeParam("", "VIP", 1, "company-wide VIP value");  // VIP reads the branch's rows
    storeParam("", "CRD", 5, "crd company");             // CRD reads company-wide rows
    // CRD reads company-wide rows only, so this branch row is ignored.
    storeParam("001", "CRD", 6, "crd branch");
    // Branch 002 is not the session's branch, so DEB 7 stays empty.
    storeParam("002", "DEB", 7, "other branch");
    loadParams();
    EXPECT_EQ(sforv_GetParamValue("CO", 40), "2");
    EXPECT_EQ(sforv_GetParamValue("BRANCH", 40), "3");
    EXPECT_EQ(sforv_GetParamValue("VIP", 1), "Gold Club");
    EXPECT_EQ(sforv_GetParamValue("vip", 1), "Gold Club") << "the scope is upper-cased";
    // Number 13 has no stored row, so the catalogue default stays.
    EXPECT_EQ(sforv_GetParamValue("VIP", 13), "Welcome to ORVELLA Rewards") << "default kept";
    EXPECT_EQ(sforv_GetParamValue("CRD", 5), "crd company");
    EXPECT_EQ(sforv_GetParamValue("CRD", 6), "");
    EXPECT_EQ(sforv_GetParamValue("DEB", 7), "");
    EXPECT_EQ(sforv_GetParamValue("CO", 12345), "") << "defined nowhere";
    EXPECT_EQ(sforv_GetParamValue("CO", 69), "BNK01");
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(ParamsAccessTest, CatalogueAndGroupRowsFollowTheScanRules)
{
    // Kept under the lower-case key, while the getter upper-cases the scope it is asked for, so
    // this row can never be found.
    catalogueParam("M", "vip", 77, "never read");  // a lower-case scope key cannot be asked for
    catalogueParam("M", "VIP", 88, "first");
    catalogueParam("M", "VIP", 88, "second");
    storeParam("001", "VIP", 88, "stored");
    site.execMain(
        "INSERT INTO SYSGrpParam (CO, UserGroup, ModCode, ParamNo, ParamValue) VALUES "
        "('01', 'ADMIN', 'VIP', 5, 'from VIP'), ('01', 'ADMIN', 'POS', 5, 'from POS')");
    loadParams();
    EXPECT_EQ(sforv_GetParamValue("vip", 77), "");
    // The stored value lands on the first catalogue row; the getter returns the last match.
    EXPECT_EQ(sforv_GetParamValue("VIP", 88), "second");
    // Group rows land on one "USER" row whatever their module (the last read wins).
    EXPECT_TRUE(QStringList({"from VIP", "from POS"}).contains(sforv_GetParamValue("USER", 5)));
    // Column 0 holds the scope and column 2 the name.
    const WorkTable& params = workTables().ParamTable;
    int userRows = 0;
    for (int row = 0; row < params.rowCount(); ++row)
        if (params.cell(row, 0) == "USER") {
            ++userRows;
            EXPECT_EQ(params.cell(row, 2), "") << "group rows have no name";
        }
    EXPECT_EQ(userRows, 1);
    EXPECT_EQ(params.cell(0, 0), "BRANCH") << "no blank row ahead of the entries";
}

TEST_F(ParamsAccessTest, TaxRatesAndAnEmptyTaxTable)
{
    loadParams();
    const WorkTable& rates = workTables().TaxRateTable;
    ASSERT_EQ(rates.rowCount(), 2);
    // Each rate row holds code, name, rate, start date and end date.
    EXPECT_EQ(rates.row(0), (QStringList{"01", "Standard Rate", "15", "2018/04/01", "2099/12/31"}));
    site.execMain("DELETE FROM SYSTax");
    loadParams();
    // An empty tax table still leaves one row, all blank.
    ASSERT_EQ(rates.rowCount(), 1);
    EXPECT_EQ(rates.row(0).join(""), "");
}

// Group letters give Y to access 2 and 3 and lower-case y to 4. The user's N on 2 at branch 001
// wins; the N on 3 belongs to branch 002 and is ignored; 99 is missing from the catalogue, so it
// is dropped.
TEST_F(ParamsAccessTest, UserLettersBeatGroupLettersOfTheirBranchOnly)
{
    site.execCommon(
        "INSERT INTO vcSysAccess (Suite, ModCode, AccessNo, AccessName) VALUES "
        "('ORVELLA', 'VIP', '2', 'Two'), ('ORVELLA', 'VIP', '3', 'Three'), "
        "('ORVELLA', 'VIP', '4', 'Four')");
    site.execMain(
        "INSERT INTO SYSGrpAccess (CO, UserGroup, ModCode, AccessNo, Options) VALUES "
        "('01', 'ADMIN', 'VIP', 2, 'Y'), ('01', 'ADMIN', 'VIP', 3, 'Y'), "
        "('01', 'ADMIN', 'VIP', 4, 'y');"
        "INSERT INTO SYSUserAccess (CO, Branch, UserCode, ModCode, AccessNo, Options) VALUES "
        "('01', '001', 'DEMO', 'VIP', 2, 'N'), ('01', '002', 'DEMO', 'VIP', 3, 'N'), "
        "('01', '001', 'DEMO', 'VIP', 99, 'Y')");
    loadAccess();
    EXPECT_EQ(sforv_GetAccessOption("VIP", 1), "Y");
    EXPECT_EQ(sforv_GetAccessOption("VIP", 2), "N");
    EXPECT_EQ(sforv_GetAccessOption("VIP", 3), "Y");
    EXPECT_EQ(sforv_GetAccessOption("VIP", 99), "") << "not in the catalogue: dropped";
    EXPECT_EQ(sforv_GetAccessOption("vip", 1), "") << "module codes compare exactly";
    EXPECT_FALSE(sforv_CheckUserAccess(sessionContext(), "VIP", 2, "N"));
    EXPECT_FALSE(sforv_CheckUserAccess(sessionContext(), "VIP", 4, "N"))
        << "a lower-case letter refuses";
    EXPECT_FALSE(sforv_CheckUserAccess(sessionContext(), "VIP", 99, "N"));
    EXPECT_TRUE(sforv_CheckUserAccess(sessionContext(), "VIP", 3, "N"));
    EXPECT_EQ(sforv_GetAccessOption("UTL", 1), "N") << "DEMO is no maintenance user";
}

TEST_F(ParamsAccessTest, MaintenanceUsersComeFromTheSetting)
{
    // Under the default setting KWENTO is a maintenance user for UTL but not for SYS.
    TestContext::establishChanged([](SessionContext& context) { context.UserCode = "KWENTO"; });
    loadAccess();
    EXPECT_EQ(sforv_GetAccessOption("UTL", 1), "Y");
    EXPECT_EQ(sforv_GetAccessOption("SYS", 1), "N");

    // The variable replaces the default list, so KWENTO loses UTL; "TECH2" still matches despite
    // the blank after the comma.
    qputenv("ORVQRM_MAINTENANCE_USERS", "TECH1, TECH2");
    loadAccess();
    EXPECT_EQ(sforv_GetAccessOption("UTL", 1), "N");
    TestContext::establishChanged([](SessionContext& context) { context.UserCode = "TECH2"; });
    loadAccess();
    EXPECT_EQ(sforv_GetAccessOption("UTL", 1), "Y");
    // EXPECT rather than ASSERT above, so this line is reached and later tests get the default
    // list again.
    qunsetenv("ORVQRM_MAINTENANCE_USERS");
}

TEST_F(ParamsAccessTest, UnreadableUserLettersRefuseTheirModule)
{
    site.execMain("ALTER TABLE SYSUserAccess RENAME TO GoneUserAccess");
    loadAccess();
    // With the user letters unreadable the module is refused outright instead of keeping the
    // group's letter.
    EXPECT_EQ(sforv_GetAccessOption("VIP", 1), "N") << "the group's Y is not left standing";
    ASSERT_EQ(ui.errors().size(), 27) << "one report per module";
    EXPECT_EQ(ui.errors().first().errorNo, "800003");
    EXPECT_TRUE(ui.errors().first().message.startsWith("\rSQL Error on Table: SYSUserAccess\r"));
    EXPECT_EQ(ui.errors().first().prgName, "SysLoadAccess");
    EXPECT_EQ(ui.errors().first().routine, "acc_LoadAccess");
}

TEST_F(ParamsAccessTest, ReportAccessLevels)
{
    loadAccess();
    // Each level row holds the level, its name and whether it is allowed.
    const WorkTable& levels = workTables().RepAccessTable;
    ASSERT_EQ(levels.rowCount(), 3);
    EXPECT_EQ(levels.row(1), (QStringList{"2", "Management Reports", "Y"}));

    // User rows override the group per level: AllowAccess 0 gives N for level 2 and 1 gives Y for
    // level 3.
    site.execMain(
        "INSERT INTO SYSUserRepAccess (CO, Branch, UserCode, AccessLevel, AllowAccess) "
        "VALUES ('01', '001', 'DEMO', 2, 0), ('01', '001', 'DEMO', 3, 1)");
    loadAccess();
    EXPECT_EQ(levels.cell(1, 2), "N");
    EXPECT_EQ(levels.cell(2, 2), "Y");

    // Without group rows every level stays "N", whatever the user's rows say.
    site.execMain("DELETE FROM SYSGrpRepAccess WHERE UserGroup = 'ADMIN'");
    loadAccess();
    EXPECT_EQ(levels.cell(2, 2), "N");

    // Without levels the table stays empty.
    site.execMain("DELETE FROM SysRepAccessLevel");
    loadAccess();
    ASSERT_EQ(levels.rowCount(), 1);
    EXPECT_EQ(levels.cell(0, 1), "");
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(ParamsAccessTest, CheckEscalatesToTheOverrides)
{
    site.execCommon(
        "INSERT INTO vcSysAccess (Suite, ModCode, AccessNo, AccessName) VALUES "
        "('ORVELLA', 'VIP', '2', 'Two'), ('ORVELLA', 'VIP', '3', 'Three')");
    // 'G' asks for a single override and 'W' for a double one; the handler grants single overrides
    // only, and no double handler is set.
    site.execMain(
        "INSERT INTO SYSGrpAccess (CO, UserGroup, ModCode, AccessNo, Options) VALUES "
        "('01', 'ADMIN', 'VIP', 2, 'G'), ('01', 'ADMIN', 'VIP', 3, 'W')");
    loadAccess();
    ui.singleOverrideHandler = [](const QString&, int) { return true; };
    // With "Y" as the last argument a refusal also shows the security dialog; with "N" it stays
    // silent, as the double-override refusal here shows.
    EXPECT_TRUE(sforv_CheckUserAccess(sessionContext(), "VIP", 2, "Y"));
    EXPECT_FALSE(sforv_CheckUserAccess(sessionContext(), "VIP", 3, "N"))
        << "the double override was refused";
    ASSERT_EQ(ui.ofKind("override").size(), 1);
    ASSERT_EQ(ui.ofKind("double-override").size(), 1);
    EXPECT_EQ(ui.ofKind("double-override").first().number, 3);
    EXPECT_TRUE(ui.ofKind("security").isEmpty());

    EXPECT_FALSE(sforv_CheckUserAccess(sessionContext(), "VIP", 3, "Y"));
    ASSERT_EQ(ui.ofKind("security").size(), 1);
    const auto denial = ui.ofKind("security").first();
    // The denial names the module and the access number in brackets.
    EXPECT_EQ(denial.errorNo, "VIP [3]");
    EXPECT_EQ(denial.prgName, "SysFuncOrvella");
    EXPECT_EQ(denial.routine, "sforv_CheckUserAccess");
    EXPECT_EQ(denial.number, 0);
}

// One unreadable table for the loaders, renamed away as in the log-in tests; common picks the
// common database, and the rest describes the first report expected.
struct LoaderFailure {
    const char* name;
    const char* table;
    bool common;
    const char* errorNo;
    const char* messageStart;
    const char* program;
    const char* routine;
};
void PrintTo(const LoaderFailure& value, std::ostream* out) { *out << value.name; }

class LoaderFailureTest : public ParamsAccessTest,
                          public ::testing::WithParamInterface<LoaderFailure> {};

TEST_P(LoaderFailureTest, IsReportedAndTheLoadGoesOn)
{
    const LoaderFailure& f = GetParam();
    const QString rename = QString("ALTER TABLE %1 RENAME TO Gone%1").arg(f.table);
    f.common ? site.execCommon(rename) : site.execMain(rename);
    // Both loaders run, so a failure in either still shows up as the first report.
    loadParams();
    loadAccess();
    ASSERT_FALSE(ui.errors().isEmpty());
    const ErrorDialogContent error = ui.errors().first();
    EXPECT_EQ(error.errorNo, f.errorNo);
    EXPECT_TRUE(error.message.startsWith(QString("\r") + f.messageStart)) << error.message;
    EXPECT_EQ(error.prgName, f.program);
    EXPECT_EQ(error.routine, f.routine);
    // Loads after the failed step still happen.
    if (QString(f.table) != "SysRepAccessLevel") {
        EXPECT_EQ(workTables().RepAccessTable.cell(0, 1), "Standard Reports");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, LoaderFailureTest,
    ::testing::Values(
        LoaderFailure{"ParamCatalogue", "vcSysParmControl", true, "999999",
                      "SQL Error on Table: vcSysParmControl :-\r", "SysLoadParams",
                      "par_Load_ParamControl"},
        LoaderFailure{"Parameters", "SYSParameter", false, "800001",
                      "SQL Error on Table: SYSParameter\r", "SysLoadParams", "par_LoadParam_CO"},
        LoaderFailure{"GroupParameters", "SYSGrpParam", false, "800003",
                      "SQL Error on Table: SYSGrpParam\r", "SysLoadParams",
                      "par_LoadParam_UserGroup"},
        LoaderFailure{"TaxRates", "SYSTax", false, "800003", "SQL Error on Table: SysTax\r",
                      "SysLoadParams", "par_LoadVATRates"},
        LoaderFailure{"AccessCatalogue", "vcSysAccess", true, "999999",
                      "SQL Error on Table: vcSysAccess :-\r", "SysLoadAccess",
                      "acc_LoadAccessGrid"},
        LoaderFailure{"GroupAccess", "SYSGrpAccess", false, "800004",
                      "SQL Error on Table: SYSGrpAccess\r", "SysLoadAccess", "acc_LoadGroupAccess"},
        LoaderFailure{"ReportLevels", "SysRepAccessLevel", false, "800004",
                      "SQL Error on Table: SysRepAccessLevel\r", "SysLoadAccess",
                      "acc_Load_RepAccess"},
        LoaderFailure{"GroupReports", "SYSGrpRepAccess", false, "800004",
                      "SQL Error on Table: SYSGrpRepAccess\r", "SysLoadAccess",
                      "acc_Load_RepAccess"},
        LoaderFailure{"UserReports", "SYSUserRepAccess", false, "800004",
                      "SQL Error on Table: SYSUserRepAccess\r", "SysLoadAccess",
                      "acc_Load_RepAccess"}),
    [](const ::testing::TestParamInfo<LoaderFailure>& info) { return info.param.name; });

TEST_F(ParamsAccessTest, BranchAndModuleParameterFailuresHaveTheirOwnReports)
{
    site.execMain("ALTER TABLE SYSParameter RENAME TO GoneParameter");
    loadParams();
    // Company, branch and 14 module loads each read the table and each report its failure; the
    // branch report names the table in upper case.
    ASSERT_EQ(ui.errors().size(), 16) << "company, branch and 14 modules";
    EXPECT_EQ(ui.errors()[1].errorNo, "800002");
    EXPECT_TRUE(ui.errors()[1].message.startsWith("\rSQL Error on Table: SYSPARAMETER\r"));
    EXPECT_EQ(ui.errors()[1].routine, "par_LoadParam_Branch");
    EXPECT_EQ(ui.errors()[2].errorNo, "800003");
    EXPECT_EQ(ui.errors()[2].routine, "par_LoadParam_Module");
    // The catalogue defaults load before the stored rows, so they survive the failed reads.
    EXPECT_EQ(sforv_GetParamValue("VIP", 1), "ORVELLA Rewards") << "catalogue defaults stay";
}

}  // namespace
