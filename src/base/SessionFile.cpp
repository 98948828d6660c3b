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
    for (QChar& c : text)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    return text;
}
}  // namespace

QString sessionFilePath()
{
    const SessionContext& s = sessionContext();
    return s.ExeFolder + QStringLiteral("Session/orvSSN-") +
           safeFileNamePart(trimBlanks(s.SessionID)) + QStringLiteral(".ini");
}

void sfg_WriteSession(const QString& xKey, const QString& xValue)
{
    const QString path = sessionFilePath();
    ensurePrivateFolder(QFileInfo(path).absolutePath());
    IniFile ini;
    ini.load(path);  // a missing file starts empty
    ini.setValue(QStringLiteral("orv") + trimBlanks(sessionContext().ModuleCode), xKey, xValue);
    ini.save(path);
}
