#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <optional>

#include "base/FileVersion.h"

// How the machine identity is written, apart from where it is read.

// The first adapter's hardware address with six bytes as "AA-BB-CC-DD-EE-FF". adapters holds
// the hardware addresses of the listed network adapters, in order, loopback left out.
// "MACAddress Not Found" when no adapter is listed, "Mac NOT Found" when none has such an address.
QString macAddressText(const QList<QByteArray>& adapters);

// "aa:bb:cc:dd:ee:ff" (the form the network interface list gives) as bytes; empty when the text
// is not such an address.
QByteArray hardwareAddressBytes(const QString& text);

// The volume serial as its upper 16 bits in 4 upper-case hex digits, then its lower 16 bits;
// empty when it could not be read.
QString volumeSerialText(std::optional<quint32> serial);

// The computer name cut to its first 20 characters (the machine id of the audit columns).
QString pcNameText(const QString& hostName);

// The last IPv4 address of a host's address list in dotted form; empty when it has none.
QString lastIpv4Address(const QList<QHostAddress>& addresses);

// major "." minor "." release, minor and release padded with "0" to two digits, never cut;
// the build number is not shown.
QString programVersionText(const FileVersion& version);
