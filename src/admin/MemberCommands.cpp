/*
 * Runs the export-members and import-members commands. Each parses the site command line, opens
 * the site through a SiteSession driven by a CommandLineUserInterface, then hands the work to
 * exportMembers or MemberImport. The export writes its CSV through CommandOutput and puts its
 * summary on err; the import logs in as the given user, reads one regular file and puts its
 * summary on out. Exit codes: 2 for bad usage or an unusable site or file, 1 for a failure or a
 * refused row, 0 otherwise.
 */
#include "admin/MemberCommands.h"

#include <QFile>

#include "admin/CommandLineUserInterface.h"
#include "admin/CommandOutput.h"
#include "admin/MemberExport.h"
#include "admin/MemberImport.h"
#include "admin/RegularFile.h"
#include "admin/SiteCommandLine.h"
#include "admin/SiteSession.h"
#include "base/SessionState.h"
#include "catalogue/MemberFamily.h"
#include "data/DataModules.h"
#include "data/TgData.h"

namespace {

// Read from the session context, so it names the company and branch that chooseBranch or logInAs
// selected.
QString branchText()
{
    const SessionContext& s = sessionContext();
    return QStringLiteral("company ") + s.CO + QStringLiteral(", branch ") + s.Branch;
}

}  // namespace

int exportMembersCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    SiteCommandLine line;
    QString error;
    // The second argument lists the options beyond the site ones: empty here, "user" for the
    // import.
    if (!parseSiteCommandLine(arguments, {}, line, error)) return usageError(err, arguments, error);
    // With no file given, value(0) below passes an empty name to CommandOutput.
    if (line.positional.size() > 1)
        return usageError(err, arguments, QStringLiteral("export-members takes one file at most."));

    CommandLineUserInterface ui;
    SiteSession site(ui);
    if (!site.open(line.server) || !site.chooseBranch(line.company, line.branch))
        return reportSessionFailure(err, site);
    const MemberFamily family = MemberFamily::current();
    DbConnection& main = dataModules().main().Orvella;

    // A FILE appears whole or not at all, readable by its owner only.
    CommandOutput output(out, line.positional.value(0));
    // A failed begin returns 2 before any member is read.
    if (!output.begin()) {
        err << output.errorText() << '\n';
        err.flush();
        return 2;
    }
    ExportOutcome outcome = exportMembers(main, family, output.device());
    // The output's error replaces the outcome's when a write failed, or when the export succeeded
    // but finish failed. When the export itself reported an error, that message is kept and finish
    // is not called.
    if (outcome.writeFailed || (outcome.error.isEmpty() && !output.finish()))
        outcome.error = output.errorText();
    // out is flushed before anything goes to err, so the members are complete before the summary
    // or the failure line.
    out.flush();
    if (!outcome.error.isEmpty()) {
        err << "export-members failed after " << outcome.members << " members: " << outcome.error
            << '\n';
        err.flush();
        return 1;
    }
    // The members may be on standard output: the summary goes beside them.
    err << "Exported " << outcome.members << " members of " << family.members << " ("
        << branchText() << ").\n";
    err.flush();
    return 0;
}

int importMembersCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    SiteCommandLine line;
    QString error;
    if (!parseSiteCommandLine(arguments, {QStringLiteral("user")}, line, error))
        return usageError(err, arguments, error);
    if (line.positional.size() != 1)
        return usageError(err, arguments, QStringLiteral("import-members needs exactly one file."));
    // A user of blanks only counts as missing.
    if (line.user.trimmed().isEmpty())
        return usageError(
            err, arguments,
            QStringLiteral("import-members needs --user: the user the members are registered by."));
    QFile file;
    // The file is opened before the site, so a bad path ends with 2 without touching the database.
    if (!openRegularFile(file, line.positional.first(), error)) {
        err << "Cannot read " << line.positional.first() << ": " << error << '\n';
        err.flush();
        return 2;
    }

    CommandLineUserInterface ui;
    SiteSession site(ui);
    if (!site.open(line.server) || !site.logInAs(line.user, line.company, line.branch))
        return reportSessionFailure(err, site);
    MemberImport import(ui, err, sessionContext());
    const bool usable = import.run(file);
    const ImportSummary& summary = import.summary();
    // A run that stopped after some rows still prints its summary and exits 1. Only a failure
    // before any row was read, such as a bad header or an empty file, exits 2.
    if (!usable) {
        err << import.fileError() << '\n';
        err.flush();
        if (summary.rows == 0) return 2;
    }
    out << "Imported " << summary.imported << " of " << summary.rows << " rows into "
        << MemberFamily::current().members << " (" << branchText() << ", user "
        << sessionContext().UserCode << "); " << summary.refused << " refused, "
        << summary.alreadyImported << " already imported.\n";
    out.flush();
    // Already-imported rows do not make the exit code 1; only refused rows or an unusable run do.
    return usable && summary.refused == 0 ? 0 : 1;
}
