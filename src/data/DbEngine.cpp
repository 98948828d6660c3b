/*
 * Holds the defaults the engines share and the lookup from connector to engine. Each engine is a
 * function-local static, built once on first use and shared by every connection.
 */
#include "data/DbEngine.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "base/TextHelpers.h"
#include "data/DbEngineSqlServer.h"
#include "data/DbEngineSqlite.h"
#include "data/DbError.h"

QString DbEngine::batchText(const QStringList& statements) const
{
    // Statements are joined with CR LF, so three statements give one text with two line breaks.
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
    // Any connector that is not the embedded one selects SQL Server, including an empty or unknown
    // connector.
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

void DbEngine::readTextRows(QSqlDatabase& db, const QString& text, const TextRowReader& each) const
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(text)) throw DriverError::from(query.lastError());
    TextRow row;
    const QSqlRecord shape = query.record();
    // Column names are read once from the result's record. texts and row.values are sized to the
    // column count and reused for every row.
    for (int i = 0; i < shape.count(); ++i) row.names << shape.fieldName(i);
    QList<QByteArray> texts(shape.count());
    row.values.resize(shape.count());
    while (query.next()) {
        for (int i = 0; i < shape.count(); ++i) {
            texts[i] = query.value(i).toString().toUtf8();
            row.values[i] = texts[i];
        }
        // A false return stops reading at once and skips the final error check.
        if (!each(row)) return;
    }
    if (query.lastError().isValid()) throw DriverError::from(query.lastError());
}
