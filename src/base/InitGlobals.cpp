#include "base/InitGlobals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "base/MachineIdentity.h"
#include "base/PrivateFiles.h"
#include "base/SessionState.h"
#include "base/TextHelpers.h"

namespace {

// An installed program sits in a "bin" folder with "share/orvqrm" beside it; that folder is
// the system's and is not written to.
bool isInstalledProgram(const QString& programFolder)
{
    const QDir bin(programFolder);
    return bin.dirName() == QLatin1String("bin") &&
           QFileInfo(bin.filePath(QStringLiteral("../share/orvqrm"))).isDir();
}

// $XDG_STATE_HOME/orvqrm, or ~/.local/state/orvqrm without it.
QString userStateFolder()
{
    const QString configured = qEnvironmentVariable("XDG_STATE_HOME");
    const QString states = QFileInfo(configured).isAbsolute()
                               ? configured
                               : QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(states).filePath(QStringLiteral("orvqrm"));
}

}  // namespace

QString workFolderBase()
{
    const QString configured = trimBlanks(qEnvironmentVariable("ORVQRM_WORK_FOLDER"));
    const QString programFolder = QCoreApplication::applicationDirPath();
    QString base = !configured.isEmpty()               ? QFileInfo(configured).absoluteFilePath()
                   : isInstalledProgram(programFolder) ? userStateFolder()
                                                       : programFolder;
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base;
}

void sfg_InitGlobals()
{
    resetSession();
    SessionContext s;

    s.ExeFolder = workFolderBase();
    s.ExeName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();

    s.MACAddress = smc_GetMACAddress();
    s.VolumeSerial = smc_GetVolumeSerial();
    s.PCName = smc_GetPCName();
    s.WinUser = smc_GetWinUser();
    s.IPAddress = smc_GetIPAddress();
    s.ProgramVersion = smc_GetProgramVersion();

    s.DBConnector = QStringLiteral("SQLOLEDB.1");
    s.CommonDBConnector = QStringLiteral("SQLOLEDB.1");
    s.TillDBConnector = QStringLiteral("SQLOLEDB.1");

    s.SessionID = QStringLiteral("Default");
    s.ModuleAccessNo = 1;

    s.TempFolder = s.ExeFolder + QStringLiteral("Temp/");
    s.SQLFolder = s.ExeFolder + QStringLiteral("SQL/");
    s.LogFolder = s.ExeFolder + QStringLiteral("LOGS/");
    s.PDFFolder = s.ExeFolder + QStringLiteral("PDF/");

    establishSessionContext(s);

    // The base may hold SQL error files with members' details: a base the program makes is
    // its owner's only.
    ensurePrivateFolder(QDir::cleanPath(s.ExeFolder));

    // The folders are created under the names the session uses, so that on a case-sensitive
    // file system TempFolder names a folder that exists. SQLFolder keeps failed batches, which
    // hold members' data: it is its owner's only.
    ensurePrivateFolder(s.SQLFolder);
    const QString folders[] = {s.TempFolder, s.LogFolder, s.PDFFolder,
                               s.ExeFolder + QStringLiteral("Upgrades/"),
                               s.ExeFolder + QStringLiteral("Session/")};
    for (const QString& folder : folders) ensurePrivateFolder(folder);
}
