#pragma once
// Labels of a picture kept legible: none is printed over another label of
// the same drawing, and none is cut at the picture's edge. A label wanted at
// a place is moved into the picture, then sideways past the labels already
// there, by as little as it takes and never further than a given distance;
// a label that finds no free place so near is left out.
//
// The labels placed since the picture was last cleared are those of the
// drawing (Canvas::Label_areas). A picture keeps its labels on its device,
// every pixel of them as drawn (Print rounds a text's start to a whole
// pixel); a drawing that must keep them inside a smaller frame (the printed
// page) gives a Label_room.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class Canvas;

// How far a label may move from where it is wanted, and the room left
// between two labels side by side, in device pixels.
inline constexpr double label_max_shift = 40.0;
inline constexpr double label_gap = 3.0;

// Where the labels of a drawing may stand, how far one may move from where
// it is wanted and the room between two side by side, in the units of the
// current scale (the corners in either order).
struct Label_room {
    double x1, y1, x2, y2;
    double max_shift;  // along x
    double gap;        // along x
};

// Which way a label may move past the labels already there: either way, or
// only to the right (the second label of a pair keeps its order).
enum class Label_move { either, rightward };

// The free place for a rectangle (device units) wanted at `wanted`: inside
// area, not over any of `taken`, moved along x by at most max_shift (and
// into the area), the least move first, gap apart from a label beside it;
// nullopt when there is none. Pure geometry, without a picture.
std::optional<QRectF> Free_label_place(const QRectF& wanted, const std::vector<QRectF>& taken, const QRectF& area,
                                       double max_shift = label_max_shift, Label_move move = Label_move::either,
                                       double gap = label_gap);

// Prints text in the current font and fore colour with its top-left corner
// at (x, y) of the current scale, or where Free_label_place moves it; the
// place is taken for the labels that follow. Returns false when the label is
// left out. The current position is left after the text, as Print leaves it.
// Without a room the label stays on the device and moves label_max_shift
// device pixels at most.
bool Print_label_at(Canvas& picture, double x, double y, const QString& text,
                    const std::optional<Label_room>& room = std::nullopt, Label_move move = Label_move::either);

// One label made of several texts side by side, each in its own font size
// and placed at its own offset from the first (in units of the current
// scale), kept together: moved or left out as one.
struct Label_part {
    QString text;
    double font_size;
    double dx, dy;  // from (x, y), in units of the current scale
};
bool Print_label_parts_at(Canvas& picture, double x, double y, const std::vector<Label_part>& parts,
                          const std::optional<Label_room>& room = std::nullopt, Label_move move = Label_move::either);

// Two labels of one thing that keep their order, wanted at (x1, y) and
// (x2, y) in the current font: printed where they are wanted when the first
// ends before the second begins, otherwise side by side as one label (the
// second right after the first), moved or left out together.
bool Print_label_pair_at(Canvas& picture, double x1, double x2, double y, const QString& first, const QString& second,
                         const std::optional<Label_room>& room = std::nullopt);
