#include "data/DbEngine.h"

#include "base/TextHelpers.h"
#include "data/DbEngineSqlServer.h"
#include "data/DbEngineSqlite.h"

QString DbEngine::batchText(const QStringList& statements) const
{
    return statements.join(QStringLiteral("\r\n"));
}

void DbEngine::checkReachable(QSqlDatabase&) const {}

QStringList DbEngine::batchCommands(QSqlDatabase&, const QStringList& statements) const
{
    return {batchText(statements)};
}

bool isEmbeddedConnector(const QString& connector)
{
    return trimBlanks(connector).compare(QLatin1String("SQLITE"), Qt::CaseInsensitive) == 0;
}

const DbEngine& dbEngineFor(const QString& connector)
{
    return isEmbeddedConnector(connector) ? sqliteEngine() : sqlServerEngine();
}

const DbEngine& sqliteEngine()
{
    static const DbEngineSqlite engine;
    return engine;
}

const DbEngine& sqlServerEngine()
{
    static const DbEngineSqlServer engine;
    return engine;
}

const SqlDialect& sqliteDialect() { return sqliteEngine().dialect(); }
const SqlDialect& sqlServerDialect() { return sqlServerEngine().dialect(); }
