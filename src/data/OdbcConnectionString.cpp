/*
 * Turns the suite's connection items into an ODBC connection string for one driver. The string
 * starts with the driver's name. It then holds one translated key for each item it knows, in the
 * items' order. The encryption and MARS keys are written in the spellings of the two driver
 * families it recognises by name.
 */
#include "data/OdbcConnectionString.h"

namespace {

// Values holding ';', '{' or '}', or with spaces at either end, are braced, and any '}' is
// doubled. For example, "a;b}" becomes "{a;b}}}".
QString odbcValue(const QString& value)
{
    const bool needsBraces = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('{')) ||
                             value.contains(QLatin1Char('}')) || value != value.trimmed();
    if (!needsBraces) return value;
    QString escaped = value;
    escaped.replace(QLatin1String("}"), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

bool is(const QString& key, const char* name)
{
    return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString odbcConnectionString(const ConnectionItems& items, const QString& driver)
{
    // Both families are found by a substring of the driver name. A driver matching neither gets no
    // encryption or MARS key at all.
    const bool microsoft = driver.contains(QLatin1String("ODBC Driver"), Qt::CaseInsensitive);
    const bool freeTds = driver.contains(QLatin1String("FreeTDS"), Qt::CaseInsensitive);

    QStringList out{QLatin1String("DRIVER={") + driver + QLatin1Char('}')};
    const auto add = [&](const QString& key, const QString& value) {
        out << key + QLatin1Char('=') + odbcValue(value);
    };
    // Items with unknown keys are dropped. A key given twice is written twice, in the same order.
    for (const auto& [key, value] : items) {
        if (is(key, "Data Source") || is(key, "Server")) {
            add(QStringLiteral("SERVER"), value);
        } else if (is(key, "Initial Catalog")) {
            add(QStringLiteral("DATABASE"), value);
        } else if (is(key, "User ID") || is(key, "Uid")) {
            add(QStringLiteral("UID"), value);
        } else if (is(key, "Password") || is(key, "Pwd")) {
            add(QStringLiteral("PWD"), value);
        } else if (is(key, "Integrated Security")) {
            // Any value, even "False", turns this item into Trusted_Connection=Yes.
            add(QStringLiteral("Trusted_Connection"), QStringLiteral("Yes"));
        } else if (is(key, "Trusted_Connection")) {
            add(QStringLiteral("Trusted_Connection"), value);
        } else if (is(key, "Application Name")) {
            add(QStringLiteral("APP"), value);
        } else if (is(key, "Encrypt") || is(key, "Use Encryption for Data")) {
            // Only "False" turns encryption off; True, Mandatory and Yes require it; any other
            // value makes it optional. For example, "Strict" gives Encrypt=Optional for a
            // Microsoft driver.
            const bool optional =
                !is(value, "True") && !is(value, "Mandatory") && !is(value, "Yes");
            const bool off = is(value, "False");
            if (microsoft)
                add(QStringLiteral("Encrypt"), off ? "No" : optional ? "Optional" : "Yes");
            if (freeTds)
                add(QStringLiteral("Encryption"), off ? "off" : optional ? "request" : "require");
        } else if (is(key, "MARS Connection")) {
            if (microsoft) add(QStringLiteral("MARS_Connection"), is(value, "True") ? "Yes" : "No");
        }
        // Provider, Driver, OLE DB Services and the time-outs have no key here: the driver is
        // named above and the time-out is a connection attribute.
    }
    // Every pair, the last one included, ends with ';'.
    return out.join(QLatin1Char(';')) + QLatin1Char(';');
}
