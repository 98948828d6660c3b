/*
 * Turns a connector name and site settings into the ordered key/value items of a connection
 * string, and the joined string itself. Every input is trimmed of blanks and then checked. The
 * connector picks one of four item layouts; the native-client providers and any unknown connector
 * share one layout. Credentials are either a user/password pair or, when both are empty, a trusted
 * login.
 */
#include "data/ConnectionString.h"

#include "base/SessionState.h"
#include "base/TextHelpers.h"
#include "data/DbError.h"

namespace {

QString applicationName()
{
    // The executable's name up to its first dot is used, so "Till.Main.exe" gives "Till". When no
    // name is known, a fixed default is used instead.
    const QString exeName = sessionContext().ExeName;
    if (exeName.isEmpty()) return QStringLiteral("Orvella");
    return exeName.section(QLatin1Char('.'), 0, 0).trimmed();
}

bool isConnector(const QString& connector, const char* name)
{
    // The comparison ignores case, so "sqlodbc" selects the same layout as "SQLODBC".
    return connector.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

}  // namespace

ConnectionItems buildConnectionItems(const QString& xDBConnector, const QString& xHost,
                                     const QString& xDBase, const QString& xUser,
                                     const QString& xPswd)
{
    const QString connector = trimBlanks(xDBConnector);
    const QString host = trimBlanks(xHost);
    const QString database = trimBlanks(xDBase);
    const QString user = trimBlanks(xUser);
    const QString password = trimBlanks(xPswd);
    const QString appName = applicationName();

    if (connector.isEmpty()) throw ConnectionError("Database connector cannot be empty.");
    if (host.isEmpty()) throw ConnectionError("Database host cannot be empty.");
    if (database.isEmpty()) throw ConnectionError("Database name cannot be empty.");
    // User and password must be empty together. A user "sa" with an empty password throws, while
    // both empty selects a trusted connection.
    if (user.isEmpty() != password.isEmpty())
        throw ConnectionError(
            "Both username and password must be provided or both empty for trusted connection.");
    const bool trusted = user.isEmpty();

    ConnectionItems items;
    const auto add = [&](const char* key, const QString& value) {
        items.append({QLatin1String(key), value});
    };
    const auto oleDbCredentials = [&] {
        if (trusted) {
            add("Integrated Security", "SSPI");
        } else {
            add("User ID", user);
            add("Password", password);
        }
    };
    // Shared by MSOLEDBSQL, SQLNCLI and any unknown connector; only the provider and the key that
    // names the host differ.
    const auto nativeClientItems = [&](const QString& provider, const char* serverKey) {
        add("Provider", provider);
        oleDbCredentials();
        add("Initial Catalog", database);
        add(serverKey, host);
        add("Connect Timeout", "15");
        add("Encrypt", "Optional");
        add("MARS Connection", "True");
        add("OLE DB Services", "-1");
        add("Application Name", appName);
    };

    if (isConnector(connector, "SQLODBC")) {
        add("Driver", "{ODBC Driver 18 for SQL Server}");
        if (trusted) {
            add("Trusted_Connection", "Yes");
        } else {
            add("Uid", user);
            add("Pwd", password);
            add("Trusted_Connection", "No");
        }
        add("Initial Catalog", database);
        add("Server", host);
        add("Connection Timeout", "15");
        add("Encrypt", "Optional");
        add("Application Name", appName);
    } else if (isConnector(connector, "MSOLEDBSQL")) {
        nativeClientItems("MSOLEDBSQL", "Server");
    } else if (isConnector(connector, "SQLOLEDB") || isConnector(connector, "OLEDB")) {
        // Both "SQLOLEDB" and "OLEDB" map to the SQLOLEDB provider. This layout turns encryption
        // off, where the other layouts ask for Optional.
        add("Provider", "SQLOLEDB");
        oleDbCredentials();
        add("Initial Catalog", database);
        add("Data Source", host);
        add("Connect Timeout", "15");
        add("Use Encryption for Data", "False");
        add("OLE DB Services", "-1");
        add("Application Name", appName);
    } else if (isConnector(connector, "SQLNCLI")) {
        nativeClientItems("SQLNCLI11", "Data Source");
    } else {
        // An unrecognised connector is passed through as the provider name itself: a connector
        // "ABC" yields Provider=ABC, with Data Source as the host key.
        nativeClientItems(connector, "Data Source");
    }
    return items;
}

QString sfg_BuildConnectionString(const QString& xDBConnector, const QString& xHost,
                                  const QString& xDBase, const QString& xUser, const QString& xPswd)
{
    QString text;
    for (const auto& [key, value] : buildConnectionItems(xDBConnector, xHost, xDBase, xUser, xPswd))
        text += key + QLatin1Char('=') + value + QLatin1Char(';');
    return text;
}
