/*
 * Builds the session's parameter table and tax-rate table. The catalogue read from the common
 * database fills ParamTable with one row per parameter: scope (CO, BRANCH, USER or a module code),
 * number, name and default. Each later step reads stored values from the main database and
 * overlays them through overlay, which changes the value of the first row with the same scope and
 * number or appends a row the catalogue lacks. par_Load_ParamControl resets the table, so it must
 * run before the overlays. Each read catches its own driver error and reports it, and rows taken
 * before the error stay in the table.
 */
#include "session/SysLoadParams.h"

#include <QSqlRecord>

#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "services/worktables/WorkTables.h"
#include "session/NumberText.h"
#include "session/QueryRows.h"
#include "session/SessionStatements.h"

namespace {

const QString UnitName = QStringLiteral("SysLoadParams");
// Every main-database read in this file is opened under this one query name.
const QString LoadQuery = QStringLiteral("vLoadQuery1");

// The modules whose stored values are loaded, in order, with the branch filter of each: the
// modules shared by the whole company read their company-wide rows.
struct ModuleScope {
    const char* module;
    // True makes par_LoadAllParams pass an empty branch filter; false makes it pass the context's
    // branch.
    bool companyWide;
};
// Every code here is distinct and each module overlays only its own scope, so the order decides
// nothing between modules; it only fixes the order of the reads.
constexpr ModuleScope ModuleOrder[] = {
    {"CRD", true},  {"DEB", false}, {"GLG", true},  {"GSM", true},  {"STK", false},
    {"POS", false}, {"PUR", false}, {"REP", false}, {"UTL", false}, {"COF", false},
    {"SYS", false}, {"TIL", false}, {"VIP", false}, {"SVR", false},
};

// Maps a catalogue type to its scope key by exact comparison. "C", "B" and "U" give "CO", "BRANCH"
// and "USER". Any other type, including an empty one or " C", falls to the trimmed module code, so
// type "M" with ModCode "STK " gives "STK".
QString scopeOfType(const QString& parmType, const QString& modCode)
{
    if (parmType == QLatin1String("C")) return QStringLiteral("CO");
    if (parmType == QLatin1String("B")) return QStringLiteral("BRANCH");
    if (parmType == QLatin1String("U")) return QStringLiteral("USER");
    return modCode.trimmed();
}

// A stored value lands on the first row of the same scope and number, or becomes a row of its
// own when the catalogue has no such row.
void overlay(const QString& xScope, const QString& xParamNo, const QString& xParamName,
             const QString& xParamValue)
{
    WorkTable& table = workTables().ParamTable;
    for (int row = 0; row < table.rowCount(); ++row) {
        // Columns 0, 1 and 3 are scope, number and value. The scope must match exactly and the
        // number is compared with sameNumberText. Only the first match takes the value, and its
        // catalogue name in column 2 is kept. For example, catalogue row ("CO", "5", name, "0")
        // with a stored CO value "1" for number 5 ends as ("CO", "5", name, "1").
        if (table.cell(row, 0) == xScope && sameNumberText(table.cell(row, 1), xParamNo)) {
            table.setCell(row, 3, xParamValue);
            return;
        }
    }
    // An appended row keeps whatever name it was given, which is empty for unnamed reads.
    table.append({xScope, xParamNo, xParamName, xParamValue});
}

// Runs a main-database read whose rows are overlaid on one scope (without their names when
// not `named`); a failure is reported.
void overlayStored(const QString& sql, const QString& scope, const QString& errorNo,
                   const QString& table, const QString& routine, bool named = true)
{
    DbConnection& main = dataModules().main().Orvella;
    try {
        // Rows are overlaid as they are read. A name is passed only when `named` is set, and it
        // matters only for appended rows, because a matched row keeps its catalogue name.
        forEachRow(main, LoadQuery, sql, [&scope, named](const QSqlRecord& row) {
            overlay(scope, columnText(row, "ParamNo"),
                    named ? columnText(row, "ParamName") : QString(),
                    columnText(row, "ParamValue"));
        });
    } catch (const DriverError& error) {
        // The message is "SQL Error on Table: ", the table given, a carriage return, then the
        // driver's text.
        sfg_ReportError(
            errorNo,
            QStringLiteral("SQL Error on Table: ") + table + QStringLiteral("\r") + error.message(),
            UnitName, routine);
    }
}

}  // namespace

