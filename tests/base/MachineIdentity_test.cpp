/*
 * Tests the text forms of machine identity values in two ways. Pure helpers are fed chosen input,
 * so exact results can be checked. The smc_ functions are then run on this machine, where only the
 * shape of each value can be checked. The scripted user interface records any dialog, which is how
 * a failed version lookup is seen.
 */
#include "base/MachineIdentity.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QRegularExpression>

#include "base/MachineIdentityText.h"
#include "support/ScriptedUserInterface.h"

namespace {

// Builds a byte array from unsigned literals, so values above 0x7f can be listed without
// narrowing.
QByteArray bytes(std::initializer_list<unsigned char> values)
{
    QByteArray result;
    for (unsigned char v : values) result.append(static_cast<char>(v));
    return result;
}

struct VersionCase {
    FileVersion version;
    const char* expected;
};

TEST(MachineIdentityText, ProgramVersion)
{
    // The minor and patch parts are padded to two digits and the fourth part is dropped, so
    // {3,5,3,7} gives 3.05.03. A wider part such as 123 or 1000 is kept whole.
    const VersionCase cases[] = {
        {{3, 5, 3, 7}, "3.05.03"},  // the build number is not shown
        {{14, 29, 41, 0}, "14.29.41"},  {{1, 123, 4, 0}, "1.123.04"},  // padded, never cut
        {{2, 0, 1000, 0}, "2.00.1000"}, {{0, 0, 0, 0}, "0.00.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(programVersionText(c.version), c.expected);
}

TEST(MachineIdentityText, MacAddress)
{
    const QByteArray six = bytes({0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0xfe});
    // An empty adapter list gives one text. Adapters whose addresses are empty, or are not six
    // bytes long, give another.
    EXPECT_EQ(macAddressText({}), "MACAddress Not Found");
    EXPECT_EQ(macAddressText({QByteArray()}), "Mac NOT Found");
    EXPECT_EQ(macAddressText({bytes({1, 2, 3, 4, 5, 6, 7, 8})}), "Mac NOT Found");
    // Six bytes are written as upper-case hex pairs joined by hyphens.
    EXPECT_EQ(macAddressText({six}), "00-1A-2B-3C-4D-FE");
    // An adapter without a usable address is passed over for the next one.
    EXPECT_EQ(macAddressText({QByteArray(), six, bytes({9, 9, 9, 9, 9, 9})}), "00-1A-2B-3C-4D-FE");
}

TEST(MachineIdentityText, HardwareAddressOfTheInterfaceList)
{
    // Colon-separated pairs in either case are parsed into bytes.
    EXPECT_EQ(hardwareAddressBytes("00:1a:2B:3c:4d:FE"),
              bytes({0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0xfe}));
    EXPECT_TRUE(hardwareAddressBytes("").isEmpty());
    EXPECT_TRUE(hardwareAddressBytes("zz:00:00:00:00:00").isEmpty());
    // Single-digit groups and non-hex groups are rejected. An eight-byte address is parsed,
    // leaving macAddressText to reject it for its length.
    EXPECT_TRUE(hardwareAddressBytes("1:2:3:4:5:6").isEmpty());
    EXPECT_EQ(hardwareAddressBytes("00:00:00:00:00:00:00:e0").size(), 8);
}

TEST(MachineIdentityText, VolumeSerial)
{
    // No serial gives empty text. A serial is written as eight upper-case hex digits, zero-padded,
    // so 0xf gives 0000000F.
    EXPECT_EQ(volumeSerialText(std::nullopt), "");
    EXPECT_EQ(volumeSerialText(0x1234abcdu), "1234ABCD");
    EXPECT_EQ(volumeSerialText(0x0000000fu), "0000000F");
    EXPECT_EQ(volumeSerialText(0xffff0000u), "FFFF0000");
}

TEST(MachineIdentityText, ComputerNameIsCutToTwenty)
{
    EXPECT_EQ(pcNameText("BRANCH-TILL-0001-BACKOFFICE"), "BRANCH-TILL-0001-BAC");
    // Two machines that share their first 20 characters write the same machine id.
    EXPECT_EQ(pcNameText("BRANCH-TILL-0001-BACKOFFICE-A"),
              pcNameText("BRANCH-TILL-0001-BACKOFFICE-B"));
    EXPECT_EQ(pcNameText("short"), "short");
    EXPECT_EQ(pcNameText(""), "");
}

TEST(MachineIdentityText, LastIpv4AddressOfTheList)
{
    const QList<QHostAddress> several{QHostAddress("10.0.0.1"), QHostAddress("::1"),
                                      QHostAddress("192.168.1.5"), QHostAddress("fe80::1")};
    EXPECT_EQ(lastIpv4Address(several), "192.168.1.5");
    EXPECT_EQ(lastIpv4Address({QHostAddress("10.0.0.1"), QHostAddress("10.0.0.2")}), "10.0.0.2");
    EXPECT_EQ(lastIpv4Address({QHostAddress("::1")}), "");
    EXPECT_EQ(lastIpv4Address({}), "");
}

TEST(MachineIdentity, ProgramVersionOfThisBuild)
{
    ScriptedUserInterface screen;
    // The screen must record no calls, so reading this build's version shows no dialog.
    ASSERT_TRUE(buildFileVersion().has_value());
    EXPECT_EQ(smc_GetProgramVersion(), "14.29.41");
    EXPECT_TRUE(screen.calls.isEmpty());
}

TEST(MachineIdentity, MissingVersionShowsTheFailureBox)
{
    ScriptedUserInterface screen;
    // Without a version, the text is 0.0.0 and exactly one error box is shown. This differs from
    // the padded 0.00.00 that programVersionText gives for all-zero parts.
    EXPECT_EQ(programVersionOrFailure(std::nullopt), "0.0.0");
    const auto boxes = screen.ofKind("box");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "Get Program Version FAILED");
    EXPECT_EQ(boxes[0].number, static_cast<int>(MessageBoxIcon::Error));
}

// What this machine gives: each value in its form, or its text for "unavailable".
TEST(MachineIdentity, ValuesOfThisMachineHaveTheirForms)
{
    const QString mac = smc_GetMACAddress();
    EXPECT_TRUE(QRegularExpression("^([0-9A-F]{2}-){5}[0-9A-F]{2}$").match(mac).hasMatch() ||
                mac == "MACAddress Not Found" || mac == "Mac NOT Found")
        << mac.toStdString();
    // The volume serial must be eight upper-case hex digits here, so the empty text for a missing
    // serial would fail this check.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}$").match(smc_GetVolumeSerial()).hasMatch());
    const QString pc = smc_GetPCName();
    EXPECT_FALSE(pc.isEmpty());
    EXPECT_LE(pc.size(), 20);
    EXPECT_FALSE(smc_GetWinUser().isEmpty());
    const QString ip = smc_GetIPAddress();
    // The address may be empty when the machine has no IPv4 address; otherwise it must parse as
    // IPv4.
    EXPECT_TRUE(ip.isEmpty() || QHostAddress(ip).protocol() == QAbstractSocket::IPv4Protocol)
        << ip.toStdString();
}

}  // namespace
