#pragma once

class QTableWidget;

// Empties a grid for new content. The header is the table's own header, so the data rows are
// all of its rows; with xHasTotalRow the last row is the totals row.
// Every data row (not the totals row) gets the view's background colour and empty cells; then
// the grid keeps one empty data row, or with xHasTotalRow two rows of which the second is
// emptied: with xMode only in the visible columns, without it in all columns.
void sfg_ResetGrid(QTableWidget& grid, bool xHasTotalRow, bool xMode);
