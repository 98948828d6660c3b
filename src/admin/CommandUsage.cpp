/*
 * Builds the program's help texts from one table of commands. adminUsage lists every entry with
 * its description aligned in a column. commandUsage prints one entry in full, with its details,
 * the notes for the session options its synopsis names, and the exit codes. Both use indented to
 * turn a multi-line string into lines with a fixed indent, so the table's strings carry no
 * indentation of their own. asksForHelp and firstOption look only at the arguments after the
 * command name at index 0.
 */
#include "admin/CommandUsage.h"

namespace {

// One entry per command; the list and each command's own usage are both built from it, so what a
// command takes is written in one place only.
struct CommandHelp {
    const char* name;
    const char* synopsis;           // after the command's name
    const char* description;        // lines indented under it
    const char* details = nullptr;  // further lines of the command's own usage only
};

// What a member file holds, for the commands that write and read one.
constexpr const char* exportFile =
    "The file is CSV (RFC 4180: UTF-8, a header row, CR LF) with the columns\n"
    "  VIPNo, Title, Name, Gender, BirthDate, IDNo, CellNo, VIPCardNo,\n"
    "  Address1, Address2, Address3, Address4, PostCode, Telephone, EMail,\n"
    "  Categories, CO, SourceBranch, DateJoined, Status, MarketingSMS,\n"
    "  MarketingEMail\n"
    "Dates are written yyyy/mm/dd; Categories holds the member's category codes\n"
    "separated by \";\"; MarketingSMS and MarketingEMail are Y or N. The FILE\n"
    "is readable by its owner only.\n";
// Shown only in import-members' own usage, through the details field; the list of all commands
// shows only the description.
constexpr const char* importFile =
    "The file is CSV (UTF-8, comma-separated, a field with a comma, a quote or\n"
    "a line break in double quotes) whose header row names its columns, in any\n"
    "order and any letter case:\n"
    "  Title, Name, Gender, IDNo, CellNo   required\n"
    "  BirthDate, VIPCardNo, Address1, Address2, Address3, Address4,\n"
    "  PostCode, Telephone, EMail          as the registration window takes them\n"
    "  Categories                          category codes separated by \";\"\n"
    "  MarketingSMS, MarketingEMail        Y records the consent, N or empty none\n"
    "  VIPNo, CO, SourceBranch, DateJoined, Status\n"
    "                                      read past: the member gets a new\n"
    "                                      number, this branch and today\n"
    "BirthDate is written yyyy/mm/dd (1990/01/05; 1990/1/5 is refused), is\n"
    "1900/01/01 or later, or is empty. Title is one of Mr., Mrs, Ms., Miss, Dr.,\n"
    "Prof.; Gender is F or M; Name holds at least one letter. At most: Name 30,\n"
    "VIPCardNo 30, IDNo 20, CellNo 10 (digits), each address line 50, PostCode\n"
    "10, Telephone 20, EMail 100 characters. A file of export-members imports as\n"
    "it stands.\n";

// The order here is the order of the list in adminUsage; find matches a name exactly, letter case
// included.
constexpr CommandHelp commands[] = {
    {"init-site", "DIR",
     "create a complete embedded site in DIR (orvQRM.ini, common.db,\n"
     "orvella.db)\n"},
    {"upgrade-schema", "",
     "bring the till database named in ./orvQRM.ini up to this\n"
     "program's schema (on an embedded site also the head-office\n"
     "member tables, this module's tables and the possible-match\n"
     "keys of every member)\n"},
    {"export-members", "[FILE] [--company CO] [--branch BR] [--server NAME]",
     "write the members of the branch's member family, with their categories,\n"
     "as CSV to FILE (standard output without FILE)\n",
     exportFile},
    {"import-members", "FILE --user CODE [--company CO] [--branch BR] [--server NAME]",
     "register the members of a CSV file at the branch, as CODE, row by row\n"
     "(each refused row is reported with its line and reason)\n",
     importFile},
    {"member-history", "VIPNo [--company CO] [--branch BR] [--server NAME]",
     "print the history of member VIPNo of the branch's member family,\n"
     "newest first: who changed what, where and when\n"},
    {"member-data", "VIPNo [FILE] [--company CO] [--branch BR] [--server NAME]",
     "write everything the module holds about member VIPNo (member row,\n"
     "categories, history, consent, store triggers, text jobs) as JSON to\n"
     "FILE (owner-only, complete or not written) or standard output\n"},
    {"anonymise-member",
     "VIPNo --user CODE --reason TEXT [--company CO] [--branch BR] [--server NAME]",
     "replace the personal data of member VIPNo with neutral values, keeping\n"
     "its number, points and categories; blank the personal values of its\n"
     "history; record who, when and why; at head office queue it for the\n"
     "stores (CODE must hold the module right)\n"},
    {"merge-members",
     "KEEP OTHER --user CODE --reason TEXT [--prefer-other FIELD...] [--company CO]\n"
     "    [--branch BR] [--server NAME]",
     "merge member OTHER into member KEEP, one person registered twice: KEEP\n"
     "takes its own values (OTHER's where its own are empty, and OTHER's for\n"
     "each FIELD named) and both members' categories; a marketing choice\n"
     "withdrawn on either stays withdrawn; OTHER is anonymised (\"merged into\n"
     "KEEP\") and keeps its number, points and transactions; both histories\n"
     "record the merge; at head office both are queued for the stores (CODE\n"
     "must hold the module right and be a supervisor allowed to merge, VIP 5)\n",
     "FIELD is one of Name, Title, Address1, Address2, Address3, Address4,\n"
     "PostCode, CellNo, Telephone, EMail, BirthDate, IDNo, Gender (several after\n"
     "one --prefer-other, or separated by commas). Refused with exit code 2 and\n"
     "nothing changed: an unknown number, the same number twice, a number of the\n"
     "other member family, a member already merged, a KEEP that was itself\n"
     "merged (the message names the member it was merged into).\n"
     "The values both members had before the merge are kept for 30 days.\n"},
    {"unmerge-members",
     "VIPNo --user CODE --reason TEXT [--company CO] [--branch BR]\n"
     "    [--server NAME]",
     "undo the merge of member VIPNo (the merged number, or the kept one when one\n"
     "member was merged into it): both members as they were before it, with\n"
     "history entries saying so; refused, with why, after 30 days, after an\n"
     "erasure request of either number, or when either member was changed since\n"},
    {"generate-members", "COUNT",
     "fill the embedded site with COUNT made-up store members and\n"
     "as many head-office members (for measurements on large sites)\n"},
    {"refresh-match-keys", "[--server NAME]",
     "bring the possible-match keys of both member families up to date\n"
     "(members saved before they existed, or imported, renamed or\n"
     "deleted by other programs), and the member list's folded names;\n"
     "safe to run again at any time\n"},
    {"find-duplicates", "[FILE] [--company CO] [--branch BR] [--server NAME]",
     "list the likely pairs among the members of the branch's member family,\n"
     "strongest first, as CSV to FILE (owner-only) or standard output\n"},
    {"backup-site", "DIR",
     "copy the embedded site, in use or not, into DIR (which must not\n"
     "exist yet or be empty)\n"},
};

// The column at which descriptions start in the list; the --version and --help lines written out
// in adminUsage put their text at this same column.
constexpr int DescriptionIndent = 19;

// What the options that open a site's session mean, said once.
const char* const companyBranchNote =
    "--company and --branch default to those of the site's company database.\n";
// Added, two spaces in, to a command's usage only when its synopsis names --server;
// companyBranchNote is added the same way for --company.
const char* const serverNote = "--server names the services server (default QRMSVR).\n";

QString indented(const char* text, int indent)
{
    QString lines;
    // SkipEmptyParts drops the empty piece after the final line break, so a text ending in a line
    // break gains no blank line; a blank line inside a text is dropped too.
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines += QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n');
    return lines;
}

// The command's line in the list: its name and synopsis, with the description beside it when
// both fit before the description's column, else under it.
QString entry(const CommandHelp& command)
{
    QString head = QStringLiteral("  ") + QString::fromLatin1(command.name);
    if (*command.synopsis) head += QLatin1Char(' ') + QString::fromLatin1(command.synopsis);
    // The description is indented to the column first, so its continuation lines line up whichever
    // layout is chosen below.
    const QString description = indented(command.description, DescriptionIndent);
    // A head of at most 17 characters leaves at least two spaces before the column. "  init-site
    // DIR" (15 characters) is padded to 19, and the first description line, stripped of its 19
    // spaces by mid, follows on the same line. A longer head such as "  export-members [FILE] ..."
    // puts the description on the lines under it.
    if (head.size() < DescriptionIndent - 1)
        return head.leftJustified(DescriptionIndent) + description.mid(DescriptionIndent);
    // A synopsis with a line break of its own, as merge-members has, is always long enough to land
    // here; its second line keeps the four spaces written in the table.
    return head + QLatin1Char('\n') + description;
}

// Linear search of the table; nullptr for a name that is no command, which commandUsage turns into
// an empty text.
const CommandHelp* find(const QString& name)
{
    for (const CommandHelp& command : commands)
        if (name == QLatin1String(command.name)) return &command;
    return nullptr;
}

}  // namespace

