/*
 * Draws lines, boxes, circles, arcs, text, polygons and pictures on a paint device, in a scale the
 * caller sets or in plain pixels. A drawing call first records itself in calls_, then converts its
 * coordinates with To_device and hands the actual painting to Paint, which picks the painter to
 * use. The current point is kept in device coordinates, so a change of scale leaves it at the same
 * spot of the picture. Fonts, text widths and laid-out glyphs are kept between calls, because
 * texts are measured and drawn again and again.
 */
#include "platform/canvas.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/style.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// Keeps a device coordinate where converting it to int is defined.
double Finite(double v) {
    // NaN and both infinities become 0; other values are held within a million either way, so that
    // the later lround and the cast to int cannot overflow.
    if (!std::isfinite(v)) return 0;
    return std::clamp(v, -1.0e6, 1.0e6);
}

// Font metrics on device; a device with no resolution yet (an empty image)
// measures at the nominal 96 dots per inch.
const QImage& Reference_device() {
    // Built once, at first use. 3780 dots per metre times 0.0254 metre per inch gives 96 dots per
    // inch.
    static const QImage reference = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return reference;
}

QFontMetricsF Metrics(const QFont& font, const QPaintDevice* device) {
    if (device && device->logicalDpiY() > 0) return QFontMetricsF(font, device);
    return QFontMetricsF(font, &Reference_device());
}

// The resolution the metrics of Metrics are taken at.
int Metrics_dpi(const QPaintDevice* device) {
    // Must follow the same choice of device as Metrics: the kept widths and glyphs are judged
    // stale by this number, and a different choice here would let measures from one resolution be
    // used at another.
    if (device && device->logicalDpiY() > 0) return device->logicalDpiY();
    return Reference_device().logicalDpiY();
}

// Fonts kept, and measured texts kept per font, at most this many.
constexpr size_t fonts_kept = 8;
constexpr qsizetype widths_kept = 4096;

}  // namespace

QColor Qb_colour(int index) {
    static constexpr std::array<QRgb, 16> table = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                                   0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                                   0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // An index outside 0 to 15 gives black instead of reading past the table. The entries carry no
    // alpha byte; fromRgb ignores alpha, so the colours come out opaque.
    if (index < 0 || index > 15) return QColor(Qt::black);
    return QColor::fromRgb(table[static_cast<std::size_t>(index)]);
}

QColor Colour_from_number(uint32_t number) {
    // Red sits in the lowest byte here, the reverse of the 0xRRGGBB order in the table of
    // Qb_colour: 0x0000FF is pure red. Bits above the lowest 24 are ignored.
    return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                  static_cast<int>((number >> 16) & 0xFF));
}

uint32_t Colour_number(const QColor& colour) {
    // The inverse of Colour_from_number; alpha is dropped. Red 1, green 2, blue 3 gives 0x030201.
    return static_cast<uint32_t>(colour.red()) | (static_cast<uint32_t>(colour.green()) << 8) |
           (static_cast<uint32_t>(colour.blue()) << 16);
}

Canvas::Canvas(QPaintDevice* device, QPainter* painter) : device_(device), painter_(painter) {
    const QFont app_font = QGuiApplication::font();
    font_name_ = app_font.family();
    // Qt reports -1 for a font whose size was set in pixels; font_size_ then keeps its initial
    // value.
    if (app_font.pointSizeF() > 0) font_size_ = app_font.pointSizeF();
}

Canvas::~Canvas() { Finish_painting(); }

void Canvas::Finish_painting() {
    // May be called at any time and more than once. The painter is ended before it is deleted, and
    // both pointers are reset so that the next Paint opens a new one. The device itself is not
    // touched.
    if (!kept_) return;
    if (kept_->isActive()) kept_->end();
    delete kept_;
    kept_ = nullptr;
    kept_device_ = nullptr;
}

QPaintDevice* Canvas::Device() { return device_; }

QSize Canvas::Device_size() const {
    // A painter handed in decides the size, as the drawing lands on its device, which need not be
    // device_.
    if (painter_ && painter_->device()) return {painter_->device()->width(), painter_->device()->height()};
    if (!device_) return {};
    return {device_->width(), device_->height()};
}

