// The conventions every orvqrm-admin command keeps: COMMAND --help, options that name
// themselves when unknown, refusals on standard error with exit code 2 and nothing on
// standard output.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

#include "admin/AdminRun.h"
#include "admin/MemberCsvFormat.h"
#include "members/MemberEntryRules.h"
#include "support/TempSite.h"

namespace {

const char* const commands[] = {"init-site",         "upgrade-schema",   "export-members",
                                "import-members",    "generate-members", "backup-site",
                                "refresh-match-keys"};

TEST(AdminCommandLine, EachCommandPrintsItsOwnUsageForHelpAndDoesNothingElse)
{
    TempSite site;
    for (const char* command : commands) {
        for (const QStringList& arguments :
             {QStringList{command, "--help"}, QStringList{command, "-h"},
              QStringList{command, "made-by-help", "--help"}}) {
            const AdminRun run = runAdmin(site.path(), arguments);
            const QString name = arguments.join(' ');
            EXPECT_EQ(run.code, 0) << qPrintable(name);
            EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: orvqrm-admin ") + command))
                << qPrintable(name + ": " + run.out);
            EXPECT_EQ(run.out.count("Usage:"), 1) << qPrintable(name);
            EXPECT_TRUE(run.err.isEmpty()) << qPrintable(name + ": " + run.err);
        }
    }
    // Nothing was made: no site, no backup, no export file.
    EXPECT_FALSE(QFileInfo::exists(site.path("made-by-help")));
    EXPECT_FALSE(QFileInfo::exists(site.path("orvQRM.ini")));
    const AdminRun whole = runAdmin(site.path(), {"--help"});
    EXPECT_EQ(whole.code, 0);
    for (const char* command : commands) EXPECT_TRUE(whole.out.contains(command)) << command;
    // The options that open the site's session are explained once in the list, and in the
    // usage of each command that takes them.
    EXPECT_EQ(whole.out.count("--company and --branch default to"), 1);
    EXPECT_EQ(whole.out.count("--server names the services server"), 1);
    const AdminRun exportHelp = runAdmin(site.path(), {"export-members", "--help"});
    EXPECT_TRUE(exportHelp.out.contains("--company and --branch default to"));
    EXPECT_TRUE(exportHelp.out.contains("--server names the services server"));
    EXPECT_FALSE(runAdmin(site.path(), {"refresh-match-keys", "--help"})
                     .out.contains("--company and --branch"));
}

// What a member file holds is told where an administrator looks first: every column an export
// writes, and how a date is written.
TEST(AdminCommandLine, MemberFileCommandsNameEveryColumnAndTheDateFormat)
{
    TempSite site;
    for (const char* command : {"import-members", "export-members"}) {
        SCOPED_TRACE(command);
        const QString help = runAdmin(site.path(), {command, "--help"}).out;
        for (const QString& column : MemberCsv::exportHeader())
            EXPECT_TRUE(help.contains(QRegularExpression("\\b" + column + "\\b")))
                << column.toStdString() << " in " << help.toStdString();
        EXPECT_TRUE(help.contains("yyyy/mm/dd")) << help.toStdString();
    }
    const QString import = runAdmin(site.path(), {"import-members", "--help"}).out;
    for (const QString& title : MemberEntry::titles)
        EXPECT_TRUE(import.contains(title)) << title.toStdString();
    EXPECT_TRUE(import.contains("1900/01/01"));
    // The list of all commands stays short: the columns are in each command's own usage.
    EXPECT_FALSE(runAdmin(site.path(), {"--help"}).out.contains("MarketingEMail"));
}

struct Refused {
    QStringList arguments;
    const char* says;
};

TEST(AdminCommandLine, RefusalsGoToStandardErrorWithExitCodeTwoAndUnknownOptionsNameThemselves)
{
    TempSite site;  // a folder without orvQRM.ini
    const Refused refusals[] = {
        {{"init-site", "--force", "demo"}, "Unknown option: --force"},
        {{"upgrade-schema", "-v"}, "Unknown option: -v"},
        {{"upgrade-schema", "extra"}, "upgrade-schema takes no arguments."},
        {{"generate-members", "10", "--fast"}, "Unknown option: --fast"},
        {{"generate-members", "-5"}, "generate-members needs the number of members"},
        {{"backup-site", "copy", "--overwrite"}, "Unknown option: --overwrite"},
        {{"export-members", "--colour", "red"}, "Unknown option 'colour'"},
        {{"import-members", "f.csv", "--usr", "DEMO"}, "Unknown option 'usr'"},
        {{"refresh-match-keys", "--all"}, "Unknown option 'all'"},
        {{"refresh-match-keys", "extra"}, "refresh-match-keys takes no arguments."},
        {{"--frobnicate"}, "Unknown option: --frobnicate"},
        {{"--version", "now"}, "--version takes no arguments: now"},
        {{"frobnicate"}, "Unknown command: frobnicate"},
        // A site folder without its settings.
        {{"upgrade-schema"}, "orvQRM.ini"},
        {{"export-members"}, "orvQRM.ini"},
        {{"generate-members", "10"}, "orvQRM.ini"},
        {{"refresh-match-keys"}, "orvQRM.ini"},
    };
    for (const Refused& r : refusals) {
        const AdminRun run = runAdmin(site.path(), r.arguments);
        const QString name = r.arguments.join(' ');
        EXPECT_EQ(run.code, 2) << qPrintable(name);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(r.says)))
            << qPrintable(name + ": " + run.err);
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(name + ": " + run.out);
    }
}

}  // namespace
