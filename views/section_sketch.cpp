/*
 * Builds small pictures of cross sections as transparent images, either a filled silhouette or a
 * sketch with dimension lines. Both start from the same unit-square outline, which the painter's
 * scale stretches to the image size. The sketch then drops that scale and draws its dimension
 * lines in pixels, from end points given again as unit-square fractions. Those fractions repeat
 * the corners of the outline by hand, so a changed outline needs its dimension lines changed with
 * it. No state is kept between calls.
 */
#include "views/section_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "platform/style.h"

namespace {

const QColor section_fill(178, 190, 205);
const QColor section_edge(40, 48, 60);
const QColor dimension_colour(0, 0, 140);

// A new QImage holds uninitialised pixels, so the fill is what makes the background transparent.
QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The outline of each section in a unit square (0..1 both ways, y down).
QPainterPath Outline(Section_shape shape) {
    QPainterPath path;
    switch (shape) {
    case Section_shape::rectangle: path.addRect(QRectF(0.28, 0.10, 0.44, 0.66)); break;
    case Section_shape::tube:
        // The two radii leave a ring 0.34 - 0.27 = 0.07 thick, from x 0.77 to 0.84 on the right,
        // where the sketch measures t.
        path.addEllipse(QPointF(0.5, 0.47), 0.34, 0.34);
        path.addEllipse(QPointF(0.5, 0.47), 0.27, 0.27);
        break;
    case Section_shape::te:
        path.addPolygon(QPolygonF({{0.18, 0.12},
                                   {0.82, 0.12},
                                   {0.82, 0.22},
                                   {0.55, 0.22},
                                   {0.55, 0.82},
                                   {0.45, 0.82},
                                   {0.45, 0.22},
                                   {0.18, 0.22}}));
        // addPolygon leaves the path open. Filling would close it by itself, but the pen of the
        // sketch would miss the left edge from the last corner back to the first.
        path.closeSubpath();
        break;
    case Section_shape::h:
        path.addPolygon(QPolygonF({{0.18, 0.12},
                                   {0.82, 0.12},
                                   {0.82, 0.21},
                                   {0.54, 0.21},
                                   {0.54, 0.76},
                                   {0.70, 0.76},
                                   {0.70, 0.82},
                                   {0.30, 0.82},
                                   {0.30, 0.76},
                                   {0.46, 0.76},
                                   {0.46, 0.21},
                                   {0.18, 0.21}}));
        path.closeSubpath();
        break;
    case Section_shape::box:
        path.addPolygon(QPolygonF({{0.16, 0.12},
                                   {0.84, 0.12},
                                   {0.84, 0.21},
                                   {0.72, 0.21},
                                   {0.72, 0.76},
                                   {0.76, 0.76},
                                   {0.76, 0.82},
                                   {0.24, 0.82},
                                   {0.24, 0.76},
                                   {0.28, 0.76},
                                   {0.28, 0.21},
                                   {0.16, 0.21}}));
        path.closeSubpath();
        // The hollow between the flanges; it leaves webs 0.07 wide, at x 0.28 to 0.35 and 0.65 to
        // 0.72.
        path.addRect(QRectF(0.35, 0.21, 0.30, 0.55));
        break;
    case Section_shape::general:
        path.moveTo(0.30, 0.14);
        path.cubicTo(0.55, 0.06, 0.80, 0.20, 0.74, 0.40);
        path.cubicTo(0.68, 0.58, 0.86, 0.70, 0.66, 0.82);
        path.cubicTo(0.46, 0.92, 0.20, 0.80, 0.26, 0.60);
        path.cubicTo(0.32, 0.42, 0.12, 0.24, 0.30, 0.14);
        path.closeSubpath();
        break;
    }
    // With odd-even filling, an area inside two contours counts as outside, which keeps the tube
    // and the box hollow whichever way their contours run.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

// Draws a dimension line from a to b (unit square) with ticks at both ends
// and its name beside the middle, offset by (dx, dy) pixels.
void Dimension(QPainter& p, QSizeF s, QPointF a, QPointF b, const QString& name, QPointF offset) {
    // The painter must be unscaled here: the fractions are turned into pixels by hand, so that
    // line width, ticks and text keep their size in a picture of any size.
    const QPointF pa(a.x() * s.width(), a.y() * s.height());
    const QPointF pb(b.x() * s.width(), b.y() * s.height());
    p.setPen(QPen(dimension_colour, 1));
    p.drawLine(pa, pb);
    const QPointF d = pb - pa;
    const double length = std::hypot(d.x(), d.y());
    // Two ends on the same pixel position give no direction, and the division below would be by
    // zero.
    if (length > 0) {
        // The normal of the line, 3 pixels long. For d = (44, 0) it is (0, 3), so each tick runs
        // from 3 pixels above the line to 3 below.
        const QPointF n(-d.y() / length * 3, d.x() / length * 3);
        p.drawLine(pa - n, pa + n);
        p.drawLine(pb - n, pb + n);
    }
    const QPointF mid = (pa + pb) / 2 + offset;
    const QRectF box(mid.x() - 14, mid.y() - 7, 28, 14);
    p.drawText(box, Qt::AlignCenter, name);
}

}  // namespace

QImage Draw_section_icon(Section_shape shape, QSize size) {
    QImage image = Blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size.width(), size.height());
    // A pen would be scaled along with the outline, so the silhouette is made by the brush alone.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 85));
    p.drawPath(Outline(shape));
    return image;
}