// Opened at the start of a drawing call; a call made within another keeps
// the outer size.
struct Canvas::Size_scope {
    const Canvas& canvas;
    const bool outer;
    explicit Size_scope(const Canvas& c) : canvas(c), outer(!c.in_call_) {
        // Only the scope that raised in_call_ stores the size and lowers the flag again. An inner
        // scope that lowered it would end the stored size while the outer call is still converting
        // coordinates.
        if (!outer) return;
        canvas.call_size_ = canvas.Device_size();
        canvas.in_call_ = true;
    }
    ~Size_scope() {
        if (outer) canvas.in_call_ = false;
    }
    Size_scope(const Size_scope&) = delete;
    Size_scope& operator=(const Size_scope&) = delete;
};

// --- scale ----------------------------------------------------------------------

void Canvas::Set_scale(float x1, float y1, float x2, float y2) {
    left_ = x1;
    top_ = y1;
    // Width and height keep their sign, and that is how an upward axis works: Set_scale(0, 100,
    // 100, 0) gives height -100, so y grows towards the top of the picture.
    width_ = static_cast<float>(x2 - x1);
    height_ = static_cast<float>(y2 - y1);
    user_scale_set_ = true;
    mode_ = Scale_mode::user;
}

// The numbers of the last Set_scale stay stored, so going back to user mode brings that scale
// back.
void Canvas::Set_scale_mode(Scale_mode mode) { mode_ = mode; }

// Until Set_scale has been called, user mode behaves like pixels: origin 0 and the extent of the
// device, so that one unit is one pixel.
double Canvas::Scale_left() const { return mode_ == Scale_mode::user && user_scale_set_ ? left_ : 0; }
double Canvas::Scale_top() const { return mode_ == Scale_mode::user && user_scale_set_ ? top_ : 0; }
double Canvas::Scale_width() const {
    return mode_ == Scale_mode::user && user_scale_set_ ? width_ : Size_now().width();
}
double Canvas::Scale_height() const {
    return mode_ == Scale_mode::user && user_scale_set_ ? height_ : Size_now().height();
}

QPointF Canvas::To_device(double x, double y) const {
    const QSize size = Size_now();
    const double sw = Scale_width(), sh = Scale_height();
    // A scale of no width maps everything to 0 instead of dividing by zero. With the scale (0,
    // 100) to (100, 0) on a device 200 x 100 pixels, the point (50, 25) lands at x = 50 * 200 /
    // 100 = 100 and y = (25 - 100) * 100 / -100 = 75.
    const double dx = sw == 0 ? 0 : (x - Scale_left()) * size.width() / sw;
    const double dy = sh == 0 ? 0 : (y - Scale_top()) * size.height() / sh;
    return {dx, dy};
}

QPointF Canvas::From_device(QPointF p) const {
    const QSize size = Size_now();
    // The inverse of To_device, apart from the cases with a zero extent: those give the scale's
    // origin.
    const double x = size.width() == 0 ? 0 : p.x() * Scale_width() / size.width();
    const double y = size.height() == 0 ? 0 : p.y() * Scale_height() / size.height();
    return {x + Scale_left(), y + Scale_top()};
}

QPoint Canvas::Raster(QPointF p) const {
    const QSize size = Size_now();
    // Rounds to the nearest pixel, after Finite has made the cast safe to do.
    int x = static_cast<int>(std::lround(Finite(p.x())));
    int y = static_cast<int>(std::lround(Finite(p.y())));
    // The far edge of the scale lies just outside the device: draw it in the last pixel.
    if (x == size.width() && x > 0) --x;
    // On a device 100 pixels high, y = 100 becomes 99. Only a hit exactly on the edge is moved;
    // 101 stays outside and is clipped by the painter.
    if (y == size.height() && y > 0) --y;
    return {x, y};
}

// --- state ----------------------------------------------------------------------

double Canvas::Current_x() const { return From_device(current_).x(); }
double Canvas::Current_y() const { return From_device(current_).y(); }
// Each setter replaces one coordinate only. The 0 passed for the other axis does not matter, as
// To_device converts x and y independently.
void Canvas::Set_current_x(double x) { current_.setX(To_device(x, 0).x()); }
void Canvas::Set_current_y(double y) { current_.setY(To_device(0, y).y()); }
void Canvas::Set_current(double x, double y) { current_ = To_device(x, y); }

