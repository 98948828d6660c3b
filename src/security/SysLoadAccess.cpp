/*
 * Fills two work tables with the session user's rights. acc_LoadAccessGrid lays out the suite's
 * access catalogue from the common database, with every letter N except UTL for maintenance users.
 * acc_LoadAccess then overlays each module's group letters and then the user's own letters from
 * the company database, so a user row replaces the group's. acc_Load_RepAccess builds the
 * report-level table the same way: every level N, group levels Y, then each user row sets Y or N
 * from AllowAccess. acc_LoadAllAccess runs them in that order; the grid must come first because
 * setLetter only updates rows that already exist.
 */
#include "security/SysLoadAccess.h"

#include <QSqlRecord>

#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "security/SecurityStatements.h"
#include "services/worktables/WorkTables.h"
#include "session/NumberText.h"
#include "session/QueryRows.h"

namespace {

const QString UnitName = QStringLiteral("SysLoadAccess");
const QString LoadQuery = QStringLiteral("vLoadQuery1");

// The order in which acc_LoadAllAccess overlays modules. A catalogue module not listed here keeps
// the letters the grid gave it.
constexpr const char* ModuleOrder[] = {
    "BUD", "CRO", "CRD", "STK", "DEB", "POS", "PUR", "REP", "GSM",
    "UTL", "GLG", "RTN", "TIL", "FIX", "FLT", "SEC", "VPN", "COF",
    "VIP", "RTB", "SYS", "OCO", "SVM", "WKS", "SER", "IBI", "EMM",
};

// The letter lands on the first catalogue row of the module and number; a number the
// catalogue does not list is dropped.
void setLetter(const QString& module, const QString& accessNo, const QString& letter)
{
    WorkTable& table = workTables().AccessTable;
    for (int row = 0; row < table.rowCount(); ++row) {
        // Column 0 holds the module, column 1 the access number, column 2 the letter. Numbers are
        // compared with sameNumberText rather than ==.
        if (table.cell(row, 0) == module && sameNumberText(table.cell(row, 1), accessNo)) {
            table.setCell(row, 2, letter);
            return;
        }
    }
}

void overlayLetters(const QString& sql, const QString& module)
{
    // Rows come from the company connection and are applied in query order, so when two rows carry
    // the same number the later one's letter stays.
    forEachRow(dataModules().main().Orvella, LoadQuery, sql, [&module](const QSqlRecord& row) {
        setLetter(module, columnText(row, "AccessNo"), columnText(row, "Options"));
    });
}

// Every letter of the module refuses.
void refuseModule(const QString& module)
{
    WorkTable& table = workTables().AccessTable;
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.cell(row, 0) == module) table.setCell(row, 2, QStringLiteral("N"));
}

void setReportLevel(const QString& level, const QString& allowed)
{
    WorkTable& table = workTables().RepAccessTable;
    // Unlike setLetter, every row with the level is set, not just the first.
    for (int row = 0; row < table.rowCount(); ++row)
        if (sameNumberText(table.cell(row, 0), level)) table.setCell(row, 2, allowed);
}

void reportRepAccessError(const QString& table, const DriverError& error)
{
    sfg_ReportError(
        QStringLiteral("800004"),
        QStringLiteral("SQL Error on Table: ") + table + QStringLiteral("\r") + error.message(),
        UnitName, QStringLiteral("acc_Load_RepAccess"));
}

}  // namespace

QStringList maintenanceUserCodes()
{
    const QString setting = qEnvironmentVariable("ORVQRM_MAINTENANCE_USERS");
    // An unset or blank setting gives one default code. Otherwise the value is split on commas,
    // each code trimmed and empty pieces dropped: " A, ,B " gives A and B.
    if (setting.trimmed().isEmpty()) return {QStringLiteral("KWENTO")};
    QStringList codes;
    for (const QString& code : setting.split(QLatin1Char(',')))
        if (!code.trimmed().isEmpty()) codes << code.trimmed();
    return codes;
}

