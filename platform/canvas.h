#pragma once
// Drawing with a user scale, as the program's pictures and the printed
// report draw: a scale (Set_scale), a current position, lines, boxes,
// circles and arcs, text at the current position and filled polygons.
//
// The Canvas maps user units to device units itself and draws in device
// units through a QPainter on any QPaintDevice (the retained image of a
// Picture_box, a QPrinter page). It never flips the painter: text stays
// upright and arcs keep their sense whatever the sign of the scale.
//
// Scale. Set_scale(x1, y1, x2, y2) makes (x1, y1) the top-left and (x2, y2)
// the bottom-right corner: with (0, 100, 100, 0) x runs from 0 at the left to
// 100 at the right and y from 0 at the bottom to 100 at the top. A user point
// (x, y) lies at the device point
//     ((x - Scale_left) * W / Scale_width, (y - Scale_top) * H / Scale_height)
// for the device size W x H (pixels of a picture, dots of a printer page).
// In the pixel scale mode the scale is the device itself: left and top 0,
// width W, height H, y growing downward. A point on the far edge (x = W or
// y = H) is drawn in the last pixel, so a line along y = 0 of a (0, 100,
// 100, 0) picture is visible.
//
// Current position. Lines and boxes leave it at their second point, circles
// at their centre; Print writes with the text's top-left corner at it and
// moves it to the start of the next line, one text line lower. It is kept in
// device units, so switching the scale mode keeps its place on the device.
//
// Every drawing call is also recorded (Calls()) with the coordinates it was
// given, its colours, pen width, font and text, so that tests can check a
// drawing without reading pixels. Cls empties the record.

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

// Colour 0..15 of the 16-colour table (0 black, 8 grey, 15 white).
QColor Qb_colour(int index);
// A stored colour number: 65536 * blue + 256 * green + red.
QColor Colour_from_number(uint32_t number);
uint32_t Colour_number(const QColor& colour);

enum class Scale_mode { user, pixels };
enum class Fill_style { solid = 0, transparent = 1 };

struct Draw_call {
    enum class Kind { line, box, filled_box, circle, arc, text, polygon, picture, new_page };
    Kind kind = Kind::line;
    bool pixels = false;  // drawn in the pixel scale mode
    // In the scale of the call: line and box p1-p2; circle and arc centre p1;
    // text position p1; picture rectangle p1 (top-left) and p2 (width, height).
    QPointF p1, p2;
    double radius = 0;            // circle and arc, in the scale's x units
    double start = 0, end = 0;    // arc angles in radians, counter-clockwise
    std::vector<QPoint> polygon;  // polygon vertices in device units
    QColor colour;                // line, outline or text colour
    bool filled = false;          // the interior is filled (box, circle, polygon)
    QColor fill_colour;
    int width = 1;  // pen width in device units
    QString text;
    QString font_name;     // as the program named it ("Arial")
    double font_size = 0;  // points
    bool font_bold = false;
};

class Canvas {
public:
    // Draws on device, opening a painter for each call. Pass painter when
    // the device is already being painted (a printer job): it is used for
    // every call and stays owned by the caller.
    explicit Canvas(QPaintDevice* device = nullptr, QPainter* painter = nullptr);
    virtual ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // --- scale ------------------------------------------------------------
    // Scale_left := x1, Scale_top := y1, Scale_width := x2 - x1,
    // Scale_height := y2 - y1 (single precision), and the user scale mode.
    void Set_scale(float x1, float y1, float x2, float y2);
    // pixels: the device scale; user: back to the last user scale.
    void Set_scale_mode(Scale_mode mode);
    Scale_mode Scale_mode_now() const { return mode_; }
    double Scale_left() const;
    double Scale_top() const;
    double Scale_width() const;   // the device width in the pixel mode
    double Scale_height() const;  // the device height in the pixel mode

    // Device point of a point of the current scale, unrounded.
    QPointF To_device(double x, double y) const;

    // --- state --------------------------------------------------------------
    double Current_x() const;
    double Current_y() const;
    void Set_current_x(double x);
    void Set_current_y(double y);
    void Set_current(double x, double y);

    QColor Fore_color() const { return fore_; }
    void Set_fore_color(const QColor& colour) { fore_ = colour; }
    QColor Back_color() const { return back_; }
    void Set_back_color(const QColor& colour) { back_ = colour; }
    int Draw_width() const { return draw_width_; }
    void Set_draw_width(int width) { draw_width_ = width < 1 ? 1 : width; }
    Fill_style Fill_style_now() const { return fill_style_; }
    void Set_fill_style(Fill_style style) { fill_style_ = style; }
    QColor Fill_color() const { return fill_colour_; }
    void Set_fill_color(const QColor& colour) { fill_colour_ = colour; }

    QString Font_name() const { return font_name_; }
    void Set_font_name(const QString& name) { font_name_ = name; }
    double Font_size() const { return font_size_; }
    void Set_font_size(double points) { font_size_ = points; }
    bool Font_bold() const { return font_bold_; }
    void Set_font_bold(bool bold) { font_bold_ = bold; }
    bool Font_italic() const { return font_italic_; }
    void Set_font_italic(bool italic) { font_italic_ = italic; }

    // --- drawing ------------------------------------------------------------
    // Clears to the back colour (a picture) and sets the current position to
    // (0, 0) of the current scale. Empties the record.
    void Cls();

    // A line from (x1, y1) to (x2, y2) in colour (default: the fore colour),
    // Draw_width wide.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, const QColor& colour);
    // A line from the current position to (x2, y2).
    void Line_to(double x2, double y2);
    void Line_to(double x2, double y2, const QColor& colour);

