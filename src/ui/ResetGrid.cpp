/*
 * Implements sfg_ResetGrid on a QTableWidget, using cell() so that every cell it clears has an
 * item.
 */
#include "ui/ResetGrid.h"

#include <QTableWidget>

namespace {
// Returns the existing item, or creates one owned by the grid for an empty cell, so callers never
// touch a null item.
QTableWidgetItem& cell(QTableWidget& grid, int row, int column)
{
    QTableWidgetItem* item = grid.item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid.setItem(row, column, item);
    }
    return *item;
}
}  // namespace

void sfg_ResetGrid(QTableWidget& grid, bool xHasTotalRow, bool xMode)
{
    // The suite's window background colour is the background of item views (QPalette::Base).
    const QBrush background = grid.palette().brush(QPalette::Base);
    // With a totals row, the last row is skipped: with 5 rows, rows 0 to 3 are cleared.
    const int dataRows = xHasTotalRow ? grid.rowCount() - 1 : grid.rowCount();
    for (int row = 0; row < dataRows; ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            QTableWidgetItem& item = cell(grid, row, column);
            item.setBackground(background);
            item.setText(QString());
        }
    }

    if (!xHasTotalRow) {
        grid.setRowCount(1);
        return;
    }
    // Rows beyond the second are dropped here; with 5 rows, the old totals row goes and row 1 is
    // the already-cleared data row.
    grid.setRowCount(2);
    for (int column = 0; column < grid.columnCount(); ++column) {
        // In xMode, the hidden columns of row 1 keep their text.
        if (xMode && grid.isColumnHidden(column)) continue;
        cell(grid, 1, column).setText(QString());
    }
}
