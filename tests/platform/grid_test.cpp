// The grid of the result windows: fixed rows above the scrolling ones,
// cells addressed over the whole grid, merged heading cells, colours, and
// the selection copied as tab-separated text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>

#include "platform/grid.h"

namespace {

TEST(Grid, CellsAreAddressedOverTheWholeGrid) {
    Grid grid;
    grid.Set_size(10, 4, 3);
    grid.Set_text(0, 1, "head");
    grid.Set_text(3, 1, "first row");
    grid.Set_text(9, 3, "12.5");
    grid.Set_cell_back_colour(3, 0, QColor(192, 192, 192));
    EXPECT_EQ(grid.Fixed_table()->item(0, 1)->text(), "head");
    EXPECT_EQ(grid.Scrolling_table()->item(0, 1)->text(), "first row");
    EXPECT_EQ(grid.Text(9, 3), "12.5");
    EXPECT_EQ(grid.Cell_back_colour(3, 0), QColor(192, 192, 192));
    EXPECT_FALSE(grid.Cell_back_colour(3, 1).isValid());
    // Numbers at the right of their cell, texts at the left with their blanks.
    EXPECT_TRUE(grid.Scrolling_table()->item(6, 3)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(grid.Scrolling_table()->item(0, 1)->textAlignment() & Qt::AlignLeft);
    // Outside the grid: empty, and a write is ignored.
    grid.Set_text(10, 0, "x");
    grid.Set_text(0, 4, "x");
    EXPECT_EQ(grid.Text(10, 0), "");
    EXPECT_EQ(grid.Text(-1, 0), "");

    // A smaller size keeps what lies inside it.
    grid.Set_size(5, 4, 3);
    EXPECT_EQ(grid.Text(3, 1), "first row");
    EXPECT_EQ(grid.Text(9, 3), "");

    grid.Merge_cells(0, 0, 3);
    EXPECT_EQ(grid.Merged_columns(0, 0), 3);
    grid.Clear_merges();
    EXPECT_EQ(grid.Merged_columns(0, 0), 1);
}

TEST(Grid, TheSelectionCopiesAsTabSeparatedRows) {
    Grid grid;
    grid.Set_size(6, 3, 2);
    for (int r = 2; r < 6; ++r)
        for (int c = 0; c < 3; ++c) grid.Set_text(r, c, QString("%1.%2").arg(r).arg(c));
    grid.Set_text(3, 1, "");
    EXPECT_EQ(grid.Selected_text(), "");

    grid.Select(2, 0, 3, 2);
    EXPECT_EQ(grid.Selected_text(), "2.0\t2.1\t2.2\n3.0\t\t3.2\n");
    // Two separate cells: the rectangle over both, the rest empty.
    grid.Select(2, 0, 2, 0);
    grid.Scrolling_table()->item(3, 2)->setSelected(true);
    EXPECT_EQ(grid.Selected_text(), "2.0\t\t\n\t\t\n\t\t\n\t\t5.2\n");

    QApplication::clipboard()->clear();
    grid.Select_all();
    grid.Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "2.0\t2.1\t2.2\n3.0\t\t3.2\n4.0\t4.1\t4.2\n5.0\t5.1\t5.2\n");
}

TEST(Grid, SizesInTwipsAndTheTopRow) {
    Grid grid;
    grid.resize(300, 200);
    grid.Set_size(40, 2, 4);
    grid.Set_col_width(0, 1500);
    grid.Set_row_height(3, 30.5);
    grid.Set_row_height(0, 300);
    EXPECT_EQ(grid.Col_width_pixels(0), 100);
    EXPECT_EQ(grid.Row_height_pixels(3), 2);
    EXPECT_EQ(grid.Row_height_pixels(0), 20);
    grid.show();
    QApplication::processEvents();
    int scrolled = 0;
    grid.Scroll = [&scrolled] { ++scrolled; };
    EXPECT_EQ(grid.Top_row(), 4);
    grid.Set_top_row(10);
    EXPECT_EQ(grid.Top_row(), 10);
    EXPECT_EQ(scrolled, 1);
}

}  // namespace
