#include "admin/AdminCommands.h"

#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <cstdio>

#include "BuildVersion.h"
#include "admin/MemberCommands.h"
#include "admin/SiteBackup.h"
#include "data/DbEngine.h"
#include "dbmaint/TillSiteSettings.h"
#include "dbmaint/UpgradeSchemaCommand.h"
#include "site/GenerateMembersCommand.h"
#include "site/SecuritySeed.h"
#include "site/SiteBuilder.h"
#include "site/SiteSchema.h"

namespace {

QString usage()
{
    return QStringLiteral(
               "Usage: orvqrm-admin COMMAND\n"
               "\n"
               "Commands (all but init-site run in a site folder and read its orvQRM.ini):\n"
               "  init-site DIR    create a complete embedded site in DIR (orvQRM.ini, common.db,\n"
               "                   orvella.db)\n"
               "  upgrade-schema   bring the till database named in ./orvQRM.ini up to this\n"
               "                   program's schema (on an embedded site also the head-office\n"
               "                   member tables)\n") +
           QString::fromLatin1(MemberCommandsUsage) +
           QStringLiteral(
               "  generate-members COUNT\n"
               "                   fill the embedded site with COUNT made-up store members and\n"
               "                   as many head-office members (for measurements on large sites)\n"
               "  backup-site DIR  copy the embedded site, in use or not, into DIR (which must "
               "not\n"
               "                   exist yet or be empty)\n"
               "  --version        print the program version\n"
               "  --help           print this text\n");
}

int initSite(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.size() != 2) {
        err << "init-site needs exactly one folder.\n" << usage();
        return 2;
    }
    const QString folder = QDir(arguments.at(1)).absolutePath();
    SiteBuilder builder;
    if (!builder.create(folder)) {
        err << "init-site failed: " << builder.errorText() << "\n";
        return 1;
    }
    out << "Site created in " << folder << "\n" << demoLogInText() << "\n";
    return 0;
}

// An embedded site also keeps the head-office member tables, which the schema engine never
// makes; an older site gets the ones and the indexes it lacks.
int upgradeEmbeddedMemberTables(QTextStream& out, QTextStream& err)
{
    const std::optional<TillSiteSettings> settings =
        TillSiteSettings::read(QDir::current().filePath(QStringLiteral("orvQRM.ini")));
    if (!settings || !isEmbeddedConnector(settings->connector)) return 0;
    const QString file = QDir::current().absoluteFilePath(settings->database.trimmed());
    QString errorText;
    SchemaUpgradeStats stats;
    const bool ok = upgradeSiteMemberTables(file, &errorText, &stats);
    out << "Head-office member tables: " << stats.tablesCreated << " tables and "
        << stats.indexesCreated << " indexes created.\n";
    if (ok) return 0;
    err << errorText << "\n";
    return 1;
}

int upgradeSchema(QTextStream& out, QTextStream& err)
{
    const int code = runUpgradeSchema(out, err, isatty(fileno(stdout)));
    if (code == 2) return code;
    return std::max(code, upgradeEmbeddedMemberTables(out, err));
}

}  // namespace

int runAdminCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const QString command = arguments.value(0);
    int code = 2;
    if (command == QLatin1String("init-site")) {
        code = initSite(arguments, out, err);
    } else if (command == QLatin1String("upgrade-schema") && arguments.size() == 1) {
        code = upgradeSchema(out, err);
    } else if (command == QLatin1String("generate-members")) {
        code = runGenerateMembers(arguments, out, err, isatty(fileno(stdout)));
    } else if (command == QLatin1String("export-members")) {
        code = exportMembersCommand(arguments, out, err);
    } else if (command == QLatin1String("import-members")) {
        code = importMembersCommand(arguments, out, err);
    } else if (command == QLatin1String("backup-site")) {
        code = backupSiteCommand(arguments, out, err);
    } else if (command == QLatin1String("--version") && arguments.size() == 1) {
        out << "orvqrm-admin " << ORV_VERSION_MAJOR << "."
            << QStringLiteral("%1").arg(ORV_VERSION_MINOR, 2, 10, QLatin1Char('0')) << "."
            << QStringLiteral("%1").arg(ORV_VERSION_RELEASE, 2, 10, QLatin1Char('0')) << "\n";
        code = 0;
    } else if ((command == QLatin1String("--help") || command == QLatin1String("-h")) &&
               arguments.size() == 1) {
        out << usage();
        code = 0;
    } else {
        err << (command.isEmpty() ? QStringLiteral("No command given.")
                                  : QStringLiteral("Unknown command: ") + command)
            << "\n"
            << usage();
    }
    out.flush();
    err.flush();
    return code;
}
