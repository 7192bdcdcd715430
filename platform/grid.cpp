/*
 * Presents two Qt tables as one grid, the fixed rows in fixed_table_ and the scrolling rows in
 * body_. Callers count rows over the whole grid; Table_of turns such a row into a table and a row
 * inside it, and the cell methods go through it or through Item, which creates cells on demand.
 * Column counts and widths are written to both tables together, since the headings line up with
 * the rows below only while these agree. Whatever changes the fixed rows or their heights ends in
 * Fit_fixed_height, which gives the upper table exactly the room it needs.
 */
#include "platform/grid.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/number_fit.h"
#include "platform/run_guarded.h"
#include "platform/twips.h"

namespace {

// A table of the grid: no headers of its own, no editing, no horizontal
// scrolling; Ctrl+C copies through the grid.
class Grid_table : public QTableWidget {
public:
    // The grid must outlive its tables' key handling; it does, being their parent.
    Grid_table(Grid* grid, QWidget* parent) : QTableWidget(parent), grid_(grid) {
        horizontalHeader()->hide();
        verticalHeader()->hide();
        // Matches the one pixel that Set_row_height and Set_col_width use as their smallest size.
        verticalHeader()->setMinimumSectionSize(1);
        horizontalHeader()->setMinimumSectionSize(1);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Makes the scroll bar's value a row number instead of a pixel offset; Top_row and
        // Set_top_row depend on it.
        setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        setTextElideMode(Qt::ElideNone);
        setFrameStyle(QFrame::NoFrame);
        setShowGrid(true);
        setCornerButtonEnabled(false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Handled before the base class sees the key, because Qt's own copy takes the current cell
        // alone and not the whole selection.
        if (event->matches(QKeySequence::Copy)) {
            grid_->Copy();
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

private:
    Grid* grid_;
};

// Blanks around the text are ignored and a comma counts as a decimal point, whatever the system's
// locale: " 12,5 " is read as 12.5. "1.234,5" turns into "1.234.5" and is not a number.
bool Reads_as_number(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    QString point = t;
    point.replace(',', '.');
    QLocale::c().toDouble(point, &ok);
    return ok;
}

}  // namespace

Grid::Grid(QWidget* parent, const QString& name) : QFrame(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);

    fixed_table_ = new Grid_table(this, this);
    fixed_table_->setObjectName(name + "_fixed");
    fixed_table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_table_->setSelectionMode(QAbstractItemView::NoSelection);
    // Without focus or selection here, keys and Ctrl+C go to the scrolling rows.
    fixed_table_->setFocusPolicy(Qt::NoFocus);
    fixed_table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    body_ = new Grid_table(this, this);
    body_->setObjectName(name + "_rows");
    // The bar stays visible even when all rows fit, because the gap beside the fixed rows has a
    // constant width; a bar that came and went would shift the columns against the headings.
    body_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    body_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    body_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // 300 twips are 20 pixels at 15 twips to the pixel.
    body_->verticalHeader()->setDefaultSectionSize(Twips_to_pixels(300));

    // The fixed rows end where the scroll bar of the rows below begins, so
    // that both tables have the same columns.
    scroll_bar_gap_ = new QWidget(this);
    scroll_bar_gap_->setFixedWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, body_));

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(fixed_table_);
    top->addWidget(scroll_bar_gap_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(body_, 1);

    // Scroll is looked up at each signal, so it can be set or replaced after construction. The
    // signal also comes when Set_top_row changes the value, not just when the user scrolls.
    connect(body_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (Scroll) Run_guarded(Scroll);
    });
    Fit_fixed_height();
}

void Grid::Set_size(int rows, int cols, int fixed_rows) {
    rows_ = std::max(0, rows);
    cols_ = std::max(0, cols);
    // rows_ has to be settled first, as it is the upper bound here. Set_size(15, 13, 4) gives 4
    // fixed rows and leaves 11 for body_.
    fixed_ = std::clamp(fixed_rows, 0, rows_);
    fixed_table_->setColumnCount(cols_);
    body_->setColumnCount(cols_);
    fixed_table_->setRowCount(fixed_);
    body_->setRowCount(rows_ - fixed_);
    Fit_fixed_height();
}

// With 4 fixed rows, grid row 3 is row 3 of fixed_table_ and grid row 4 is row 0 of body_.
// table_row is left unwritten when the result is null.
QTableWidget* Grid::Table_of(int row, int& table_row) const {
    if (row < 0 || row >= rows_) return nullptr;
    if (row < fixed_) {
        table_row = row;
        return fixed_table_;
    }
    table_row = row - fixed_;
    return body_;
}

QTableWidgetItem* Grid::Item(int row, int col, bool create) const {
    int r = 0;
    QTableWidget* table = Table_of(row, r);
    if (!table || col < 0 || col >= cols_) return nullptr;
    QTableWidgetItem* item = table->item(r, col);
    // Cells come into being at the first write that needs them, and setItem hands them to the
    // table. The flags leave out editing but allow selection.
    if (!item && create) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(r, col, item);
    }
    return item;
}

QString Grid::Text(int row, int col) const {
    const QTableWidgetItem* item = Item(row, col, false);
    return item ? item->text() : QString();
}

