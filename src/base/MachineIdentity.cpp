/*
 * Reads the workstation's identity from the operating system and the network stack, and the
 * program version from the build stamp, then hands each raw value to the formatting functions of
 * MachineIdentityText. Each getter turns a failure it checks for into that formatter's
 * "unavailable" text instead of raising an error. Only programVersionOrFailure touches the user
 * interface: it shows an error box before falling back to "0.0.0".
 */
#include "base/MachineIdentity.h"

#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QHostInfo>
#include <QNetworkInterface>
#include <QSysInfo>
#include <vector>

#include "base/MachineIdentityText.h"
#include "base/UserInterface.h"

#if __has_include("BuildVersion.h")
#include "BuildVersion.h"
#endif

QString smc_GetMACAddress()
{
    QList<QByteArray> adapters;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (adapter.flags().testFlag(QNetworkInterface::IsLoopBack)) continue;
        // An adapter whose address text does not parse still adds an empty entry, so the list is
        // not empty and the result becomes "Mac NOT Found" rather than "MACAddress Not Found".
        adapters << hardwareAddressBytes(adapter.hardwareAddress());
    }
    return macAddressText(adapters);
}

QString smc_GetVolumeSerial()
{
    struct statvfs info {};
    if (statvfs("/", &info) != 0) return volumeSerialText(std::nullopt);
    // f_fsid can be wider than 32 bits, and only its low 32 bits are formatted: 0x10000ABCD gives
    // "0000ABCD".
    return volumeSerialText(static_cast<quint32>(info.f_fsid & 0xFFFFFFFFu));
}

QString smc_GetPCName() { return pcNameText(QSysInfo::machineHostName()); }

QString smc_GetWinUser()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when there is no fixed limit, so 16384 bytes is used then; a buffer too
    // small makes getpwuid_r fail and the name comes back empty.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // Both a lookup error and a user id with no password entry give an empty name.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return QString();
    return QString::fromLocal8Bit(found->pw_name);
}

QString smc_GetIPAddress()
{
    const QHostInfo host = QHostInfo::fromName(QHostInfo::localHostName());
    if (host.error() != QHostInfo::NoError) return QString();
    return lastIpv4Address(host.addresses());
}

// The ORV_VERSION_* macros come from BuildVersion.h when that header exists; without major, minor
// and release there is no version, and the build number is optional.
std::optional<FileVersion> buildFileVersion()
{
#if defined(ORV_VERSION_MAJOR) && defined(ORV_VERSION_MINOR) && defined(ORV_VERSION_RELEASE)
    FileVersion version;
    version.major = ORV_VERSION_MAJOR;
    version.minor = ORV_VERSION_MINOR;
    version.release = ORV_VERSION_RELEASE;
#ifdef ORV_VERSION_BUILD
    version.build = ORV_VERSION_BUILD;
#endif
    return version;
#else
    return std::nullopt;
#endif
}

QString programVersionOrFailure(const std::optional<FileVersion>& version)
{
    if (version) return programVersionText(*version);
    ui().messageBox(MessageBoxIcon::Error, QStringLiteral("Get Program Version FAILED"));
    return QStringLiteral("0.0.0");
}

QString smc_GetProgramVersion() { return programVersionOrFailure(buildFileVersion()); }
