#pragma once

#include <QString>
#include <optional>

#include "base/FileVersion.h"

// What the workstation and the program file say about themselves, read once at start-up into
// the session. None of these raises an error; each gives its text for "unavailable" instead.

// First network adapter's hardware address, "AA-BB-CC-DD-EE-FF"; "MACAddress Not Found" when no
// adapter is listed, "Mac NOT Found" when the adapters give no usable address.
QString smc_GetMACAddress();
// Serial of the root file system as 8 hex digits; empty when it cannot be read.
QString smc_GetVolumeSerial();
// Host name cut to 20 characters; empty when it cannot be read.
QString smc_GetPCName();
// Name of the user the program runs as; empty when unknown.
QString smc_GetWinUser();
// The last IPv4 address the host name resolves to; empty when the lookup fails.
QString smc_GetIPAddress();
// The build's version "14.29.41"; "0.0.0" after a "Get Program Version FAILED" message box when
// the build carries no version.
QString smc_GetProgramVersion();

// The version stamped into the build, when there is one.
std::optional<FileVersion> buildFileVersion();
// The version text of smc_GetProgramVersion for a given stamp (the message box included).
QString programVersionOrFailure(const std::optional<FileVersion>& version);