// --- painting -----------------------------------------------------------------

template <class F>
void Canvas::Paint(F&& draw) {
    // A painter handed in belongs to the caller, so its pen, brush, font and hints are saved and
    // put back around the drawing.
    if (painter_) {
        painter_->save();
        painter_->setRenderHint(QPainter::Antialiasing, false);
        draw(*painter_);
        painter_->restore();
    } else if (keep_painter_) {
        QPaintDevice* device = Device();
        if (!device) return;
        // A new painter is opened at the first call, when the canvas has moved to another device,
        // and when the kept painter was ended elsewhere.
        if (!kept_ || kept_device_ != device || !kept_->isActive()) {
            // The old painter goes first: Qt allows only one active painter on a device at a time.
            Finish_painting();
            kept_ = new QPainter;
            if (!kept_->begin(device)) {
                // Dropping the painter that failed to open lets the next call try again. Drawn is
                // not reached, as nothing was painted.
                Finish_painting();
                return;
            }
            kept_device_ = device;
            kept_->setRenderHint(QPainter::Antialiasing, false);
        }
        // Every call sets the pen, brush and font it draws with, and none
        // changes anything else (transform, clip, hints), so the state a call
        // leaves behind reaches no other call: no save and restore.
        draw(*kept_);
    } else {
        // Without a kept painter, one is opened and ended within the call, so the device is free
        // again before Drawn runs.
        QPaintDevice* device = Device();
        if (!device) return;
        QPainter painter;
        if (!painter.begin(device)) return;
        painter.setRenderHint(QPainter::Antialiasing, false);
        draw(painter);
        painter.end();
    }
    Drawn();
}

Canvas::Made_font& Canvas::Made() const {
    // A font kept keeps the engine Qt found for it, and finding it is dear.
    const double size = font_size_ > 0 ? font_size_ : 8;
    // A font matches only if name, size, bold and italic are all equal. The reference returned
    // points into made_fonts_, so it holds only until a call that adds a font, which may move or
    // drop entries.
    for (Made_font& made : made_fonts_)
        if (made.name == font_name_ && made.size == size && made.bold == font_bold_ && made.italic == font_italic_)
            return made;
    // When a ninth font is asked for, the one added first goes, however recently it was used,
    // together with its kept widths and glyphs.
    if (made_fonts_.size() >= fonts_kept) made_fonts_.erase(made_fonts_.begin());
    made_fonts_.push_back(Made_font{font_name_,
                                    size,
                                    font_bold_,
                                    font_italic_,
                                    Program_font(font_name_, size, font_bold_, font_italic_),
                                    0,
                                    {},
                                    {}});
    return made_fonts_.back();
}

QFont Canvas::Make_font() const { return Made().font; }

const QList<QGlyphRun>& Canvas::Glyphs(Made_font& made, const QPaintDevice* device, const QString& text) const {
    const int dpi = Metrics_dpi(device);
    // Widths and glyphs share widths_dpi, so both are emptied together. Emptying just one would
    // leave the other with measures of the old resolution under the new number.
    if (dpi != made.widths_dpi) {
        made.widths.clear();
        made.glyphs.clear();
        made.widths_dpi = dpi;
    }
    const auto kept = made.glyphs.constFind(text);
    if (kept != made.glyphs.constEnd()) return kept.value();
    // One line as drawText lays it out, the glyphs moved up onto the
    // baseline: drawn at the baseline's start they stand where drawText
    // puts them.
    QTextLayout layout(text, made.font, const_cast<QPaintDevice*>(device));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = line.isValid() ? line.glyphRuns() : QList<QGlyphRun>();
    const qreal ascent = line.isValid() ? line.ascent() : 0;
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& at : positions) at.ry() -= ascent;
        run.setPositions(positions);
    }
    // A full store is emptied whole before the new text goes in, which bounds the memory without
    // tracking use. The reference returned lasts until this store changes again, so the caller
    // must use it at once.
    if (made.glyphs.size() >= widths_kept) made.glyphs.clear();
    return made.glyphs.insert(text, runs).value();
}

