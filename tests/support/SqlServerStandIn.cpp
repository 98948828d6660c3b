/*
 * Sends test-built statements through a real DbConnection opened on the scripted ODBC driver and
 * reads back what the driver received.
 */
#include "support/SqlServerStandIn.h"

SqlServerStandIn::SqlServerStandIn() : connection_(QStringLiteral("SqlServerStandIn"), {})
{
    // A trusted connection: the driver checks no credentials.
    connection_.connect({QStringLiteral("SQLOLEDB"), QStringLiteral("standin"),
                         QStringLiteral("Orvella"), QString(), QString()});
}

QString SqlServerStandIn::send(const QString& sql)
{
    connection_.executeCommand(sql);
    const QStringList received = driver_.executedTexts();
    // The driver's last executed text belongs to this command; an empty string when the driver
    // recorded nothing.
    return received.isEmpty() ? QString() : received.last();
}

void SqlServerStandIn::sendBatch(const QStringList& statements)
{
    connection_.executeBatch(statements);
}
