/*
 * Loads the site ini with IniFile and copies five keys into TillSiteSettings: connector from
 * common, and host, user, pswd and dbname from local. Only a failed load gives nullopt.
 */
#include "dbmaint/TillSiteSettings.h"

#include "base/IniFile.h"

std::optional<TillSiteSettings> TillSiteSettings::read(const QString& iniPath)
{
    IniFile ini;
    if (!ini.load(iniPath)) return std::nullopt;
    TillSiteSettings settings;
    settings.connector = ini.value(QStringLiteral("common"), QStringLiteral("connector"));
    settings.host = ini.value(QStringLiteral("local"), QStringLiteral("host"));
    settings.user = ini.value(QStringLiteral("local"), QStringLiteral("user"));
    settings.password = ini.value(QStringLiteral("local"), QStringLiteral("pswd"));
    settings.database = ini.value(QStringLiteral("local"), QStringLiteral("dbname"));
    return settings;
}