qreal Canvas::Advance(Made_font& made, const QPaintDevice* device, const QString& text) const {
    const int dpi = Metrics_dpi(device);
    if (dpi != made.widths_dpi) {
        made.widths.clear();
        made.glyphs.clear();
        made.widths_dpi = dpi;
    }
    const auto kept = made.widths.constFind(text);
    if (kept != made.widths.constEnd()) return kept.value();
    const qreal advance = Metrics(made.font, device).horizontalAdvance(text);
    if (made.widths.size() >= widths_kept) made.widths.clear();
    made.widths.insert(text, advance);
    return advance;
}

// Takes a snapshot of the mode, colours, fill and line width in force. The drawing methods then
// overwrite what their own arguments decide, such as the colour.
Draw_call Canvas::Record(Draw_call::Kind kind) const {
    Draw_call call;
    call.kind = kind;
    call.pixels = mode_ == Scale_mode::pixels;
    call.colour = fore_;
    call.fill_colour = fill_colour_;
    call.filled = fill_style_ == Fill_style::solid;
    call.width = draw_width_;
    return call;
}

namespace {
// The pen of a colour and width; the last one is kept, as most calls draw
// with the pen of the call before (a pen is a value: equal colour and width,
// equal pen).
QPen Pen(const QColor& colour, int width) {
    thread_local QPen last(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (last.color() != colour || last.width() != width)
        last = QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return last;
}
// The four corners in order round the box: (2, 3) and (10, 8) give (2, 3), (10, 3), (10, 8), (2,
// 8). The two points may be any opposite corners.
QPolygon Corners(QPoint a, QPoint b) { return QPolygon({a, QPoint(b.x(), a.y()), b, QPoint(a.x(), b.y())}); }
}  // namespace

void Canvas::Clear_device() {
    if (painter_) return;  // a printer page is not cleared
    const QColor back = back_;
    Paint([&](QPainter& p) {
        const QSize size = Size_now();
        p.fillRect(QRect(QPoint(0, 0), size), back);
    });
}

void Canvas::Cls() {
    Clear_device();
    // The record is emptied along with the picture, so calls_ holds what was drawn since the last
    // Cls. This happens for a printer page too, although its paint stays.
    calls_.clear();
    label_areas_.clear();
    ++cls_count_;
    // The point (0, 0) of the scale, not the corner of the device: with an upward y axis from 0 it
    // lies at the bottom.
    current_ = To_device(0, 0);
}

void Canvas::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, fore_); }

void Canvas::Line(double x1, double y1, double x2, double y2, const QColor& colour) {
    const Size_scope scope(*this);
    Draw_call call = Record(Draw_call::Kind::line);
    // The record keeps the coordinates as the caller gave them, before scaling and rounding to
    // pixels.
    call.p1 = {x1, y1};
    call.p2 = {x2, y2};
    call.colour = colour;
    call.filled = false;
    calls_.push_back(std::move(call));
    const QPoint a = Raster(To_device(x1, y1)), b = Raster(To_device(x2, y2));
    Paint([&](QPainter& p) {
        p.setPen(Pen(colour, draw_width_));
        p.drawLine(a, b);
    });
    // The end point is stored unrounded, so a chain of Line_to calls does not gather rounding
    // errors from Raster.
    current_ = To_device(x2, y2);
}

void Canvas::Line_to(double x2, double y2) { Line(Current_x(), Current_y(), x2, y2, fore_); }
void Canvas::Line_to(double x2, double y2, const QColor& colour) { Line(Current_x(), Current_y(), x2, y2, colour); }

void Canvas::Line_box(double x1, double y1, double x2, double y2) { Line_box(x1, y1, x2, y2, fore_); }

void Canvas::Line_box(double x1, double y1, double x2, double y2, const QColor& colour) {
    const Size_scope scope(*this);
    Draw_call call = Record(Draw_call::Kind::box);
    call.p1 = {x1, y1};
    call.p2 = {x2, y2};
    call.colour = colour;
    calls_.push_back(call);
    const QPolygon corners = Corners(Raster(To_device(x1, y1)), Raster(To_device(x2, y2)));
    // Whether the box is filled follows the fill style; its inside takes fill_colour_, while the
    // outline takes the colour passed in.
    const bool filled = call.filled;
    Paint([&](QPainter& p) {
        p.setPen(Pen(colour, draw_width_));
        p.setBrush(filled ? QBrush(fill_colour_) : QBrush(Qt::NoBrush));
        p.drawPolygon(corners);
    });
    current_ = To_device(x2, y2);
}

