/*
 * Tests sfg_ResetGrid on QTableWidget grids. The grid is cut to one empty data row, or, with the
 * first flag set, to that row plus a totals row. The totals row is emptied in visible columns only
 * when the second flag is set, and in all columns otherwise. Emptied data cells get the palette's
 * Base brush, while the totals row keeps its colour.
 */
#include "ui/ResetGrid.h"

#include <gtest/gtest.h>

#include <QTableWidget>

namespace {

// A grid of rows x columns whose cells hold "r,c" on a red background.
void fill(QTableWidget& grid, int rows, int columns)
{
    // Every cell is red, so a reset background can be told apart from one left alone.
    grid.setRowCount(rows);
    grid.setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem(QString("%1,%2").arg(r).arg(c));
            item->setBackground(Qt::red);
            grid.setItem(r, c, item);
        }
}

QString text(const QTableWidget& grid, int row, int column)
{
    // A missing item reads as an empty string, so absent and emptied cells compare alike.
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

TEST(ResetGrid, LeavesOneEmptyDataRow)
{
    QTableWidget grid;
    fill(grid, 4, 3);
    // Four filled rows become one, with its three cells empty.
    sfg_ResetGrid(grid, false, true);
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(text(grid, 0, c), "");
        EXPECT_EQ(grid.item(0, c)->background(), grid.palette().brush(QPalette::Base));
    }
}

TEST(ResetGrid, EmptyGridGetsOneRow)
{
    QTableWidget grid;
    grid.setColumnCount(2);
    // A grid with no rows gains one.
    sfg_ResetGrid(grid, false, false);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(text(grid, 0, 0), "");
}

TEST(ResetGrid, TotalsRowEmptiedInVisibleColumnsOnly)
{
    QTableWidget grid;
    fill(grid, 2, 3);  // one data row and the totals row
    grid.setColumnHidden(2, true);
    sfg_ResetGrid(grid, true, true);
    ASSERT_EQ(grid.rowCount(), 2);
    // Row 0 is emptied even in the hidden column; only the totals row spares hidden columns.
    EXPECT_EQ(text(grid, 0, 2), "");
    EXPECT_EQ(text(grid, 1, 0), "");
    EXPECT_EQ(text(grid, 1, 1), "");
    EXPECT_EQ(text(grid, 1, 2), "1,2");  // hidden column kept
    // The totals row is not a data row: it keeps its own colour.
    EXPECT_EQ(grid.item(1, 0)->background().color(), QColor(Qt::red));
}

TEST(ResetGrid, TotalsRowEmptiedInAllColumns)
{
    QTableWidget grid;
    fill(grid, 2, 3);
    grid.setColumnHidden(2, true);
    sfg_ResetGrid(grid, true, false);
    ASSERT_EQ(grid.rowCount(), 2);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(text(grid, 1, c), "") << c;
}

TEST(ResetGrid, LongGridWithTotalsIsCutToTwoEmptyRows)
{
    QTableWidget grid;
    fill(grid, 6, 2);
    // Six rows shrink to one data row plus the totals row, all emptied.
    sfg_ResetGrid(grid, true, true);
    ASSERT_EQ(grid.rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(text(grid, r, c), "") << r << "," << c;
}

}  // namespace