QImage Draw_section_sketch(Section_shape shape, QSize size) {
    QImage image = Blank(size);
    // A painter cannot begin on a null image, and the edge width below divides by the picture's
    // width.
    if (size.isEmpty()) return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    {
        // The scale holds for the outline only; restore brings back pixel units for the font and
        // the dimension lines.
        p.save();
        // The general section leaves the top free for its caption.
        if (shape == Section_shape::general) {
            p.translate(0, 0.18 * size.height());
            p.scale(size.width(), 0.82 * size.height());
        } else {
            p.scale(size.width(), size.height());
        }
        // The width is in scaled units: 1.2 / width comes out as 1.2 pixels across. Heights scale
        // separately, so in a 100 by 80 picture the horizontal edges are 1.2 * 80 / 100 = 0.96
        // pixels thick.
        QPen edge(section_edge, 1.2 / size.width());
        p.setPen(edge);
        p.setBrush(section_fill);
        p.drawPath(Outline(shape));
        p.restore();
    }
    p.setFont(Program_font(QStringLiteral("Arial"), 7));
    const QSizeF s = size;
    switch (shape) {
    case Section_shape::rectangle:
        Dimension(p, s, {0.28, 0.84}, {0.72, 0.84}, "b", {0, 8});
        Dimension(p, s, {0.82, 0.10}, {0.82, 0.76}, "h", {9, 0});
        break;
    case Section_shape::tube:
        Dimension(p, s, {0.16, 0.90}, {0.84, 0.90}, "d", {0, 7});
        Dimension(p, s, {0.77, 0.47}, {0.84, 0.47}, "t", {10, 0});
        break;
    case Section_shape::te:
        Dimension(p, s, {0.18, 0.05}, {0.82, 0.05}, "b", {0, 6});
        Dimension(p, s, {0.88, 0.12}, {0.88, 0.22}, "tf", {1, 11});
        Dimension(p, s, {0.45, 0.90}, {0.55, 0.90}, "tw", {0, 7});
        Dimension(p, s, {0.10, 0.12}, {0.10, 0.82}, "h", {-6, 0});
        break;
    case Section_shape::h:
    case Section_shape::box: {
        const bool box = shape == Section_shape::box;
        // The flange ends of the two outlines, top and bottom; they must follow the corners given
        // in Outline.
        const double top_l = box ? 0.16 : 0.18, top_r = box ? 0.84 : 0.82;
        const double bot_l = box ? 0.24 : 0.30, bot_r = box ? 0.76 : 0.70;
        Dimension(p, s, {top_l, 0.05}, {top_r, 0.05}, "b1", {0, 6});
        Dimension(p, s, {bot_l, 0.90}, {bot_r, 0.90}, "b2", {0, 7});
        // The name of tf1 hangs below its line and that of tf2 stands above, so both lie in the
        // gap between the flanges.
        Dimension(p, s, {0.90, 0.12}, {0.90, 0.21}, "tf1", {0, 11});
        Dimension(p, s, {0.90, 0.76}, {0.90, 0.82}, "tf2", {0, -11});
        Dimension(p, s, {0.08, 0.12}, {0.08, 0.82}, "h", {-5, 0});
        if (box)
            Dimension(p, s, {0.65, 0.48}, {0.72, 0.48}, "tw", {-14, 0});
        else
            Dimension(p, s, {0.54, 0.48}, {0.62, 0.48}, "tw", {12, 0});
        break;
    }
    case Section_shape::general: {
        // The axis about which Iyy and Wyy are taken.
        QPen axis(dimension_colour, 1, Qt::DashLine);
        p.setPen(axis);
        // Height 0.48 of the outline, taken through the same shift and scale as the general shape:
        // 0.18 + 0.82 * 0.48 = 0.5736 of the picture. It must change with them.
        const double y = (0.18 + 0.82 * 0.48) * s.height();
        p.drawLine(QPointF(0.06 * s.width(), y), QPointF(0.94 * s.width(), y));
        p.drawText(QRectF(0.84 * s.width(), y - 14, 24, 13), Qt::AlignLeft, "y");
        break;
    }
    }
    return image;
}