void Canvas::Line_box_filled(double x1, double y1, double x2, double y2) { Line_box_filled(x1, y1, x2, y2, fore_); }

void Canvas::Line_box_filled(double x1, double y1, double x2, double y2, const QColor& colour) {
    const Size_scope scope(*this);
    Draw_call call = Record(Draw_call::Kind::filled_box);
    call.p1 = {x1, y1};
    call.p2 = {x2, y2};
    call.colour = colour;
    // Filled whatever the fill style is, with one colour for both outline and inside; the record
    // is changed to say the same.
    call.filled = true;
    call.fill_colour = colour;
    calls_.push_back(call);
    const QPolygon corners = Corners(Raster(To_device(x1, y1)), Raster(To_device(x2, y2)));
    Paint([&](QPainter& p) {
        p.setPen(Pen(colour, draw_width_));
        p.setBrush(colour);
        p.drawPolygon(corners);
    });
    current_ = To_device(x2, y2);
}

void Canvas::Circle(double x, double y, double radius) { Circle(x, y, radius, fore_); }

void Canvas::Circle(double x, double y, double radius, const QColor& colour) {
    const Size_scope scope(*this);
    Draw_call call = Record(Draw_call::Kind::circle);
    call.p1 = {x, y};
    call.radius = radius;
    call.colour = colour;
    calls_.push_back(call);
    const QPointF centre = To_device(x, y);
    const double sw = Scale_width();
    // The radius is measured along the x axis for both directions, so a circle stays round where
    // the axes have different scales. With a scale width of 50 on 200 pixels, radius 5 becomes 20
    // pixels. The abs covers a scale that runs from right to left.
    const double r = Finite(sw == 0 ? 0 : std::abs(radius * Size_now().width() / sw));
    const QPoint c = Raster(centre);
    const bool filled = call.filled;
    Paint([&](QPainter& p) {
        p.setPen(Pen(colour, draw_width_));
        p.setBrush(filled ? QBrush(fill_colour_) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPointF(c), r, r);
    });
    current_ = centre;
}

void Canvas::Arc(double x, double y, double radius, double start, double end) { Arc(x, y, radius, start, end, fore_); }

void Canvas::Arc(double x, double y, double radius, double start, double end, const QColor& colour) {
    const Size_scope scope(*this);
    Draw_call call = Record(Draw_call::Kind::arc);
    call.p1 = {x, y};
    call.radius = radius;
    call.start = start;
    call.end = end;
    call.colour = colour;
    call.filled = false;
    calls_.push_back(call);
    const QPointF centre = To_device(x, y);
    const double sw = Scale_width();
    const double r = Finite(sw == 0 ? 0 : std::abs(radius * Size_now().width() / sw));
    const QPoint c = Raster(centre);
    // Counter-clockwise from start to end, going on through 0 when end < start.
    const double a = std::fabs(start), b = std::fabs(end);
    double span = b - a;
    // From 3/2 pi to 1/2 pi the difference is -pi; adding a full turn gives pi, the half circle
    // through 0. Equal angles give a span of 0.
    if (span < 0) span += 2 * pi;
    // Qt counts arc angles in sixteenths of a degree: pi / 2 becomes 90 * 16 = 1440.
    const int start16 = static_cast<int>(std::lround(Finite(a * 180 / pi * 16)));
    const int span16 = static_cast<int>(std::lround(Finite(span * 180 / pi * 16)));
    Paint([&](QPainter& p) {
        p.setPen(Pen(colour, draw_width_));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start16, span16);
    });
    current_ = centre;
}