void par_Load_ParamControl(const SessionContext& run)
{
    WorkTable& table = workTables().ParamTable;
    // The reset empties the table first, so a repeated load does not keep the rows of an earlier
    // session.
    table.reset();
    DbConnection& common = dataModules().common().OrvellaCommon;
    try {
        forEachRow(
            common, QStringLiteral("vcLoadQuery1"),
            SessionStatements::parameterCatalogue(common.dialect(), run.Suite),
            [&table](const QSqlRecord& row) {
                // The scope is taken from each row's ParmType and ModCode, which is what the later
                // overlays match against.
                table.append({scopeOfType(columnText(row, "ParmType"), columnText(row, "ModCode")),
                              columnText(row, "ParmNo"), columnText(row, "ParmName"),
                              columnText(row, "DefaultValue")});
            });
    } catch (const DriverError& error) {
        sfg_ReportError(
            QStringLiteral("999999"),
            QStringLiteral("SQL Error on Table: vcSysParmControl :-\r") + error.message(), UnitName,
            QStringLiteral("par_Load_ParamControl"));
    }
}

void par_LoadParam_CO(const SessionContext& run)
{
    // The company's stored values, read with empty branch and module arguments, land on the "CO"
    // rows.
    overlayStored(SessionStatements::parameters(dataModules().main().Orvella.dialect(), run.CO,
                                                QString(), QString()),
                  QStringLiteral("CO"), QStringLiteral("800001"), QStringLiteral("SYSParameter"),
                  QStringLiteral("par_LoadParam_CO"));
}

void par_LoadParam_Branch(const SessionContext& run)
{
    // The same read with the context's branch lands on the "BRANCH" rows.
    overlayStored(SessionStatements::parameters(dataModules().main().Orvella.dialect(), run.CO,
                                                run.Branch, QString()),
                  QStringLiteral("BRANCH"), QStringLiteral("800002"),
                  QStringLiteral("SYSPARAMETER"), QStringLiteral("par_LoadParam_Branch"));
}

void par_LoadParam_UserGroup(const SessionContext& run)
{
    // Group rows carry no name; their module is not looked at, so two rows of one number
    // land on the same row and the last one read wins.
    overlayStored(SessionStatements::groupParameters(dataModules().main().Orvella.dialect(), run.CO,
                                                     run.UserGroup),
                  QStringLiteral("USER"), QStringLiteral("800003"), QStringLiteral("SYSGrpParam"),
                  QStringLiteral("par_LoadParam_UserGroup"), false);
}

// The scope is the module code exactly as passed, while catalogue scopes are trimmed. A code
// carrying blanks therefore matches no catalogue row and appends new rows instead.
void par_LoadParam_Module(const SessionContext& run, const QString& xModule,
                          const QString& xBranchFilter)
{
    overlayStored(SessionStatements::parameters(dataModules().main().Orvella.dialect(), run.CO,
                                                xBranchFilter, xModule),
                  xModule, QStringLiteral("800003"), QStringLiteral("SYSParameter"),
                  QStringLiteral("par_LoadParam_Module"));
}

// The tax table is reset and refilled on its own, independent of any session, with the columns
// code, description, rate, from-date and to-date in that order.
void par_LoadVATRates()
{
    WorkTable& table = workTables().TaxRateTable;
    table.reset();
    DbConnection& main = dataModules().main().Orvella;
    try {
        forEachRow(main, LoadQuery, SessionStatements::taxRates(main.dialect()),
                   [&table](const QSqlRecord& row) {
                       table.append({columnText(row, "TaxCode"), columnText(row, "TaxDesc"),
                                     columnText(row, "TaxRate"), columnText(row, "FromDate"),
                                     columnText(row, "ToDate")});
                   });
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("800003"),
                        QStringLiteral("SQL Error on Table: SysTax\r") + error.message(), UnitName,
                        QStringLiteral("par_LoadVATRates"));
    }
}

// The catalogue must come first because it resets the table. Company, branch and group values
// follow, then each module in ModuleOrder. For example, "GLG" is read with an empty branch filter
// and "STK" with context.Branch.
void par_LoadAllParams(const SessionContext& context)
{
    par_Load_ParamControl(context);
    par_LoadParam_CO(context);
    par_LoadParam_Branch(context);
    par_LoadParam_UserGroup(context);
    for (const ModuleScope& scope : ModuleOrder)
        par_LoadParam_Module(context, QString::fromLatin1(scope.module),
                             scope.companyWide ? QString() : context.Branch);
    // The tax rates load last and touch only TaxRateTable.
    par_LoadVATRates();
}