void Grid::Set_text(int row, int col, const QString& text) {
    // An empty text creates no cell, yet it does clear one that exists.
    QTableWidgetItem* item = Item(row, col, !text.isEmpty());
    if (!item) return;
    // A number wider than its column is written "0.00E+00", never cut.
    const int margin = body_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, body_) + 1;
    // The fit uses the column's width at this moment and is not repeated by Set_col_width, so
    // widths belong before texts. The margin is taken off on both sides: with a margin of 3, a
    // column of 60 pixels leaves 54. Text() later returns the fitted form, not the one passed in.
    item->setText(Reads_as_number(text)
                      ? Fitting_number_text(text, body_->fontMetrics(), Col_width_pixels(col) - 2 * margin)
                      : text);
    const Qt::Alignment side = Reads_as_number(text) ? Qt::AlignRight : Qt::AlignLeft;
    item->setTextAlignment(side | Qt::AlignVCenter);
}

QColor Grid::Cell_back_colour(int row, int col) const {
    const QTableWidgetItem* item = Item(row, col, false);
    if (!item) return {};
    const QBrush brush = item->background();
    // A brush that was never set still reports black as its colour, so its style has to be asked
    // first.
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

void Grid::Set_cell_back_colour(int row, int col, const QColor& colour) {
    // An invalid colour removes a background, so there is no need to create a cell for it.
    QTableWidgetItem* item = Item(row, col, colour.isValid());
    if (!item) return;
    item->setBackground(colour.isValid() ? QBrush(colour) : QBrush());
}

void Grid::Set_col_width(int col, double twips) {
    if (col < 0 || col >= cols_) return;
    // Rounded once and given to both tables, so that headings and rows cannot differ by a pixel.
    const int px = std::max(1, Twips_to_pixels(twips));
    fixed_table_->setColumnWidth(col, px);
    body_->setColumnWidth(col, px);
}

void Grid::Set_row_height(int row, double twips) {
    int r = 0;
    QTableWidget* table = Table_of(row, r);
    if (!table) return;
    table->setRowHeight(r, std::max(1, Twips_to_pixels(twips)));
    if (table == fixed_table_) Fit_fixed_height();
}

int Grid::Col_width_pixels(int col) const { return col >= 0 && col < cols_ ? body_->columnWidth(col) : 0; }

int Grid::Row_height_pixels(int row) const {
    int r = 0;
    const QTableWidget* table = Table_of(row, r);
    return table ? table->rowHeight(r) : 0;
}

void Grid::Merge_cells(int row, int col, int count) {
    int r = 0;
    QTableWidget* table = Table_of(row, r);
    // A merge that would pass the last column is ignored as a whole, not shortened: of 13 columns,
    // 3 from column 10 fit, 4 do not.
    if (!table || col < 0 || count < 2 || col + count > cols_) return;
    table->setSpan(r, col, 1, count);
}

void Grid::Clear_merges() {
    fixed_table_->clearSpans();
    body_->clearSpans();
}

int Grid::Merged_columns(int row, int col) const {
    int r = 0;
    const QTableWidget* table = Table_of(row, r);
    return table ? std::max(1, table->columnSpan(r, col)) : 0;
}

void Grid::Set_word_wrap(bool on) {
    fixed_table_->setWordWrap(on);
    body_->setWordWrap(on);
}

int Grid::Top_row() const { return fixed_ + body_->verticalScrollBar()->value(); }

// The scroll bar limits the value to its range, so a fixed row scrolls to the top and a row too
// far down to the end.
void Grid::Set_top_row(int row) { body_->verticalScrollBar()->setValue(row - fixed_); }

QString Grid::Selected_text() const {
    const QList<QTableWidgetSelectionRange> ranges = body_->selectedRanges();
    if (ranges.isEmpty()) return {};
    // The bounds start inside out, so the first range sets all four of them.
    int top = body_->rowCount(), bottom = -1, left = cols_, right = -1;
    for (const QTableWidgetSelectionRange& range : ranges) {
        top = std::min(top, range.topRow());
        bottom = std::max(bottom, range.bottomRow());
        left = std::min(left, range.leftColumn());
        right = std::max(right, range.rightColumn());
    }
    QString text;
    // Selecting cells (5, 1) and (7, 3) alone gives three lines of three fields, seven of them
    // empty. The tab goes before each field but the first, so no line gains an extra one.
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            if (c > left) text += '\t';
            const QTableWidgetItem* item = body_->item(r, c);
            if (item && item->isSelected()) text += item->text().trimmed();
        }
        text += '\n';
    }
    return text;
}

void Grid::Copy() const {
    const QString text = Selected_text();
    // With no selection the clipboard keeps its content; selected empty cells still yield line
    // ends and replace it.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void Grid::Select_all() { body_->selectAll(); }

// Rows are grid rows within the scrolling part: with 4 fixed rows, 4 to 6 select rows 0 to 2 of
// body_. Any earlier selection is dropped first.
void Grid::Select(int top_row, int left_col, int bottom_row, int right_col) {
    body_->clearSelection();
    const QTableWidgetSelectionRange range(top_row - fixed_, left_col, bottom_row - fixed_, right_col);
    body_->setRangeSelected(range, true);
}

void Grid::Fit_fixed_height() {
    int h = 0;
    for (int r = 0; r < fixed_table_->rowCount(); ++r) h += fixed_table_->rowHeight(r);
    // Four rows of 20 pixels give a height of 81; without fixed rows one pixel remains.
    fixed_table_->setFixedHeight(h + 1);
    // The rows below move at once, not at the next turn of the event loop.
    if (layout()) layout()->activate();
}

void Grid::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Fit_fixed_height();
}