void Canvas::Print(const QString& text, bool new_line) {
    const Size_scope scope(*this);
    Draw_call call = Record(Draw_call::Kind::text);
    call.p1 = {Current_x(), Current_y()};
    call.text = text;
    call.font_name = font_name_;
    call.font_size = font_size_;
    call.font_bold = font_bold_;
    call.filled = false;
    calls_.push_back(std::move(call));

    QPaintDevice* device = painter_ ? painter_->device() : Device();
    const QFont font = Make_font();
    const QFontMetricsF metrics = Metrics(font, device);
    // The position is taken before painting; both ways of moving on below start from it.
    const QPointF at = current_;
    if (!text.isEmpty()) {
        // The current point is the top left of the text, while Qt draws from the baseline, hence
        // the ascent. The point is rounded to whole pixels first.
        const QPointF baseline(std::round(Finite(at.x())), std::round(Finite(at.y())) + metrics.ascent());
        // On a picture's own image the laid-out glyphs of a text are kept
        // (a picture writes the same labels at every redraw); a printer
        // page gets the text itself.
        const bool own_image = !painter_ && device && device->devType() == QInternal::Image;
        Paint([&](QPainter& p) {
            p.setFont(font);
            p.setPen(fore_);
            if (own_image)
                for (const QGlyphRun& run : Glyphs(Made(), device, text)) p.drawGlyphRun(baseline, run);
            else
                p.drawText(baseline, text);
        });
    }
    // An empty text paints nothing but still moves the point, so Print with a new line leaves a
    // blank line. A new line starts at the left edge of the scale, not at the x where this text
    // began.
    if (new_line)
        current_ = QPointF(To_device(Scale_left(), 0).x(), at.y() + metrics.lineSpacing());
    else
        current_ = QPointF(at.x() + Advance(Made(), device, text), at.y());
}

double Canvas::Text_width(const QString& text) const {
    const QPaintDevice* device = painter_ ? painter_->device() : device_;
    const int w = Size_now().width();
    // Pixels turned into scale units: a text 40 pixels wide on a device of 200 pixels with a scale
    // width of 100 measures 20.
    return w == 0 ? 0 : std::abs(Advance(Made(), device, text) * Scale_width() / w);
}

double Canvas::Text_height() const {
    const QPaintDevice* device = painter_ ? painter_->device() : device_;
    const QFont font = Make_font();
    const QFontMetricsF metrics = Metrics(font, device);
    const int h = Size_now().height();
    // One line's spacing, the same step Print goes down by. The abs keeps the height positive when
    // the y axis points upwards.
    return h == 0 ? 0 : std::abs(metrics.lineSpacing() * Scale_height() / h);
}

void Canvas::Polygon(const std::vector<QPoint>& points, Qt::FillRule fill_rule) {
    const Size_scope scope(*this);
    Draw_call call = Record(Draw_call::Kind::polygon);
    // The points are device pixels already and bypass the scale. An empty polygon is recorded but
    // not painted, and the current point stays where it was.
    call.polygon = points;
    calls_.push_back(call);
    if (points.empty()) return;
    const bool filled = call.filled;
    Paint([&](QPainter& p) {
        p.setPen(Pen(fore_, draw_width_));
        p.setBrush(filled ? QBrush(fill_colour_) : QBrush(Qt::NoBrush));
        p.drawPolygon(points.data(), static_cast<int>(points.size()), fill_rule);
    });
}

void Canvas::Paint_picture(const QImage& image, double x, double y, double width, double height) {
    Draw_call call = Record(Draw_call::Kind::picture);
    call.p1 = {x, y};
    // For a picture p2 holds width and height, not a second corner as it does for lines and boxes.
    call.p2 = {width, height};
    calls_.push_back(call);
    const QPointF a = To_device(x, y), b = To_device(x + width, y + height);
    // With an upward y axis the second corner lies above the first, giving a negative height;
    // normalized swaps the edges so that the target is a proper rectangle.
    const QRectF target = QRectF(a, b).normalized();
    Paint([&](QPainter& p) { p.drawImage(target, image); });
}

void Canvas::New_page() {
    calls_.push_back(Record(Draw_call::Kind::new_page));
    // The labels of a page keep apart from those of the same page only.
    label_areas_.clear();
    QPaintDevice* device = painter_ ? painter_->device() : device_;
    // On a device without pages, such as an image, the cast gives null: the page is recorded and
    // nothing else happens to the device.
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(device)) paged->newPage();
}
