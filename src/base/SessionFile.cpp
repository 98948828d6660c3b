/*
 * Builds the per-session ini file's path and writes one key of the current module into it.
 */
#include "base/SessionFile.h"

#include <QDir>
#include <QFileInfo>

#include "base/IniFile.h"
#include "base/PrivateFiles.h"
#include "base/SessionState.h"
#include "base/TextHelpers.h"

namespace {
QString safeFileNamePart(QString text)
{
    // Separators and control characters become "_": "A/B" gives "A_B".
    for (QChar& c : text)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    return text;
}
}  // namespace

QString sessionFilePath(const SessionInstallation& s)
{
    // ExeFolder "/srv/orv/" and SessionID " Till 1 " give "/srv/orv/Session/orvSSN-Till 1.ini".
    return s.ExeFolder + QStringLiteral("Session/orvSSN-") +
           safeFileNamePart(trimBlanks(s.SessionID)) + QStringLiteral(".ini");
}

void sfg_WriteSession(const SessionInstallation& session, const QString& xKey,
                      const QString& xValue)
{
    const QString path = sessionFilePath(session);
    ensurePrivateFolder(QFileInfo(path).absolutePath());
    IniFile ini;
    ini.load(path);  // a missing file starts empty
    // ModuleCode "VIP" writes to the section "orvVIP".
    ini.setValue(QStringLiteral("orv") + trimBlanks(session.ModuleCode), xKey, xValue);
    ini.save(path);
}
