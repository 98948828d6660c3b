/*
 * Keeps the rows of a WorkTable as lists fitted to the caption count. reset leaves one blank row,
 * which the first append fills in place, and later appends add rows. Reads outside the table give
 * "", and writes outside it are ignored.
 */
#include "services/worktables/WorkTable.h"

WorkTable::WorkTable(QStringList captions, int emptyTestColumn)
    : captions_(std::move(captions)), emptyTestColumn_(emptyTestColumn)
{
}

QString WorkTable::cell(int rowIndex, int column) const
{
    if (rowIndex < 0 || rowIndex >= rowCount()) return QString();
    return rows_.at(rowIndex).value(column);
}

void WorkTable::setCell(int rowIndex, int column, const QString& value)
{
    if (rowIndex < 0 || rowIndex >= rowCount() || column < 0 || column >= columnCount()) return;
    rows_[rowIndex][column] = value;
}

void WorkTable::reset()
{
    rows_.clear();
    rows_.append(fitted({}));
}

void WorkTable::append(const QStringList& values)
{
    // Before any reset there are no rows, and firstRowEmpty is false, so this append adds a row.
    if (firstRowEmpty()) {
        rows_[0] = fitted(values);
        return;
    }
    rows_.append(fitted(values));
}

bool WorkTable::firstRowEmpty() const
{
    return !rows_.isEmpty() && rows_.first().value(emptyTestColumn_).trimmed().isEmpty();
}

QStringList WorkTable::fitted(const QStringList& values) const
{
    // With four captions, {"A","1"} becomes {"A","1","",""}, and a five-value list loses its fifth
    // value.
    QStringList row = values.mid(0, columnCount());
    while (row.size() < columnCount()) row.append(QString());
    return row;
}
