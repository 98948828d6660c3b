/*
 * Stores each statement followed by " ;", so "SELECT 1" is kept as "SELECT 1 ;".
 */
#include "base/SqlBatch.h"

namespace {

QString batchStatement(const QString& sql) { return sql + QStringLiteral(" ;"); }

}  // namespace

void SqlBatch::add(const QString& sql) { statements_.append(batchStatement(sql)); }

void SqlBatch::append(const QStringList& statements)
{
    for (const QString& sql : statements) add(sql);
}
