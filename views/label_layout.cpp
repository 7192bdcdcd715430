#include "views/label_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/canvas.h"

namespace {

// Device pixels per unit of the current scale, along x and y (signed).
QPointF Device_per_unit(const Canvas& picture) {
    const QPointF origin = picture.To_device(0, 0);
    return {picture.To_device(1, 0).x() - origin.x(), picture.To_device(0, 1).y() - origin.y()};
}

// The device size: the far corner of the current scale.
QPointF Device_extent(const Canvas& picture) {
    const QPointF far =
        picture.To_device(picture.Scale_left() + picture.Scale_width(), picture.Scale_top() + picture.Scale_height());
    const QPointF near = picture.To_device(picture.Scale_left(), picture.Scale_top());
    return {std::fabs(far.x() - near.x()), std::fabs(far.y() - near.y())};
}

// r over one of taken, or nearer to one beside it than gap: two labels
// that touch read as one.
bool Overlaps(const QRectF& r, const std::vector<QRectF>& taken, double gap) {
    // A hair less than gap, so that a label placed gap apart is free.
    const double near = std::max(0.0, gap - 1e-9);
    for (const QRectF& t : taken)
        if (r.intersects(t.adjusted(-near, 0, near, 0))) return true;
    return false;
}

// r moved into area as far as its size allows.
QRectF Inside(QRectF r, const QRectF& area) {
    r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - r.width())));
    r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() - r.height())));
    return r;
}

// The room of a drawing on the device: its area, the farthest move and the
// gap between two labels, in device units.
struct Device_room {
    QRectF area;
    double max_shift, gap;
};

Device_room On_device(const Canvas& picture, const std::optional<Label_room>& room, const QPointF& per_unit) {
    if (!room) {
        const QPointF extent = Device_extent(picture);
        return {QRectF(0, 0, extent.x(), extent.y()), label_max_shift, label_gap};
    }
    const QRectF area =
        QRectF(picture.To_device(room->x1, room->y1), picture.To_device(room->x2, room->y2)).normalized();
    return {area, room->max_shift * std::fabs(per_unit.x()), room->gap * std::fabs(per_unit.x())};
}

// Print writes a text with its top-left corner rounded to whole device
// pixels (Canvas::Print), so a label placed against an edge could be drawn
// up to half a pixel over it, which cuts the last stroke of its last digit.
// The shift along one axis that keeps every part (start, length), as drawn,
// within low..high: a part over an edge moves in to the nearest whole pixel.
double Drawn_inside(double shift, const std::vector<std::pair<double, double>>& parts, double low, double high) {
    for (size_t pass = 0; pass <= parts.size(); ++pass) {
        double worst = 0.0, corrected = shift;
        for (const auto& [start, length] : parts) {
            // A start half-way between two pixels may round either way once
            // converted to the scale and back.
            const double left = std::round(start + shift - 1e-6), right = std::round(start + shift + 1e-6) + length;
            if (right - high > worst) {
                worst = right - high;
                corrected = std::floor(high - length) - start;
            } else if (low - left > worst) {
                worst = low - left;
                corrected = std::ceil(low) - start;
            }
        }
        if (worst <= 1e-9) break;
        shift = corrected;
    }
    return shift;
}

// The shift that keeps the parts' rectangles, as drawn, inside area.
QPointF Drawn_inside(const QPointF& shift, const std::vector<QRectF>& areas, const QRectF& area) {
    std::vector<std::pair<double, double>> columns, rows;
    for (const QRectF& a : areas) {
        columns.emplace_back(a.left(), a.width());
        rows.emplace_back(a.top(), a.height());
    }
    return {Drawn_inside(shift.x(), columns, area.left(), area.right()),
            Drawn_inside(shift.y(), rows, area.top(), area.bottom())};
}

}  // namespace

