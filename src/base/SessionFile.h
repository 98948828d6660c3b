#pragma once

#include <QString>

struct SessionInstallation;

// The session ini file: ExeFolder + "Session/orvSSN-" + trimmed SessionID + ".ini".
// Path separators and control characters in the session name become "_", so that a name
// built from database values always stays a file in the Session folder.
QString sessionFilePath(const SessionInstallation& session);

// Writes xKey=xValue into section "orv" + trimmed ModuleCode of the session file, creating the
// file (and its folder) when needed.
void sfg_WriteSession(const SessionInstallation& session, const QString& xKey,
                      const QString& xValue);
