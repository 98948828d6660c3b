/*
 * Finds or builds one benchmark site for the process, and reads this process's memory use.
 * makeSite picks the folder. When the company database file is missing, it runs the admin program
 * twice as a child process, init-site and then generate-members, and stops at the first failure
 * with the reason kept in the site's error. It then counts the generated members straight from the
 * company file. benchSite keeps the result in a function-local static, so the site is made once
 * per run.
 */
#include "BenchSite.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "site/SqliteFile.h"

namespace {

// Runs the admin program named by ORVQRM_ADMIN_PROGRAM in `folder`, with its output forwarded to
// this process's own, and waits with no time limit. A crash or a nonzero exit code counts as
// failure, and the command line is put in *error.
bool runAdmin(const QStringList& arguments, const QString& folder, QString* error)
{
    QProcess admin;
    admin.setProgram(QStringLiteral(ORVQRM_ADMIN_PROGRAM));
    admin.setArguments(arguments);
    admin.setWorkingDirectory(folder);
    admin.setProcessChannelMode(QProcess::ForwardedChannels);
    admin.start();
    if (!admin.waitForFinished(-1) || admin.exitStatus() != QProcess::NormalExit ||
        admin.exitCode() != 0) {
        *error = QStringLiteral("orvqrm-admin %1 failed").arg(arguments.join(QLatin1Char(' ')));
        return false;
    }
    return true;
}

BenchSite makeSite()
{
    // Static, so the temporary folder lasts until the process ends rather than until this call
    // returns.
    static QTemporaryDir temporary;
    BenchSite site;
    const QString given = qEnvironmentVariable("ORVQRM_BENCH_SITE");
    site.folder =
        QDir(given.isEmpty() ? temporary.filePath(QStringLiteral("site")) : given).absolutePath();
    site.mainDb = QDir(site.folder).filePath(QStringLiteral("orvella.db"));
    site.commonDb = QDir(site.folder).filePath(QStringLiteral("common.db"));
    // An existing company database counts as a made site, so a kept ORVQRM_BENCH_SITE is not
    // generated again.
    if (!QFile::exists(site.mainDb)) {
        const qint64 members = qEnvironmentVariableIsSet("ORVQRM_BENCH_MEMBERS")
                                   ? qEnvironmentVariable("ORVQRM_BENCH_MEMBERS").toLongLong()
                                   : 1000000;
        std::fprintf(stderr, "Making a site with %lld members per family in %s\n",
                     static_cast<long long>(members), qPrintable(site.folder));
        // init-site runs in the current directory with the folder as its argument;
        // generate-members then runs inside the new site folder.
        if (!runAdmin({QStringLiteral("init-site"), site.folder}, QDir::currentPath(),
                      &site.error) ||
            !runAdmin({QStringLiteral("generate-members"), QString::number(members)}, site.folder,
                      &site.error))
            return site;
    }
    SqliteFile main(site.mainDb);
    site.members =
        main.scalar("SELECT count(*) FROM POSVIPMembers WHERE DTOUser = 'GENERATOR'").toLongLong();
    if (!main.ok()) site.error = main.errorText();
    return site;
}

double statusMiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    // Lines read like "VmRSS:   12345 kB". The text after the key is trimmed, and its first word,
    // in kB, is divided by 1024, so 12345 kB gives about 12.06 MiB. The result is 0 when the file
    // cannot be opened or the key is absent.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(key))
            return line.mid(static_cast<qsizetype>(qstrlen(key)))
                       .trimmed()
                       .split(' ')
                       .value(0)
                       .toDouble() /
                   1024.0;
    return 0;
}

}  // namespace

const BenchSite& benchSite()
{
    static const BenchSite site = makeSite();
    return site;
}

double residentMiB() { return statusMiB("VmRSS:"); }

double peakResidentMiB() { return statusMiB("VmHWM:"); }