std::optional<QRectF> Free_label_place(const QRectF& wanted, const std::vector<QRectF>& taken, const QRectF& area,
                                       double max_shift, Label_move move, double gap) {
    const QRectF first = Inside(wanted, area);
    if (!Overlaps(first, taken, gap)) return first;
    // Beside each label already there, on either side, gap apart.
    std::vector<QRectF> candidates;
    for (const QRectF& t : taken) {
        QRectF right = first, left = first;
        right.moveLeft(t.right() + gap);
        left.moveRight(t.left() - gap);
        candidates.push_back(Inside(right, area));
        if (move == Label_move::either) candidates.push_back(Inside(left, area));
    }
    std::sort(candidates.begin(), candidates.end(), [&](const QRectF& a, const QRectF& b) {
        return std::fabs(a.left() - first.left()) < std::fabs(b.left() - first.left());
    });
    for (const QRectF& c : candidates) {
        if (std::fabs(c.left() - first.left()) > max_shift) break;
        if (move == Label_move::rightward && c.left() < first.left()) continue;
        if (!Overlaps(c, taken, gap)) return c;
    }
    return std::nullopt;
}

bool Print_label_parts_at(Canvas& picture, double x, double y, const std::vector<Label_part>& parts,
                          const std::optional<Label_room>& room, Label_move move) {
    if (parts.empty()) return false;
    const QPointF per_unit = Device_per_unit(picture);
    // A picture without a size has no room to keep labels apart in.
    if (per_unit.x() == 0.0 || per_unit.y() == 0.0) {
        for (const Label_part& part : parts) {
            picture.Set_font_size(part.font_size);
            picture.Set_current(x + part.dx, y + part.dy);
            picture.Print(part.text);
        }
        return true;
    }
    const QPointF at = picture.To_device(x, y);
    const double saved_size = picture.Font_size();
    // The rectangle of every part, on the device.
    QRectF whole;
    std::vector<QRectF> areas;
    for (const Label_part& part : parts) {
        picture.Set_font_size(part.font_size);
        const double w = picture.Text_width(part.text) * std::fabs(per_unit.x());
        const double h = picture.Text_height() * std::fabs(per_unit.y());
        const QRectF area(at.x() + part.dx * per_unit.x(), at.y() + part.dy * per_unit.y(), w, h);
        areas.push_back(area);
        whole = whole.isNull() ? area : whole.united(area);
    }
    const Device_room on_device = On_device(picture, room, per_unit);
    const std::optional<QRectF> place =
        Free_label_place(whole, picture.Label_areas(), on_device.area, on_device.max_shift, move, on_device.gap);
    if (!place) {
        picture.Set_font_size(saved_size);
        return false;
    }
    // What the device shows ends at its edge; a room (a printed page's frame)
    // stands inside the paper, where a text's rounded start cuts nothing.
    const QPointF wanted_shift = place->topLeft() - whole.topLeft();
    const QPointF shift = room ? wanted_shift : Drawn_inside(wanted_shift, areas, on_device.area);
    for (size_t i = 0; i < parts.size(); ++i) {
        picture.Set_font_size(parts[i].font_size);
        picture.Set_current(x + parts[i].dx + shift.x() / per_unit.x(), y + parts[i].dy + shift.y() / per_unit.y());
        picture.Print(parts[i].text);
    }
    picture.Label_areas().push_back(whole.translated(shift));
    return true;
}

bool Print_label_at(Canvas& picture, double x, double y, const QString& text, const std::optional<Label_room>& room,
                    Label_move move) {
    return Print_label_parts_at(picture, x, y, {{text, picture.Font_size(), 0.0, 0.0}}, room, move);
}

bool Print_label_pair_at(Canvas& picture, double x1, double x2, double y, const QString& first, const QString& second,
                         const std::optional<Label_room>& room) {
    const double size = picture.Font_size();
    const double width = picture.Text_width(first);
    if (x2 >= x1 + width) {
        const bool shown = Print_label_at(picture, x1, y, first, room);
        return Print_label_at(picture, x2, y, second, room, Label_move::rightward) && shown;
    }
    const QPointF per_unit = Device_per_unit(picture);
    double gap = room ? room->gap : 0.0;
    if (!room && per_unit.x() != 0.0) gap = label_gap / std::fabs(per_unit.x());
    return Print_label_parts_at(picture, x1, y, {{first, size, 0, 0}, {second, size, width + gap, 0}}, room);
}
