/*
 * Looks values up in the parameter and access work tables by a key and a number, using one linear
 * scan that both getters share.
 */
#include "services/worktables/WorkTableGetters.h"

#include "services/worktables/WorkTables.h"

namespace {

// Key in column 0, number in column 1 (compared as integers), result in `valueColumn`.
QString lastMatch(const WorkTable& table, const QString& key, int number, int valueColumn)
{
    QString result;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.cell(row, 0) != key) continue;
        bool ok = false;
        const int rowNumber = table.cell(row, 1).trimmed().toInt(&ok);
        // The key is compared exactly and the number after trimming. Cells that are not integers
        // never match, and the scan runs to the end, so the last matching row wins.
        if (ok && rowNumber == number) result = table.cell(row, valueColumn);
    }
    return result;
}

}  // namespace

QString sforv_GetParamValue(const QString& xScope, int xParamNo)
{
    return lastMatch(workTables().ParamTable, xScope.toUpper(), xParamNo, 3);
}

QString sforv_GetAccessOption(const QString& xModCode, int xAccessNo)
{
    return lastMatch(workTables().AccessTable, xModCode, xAccessNo, 2);
}
