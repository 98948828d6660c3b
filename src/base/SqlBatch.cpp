#include "base/SqlBatch.h"

#include "base/SessionState.h"

namespace {

QString batchStatement(const QString& sql) { return sql + QStringLiteral(" ;"); }

}  // namespace

void SqlBatch::add(const QString& sql) { statements_.append(batchStatement(sql)); }

void SqlBatch::append(const QStringList& statements)
{
    for (const QString& sql : statements) add(sql);
}

bool sfg_SQLAdd(const QString& xSQL, const QString& xMode)
{
    if (xMode.toUpper() == QLatin1String("NEW")) operationValues().SQLBatch1.clear();
    operationValues().SQLBatch1.append(batchStatement(xSQL));
    return true;
}

void sfg_SQLClear() { operationValues().SQLBatch1.clear(); }

QStringList& sqlBatch(int memoNo)
{
    return memoNo == 1 ? operationValues().SQLBatch1 : operationValues().SQLBatch2;
}
