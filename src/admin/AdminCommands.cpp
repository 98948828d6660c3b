/*
 * Turns an orvqrm-admin command line into one action chosen by its first argument, and returns the
 * exit code: 0 success, 1 failure, 2 bad usage. A request for a command's help and a stray option
 * on a command that takes none are handled before the command runs. upgrade-schema runs the till
 * schema upgrade first. On an embedded site it then creates the head-office member tables and the
 * module's own tables, and refreshes the possible-match keys only if both went through. Both
 * streams are flushed before the code is returned.
 */
#include "admin/AdminCommands.h"

#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <cstdio>

#include "BuildVersion.h"
#include "admin/CommandUsage.h"
#include "admin/FindDuplicatesCommand.h"
#include "admin/MatchKeyCommand.h"
#include "admin/MemberCommands.h"
#include "admin/MergeCommands.h"
#include "admin/PersonalDataCommands.h"
#include "admin/SiteBackup.h"
#include "catalogue/GsmMemberTables.h"
#include "catalogue/ModuleTables.h"
#include "data/DbConnection.h"
#include "data/DbEngine.h"
#include "dbmaint/TillSiteSettings.h"
#include "dbmaint/UpgradeSchemaCommand.h"
#include "site/GenerateMembersCommand.h"
#include "site/SecuritySeed.h"
#include "site/SiteBuilder.h"
#include "site/SiteSchema.h"

namespace {

int initSite(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // The command name plus exactly one folder; anything else is bad usage with exit 2.
    if (arguments.size() != 2) {
        err << "init-site needs exactly one folder.\n" << commandUsage(arguments.first());
        return 2;
    }
    // A relative folder is resolved against the current folder, so the success line names the
    // absolute path.
    const QString folder = QDir(arguments.at(1)).absolutePath();
    SiteBuilder builder;
    if (!builder.create(folder)) {
        err << "init-site failed: " << builder.errorText() << "\n";
        // A refusal by the builder counts as bad usage (2); any other failure is 1.
        return builder.refused() ? 2 : 1;
    }
    out << "Site created in " << folder << "\n" << demoLogInText() << "\n";
    return 0;
}

// An embedded site also keeps the head-office member tables, which the schema engine never
// makes, and this module's own tables; an older site gets the ones and the indexes it lacks.
// `versionRecorded`: the till catalogue went through and its version was recorded.
int upgradeEmbeddedSiteTables(QTextStream& out, QTextStream& err, bool versionRecorded)
{
    // Reads orvQRM.ini in the current folder; with no settings or a connector that is not
    // embedded, there is nothing to do and the result is 0.
    const std::optional<TillSiteSettings> settings =
        TillSiteSettings::read(QDir::current().filePath(QStringLiteral("orvQRM.ini")));
    if (!settings || !isEmbeddedConnector(settings->connector)) return 0;
    // The database setting is trimmed and taken relative to the current folder.
    const QString file = QDir::current().absoluteFilePath(settings->database.trimmed());
    struct Kept {
        const char* heading;
        QString what;
        QList<TableDefinition> tables;
        QList<IndexDefinition> indexes;
    };
    // The two parts run in this order, and the second runs even when the first fails, so both
    // print their counts.
    const Kept kept[] = {
        {"Head-office member tables", QStringLiteral("head-office member tables"),
         gsmMemberTables(), gsmMemberIndexes()},
        {"This module's tables", QStringLiteral("module's own tables"), moduleTables(),
         moduleIndexes()},
    };
    int code = 0;
    QStringList incomplete;
    for (const Kept& part : kept) {
        QString errorText;
        SchemaUpgradeStats stats;
        const bool ok =
            upgradeSiteTables(file, part.tables, part.indexes, part.what, &errorText, &stats);
        // Counts are printed whether or not the part succeeded, so a partial run still shows what
        // it made.
        out << part.heading << ": " << stats.tablesCreated << " tables and " << stats.indexesCreated
            << " indexes created.\n";
        if (!ok) {
            err << errorText << "\n";
            incomplete << QStringLiteral("the ") + part.what;
            code = 1;
        }
    }
    // The version recorded above covers the till catalogue only: say what it does not cover.
    if (code != 0) {
        // With versionRecorded true the till version stands and only these parts are incomplete;
        // with it false neither is done.
        err << (versionRecorded ? "The till schema version is recorded (its catalogue went "
                                  "through), but "
                                : "The schema version is NOT recorded, and ")
            << incomplete.join(QStringLiteral(" and ")) << " are NOT complete: "
            << "the next upgrade-schema makes what is missing; the possible-match "
               "keys were not brought up to date.\n";
    }
    // Members saved before the possible-match keys existed, or by other programs, get theirs.
    if (code == 0) {
        // The match keys are refreshed only when both parts succeeded.
        DbConnection site(QStringLiteral("Orvella"), {});
        try {
            // A failed connect throws; it is reported with the file name and gives exit 1.
            site.connect({settings->connector, QString(), file, QString(), QString()});
        } catch (const std::exception& error) {
            err << "Cannot open " << file << ": " << error.what() << "\n";
            return 1;
        }
        out << "Possible-match keys:\n";
        // Passed to refreshMatchKeys as a callable that reruns the module-table upgrade and
        // returns only whether it succeeded; its error text and counts are dropped.
        const auto keepModuleTables = [&file] {
            QString errorText;
            SchemaUpgradeStats stats;
            return upgradeSiteTables(file, moduleTables(), moduleIndexes(),
                                     QStringLiteral("module's own tables"), &errorText, &stats);
        };
        if (!refreshMatchKeys(site,
                              {QStringLiteral("POSVIPMembers"), QStringLiteral("GSMVIPMembers")},
                              keepModuleTables, out, err))
            code = 1;
    }
    return code;
}

int upgradeSchema(QTextStream& out, QTextStream& err)
{
    // Whether standard output is a terminal is passed on to runUpgradeSchema.
    const int code = runUpgradeSchema(out, err, isatty(fileno(stdout)));
    // Bad usage stops here. Otherwise the worse code wins: a till result of 0 with a site-table
    // result of 1 gives 1, and a till result of 1 still runs the site tables, with versionRecorded
    // false.
    if (code == 2) return code;
    return std::max(code, upgradeEmbeddedSiteTables(out, err, code == 0));
}

// The commands that take no options: an option given to one names itself.
bool takesNoOptions(const QString& command)
{
    // Exactly these four commands are checked for stray options before they run.
    return command == QLatin1String("init-site") || command == QLatin1String("upgrade-schema") ||
           command == QLatin1String("generate-members") || command == QLatin1String("backup-site");
}

// Why a command line that names no command, or a program option with more after it, is refused.
QString refusalOf(const QStringList& arguments)
{
    const QString first = arguments.value(0);
    if (first.isEmpty()) return QStringLiteral("No command given.");
    // runAdminCommand handles these flags when they stand alone, so here at least one argument
    // follows and at(1) is the first extra one.
    if (first == QLatin1String("--version") || first == QLatin1String("--help") ||
        first == QLatin1String("-h"))
        return first + QStringLiteral(" takes no arguments: ") + arguments.at(1);
    // Any other argument that starts with a dash is an option this program does not know.
    if (first.startsWith(QLatin1Char('-'))) return QStringLiteral("Unknown option: ") + first;
    return QStringLiteral("Unknown command: ") + first;
}

}  // namespace

int runAdminCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // With no arguments this is empty, matches no branch, and falls through to "No command given."
    const QString command = arguments.value(0);
    // Branches that only print a usage error leave this at 2.
    int code = 2;
    // Checked first, so asking for a command's help is answered before its arguments are checked.
    if (!commandUsage(command).isEmpty() && asksForHelp(arguments)) {
        out << commandUsage(command);
        code = 0;
    } else if (takesNoOptions(command) && !firstOption(arguments).isEmpty()) {
        err << "Unknown option: " << firstOption(arguments) << "\n" << commandUsage(command);
    } else if (command == QLatin1String("init-site")) {
        code = initSite(arguments, out, err);
    } else if (command == QLatin1String("upgrade-schema")) {
        // Any argument after upgrade-schema is refused with exit 2.
        if (arguments.size() == 1)
            code = upgradeSchema(out, err);
        else
            err << "upgrade-schema takes no arguments.\n" << commandUsage(command);
    } else if (command == QLatin1String("generate-members")) {
        code = runGenerateMembers(arguments, out, err, isatty(fileno(stdout)));
    } else if (command == QLatin1String("export-members")) {
        code = exportMembersCommand(arguments, out, err);
    } else if (command == QLatin1String("import-members")) {
        code = importMembersCommand(arguments, out, err);
    } else if (command == QLatin1String("member-history")) {
        code = memberHistoryCommand(arguments, out, err);
    } else if (command == QLatin1String("member-data")) {
        code = memberDataCommand(arguments, out, err);
    } else if (command == QLatin1String("anonymise-member")) {
        code = anonymiseMemberCommand(arguments, out, err);
    } else if (command == QLatin1String("merge-members")) {
        code = mergeMembersCommand(arguments, out, err);
    } else if (command == QLatin1String("unmerge-members")) {
        code = unmergeMembersCommand(arguments, out, err);
    } else if (command == QLatin1String("refresh-match-keys")) {
        code = refreshMatchKeysCommand(arguments, out, err);
    } else if (command == QLatin1String("find-duplicates")) {
        code = findDuplicatesCommand(arguments, out, err);
    } else if (command == QLatin1String("backup-site")) {
        code = backupSiteCommand(arguments, out, err);
    } else if (command == QLatin1String("--version") && arguments.size() == 1) {
        // Minor and release are zero-padded to two digits: major 3, minor 1 and release 7 print as
        // 3.01.07.
        out << "orvqrm-admin " << ORV_VERSION_MAJOR << "."
            << QStringLiteral("%1").arg(ORV_VERSION_MINOR, 2, 10, QLatin1Char('0')) << "."
            << QStringLiteral("%1").arg(ORV_VERSION_RELEASE, 2, 10, QLatin1Char('0')) << "\n";
        code = 0;
    } else if ((command == QLatin1String("--help") || command == QLatin1String("-h")) &&
               arguments.size() == 1) {
        out << adminUsage();
        code = 0;
    } else {
        err << refusalOf(arguments) << "\n" << adminUsage();
    }
    // Both streams are flushed before the code is returned to the caller.
    out.flush();
    err.flush();
    return code;
}
