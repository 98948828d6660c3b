/*
 * Formats the identity values from data already read, so these functions need no operating-system
 * call and can be checked with fixed input.
 */
#include "base/MachineIdentityText.h"

#include <QStringList>

#include "base/TextHelpers.h"

QString macAddressText(const QList<QByteArray>& adapters)
{
    if (adapters.isEmpty()) return QStringLiteral("MACAddress Not Found");
    for (const QByteArray& address : adapters)
        if (address.size() == 6) return QString::fromLatin1(address.toHex('-').toUpper());
    return QStringLiteral("Mac NOT Found");
}

QByteArray hardwareAddressBytes(const QString& text)
{
    QByteArray bytes;
    if (text.isEmpty()) return bytes;
    for (const QString& part : text.split(QLatin1Char(':'))) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        // Every part must be exactly two hex digits: "a:bb:cc:dd:ee:ff" fails at "a" and gives an
        // empty array.
        if (!ok || part.size() != 2) return QByteArray();
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

QString volumeSerialText(std::optional<quint32> serial)
{
    if (!serial) return QString();
    const auto half = [](quint32 value) {
        return QStringLiteral("%1").arg(value & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper();
    };
    // 0x1234ABCD gives "1234" then "ABCD", that is "1234ABCD".
    return (half(*serial >> 16) + half(*serial)).left(20);
}

QString pcNameText(const QString& hostName) { return hostName.left(20); }

QString lastIpv4Address(const QList<QHostAddress>& addresses)
{
    // The list is walked from its end, so the last IPv4 address wins and IPv6 entries are passed
    // over.
    for (auto it = addresses.crbegin(); it != addresses.crend(); ++it)
        if (it->protocol() == QAbstractSocket::IPv4Protocol) return it->toString();
    return QString();
}

QString programVersionText(const FileVersion& version)
{
    const QLatin1Char zero('0');
    // Major 14, minor 5, release 123 give "14.05.123".
    return QString::number(version.major) + QLatin1Char('.') +
           sfg_PadLeft(QString::number(version.minor), zero, 2) + QLatin1Char('.') +
           sfg_PadLeft(QString::number(version.release), zero, 2);
}
