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
    return sql;
}

void SqlServerStandIn::sendBatch(const QStringList& statements)
{
    connection_.executeBatch(statements);
}
