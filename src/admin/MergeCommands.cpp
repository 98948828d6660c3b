/*
 * Parses the merge-members and unmerge-members command lines, opens a session as the named user,
 * checks that this user may grant the merge override, and then drives MemberMerger through its
 * steps. A merge loads both members, picks the details to keep with --prefer-other, lists the
 * changes and merges; an unmerge undoes one merge from a single member number. A refusal is
 * written to err with exit code 2 and a failure with code 1; the failure text is built from the
 * reports the interface collected after the session was opened.
 */
#include "admin/MergeCommands.h"

#include <algorithm>

#include "admin/CommandLineUserInterface.h"
#include "admin/SiteCommandLine.h"
#include "admin/SiteSession.h"
#include "base/SessionState.h"
#include "catalogue/MemberFamily.h"
#include "members/ChangeDescription.h"
#include "members/MemberChanges.h"
#include "members/MemberMergeStatements.h"
#include "members/MemberMerger.h"
#include "security/SupervisorOverride.h"

namespace {

// The reason is kept in a column of this width.
constexpr int ReasonLength = 200;

// The parsed command line: numbers holds the positional member numbers in order (the member to
// keep, then the other, for a merge), and preferOther holds field names as
// MemberChanges::updatedFields spells them, without repeats.
struct MergeLine : SiteCommandLine {
    QList<int> numbers;
    QStringList preferOther;
};

// A refusal exits with 2, the same code as bad usage, and err is flushed so the message is written
// out at once.
int refused(QTextStream& err, const QString& message)
{
    err << message << '\n';
    err.flush();
    return 2;
}

// A failure exits with 1. The message is what, followed by the interface's collected reports
// joined with semicolons, and taking them also clears them; with none collected it ends in "the
// batch failed".
int failed(QTextStream& err, const QString& what, CommandLineUserInterface& ui)
{
    const QStringList shown = ui.takeReports();
    err << what
        << (shown.isEmpty() ? QStringLiteral("the batch failed") : shown.join(QStringLiteral("; ")))
        << '\n';
    err.flush();
    return 1;
}

// The exit code of a step of the merger that was refused (2) or failed (1); 0 when it was done.
int exitCodeOf(const MemberMerger::Result& result, QTextStream& err, const QString& failure,
               CommandLineUserInterface& ui)
{
    if (result.outcome == MemberMerger::Outcome::Refused) return refused(err, result.message);
    if (result.outcome == MemberMerger::Outcome::Failed) return failed(err, failure, ui);
    return 0;
}

// The fields after --prefer-other (up to the next option, or comma-separated) come out of the
// arguments; false with a message when one names no field a merge chooses.
bool takePreferOther(QStringList& arguments, QStringList& fields, QString& error)
{
    const QStringList known = MemberChanges::updatedFields();
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) != QLatin1String("--prefer-other")) {
            rest << arguments.at(i);
            continue;
        }
        const qsizetype first = i + 1;
        // Every argument up to the next one starting with "--" is consumed. For example,
        // "--prefer-other 12 Email,phone --user ab" puts 12 back among the arguments and leaves
        // --user for the site parser.
        while (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1String("--"))) {
            ++i;
            // The member numbers come before the option; a number after it is one too.
            bool number = false;
            arguments.at(i).toInt(&number);
            if (number) {
                rest << arguments.at(i);
                continue;
            }
            // Each comma-separated name is trimmed and matched against the known fields ignoring
            // case, and the known spelling is stored, so two spellings of one field add it only
            // once.
            for (const QString& field :
                 arguments.at(i).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const auto match =
                    std::find_if(known.cbegin(), known.cend(), [&](const QString& k) {
                        return k.compare(field.trimmed(), Qt::CaseInsensitive) == 0;
                    });
                if (match == known.cend()) {
                    error = QStringLiteral(
                                "--prefer-other: \"%1\" is not a field a merge "
                                "chooses (%2).")
                                .arg(field, known.join(QStringLiteral(", ")));
                    return false;
                }
                if (!fields.contains(*match)) fields << *match;
            }
        }
        // Nothing at all followed the option, for example because it came last or right before
        // another option.
        if (i + 1 == first) {
            error = QStringLiteral("--prefer-other needs at least one field.");
            return false;
        }
    }
    // The arguments without the option and its fields go on, so only the member numbers remain as
    // positional values for the count check.
    arguments = rest;
    return true;
}

