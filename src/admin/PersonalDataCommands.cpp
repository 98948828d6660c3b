/*
 * Runs three commands on one member's personal data. member-history prints the member's history
 * entries, member-data writes the member's data document to a file or to standard output, and
 * anonymise-member anonymises the member and then removes its former values from the SQL error
 * files in this workstation's work folder. Each command parses its line, opens a session (the
 * first two only choose a branch, the third logs in as --user), expires the values kept for
 * unmerging, and works in the member family of the session's branch. A refusal exits with 2 and a
 * failure with 1, with the message on err.
 */
#include "admin/PersonalDataCommands.h"

#include <QDateTime>
#include <QSqlQuery>

#include "admin/CommandLineUserInterface.h"
#include "admin/CommandOutput.h"
#include "admin/ErrorFileErasure.h"
#include "admin/MemberDataDocument.h"
#include "admin/SiteCommandLine.h"
#include "admin/SiteSession.h"
#include "base/SessionState.h"
#include "catalogue/MemberFamily.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/TgData.h"
#include "members/MemberAnonymiser.h"
#include "members/MemberHistoryReader.h"
#include "members/MemberMerger.h"
#include "members/MemberStatements.h"

namespace {

// The reason an anonymisation records is kept in a column of this width.
constexpr int ReasonLength = 200;

// vipNo is the first positional value, and files holds every positional value after it.
struct PersonalDataLine : SiteCommandLine {
    int vipNo = 0;
    QStringList files;  // after the member number
};

// False with a message when the arguments do not fit the command.
bool parse(const QStringList& arguments, bool anonymising, PersonalDataLine& line, QString& error)
{
    const QStringList further =
        anonymising ? QStringList{QStringLiteral("user"), QStringLiteral("reason")} : QStringList();
    if (!parseSiteCommandLine(arguments, further, line, error)) return false;
    bool number = false;
    // value(0) gives an empty text when no positional value was given; that fails toInt and is
    // refused, just like a word or a number below 1.
    line.vipNo = line.positional.value(0).toInt(&number);
    if (!number || line.vipNo <= 0) {
        error = arguments.first() + QStringLiteral(" needs a member number first.");
        return false;
    }
    line.files = line.positional.mid(1);
    // Only anonymise-member takes --user and --reason; both must be non-empty after trimming, and
    // the reason must fit the 200-character column.
    if (anonymising) {
        line.user = line.user.trimmed();
        line.reason = line.reason.trimmed();
        if (line.user.isEmpty() || line.reason.isEmpty()) {
            error = QStringLiteral("anonymise-member needs --user and --reason.");
            return false;
        }
        if (line.reason.size() > ReasonLength) {
            error = QStringLiteral("The reason is longer than %1 characters.").arg(ReasonLength);
            return false;
        }
    }
    return true;
}

int refused(QTextStream& err, const QString& message)
{
    err << message << '\n';
    err.flush();
    return 2;
}

int failed(QTextStream& err, const QString& message)
{
    err << message << '\n';
    err.flush();
    return 1;
}

// The refusal says which family was searched and why (the branch's category picks it, and
// without --branch the branch is the company database's default), and how to reach the other.
QString unknownMember(int vipNo, const MemberFamily& family, const PersonalDataLine& line)
{
    // A family that queues store triggers is treated as head office's. The other family is looked
    // up with category "H" from a store's side and with an empty category from head office's side,
    // so the message can name where to look instead.
    const bool headOffice = family.queuesStoreTriggers;
    const QString other =
        MemberFamily::forBranchCategory(headOffice ? QString() : QStringLiteral("H")).members;
    const QString branch = sessionContext().Branch;
    QString text = QStringLiteral("No member %1 in %2. ").arg(vipNo).arg(family.members);
    // Without --branch, the session's branch came from the company database's default, so the
    // message says so and names the branch that was searched.
    text += line.branch.isEmpty()
                ? QStringLiteral(
                      "No --branch was given, so the members of the company "
                      "database's default branch %1 were searched")
                      .arg(branch)
                : QStringLiteral("The members of branch %1 were searched").arg(branch);
    if (headOffice)
        return text + QStringLiteral(
                          ": head office's own. A store's members are in %1: add --branch with "
                          "the store's branch code.")
                          .arg(other);
    return text + QStringLiteral(
                      ": a store's. Head office's members are in %1: add --branch with the "
                      "head-office branch code.")
                      .arg(other);
}

}  // namespace

int memberHistoryCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    PersonalDataLine line;
    QString error;
    if (!parse(arguments, false, line, error)) return usageError(err, arguments, error);
    if (!line.files.isEmpty())
        return usageError(err, arguments, QStringLiteral("member-history takes no file."));
    CommandLineUserInterface ui;
    SiteSession site(ui);
    // No user is logged in here: member-history takes no --user and only chooses a branch.
    if (!site.open(line.server) || !site.chooseBranch(line.company, line.branch))
        return refused(err, site.errorText());
    // The values kept for undoing merges go after their last day, at every member command.
    MemberMerger::expireKeptValues();
    ui.takeReports();
    const MemberFamily family = MemberFamily::current();
    try {
        DbConnection& main = dataModules().main().Orvella;
        const QList<HistoryEntry> entries = readMemberHistory(main, family.members, line.vipNo);
        // A member saved before the history was kept has none; a number of nobody is refused.
        if (entries.isEmpty() &&
            !main.openOwned(MemberStatements::memberNumberInUse(family.members, line.vipNo)).next())
            return refused(err, unknownMember(line.vipNo, family, line));
        // Standard output holds only the entries, one per line as time, user and description,
        // while the count goes to err.
        for (const HistoryEntry& entry : entries)
            out << entry.when() << "  " << entry.who() << "  " << entry.what() << '\n';
        out.flush();
        err << entries.size() << " history entries of member " << line.vipNo << " in "
            << family.members << ".\n";
        err.flush();
    } catch (const DriverError& error) {
        return failed(err, QStringLiteral("Cannot read the history: ") + error.message());
    }
    return 0;
}

int memberDataCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    PersonalDataLine line;
    QString error;
    if (!parse(arguments, false, line, error)) return usageError(err, arguments, error);
    if (line.files.size() > 1)
        return usageError(err, arguments, QStringLiteral("member-data takes one file at most."));
    CommandLineUserInterface ui;
    SiteSession site(ui);
    if (!site.open(line.server) || !site.chooseBranch(line.company, line.branch))
        return refused(err, site.errorText());
    // The values kept for undoing merges go after their last day, at every member command.
    MemberMerger::expireKeptValues();
    ui.takeReports();
    const MemberFamily family = MemberFamily::current();
    MemberDataOutcome data;
    try {
        // found tells whether the member exists in the family, and it is checked before any output
        // is begun.
        data = memberDataDocument(dataModules().main().Orvella, family, line.vipNo);
    } catch (const DriverError& error) {
        return failed(err, QStringLiteral("Cannot read the member's data: ") + error.message());
    }
    // An unknown member is refused before CommandOutput is made or begun.
    if (!data.found) return refused(err, unknownMember(line.vipNo, family, line));
    // A FILE is complete, owner-only, or not there at all; standard output is checked too.
    CommandOutput output(out, line.files.value(0));
    // An output that cannot be begun is a refusal (2); a short write or a failed finish after it
    // is a failure (1).
    if (!output.begin()) return refused(err, output.errorText());
    if (output.device().write(data.json) != data.json.size() || !output.finish())
        return failed(err, output.errorText());
    // With no FILE the document went to standard output, and nothing is written to err.
    if (line.files.isEmpty()) return 0;
    err << "Wrote the data of member " << line.vipNo << " in " << family.members << " to "
        << line.files.first() << ".\n";
    err.flush();
    return 0;
}

int anonymiseMemberCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    PersonalDataLine line;
    QString error;
    if (!parse(arguments, true, line, error)) return usageError(err, arguments, error);
    if (!line.files.isEmpty())
        return usageError(err, arguments, QStringLiteral("anonymise-member takes no file."));
    CommandLineUserInterface ui;
    SiteSession site(ui);
    // Unlike the two reading commands, anonymise-member logs in as --user, and the success line
    // names that user.
    if (!site.open(line.server) || !site.logInAs(line.user, line.company, line.branch))
        return refused(err, site.errorText());
    // The values kept for undoing merges go after their last day, at every member command.
    MemberMerger::expireKeptValues();
    ui.takeReports();
    const MemberFamily family = MemberFamily::current();
    MemberAnonymiser anonymiser(sessionContext());
    // An unknown number is refused with the same explanation the reading commands give. A failure
    // quotes the reports collected since they were last cleared, and Done goes on to the error
    // files.
    switch (anonymiser.run(line.vipNo, line.reason)) {
        case MemberAnonymiser::Outcome::UnknownMember:
            return refused(err, unknownMember(line.vipNo, family, line));
        case MemberAnonymiser::Outcome::Failed: {
            const QStringList shown = ui.takeReports();
            return failed(err, QStringLiteral("Member %1 was not anonymised: ").arg(line.vipNo) +
                                   (shown.isEmpty() ? QStringLiteral("the batch failed")
                                                    : shown.join(QStringLiteral("; "))));
        }
        case MemberAnonymiser::Outcome::Done:
            break;
    }
    // The success line is written before the error files are touched, so it stands even when the
    // erasure then fails.
    out << "Anonymised member " << line.vipNo << " in " << family.members << " (company "
        << sessionContext().CO << ", branch " << sessionContext().Branch << ", user "
        << sessionContext().UserCode << ").\n";

    // The failed batches this workstation kept may hold the member's former values.
    const QString sqlFolder = sessionContext().SQLFolder;
    // eraseFromErrorFiles is given the work folder, the member's former values and a note stating
    // the time, member, family and user. changed and failed list the files it rewrote and those it
    // could not rewrite.
    const ErrorFileErasure erasure = eraseFromErrorFiles(
        sqlFolder, anonymiser.erasedValues(),
        QStringLiteral("-- Removed %1: the batch that failed here held the personal data of "
                       "member %2 of %3, anonymised by %4.")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")))
            .arg(line.vipNo)
            .arg(family.members, sessionContext().UserCode));
    for (const QString& file : erasure.changed)
        out << "Removed the member's data from " << file << ".\n";
    if (erasure.changed.isEmpty() && erasure.failed.isEmpty())
        out << "No SQL error file in " << sqlFolder << " held the member's data.\n";
    // This line is written on every successful anonymisation, whatever the erasure found.
    out << "Not reached: the SQL error files of other workstations' work folders, and backups "
           "(see the README's personal data section).\n";
    out.flush();
    // Files that could not be changed make the exit code 1 even though the member is already
    // anonymised; the message says so and names those files.
    if (!erasure.failed.isEmpty())
        return failed(
            err,
            QStringLiteral("Member %1 was anonymised, but its data is still in ").arg(line.vipNo) +
                erasure.failed.join(QStringLiteral("; ")));
    return 0;
}