void acc_LoadAccessGrid(const SessionContext& run)
{
    WorkTable& table = workTables().AccessTable;
    // Cleared first, so a reload starts from an empty grid.
    table.reset();
    // QStringList::contains is case-sensitive here, so the session's code must match a listed code
    // exactly.
    const bool maintenanceUser = maintenanceUserCodes().contains(run.UserCode);
    DbConnection& common = dataModules().common().OrvellaCommon;
    try {
        forEachRow(common, QStringLiteral("vcLoadQuery1"),
                   SecurityStatements::accessCatalogue(common.dialect(), run.Suite),
                   [&](const QSqlRecord& row) {
                       const QString module = columnText(row, "ModCode");
                       // Maintenance users start with every UTL number allowed; the group and user
                       // overlays can still change those letters.
                       const bool allowed = maintenanceUser && module == QLatin1String("UTL");
                       table.append({module, columnText(row, "AccessNo"),
                                     allowed ? QStringLiteral("Y") : QStringLiteral("N"),
                                     columnText(row, "AccessName")});
                   });
    } catch (const DriverError& error) {
        // The failure is reported and the function returns normally, so acc_LoadAllAccess still
        // runs the module overlays.
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: vcSysAccess :-\r") + error.message(),
                        UnitName, QStringLiteral("acc_LoadAccessGrid"));
    }
}

void acc_LoadGroupAccess(const SessionContext& run, const QString& xModule)
{
    try {
        // A failed group read is reported, and acc_LoadAccess still goes on to the user read.
        overlayLetters(SecurityStatements::groupAccess(dataModules().main().Orvella.dialect(),
                                                       run.CO, run.UserGroup, xModule),
                       xModule);
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("800004"),
                        QStringLiteral("SQL Error on Table: SYSGrpAccess\r") + error.message(),
                        UnitName, QStringLiteral("acc_LoadGroupAccess"));
    }
}

void acc_LoadAccess(const SessionContext& run, const QString& xModule)
{
    // Group letters first, then the user's letters over them, so for the same number the user's
    // letter wins.
    acc_LoadGroupAccess(run, xModule);
    try {
        overlayLetters(SecurityStatements::userAccess(dataModules().main().Orvella.dialect(),
                                                      run.CO, run.Branch, run.UserCode, xModule),
                       xModule);
    } catch (const DriverError& error) {
        // The user's own letters may withdraw what the group allows: unread, nothing of the
        // module is allowed.
        refuseModule(xModule);
        sfg_ReportError(QStringLiteral("800003"),
                        QStringLiteral("SQL Error on Table: SYSUserAccess\r") + error.message(),
                        UnitName, QStringLiteral("acc_LoadAccess"));
    }
}

void acc_Load_RepAccess(const SessionContext& run)
{
    WorkTable& table = workTables().RepAccessTable;
    table.reset();
    DbConnection& main = dataModules().main().Orvella;
    QList<QSqlRecord> rows;
    try {
        rows = readRows(main, LoadQuery, SecurityStatements::reportLevels(main.dialect()));
    } catch (const DriverError& error) {
        reportRepAccessError(QStringLiteral("SysRepAccessLevel"), error);
        return;
    }
    // With no levels there is nothing for groups or users to set, so the load stops here.
    if (rows.isEmpty()) return;
    for (const QSqlRecord& row : rows)
        table.append(
            {columnText(row, "AccessLevel"), columnText(row, "Description"), QStringLiteral("N")});

    try {
        rows = readRows(main, LoadQuery,
                        SecurityStatements::groupReportAccess(main.dialect(), run.UserGroup));
    } catch (const DriverError& error) {
        reportRepAccessError(QStringLiteral("SYSGrpRepAccess"), error);
        return;
    }
    // No group levels also ends the load: the user's rows are never read and every level stays N.
    if (rows.isEmpty()) return;
    for (const QSqlRecord& row : rows)
        setReportLevel(columnText(row, "AccessLevel"), QStringLiteral("Y"));

    try {
        rows = readRows(
            main, LoadQuery,
            SecurityStatements::userReportAccess(main.dialect(), run.CO, run.Branch, run.UserCode));
    } catch (const DriverError& error) {
        reportRepAccessError(QStringLiteral("SYSUserRepAccess"), error);
        return;
    }
    // Each user row overrides the group: AllowAccess 0 sets N even on a level the group allowed,
    // and any other value sets Y.
    for (const QSqlRecord& row : rows)
        setReportLevel(columnText(row, "AccessLevel"), columnInt(row, "AllowAccess") != 0
                                                           ? QStringLiteral("Y")
                                                           : QStringLiteral("N"));
}

void acc_LoadAllAccess(const SessionContext& context)
{
    acc_LoadAccessGrid(context);
    // Each module is loaded in turn, group letters then user letters, before the report levels.
    for (const char* module : ModuleOrder) acc_LoadAccess(context, QString::fromLatin1(module));
    acc_Load_RepAccess(context);
}