bool parse(QStringList arguments, int count, MergeLine& line, QString& error)
{
    // Only a merge (count 2) takes --prefer-other; for an unmerge the option is left in the
    // arguments for the site parser.
    if (count == 2 && !takePreferOther(arguments, line.preferOther, error)) return false;
    if (!parseSiteCommandLine(arguments, {QStringLiteral("user"), QStringLiteral("reason")}, line,
                              error))
        return false;
    if (line.positional.size() != count) {
        error = arguments.first() + (count == 2 ? QStringLiteral(" needs two member numbers: the "
                                                                 "member to keep, then the other.")
                                                : QStringLiteral(" needs one member number."));
        return false;
    }
    for (const QString& text : line.positional) {
        bool number = false;
        const int vipNo = text.toInt(&number);
        // Zero and negative numbers are refused along with any text, so every entry in numbers is
        // at least 1.
        if (!number || vipNo <= 0) {
            error = QStringLiteral("\"%1\" is not a member number.").arg(text);
            return false;
        }
        line.numbers << vipNo;
    }
    line.user = line.user.trimmed();
    line.reason = line.reason.trimmed();
    if (line.user.isEmpty() || line.reason.isEmpty()) {
        error = arguments.first() + QStringLiteral(" needs --user and --reason.");
        return false;
    }
    if (line.reason.size() > ReasonLength) {
        error = QStringLiteral("The reason is longer than %1 characters.").arg(ReasonLength);
        return false;
    }
    return true;
}

// The session of the user, who must hold the module right and be a supervisor who may grant
// the merge; 0 when it is open, else the exit code after the refusal was written.
int openSession(SiteSession& site, CommandLineUserInterface& ui, const MergeLine& line,
                QTextStream& err)
{
    // The session logs in as --user, rather than only choosing a branch, and the override check
    // below is made for that same user.
    if (!site.open(line.server) || !site.logInAs(line.user, line.company, line.branch))
        return reportSessionFailure(err, site);
    // The user must be able to grant the override for module VIP at MemberMerger::AccessNo; when
    // not, why receives the reason.
    SingleOverride grant(sessionContext(), QStringLiteral("VIP"), MemberMerger::AccessNo);
    QString why;
    if (!grant.mayGrant(line.user, why)) {
        // The refusal quotes why, so the reports left by the check are dropped rather than shown.
        ui.takeReports();
        return refused(
            err,
            QStringLiteral("%1 may not merge members: %2.").arg(sessionContext().UserCode, why));
    }
    // The values kept for undoing merges go after their last day, at every such command.
    MemberMerger::expireKeptValues();
    // Clears what opening the session and the expiry reported, so that failed() later shows only
    // what the merger's own steps reported.
    ui.takeReports();
    return 0;
}

QString where()
{
    const SessionContext& s = sessionContext();
    return QStringLiteral("%1 (company %2, branch %3, user %4)")
        .arg(MemberFamily::current().members, s.CO, s.Branch, s.UserCode);
}

}  // namespace

int mergeMembersCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    MergeLine line;
    QString error;
    if (!parse(arguments, 2, line, error)) return usageError(err, arguments, error);
    CommandLineUserInterface ui;
    SiteSession site(ui);
    if (const int code = openSession(site, ui, line, err); code != 0) return code;
    MemberMerger merger(sessionContext());
    const int keep = line.numbers.at(0), other = line.numbers.at(1);
    const QString notMerged =
        QStringLiteral("Members %1 and %2 were not merged: ").arg(keep).arg(other);
    if (const int code = exitCodeOf(merger.load(keep, other), err, notMerged, ui); code != 0)
        return code;
    // The kept member's details are combined with the other member's, and the fields listed by
    // --prefer-other are passed in as the ones to take from the other.
    const MemberDetails chosen = MemberMerger::chosenDetails(
        merger.kept().details, merger.merged().details, line.preferOther);
    // The change list is built from the loaded pair and the chosen details before merge() runs,
    // and the lines after its first are printed once the merge succeeds.
    const QStringList changes = merger.changesToConfirm(chosen, ChangeDescription::textArrow);
    if (const int code = exitCodeOf(merger.merge(chosen, line.reason), err, notMerged, ui);
        code != 0)
        return code;
    out << "Merged member " << other << " into member " << keep << " in " << where() << ".\n";
    for (const QString& change : changes.mid(1)) out << "  " << change << '\n';
    out << "The values before the merge are kept for " << MemberMergeStatements::KeepDays
        << " days for unmerge-members.\n";
    out.flush();
    return 0;
}

int unmergeMembersCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    MergeLine line;
    QString error;
    if (!parse(arguments, 1, line, error)) return usageError(err, arguments, error);
    CommandLineUserInterface ui;
    SiteSession site(ui);
    if (const int code = openSession(site, ui, line, err); code != 0) return code;
    MemberMerger merger(sessionContext());
    merger.setProgram(QString::fromLatin1(MemberMerger::UnmergeProgram));
    if (const int code = exitCodeOf(merger.unmerge(line.numbers.first(), line.reason), err,
                                    QStringLiteral("The merge was not undone: "), ui);
        code != 0)
        return code;
    // The member numbers printed here come from the merger, as the unmerge found them, not from
    // the command's argument.
    out << "Undid the merge of member " << merger.mergedVipNo() << " into member "
        << merger.keptVipNo() << " in " << where() << ": both are as they were before it.\n";
    out.flush();
    return 0;
}
