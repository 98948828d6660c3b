#include "base/InitGlobals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "base/MachineIdentity.h"
#include "base/PrivateFiles.h"
#include "base/SessionState.h"
#include "base/TextHelpers.h"

QString workFolderBase()
{
    const QString configured = trimBlanks(qEnvironmentVariable("ORVQRM_WORK_FOLDER"));
    QString base = configured.isEmpty() ? QCoreApplication::applicationDirPath()
                                        : QFileInfo(configured).absoluteFilePath();
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base;
}

void sfg_InitGlobals()
{
    resetSession();
    SessionState& s = session();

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

    s.SQLBatch1.clear();
    s.SQLBatch2.clear();
    s.VisProgs.clear();

    // The folders are created under the names the session uses, so that on a case-sensitive
    // file system TempFolder names a folder that exists. SQLFolder keeps failed batches, which
    // hold members' data: it is its owner's only.
    ensurePrivateFolder(s.SQLFolder);
    const QString folders[] = {s.TempFolder, s.LogFolder, s.PDFFolder,
                               s.ExeFolder + QStringLiteral("Upgrades/"),
                               s.ExeFolder + QStringLiteral("Session/")};
    for (const QString& folder : folders) QDir().mkpath(folder);
}