QString adminUsage()
{
    QString text = QStringLiteral(
        "Usage: orvqrm-admin COMMAND\n"
        "\n"
        "Commands (all but init-site run in a site folder and read its orvQRM.ini):\n");
    for (const CommandHelp& command : commands) text += entry(command);
    // The --version and --help lines follow the commands, then both option notes once for the
    // whole list.
    return text +
           QStringLiteral(
               "  --version        print the program version\n"
               "  --help           print this text\n") +
           QString::fromLatin1(companyBranchNote) + QString::fromLatin1(serverNote) +
           QStringLiteral("COMMAND --help prints the command's usage.\n");
}

QString commandUsage(const QString& name)
{
    const CommandHelp* command = find(name);
    if (!command) return QString();
    // find has matched the name exactly, so the name as given is the table's name.
    QString text = QStringLiteral("Usage: orvqrm-admin ") + name;
    const QString synopsis = QString::fromLatin1(command->synopsis);
    if (!synopsis.isEmpty()) text += QLatin1Char(' ') + synopsis;
    // Description, then details, both two spaces in, then the notes for the options the synopsis
    // names, then the exit codes that every command shares.
    text += QStringLiteral("\n") + indented(command->description, 2);
    if (command->details) text += indented(command->details, 2);
    // The note is chosen by finding the option's text in the synopsis, so a command gets it just
    // by listing the option there; every synopsis here that names --company also names --branch.
    if (synopsis.contains(QLatin1String("--company"))) text += indented(companyBranchNote, 2);
    if (synopsis.contains(QLatin1String("--server"))) text += indented(serverNote, 2);
    return text + QStringLiteral(
                      "Exit codes: 0 success, 1 failure, 2 bad usage, or settings, options or a\n"
                      "file that cannot be used (nothing was changed then).\n");
}

bool asksForHelp(const QStringList& arguments)
{
    // Index 0 is the command itself; a help flag anywhere after it counts, so "member-history 12
    // -h" asks for help as much as "member-history --help".
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments.at(i) == QLatin1String("--help") || arguments.at(i) == QLatin1String("-h"))
            return true;
    return false;
}

QString firstOption(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Any argument starting with "--" counts, "--" alone included. A single dash counts only
        // before a letter, so "-h" and "-x" are options while "-5" and a lone "-" are not.
        if (argument.startsWith(QLatin1String("--")) ||
            (argument.size() > 1 && argument.at(0) == QLatin1Char('-') &&
             argument.at(1).isLetter()))
            return argument;
    }
    return QString();
}