    // The box with the corners (x1, y1) and (x2, y2), outlined in colour and
    // filled with the fill colour when the fill style is solid.
    void Line_box(double x1, double y1, double x2, double y2);
    void Line_box(double x1, double y1, double x2, double y2, const QColor& colour);
    // The same box filled with colour itself.
    void Line_box_filled(double x1, double y1, double x2, double y2);
    void Line_box_filled(double x1, double y1, double x2, double y2, const QColor& colour);

    // A circle about (x, y) whose radius is measured along the x axis (a
    // true circle on the device), outlined in colour and filled when the
    // fill style is solid.
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, const QColor& colour);
    // The arc of that circle from the angle start to the angle end (radians,
    // counter-clockwise on the device from the right-hand end of the
    // horizontal diameter). An arc is never filled.
    void Arc(double x, double y, double radius, double start, double end);
    void Arc(double x, double y, double radius, double start, double end, const QColor& colour);

    // Writes text with its top-left corner at the current position in the
    // current font and fore colour, then moves the current position to the
    // start of the next line (x = Scale_left, one text line lower). With
    // new_line false the position moves to the end of the text instead.
    // An empty text still moves to the next line.
    void Print(const QString& text, bool new_line = true);

    // Width of text and height of one text line in the current font, in the
    // units of the current scale (magnitudes).
    double Text_width(const QString& text) const;
    double Text_height() const;

    // A polygon through points given in device units, filled with the fill
    // colour when the fill style is solid (by fill_rule) and outlined with
    // the fore colour, Draw_width wide. The current position is unchanged.
    void Polygon(const std::vector<QPoint>& device_points, Qt::FillRule fill_rule = Qt::WindingFill);

    // Paints image scaled into the rectangle with its top-left corner at
    // (x, y), width wide and height high, in the units of the current scale
    // (a negative height extends downward on a y-up scale).
    void Paint_picture(const QImage& image, double x, double y, double width, double height);

    // Starts a new page on a printer; ignored on other devices.
    void New_page();

    // --- the record ---------------------------------------------------------
    const std::vector<Draw_call>& Calls() const { return calls_; }
    int Cls_count() const { return cls_count_; }

    // The device rectangles of the labels placed since the last Cls or new
    // page, so that a drawing keeps its labels apart (views/label_layout.h).
    std::vector<QRectF>& Label_areas() { return label_areas_; }

protected:
    // The device to draw on; a Picture_box resizes its image here first.
    virtual QPaintDevice* Device();
    // Called after every drawing call (a Picture_box repaints itself).
    virtual void Drawn() {}
    // Size of the device in device units (a Picture_box: its inner size).
    virtual QSize Device_size() const;
    void Set_device(QPaintDevice* device) { device_ = device; }

    // Fills the device with the back colour (Cls on an image).
    virtual void Clear_device();

    // A Picture_box draws every call through one painter kept open on its
    // own image (opening a painter per call costs more than most calls);
    // Finish_painting closes it, and the box calls it before anything else
    // reads, shows, copies, fills or replaces the image.
    void Set_keep_painter(bool keep) { keep_painter_ = keep; }
    void Finish_painting();
    // Device_size(), as asked at the start of the drawing call under way.
    QSize Size_now() const { return in_call_ ? call_size_ : Device_size(); }

private:
    template <class F>
    void Paint(F&& draw);
    // The device size, asked once per drawing call: it cannot change within
    // a call, and asking a widget for it is dear.
    struct Size_scope;
    mutable QSize call_size_;
    // The fonts made, each with what it was made from and the widths of the
    // texts measured in it at the resolution widths_dpi: a picture writes in
    // a few fonts by turns, and measures the same labels at every redraw.
    struct Made_font {
        QString name;
        double size;
        bool bold, italic;
        QFont font;
        int widths_dpi = 0;
        QHash<QString, qreal> widths;
        // The texts laid out for an image at widths_dpi, as glyphs placed
        // from the baseline's start.
        QHash<QString, QList<QGlyphRun>> glyphs;
    };
    mutable std::vector<Made_font> made_fonts_;  // the oldest first
    // The made font of the current font name, size and style.
    Made_font& Made() const;
    qreal Advance(Made_font& made, const QPaintDevice* device, const QString& text) const;
    const QList<QGlyphRun>& Glyphs(Made_font& made, const QPaintDevice* device, const QString& text) const;
    mutable bool in_call_ = false;
    QFont Make_font() const;
    QPoint Raster(QPointF device_point) const;
    QPointF From_device(QPointF device_point) const;
    Draw_call Record(Draw_call::Kind kind) const;

    QPaintDevice* device_;
    QPainter* painter_;
    bool keep_painter_ = false;
    QPainter* kept_ = nullptr;  // owned; open on kept_device_ between calls
    QPaintDevice* kept_device_ = nullptr;

    Scale_mode mode_ = Scale_mode::user;
    // The user scale; the default is the device in pixels until Set_scale.
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool user_scale_set_ = false;

    QPointF current_;  // device units
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    int draw_width_ = 1;
    Fill_style fill_style_ = Fill_style::transparent;
    QColor fill_colour_ = Qt::black;
    QString font_name_;
    double font_size_ = 8;
    bool font_bold_ = false;
    bool font_italic_ = false;

    std::vector<Draw_call> calls_;
    int cls_count_ = 0;
    std::vector<QRectF> label_areas_;
};

// The program's helper that gives a picture or a printer page its user
// scale: (x1, y1) becomes the top-left and (x2, y2) the bottom-right corner.
inline void Set_scale(Canvas& target, float x1, float y1, float x2, float y2) { target.Set_scale(x1, y1, x2, y2); }
