/*
 * Lists the branches the main window offers and switches the session to a chosen one. listBranches
 * filters the rows of the branch read into list entries. chooseBranch looks the chosen company and
 * branch up again, then loads their details into a copy of the current session, which the caller
 * takes only when a copy comes back. Every failure is reported through reportError under
 * StartupSequence's unit name.
 */
#include "shell/BranchChoice.h"

#include "base/SessionState.h"
#include "base/TextHelpers.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "session/LogInContext.h"
#include "session/QueryRows.h"
#include "shell/MainWindowStatements.h"
#include "shell/StartupSequence.h"

namespace {

const QString LoadQuery = QStringLiteral("vLoadQuery1");

void reportError(const QString& message, const QString& routine)
{
    // Every report from this file uses the same error number and the start-up unit's name.
    sfg_ReportError(QStringLiteral("999999"), message,
                    QString::fromLatin1(StartupSequence::UnitName), routine);
}

}  // namespace

// An empty list means no row qualified. A driver error returns nothing at all, and entries
// gathered before the error are dropped.
std::optional<QList<BranchItem>> BranchChoice::listBranches()
{
    QList<BranchItem> items;
    try {
        forEachRow(dataModules().main().Orvella, LoadQuery, MainWindowStatements::branchList(),
                   [&items](const QSqlRecord& row) {
                       // A blank or missing Loyalty lists the branch.
                       if (columnText(row, QStringLiteral("Loyalty")) == QLatin1String("N")) return;
                       const QString branch = columnText(row, QStringLiteral("Branch"));
                       // A row without a branch code names nothing that could be chosen.
                       if (trimBlanks(branch).isEmpty()) return;
                       // The code is kept as read. Branch "01" with ShortName "North" gives the
                       // text "01 - North".
                       items.append({columnText(row, QStringLiteral("CO")), branch,
                                     branch + QStringLiteral(" - ") +
                                         columnText(row, QStringLiteral("ShortName"))});
                   });
    } catch (const DriverError& error) {
        reportError(QStringLiteral("SQL Error on Table: SYSBRANCH :-\r") + error.message(),
                    QStringLiteral("LoadBranchCombo"));
        return std::nullopt;
    }
    return items;
}

std::optional<SessionContext> BranchChoice::chooseBranch(const SessionContext& current,
                                                         const QString& co, const QString& branch)
{
    const QString routine = QStringLiteral("cmbBranchChange");
    // Only the first row of the lookup is used.
    std::optional<QSqlRecord> row;
    try {
        row = readFirstRow(dataModules().main().Orvella, LoadQuery,
                           MainWindowStatements::branchLookup(co, branch));
    } catch (const DriverError& error) {
        reportError(QStringLiteral("SQL Error on Table: SysBranch :-\r") + error.message(),
                    routine);
        return std::nullopt;
    }
    // No row means the branch vanished or changed between listing and choosing.
    if (!row) {
        reportError(QStringLiteral("Branch Data NOT FOUND for Branch : [") + co +
                        QStringLiteral("] - ") + branch,
                    routine);
        return std::nullopt;
    }

    // The chosen branch is built aside: a change that fails half way leaves the session in force
    // as it was.
    SessionContext chosen = current;
    chosen.CO = columnText(*row, QStringLiteral("CO"));
    chosen.Branch = columnText(*row, QStringLiteral("Branch"));
    // The branch details load only after the company details pass. Both loads work on the copy,
    // never on `current`.
    LogInOutcome loaded = sli_LoadCompany(chosen);
    if (loaded.passed) loaded = sli_LoadBranch(chosen);
    if (loaded.passed) return chosen;
    // A database failure was reported where it happened; a missing row gives its reason.
    if (!trimBlanks(loaded.failure).isEmpty()) reportError(loaded.failure, routine);
    return std::nullopt;
}

// True when either code is non-blank after trimming. CO "01" with Branch "" gives true, and both
// blank gives false.
bool BranchChoice::branchSelected(const SessionWorkplace& place)
{
    return !(trimBlanks(place.CO).isEmpty() && trimBlanks(place.Branch).isEmpty());
}
