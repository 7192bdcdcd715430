#pragma once
// A grid of text cells with fixed rows at the top, as the result windows use
// it: rows and columns counted from 0 over the whole grid, the fixed rows
// (headings) staying in view while the rest scrolls vertically, merged
// cells along the fixed rows, cell background colours, column widths and
// row heights in twips, the top visible row and a Scroll event.
//
//   Grid* grid = new Grid(frame, "Grid");
//   grid->Set_size(15, 13, 4);          // 15 rows, 13 columns, rows 0..3 fixed
//   grid->Set_text(4, 1, "0.000");
//   grid->Set_cell_back_colour(4, 1, QColor(192, 192, 192));
//   grid->Scroll = [] { ... grid->Top_row() ... };
//
// Two tables share the columns: one holds the fixed rows, the other the
// scrolling rows below them. The scrolling rows can be selected with the
// mouse and the keyboard; Ctrl+C (or Copy()) puts the selected cells on the
// clipboard as tab-separated text, one line per row, as a spreadsheet takes
// it.

#include <QColor>
#include <QFrame>
#include <QString>
#include <functional>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

class Grid : public QFrame {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr, const QString& name = {});

    // Rows and columns of the whole grid and the number of fixed rows at its
    // top. Cells inside the new size keep their text and colour.
    void Set_size(int rows, int cols, int fixed_rows);
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int Fixed_rows() const { return fixed_; }

    // Cell texts; a cell outside the grid reads empty and ignores a write.
    // Texts that read as a number stand at the right of their cell, others
    // at the left, with their blanks.
    QString Text(int row, int col) const;
    void Set_text(int row, int col, const QString& text);

    // A cell's own background; an invalid colour means the grid's colour.
    QColor Cell_back_colour(int row, int col) const;
    void Set_cell_back_colour(int row, int col, const QColor& colour);

    // Sizes in twips (15 to the logical pixel), rounded to whole pixels;
    // a row is at least one pixel high.
    void Set_col_width(int col, double twips);
    void Set_row_height(int row, double twips);
    int Col_width_pixels(int col) const;
    int Row_height_pixels(int row) const;

    // One cell across count columns of a fixed row, from col on.
    void Merge_cells(int row, int col, int count);
    // Every merge undone.
    void Clear_merges();
    // The width a merged cell of a fixed row spans, in columns (1 when
    // it is not merged).
    int Merged_columns(int row, int col) const;

    void Set_word_wrap(bool on);

    // The first scrolling row in view (the row right under the fixed rows).
    int Top_row() const;
    void Set_top_row(int row);
    // The scrolling rows moved.
    std::function<void()> Scroll;

    // The selected cells of the scrolling rows as tab-separated text: the
    // rectangle from the first to the last selected row and column, cells
    // outside the selection empty, lines ended by "\n". Empty without a
    // selection.
    QString Selected_text() const;
    // Selected_text() onto the clipboard (nothing without a selection).
    void Copy() const;
    void Select_all();
    void Select(int top_row, int left_col, int bottom_row, int right_col);

    QTableWidget* Fixed_table() const { return fixed_table_; }
    QTableWidget* Scrolling_table() const { return body_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The table and row inside it of a grid row; nullptr outside the grid.
    QTableWidget* Table_of(int row, int& table_row) const;
    QTableWidgetItem* Item(int row, int col, bool create) const;
    void Fit_fixed_height();

    QTableWidget* fixed_table_ = nullptr;
    QTableWidget* body_ = nullptr;
    QWidget* scroll_bar_gap_ = nullptr;
    int rows_ = 0;
    int cols_ = 0;
    int fixed_ = 0;
};
