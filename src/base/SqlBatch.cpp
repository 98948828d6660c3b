#include "base/SqlBatch.h"

#include "base/SessionState.h"

bool sfg_SQLAdd(const QString& xSQL, const QString& xMode)
{
    if (xMode.toUpper() == QLatin1String("NEW")) session().SQLBatch1.clear();
    session().SQLBatch1.append(xSQL + QStringLiteral(" ;"));
    return true;
}

void sfg_SQLClear() { session().SQLBatch1.clear(); }

QStringList& sqlBatch(int memoNo)
{
    return memoNo == 1 ? session().SQLBatch1 : session().SQLBatch2;
}
