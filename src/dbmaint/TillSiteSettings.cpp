#include "dbmaint/TillSiteSettings.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

std::optional<TillSiteSettings> TillSiteSettings::read(const QString& iniPath)
{
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    QHash<QString, QString> values;  // "section/key" in lower case
    QString section;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) continue;
        const QString key = section + QLatin1Char('/') + line.left(equals).trimmed().toLower();
        if (!values.contains(key)) values.insert(key, line.mid(equals + 1).trimmed());
    }
    TillSiteSettings settings;
    settings.connector = values.value(QStringLiteral("common/connector"));
    settings.host = values.value(QStringLiteral("local/host"));
    settings.user = values.value(QStringLiteral("local/user"));
    settings.password = values.value(QStringLiteral("local/pswd"));
    settings.database = values.value(QStringLiteral("local/dbname"));
    return settings;
}
