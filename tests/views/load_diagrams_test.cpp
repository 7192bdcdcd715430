// The load diagrams of the three load pictures: blocks, arrows, point and
// moment symbols and their labels, checked on the recorded drawing calls;
// the start-up pictures as a whole, and grabs of them into PNG files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "analysis/points.h"
#include "analysis/services.h"
#include "loads/frm_load_window.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/startup.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/style.h"
#include "platform/twips.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/case_name.h"
#include "tests/support/ui/image_canvas.h"
#include "tests/support/ui/test_output.h"
#include "views/beam_sketch.h"
#include "views/load_diagrams.h"
#include "views/load_factor_captions.h"
#include "views/load_pictures.h"

namespace {

// ---- set-up ------------------------------------------------------------------

// The start-up project: two 5 m spans on three rollers, G 2.0 and Q1 4.0
// kN/m on each span, no Q2, the recommended factors, 6.10a, English.
void Set_start_up_project() {
    // The load tables are globals shared by the tests of this program, so they are emptied first.
    // Only uniform loads in G and Q1 are put back below; trapezoids, point loads, moments and the
    // whole of Q2 stay at a count of 0.
    Clear_load_tables();
    nspans = 2;
    // Slot 0 is a filler: spans, nodes and load rows are counted from 1, so span 1 has its length
    // in ffl_s[1].
    ffl_s = {0, 5.0f, 5.0f, 0, 0, 0};
    nnodes = 3;
    sup_type = {};
    // Cleared before the three rollers are set, so that a beam with more nodes, used earlier,
    // leaves no support type behind at nodes 4 and up.
    sup_type[1] = sup_type[2] = sup_type[3] = "R";
    nsupvenstre_s = nsuphoyre_s = "R";
    Init_span_points(nxplot_s, 10, xplot_s);
    lang = "Eng";
    annex = "Euc";
    equation = "610a";
    decimal_comma = false;
    self_weight_on = false;
    // Reset before the factors are filled in: a factor not named here is then zero and not a
    // leftover of an earlier test.
    lf = {};
    lf.lf_g_sls = 1.0f;
    lf.lf_g_610a = 1.35f;
    lf.lf_g_610b = 1.15f;
    lf.lf_q1_sls = 1.0f;
    lf.lf_q1_610a = 1.05f;
    lf.lf_q1_610b = 1.5f;
    lf.lf_q2_sls = 0.7f;
    lf.lf_q2_610a = 1.05f;
    lf.lf_q2_610b = 1.05f;
    // Written by index with the count set afterwards. The count is also the index of the last row
    // in use, which is why Uniform and its sisters raise it before they write.
    feltE_j[1] = 1;
    qE_j[1] = 2.0f;
    feltE_j[2] = 2;
    qE_j[2] = 2.0f;
    antE_j = 2;
    feltN_j[1] = 1;
    qN_j[1] = 4.0f;
    feltN_j[2] = 2;
    qN_j[2] = 4.0f;
    antN_j = 2;
    // The plot routines are expected to leave these flags down, and the diagram test checks that
    // at its end; the check means something only when they start as false.
    plotting_g = plotting_q1 = plotting_q2 = false;
}

// Keeps the geometry, factors and language of the start-up project but none of its loads, so a
// case sees just the rows it adds itself. It also turns the self weight off again, which undoes
// what the self-weight case switched on.
void Set_two_empty_spans() {
    Set_start_up_project();
    Clear_load_tables();
}

enum class Group { g, q1, q2 };

// The members are references to the global tables of one load group, so a write through a copy of
// this struct changes the globals themselves, the row counts included. The letters after the names
// group them: j uniform, t trapezoid, p point load, m moment.
struct Tables {
    Uniform_spans& fj;
    Uniform_values& qj;
    int16_t& nj;
    Trapezoid_spans& ft;
    Trapezoid_values& q1t;
    Trapezoid_values& q2t;
    Trapezoid_values& at;
    Trapezoid_values& bt;
    int16_t& nt;
    Point_spans& fp;
    Point_values& p;
    Point_values& c;
    int16_t& np;
    Moment_spans& fm;
    Moment_values& m;
    Moment_values& d;
    int16_t& nm;
};

// The initialisers are matched to the members of Tables by position alone. Several neighbours have
// the same type, such as q1t and q2t, at and bt, or p and c, so swapping two of them still
// compiles and silently stores the values in the wrong table.
Tables Of(Group g) {
    switch (g) {
    case Group::g:
        return {feltE_j, qE_j, antE_j, feltE_t, q1E_t,   q2E_t, aE_t, bE_t,  antE_t,
                feltE_p, pE,   cE,     antE_p,  feltE_m, mE,    dE,   antE_m};
    case Group::q1:
        return {feltN_j, qN_j, antN_j, feltN_t, q1N_t,   q2N_t, aN_t, bN_t,  antN_t,
                feltN_p, pN,   cN,     antN_p,  feltN_m, mN,    dN,   antN_m};
    // Q2 is served by the return after the switch, so each path through the function ends in a
    // return.
    case Group::q2: break;
    }
    return {feltN_2_j, qN_2_j, antN_2_j, feltN_2_t, q1N_2_t,   q2N_2_t, aN_2_t, bN_2_t,  antN_2_t,
            feltN_2_p, pN_2,   cN_2,     antN_2_p,  feltN_2_m, mN_2,    dN_2,   antN_2_m};
}

// Appends one row. The count goes up first, so the first load after a clear lands in row 1 and the
// count names the row just written. Calling it twice for one span gives two rows; nothing is
// merged.
void Uniform(Group g, int16_t span, float q) {
    Tables t = Of(g);
    ++t.nj;
    t.fj[t.nj] = span;
    t.qj[t.nj] = q;
}
// x1 and x2 are metres from the left end of the span, not picture units. On span 1, the distances
// 1 and 4 are expected in the picture at 2 + 9.6 = 11.6 and 2 + 4 x 9.6 = 40.4.
void Trapezoid(Group g, int16_t span, float q1, float q2, float x1, float x2) {
    Tables t = Of(g);
    ++t.nt;
    t.ft[t.nt] = span;
    t.q1t[t.nt] = q1;
    t.q2t[t.nt] = q2;
    t.at[t.nt] = x1;
    t.bt[t.nt] = x2;
}
// A negative P is stored with its sign. The picture shows the sign by the direction of the arrow,
// while the label gives the size only.
void Point(Group g, int16_t span, float P, float x) {
    Tables t = Of(g);
    ++t.np;
    t.fp[t.np] = span;
    t.p[t.np] = P;
    t.c[t.np] = x;
}
// As for a point load, the sign is kept in the table; it decides at which end of the half circle
// the arrow head is expected.
void Moment(Group g, int16_t span, float M, float x) {
    Tables t = Of(g);
    ++t.nm;
    t.fm[t.nm] = span;
    t.m[t.nm] = M;
    t.d[t.nm] = x;
}

// A 500 x 200 pixel picture in the user scale (0, 100)-(100, 0): the user
// point (x, y) is the pixel (5 x, 200 - 2 y).
struct Image_canvas : test_pictures::Image_canvas {
    // The argument is the height in pixels. With it, one user unit upwards is 2 pixels, the factor
    // behind the rounding tolerances used further down.
    Image_canvas() : test_pictures::Image_canvas(200) {}
};
constexpr double sx = 5, sy = 2, H = 200;

// ---- what a drawing shows, read back from its calls ----------------------------

struct Block {
    // In user units. The heights are measured upwards from the base y0 and may differ at the two
    // ends, one of them being 0 for a triangular load.
    double x1, x2, y0, h_left, h_right;
};
struct Arrow {
    // tip_y is the end with the head: the base of the block for a load pressing down, the top
    // outline for one that lifts.
    double x, tip_y, length;
    bool up;
};
struct Point_arrow {
    // y0 is the foot of the row and row_h its height, whichever way the arrow points; up alone
    // tells the direction.
    double x, y0, row_h;
    bool up;
};
struct Moment_mark {
    double x, y0;
    bool positive;
};
struct Label {
    std::string text;
    double x, y;
};

// What Read_drawing found, sorted by kind. Within each list the order is that of the drawing
// calls, and the tests compare by index, so a change in drawing order fails them even when the
// picture looks the same.
struct Seen {
    std::vector<Block> blocks;
    std::vector<Arrow> arrows;
    std::vector<Point_arrow> points;
    std::vector<Moment_mark> moments;
    std::vector<Label> labels;
    std::vector<std::string> caption;
    int rollers = 0;
    std::vector<std::string> span_lengths;
    std::vector<std::string> faults;  // heads that do not sit where their shaft says
};

// The exact grey and the count of four corners are what tell a load block from other filled
// shapes; a change of block colour in the drawing code has to be made here too.
bool Is_grey_block(const Draw_call& c) {
    return c.kind == Draw_call::Kind::polygon && c.polygon.size() == 4 && c.filled &&
           c.fill_colour == QColor(192, 192, 192);
}
// Matches the triangle of a beam support as well as an arrow head. The shape alone cannot separate
// them, so Read_drawing looks at the call that follows.
bool Is_head(const Draw_call& c) {
    return c.kind == Draw_call::Kind::polygon && c.polygon.size() == 3 && c.filled && c.fill_colour == QColor(0, 0, 0);
}

// Reads any picture in the user scale (0, 100)-(100, 0).
Seen Read_drawing(const Canvas& canvas) {
    Seen seen;
    // The user point (100, 0) is the lower right corner, so its device position is the size of the
    // picture in pixels: (500, 200) gives 5 and 2 pixels per unit. This holds only while the
    // canvas is in the user scale, so the plot must have left it that way.
    const QPointF size = canvas.To_device(100, 0);
    // These locals hide the constants of the same names above, which lets the function read
    // pictures of other sizes, such as those of the main window.
    const double sx = size.x() / 100, sy = size.y() / 100, H = size.y();
    const auto User_x = [&](double px) { return px / sx; };
    const auto User_y = [&](double py) { return (H - py) / sy; };
    const auto& calls = canvas.Calls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Draw_call& c = calls[i];
        if (Is_grey_block(c)) {
            const auto& p = c.polygon;
            // The corners run bottom left, bottom right, top right, top left. A block 10 high on
            // base 20 has its base at pixel 160 and its top at 140, and (160 - 140) / 2 gives back
            // 10. Another corner order would yield negative or mixed-up heights.
            seen.blocks.push_back({User_x(p[0].x()), User_x(p[1].x()), User_y(p[0].y()), (p[0].y() - p[3].y()) / sy,
                                   (p[1].y() - p[2].y()) / sy});
        } else if (Is_head(c) && i + 1 < calls.size()) {
            // A head is drawn just before its shaft, arc or ground line, so the two calls are read
            // as a pair and the index moves past the second. A head that is the last call of the
            // drawing has no partner and is passed over.
            const Draw_call& next = calls[++i];
            const QPoint apex = c.polygon[0];
            // The apex is the first corner. Pixels count downwards, so a smaller y is the higher
            // point.
            const bool head_up = apex.y() < c.polygon[1].y();
            const int head_w = std::abs(c.polygon[1].x() - c.polygon[2].x());
            // The partner decides what the triangle was. A pixel line with different x at its ends
            // is the ground line of a support, an upright pixel line is the shaft of a block's
            // arrow, a line in user units belongs to a point load, and an arc to a moment. The
            // slanted or level line has to be tested first, since the next branch takes any other
            // pixel line.
            if (next.kind == Draw_call::Kind::line && next.pixels && next.p1.x() != next.p2.x()) {
                ++seen.rollers;  // a support of the beam: triangle and ground line
            } else if (next.kind == Draw_call::Kind::line && next.pixels) {
                // A block's arrow: the shaft starts at the tip.
                const bool up = next.p2.y() == next.p1.y() ? head_up : next.p2.y() > next.p1.y();
                // A shaft of no length, as at the zero end of a triangular load, has no direction
                // of its own, so the head's direction is taken for it. Otherwise the head must
                // point the way the shaft runs, be 4 pixels wide and have its apex on the rounded
                // tip.
                if (head_up != up || head_w != 4 || apex != QPoint(Nearest(next.p1.x()), Nearest(next.p1.y())))
                    seen.faults.push_back("arrow head off its shaft at x " + std::to_string(User_x(next.p1.x())));
                // The shaft is recorded in pixels with fractions, not rounded like the polygons,
                // so these values come back almost exact.
                seen.arrows.push_back(
                    {User_x(next.p1.x()), User_y(next.p1.y()), std::abs(next.p2.y() - next.p1.y()) / sy, up});
            } else if (next.kind == Draw_call::Kind::line) {
                // A point load: the shaft over the row in user units, the
                // 6-pixel head 3 pixels past its end.
                const Point_arrow pa{next.p1.x(), next.p1.y(), next.p2.y() - next.p1.y(), head_up};
                const double px = sx * pa.x;
                // Upwards the apex lies 3 pixels above the top of the row, downwards 3 pixels
                // below its foot. On base 20 with a row of 10 that is 200 - 60 - 3 = 137 for a
                // lifting load and 200 - 40 + 3 = 163 for a pressing one.
                const double apex_y = head_up ? H - sy * (pa.y0 + pa.row_h) - 3 : H - sy * pa.y0 + 3;
                if (head_w != 6 || apex != QPoint(Nearest(px), Nearest(apex_y)))
                    seen.faults.push_back("point head off its shaft at x " + std::to_string(pa.x));
                seen.points.push_back(pa);
            } else if (next.kind == Draw_call::Kind::arc) {
                // A moment: the upper half of a 15-pixel circle 3 pixels over
                // the base, the head at its right end (positive) or left end.
                const double px = next.p1.x(), pb = next.p1.y() + 3;
                // The side of the centre on which the head sits gives the sign; the arc itself is
                // the same for both.
                const bool positive = apex.x() > px;
                const QPoint expected =
                    positive ? QPoint(Nearest(px + 15), Nearest(pb + 3)) : QPoint(Nearest(px - 15), Nearest(pb - 1));
                // The head points down on either side but at different heights. A positive moment
                // at x 26 on base 20 has its centre line at pixel 130 and its base at 160, so its
                // apex is (145, 163); a negative one at x 74 has it at (355, 159).
                if (head_w != 6 || head_up || apex != expected || next.radius != 15 || next.start != 0 ||
                    std::abs(next.end - 3.14) > 1e-9)
                    seen.faults.push_back("moment symbol malformed at x " + std::to_string(User_x(px)));
                seen.moments.push_back({User_x(px), User_y(pb), positive});
            }
        } else if (c.kind == Draw_call::Kind::text) {
            // Texts are recorded in the scale in force when they were printed, so pixel positions
            // are brought to user units before the sorting by height below.
            const double x = c.pixels ? User_x(c.p1.x()) : c.p1.x();
            const double y = c.pixels ? User_y(c.p1.y()) : c.p1.y();
            // Texts are told apart by place and style. Above 85 is the caption; the highest load
            // label in the cases stands at 81. Span lengths lie below 10 in "arial", load labels
            // are blue "Arial", and the difference in the capital counts. A text that fits none of
            // these is reported as a fault and not dropped.
            if (y > 85)
                seen.caption.push_back(c.text.toStdString());
            else if (y < 10 && c.font_name == "arial" && c.colour != QColor(0, 0, 255))
                seen.span_lengths.push_back(c.text.toStdString());  // under the beam of the G picture
            else if (c.colour == QColor(0, 0, 255) && c.font_size == 7 && c.font_name == "Arial")
                seen.labels.push_back({c.text.toStdString(), x, y});
            else
                seen.faults.push_back("text not in blue Arial 7: " + c.text.toStdString());
        }
    }
    return seen;
}

// Five arrows over a block from xa, w wide, whose height runs from h1 to h2.
std::vector<Arrow> Five(double xa, double w, double y0, double h1, double h2, bool up) {
    // The arrows stand at both ends and at the quarter points, with lengths taken along the
    // sloping top. Five(50, 48, 20, 0, 10, true) gives x 50, 62, 74, 86, 98 and lengths 0, 2.5, 5,
    // 7.5, 10; the tips of a lifting load follow the outline from 20 to 30, while for a pressing
    // load they would stay at 20.
    std::vector<Arrow> arrows;
    for (int k = 0; k < 5; ++k) {
        const double length = h1 + k * (h2 - h1) / 4;
        arrows.push_back({xa + k * w / 4, up ? y0 + length : y0, length, up});
    }
    return arrows;
}
template <class T>
std::vector<T> Join(std::vector<T> a, const std::vector<T>& b) {
    // The order matters: the arrows of the block drawn first must come first, as Read_drawing
    // lists them.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- the edge cases ------------------------------------------------------------

// Two spans of 5 m: each span 48 units wide (2..50, 50..98), 9.6 units per metre.
struct Diagram_case {
    const char* name;
    Group group;
    // A function and not a list of loads, because the rows have to be entered after the tables
    // have been cleared for the case. The fields after it hold the expected drawing in user units.
    std::function<void()> loads;
    std::vector<Block> blocks;
    std::vector<Arrow> arrows;
    std::vector<Point_arrow> points;
    std::vector<Moment_mark> moments;
    std::vector<Label> labels;
};

const std::vector<Diagram_case>& Diagram_cases() {
    // Built at the first call and kept for the run, so the reference handed out stays valid for
    // the registration, the naming and the tests. Each kind of load is scaled by its own largest
    // value, which fills the row: 10 units in G and 11 in Q1 and Q2. Labels show values without
    // their sign.
    static const std::vector<Diagram_case> cases = {
        {"uniform 5 on span 1",
         Group::g,
         [] { Uniform(Group::g, 1, 5); },
         {{2, 50, 20, 10, 10}},
         Five(2, 48, 20, 10, 10, false),
         {},
         {},
         {{"5.00  ", 21.8, 20}}},
        {"uniform 4 and 2 in G",
         Group::g,
         [] {
             // The larger load fills the row of 10, and the smaller is drawn in proportion: 10 x 2
             // / 4 = 5. The labels start 4.2 left of the middle of each span, 26 - 4.2 = 21.8 and
             // 74 - 4.2 = 69.8.
             Uniform(Group::g, 1, 4);
             Uniform(Group::g, 2, 2);
         },
         {{2, 50, 20, 10, 10}, {50, 98, 20, 5, 5}},
         Join(Five(2, 48, 20, 10, 10, false), Five(50, 48, 20, 5, 5, false)),
         {},
         {},
         {{"4.00  ", 21.8, 20}, {"2.00  ", 69.8, 20}}},
        {"uniform 4 and 2 in Q1",
         Group::q1,
         [] {
             // The same loads as in G, but with no beam below them the row starts at 10 and is 11
             // high, so the smaller block is 11 x 2 / 4 = 5.5.
             Uniform(Group::q1, 1, 4);
             Uniform(Group::q1, 2, 2);
         },
         {{2, 50, 10, 11, 11}, {50, 98, 10, 5.5, 5.5}},
         Join(Five(2, 48, 10, 11, 11, false), Five(50, 48, 10, 5.5, 5.5, false)),
         {},
         {},
         {{"4.00  ", 21.8, 10}, {"2.00  ", 69.8, 10}}},
        {"uniform 4 and 2 in Q2",
         Group::q2,
         [] {
             // The same expectation as for Q1. The Q1 tables are empty here, so a Q2 plot reading
             // the wrong group would show no blocks.
             Uniform(Group::q2, 1, 4);
             Uniform(Group::q2, 2, 2);
         },
         {{2, 50, 10, 11, 11}, {50, 98, 10, 5.5, 5.5}},
         Join(Five(2, 48, 10, 11, 11, false), Five(50, 48, 10, 5.5, 5.5, false)),
         {},
         {},
         {{"4.00  ", 21.8, 10}, {"2.00  ", 69.8, 10}}},
        {"negative uniform",
         Group::g,
         [] { Uniform(Group::g, 1, -3); },
         {{2, 50, 20, 10, 10}},
         Five(2, 48, 20, 10, 10, true),
         {},
         {},
         {{"3.00  ", 21.8, 20}}},
        {"trapezoid 2 to 6",
         Group::g,
         [] { Trapezoid(Group::g, 1, 2, 6, 1, 4); },
         {{11.6, 40.4, 20, 10.0 / 3, 10}},
         Five(11.6, 28.8, 20, 10.0 / 3, 10, false),
         {},
         {},
         {{" 2.00 ", 11.1, 60}, {" 6.00 ", 36.4, 60}}},
        // The mended sense: a row that starts at 0 and ends negative lifts.
        {"trapezoid 0 to minus 4 lifts",
         Group::g,
         [] { Trapezoid(Group::g, 2, 0, -4, 0, 5); },
         {{50, 98, 20, 0, 10}},
         Five(50, 48, 20, 0, 10, true),
         {},
         {},
         {{" 0.00 ", 49.5, 60}, {" 4.00 ", 94, 60}}},
        {"trapezoids minus 2 to 0 lifts, 2 to 0 presses",
         Group::q1,
         [] {
             // The first block starts at a negative value and the second at a positive one, both
             // falling to 0. The sense has to come from the end that is not 0, and the arrow at
             // the zero end must agree with the rest. Widths: 2.5 x 9.6 = 24 units.
             Trapezoid(Group::q1, 1, -2, 0, 0, 2.5);
             Trapezoid(Group::q1, 2, 2, 0, 2.5, 5);
         },
         {{2, 26, 10, 11, 0}, {74, 98, 10, 11, 0}},
         Join(Five(2, 24, 10, 11, 0, true), Five(74, 24, 10, 11, 0, false)),
         {},
         {},
         {{" 2.00 ", 1.5, 52}, {" 0.00 ", 22, 52}, {" 2.00 ", 73.5, 52}, {" 0.00 ", 94, 52}}},
        {"all four kinds in G",
         Group::g,
         [] {
             // With each kind present the rows stack upwards: uniform at 20, trapezoid at 40.5,
             // point load at 54, moment at 71. The uniform 2 and the trapezoid 1 are both 10 high,
             // which shows that the kinds do not share one scale.
             Uniform(Group::g, 1, 2);
             Trapezoid(Group::g, 2, 1, 1, 1, 3);
             Point(Group::g, 1, 5, 2.5);
             Moment(Group::g, 2, 10, 2.5);
         },
         {{2, 50, 20, 10, 10}, {59.6, 78.8, 40.5, 10, 10}},
         Join(Five(2, 48, 20, 10, 10, false), Five(59.6, 19.2, 40.5, 10, 10, false)),
         {{26, 54, 10, false}},
         {{74, 71, true}},
         {{"2.00  ", 21.8, 20},
          {" 1.00 ", 59.1, 39.5},
          {" 1.00 ", 74.8, 39.5},
          {" 5.0", 24, 71},
          {" 10.00 ", 72.4, 81}}},
        {"Q1 point and moment only",
         Group::q1,
         [] {
             // With no uniform or trapezoidal load the point row drops to the bottom of the
             // picture at 10, and the moment follows at 28, so empty rows take no space.
             Point(Group::q1, 1, 5, 2.5);
             Moment(Group::q1, 2, 10, 2.5);
         },
         {},
         {},
         {{26, 10, 11, false}},
         {{74, 28, true}},
         {{" 5.0", 24, 28}, {" 10.00 ", 72.4, 38}}},
        {"point load minus 10",
         Group::g,
         [] { Point(Group::g, 1, -10, 1); },
         {},
         {},
         {{11.6, 20, 10, true}},
         {},
         {{" 10.0", 9.6, 37}}},
        {"point load 0 drawn like a positive one",
         Group::g,
         [] { Point(Group::g, 2, 0, 5); },
         {},
         {},
         {{98, 20, 10, false}},
         {},
         {{" 0.0", 96, 37}}},
        {"moments plus and minus 20",
         Group::g,
         [] {
             // Equal sizes with opposite signs: the two symbols differ only in the side of the
             // head, and both labels read 20.00.
             Moment(Group::g, 1, 20, 2.5);
             Moment(Group::g, 2, -20, 2.5);
         },
         {},
         {},
         {},
         {{26, 20, true}, {74, 20, false}},
         {{" 20.00 ", 24.4, 30}, {" 20.00 ", 72.4, 30}}},
        {"self weight only", Group::g, [] { self_weight_on = true; }, {}, {}, {}, {}, {}},
    };
    return cases;
}

// GoogleTest accepts only letters, digits and underscores in the name of a parameter case, so
// "uniform 4 and 2 in G" becomes "uniform_4_and_2_in_G". Two case names that differ only in
// punctuation would come out equal, which GoogleTest refuses.
std::string Name_of(const std::string& s) {
    std::string n = s;
    // The cast is needed because std::isalnum is undefined for a negative char value.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

// The parameter is an index into Diagram_cases(), so the test and the name generator look up the
// same entry.
class Load_diagram : public ::testing::TestWithParam<std::size_t> {};

TEST_P(Load_diagram, BlocksArrowsSymbolsAndLabels) {
    const Diagram_case& c = Diagram_cases()[GetParam()];
    // Must come before the loads of the case: it empties the tables that they are appended to.
    Set_two_empty_spans();
    c.loads();
    Image_canvas pic;
    // The arguments are the left end of the beam and the foot of the lowest load row. G starts at
    // 20, above the place of the beam line at y 10; Q1 and Q2 have no beam and start at 10.
    switch (c.group) {
    case Group::g: Plot_permanent_loads(pic.canvas, 2.0f, 20.0f); break;
    case Group::q1: Plot_q1_loads(pic.canvas, 2.0f, 10.0f); break;
    case Group::q2: Plot_q2_loads(pic.canvas, 2.0f, 10.0f); break;
    }
    const Seen seen = Read_drawing(pic.canvas);

    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(seen.faults.empty()) << seen.faults.front();
    ASSERT_FALSE(seen.caption.empty());
    EXPECT_EQ(seen.caption.front(), c.group == Group::g    ? "Permanent load (G):"
                                    : c.group == Group::q1 ? "Variable load Q1:"
                                                           : "Variable load Q2: ");

    // An assertion and not an expectation: with unequal counts the loop would index past the end
    // of the shorter list.
    ASSERT_EQ(seen.blocks.size(), c.blocks.size());
    for (std::size_t i = 0; i < c.blocks.size(); ++i) {
        SCOPED_TRACE("block " + std::to_string(i + 1));
        // Block corners are whole pixels. Rounding moves an edge by up to half a pixel, 0.1 unit
        // across and 0.25 unit upwards, and a height, being the difference of two rounded edges,
        // by up to 0.5.
        EXPECT_NEAR(seen.blocks[i].x1, c.blocks[i].x1, 0.15);
        EXPECT_NEAR(seen.blocks[i].x2, c.blocks[i].x2, 0.15);
        EXPECT_NEAR(seen.blocks[i].y0, c.blocks[i].y0, 0.3);
        EXPECT_NEAR(seen.blocks[i].h_left, c.blocks[i].h_left, 0.5);
        EXPECT_NEAR(seen.blocks[i].h_right, c.blocks[i].h_right, 0.5);
    }
    ASSERT_EQ(seen.arrows.size(), c.arrows.size());
    for (std::size_t i = 0; i < c.arrows.size(); ++i) {
        SCOPED_TRACE("arrow " + std::to_string(i + 1));
        // Shafts are not rounded, so they are held to a far closer limit than the blocks they
        // stand in.
        EXPECT_NEAR(seen.arrows[i].x, c.arrows[i].x, 1e-3);
        EXPECT_NEAR(seen.arrows[i].tip_y, c.arrows[i].tip_y, 1e-3);
        EXPECT_NEAR(seen.arrows[i].length, c.arrows[i].length, 1e-3);
        EXPECT_EQ(seen.arrows[i].up, c.arrows[i].up);
    }
    ASSERT_EQ(seen.points.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        SCOPED_TRACE("point load " + std::to_string(i + 1));
        EXPECT_NEAR(seen.points[i].x, c.points[i].x, 1e-3);
        EXPECT_NEAR(seen.points[i].y0, c.points[i].y0, 1e-4);
        EXPECT_NEAR(seen.points[i].row_h, c.points[i].row_h, 1e-4);
        EXPECT_EQ(seen.points[i].up, c.points[i].up);
    }
    ASSERT_EQ(seen.moments.size(), c.moments.size());
    for (std::size_t i = 0; i < c.moments.size(); ++i) {
        SCOPED_TRACE("moment " + std::to_string(i + 1));
        EXPECT_NEAR(seen.moments[i].x, c.moments[i].x, 1e-3);
        EXPECT_NEAR(seen.moments[i].y0, c.moments[i].y0, 1e-3);
        EXPECT_EQ(seen.moments[i].positive, c.moments[i].positive);
    }
    ASSERT_EQ(seen.labels.size(), c.labels.size());
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
        SCOPED_TRACE("label " + c.labels[i].text);
        EXPECT_EQ(seen.labels[i].text, c.labels[i].text);
        EXPECT_NEAR(seen.labels[i].x, c.labels[i].x, 1e-3);
        EXPECT_NEAR(seen.labels[i].y, c.labels[i].y, 1e-3);
    }

    // Left in the user scale with a black fore colour, no flag raised.
    EXPECT_EQ(pic.canvas.Scale_mode_now(), Scale_mode::user);
    // A top of 100 means that y still grows upwards; callers that go on drawing in user units
    // depend on it.
    EXPECT_EQ(pic.canvas.Scale_top(), 100);
    EXPECT_EQ(pic.canvas.Fore_color(), QColor(0, 0, 0));
    EXPECT_FALSE(plotting_g || plotting_q1 || plotting_q2);
}

// The range ends before the size, so it covers the indices in use, and a case added to the list is
// run without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, Load_diagram, ::testing::Range<std::size_t>(0, Diagram_cases().size()),
                         [](const auto& info) { return Name_of(Diagram_cases()[info.param].name); });

TEST(Load_diagram_caption, TheUserFactorsOfTheGroupWithTheAnnexUse) {
    Set_two_empty_spans();
    annex = "Use";
    // Cleared so that only the two factors set below differ from zero; the caption can then show
    // 0.80 and 1.20 only if it read these members. The set-up has 0.70 and 1.05 for Q2 in lf, so a
    // caption still using lf would show as well.
    user_lf = {};
    user_lf.lfN_2_bruk_a = 0.8f;
    user_lf.lfN_2_brudd_a = 1.2f;
    Uniform(Group::q2, 1, 1);
    Image_canvas pic;
    Plot_q2_loads(pic.canvas, 2.0f, 10.0f);
    const Seen seen = Read_drawing(pic.canvas);
    // The whole caption is compared, line by line in drawing order, since the wording of the ULS
    // line changes with the annex too.
    EXPECT_EQ(seen.caption,
              (std::vector<std::string>{"Variable load Q2: ", "SLS:", "0.80", "ULS:", "Design situation a:", "1.20"}));
}

// ---- the start-up pictures -----------------------------------------------------

std::vector<std::string> Texts(const Canvas& c) {
    // Takes the texts in drawing order, whatever their font, place or scale, so a comparison with
    // it also fixes which part of a picture is drawn first.
    std::vector<std::string> texts;
    for (const Draw_call& call : c.Calls())
        if (call.kind == Draw_call::Kind::text) texts.push_back(call.text.toStdString());
    return texts;
}

// Draws the three load pictures as the load reading does after a good
// reading of the start-up boxes: an empty group's picture is cleared and
// left blank.
void Draw_start_up_load_pictures(Canvas& g, Canvas& q1, Canvas& q2) {
    Draw_load_picture(Load_group::G, g);
    Draw_load_picture(Load_group::Q1, q1);
    // Cleared outside the condition: a group that has become empty must lose its old drawing, not
    // keep it.
    q2.Cls();
    // The four counts are added so that a single row of any kind is enough to have the picture
    // drawn.
    if (antN_2_j + antN_2_t + antN_2_p + antN_2_m > 0) Draw_load_picture(Load_group::Q2, q2);
}

TEST(Start_up_pictures, GQ1Q2AndTheBeamSketch) {
    Set_start_up_project();
    Image_canvas g, q1, q2, felt;
    Draw_start_up_load_pictures(g.canvas, q1.canvas, q2.canvas);

    // G: the beam line 2..50..98 at y 10, "5.000" under each span, three
    // rollers, then the caption and the two grey blocks with their arrows.
    std::vector<std::pair<double, double>> beam;
    // The beam is recognised as lines in user units with both ends at y 10. Requiring user units
    // keeps out the ground lines and arrow shafts, which are drawn in pixels.
    for (const Draw_call& c : g.canvas.Calls())
        if (c.kind == Draw_call::Kind::line && !c.pixels && c.p1.y() == 10 && c.p2.y() == 10)
            beam.push_back({c.p1.x(), c.p2.x()});
    ASSERT_EQ(beam.size(), 2u);
    EXPECT_NEAR(beam[0].first, 2, 1e-4);
    EXPECT_NEAR(beam[0].second, 50, 1e-4);
    EXPECT_NEAR(beam[1].second, 98, 1e-4);
    EXPECT_EQ(Read_drawing(g.canvas).rollers, 3);
    // The beam with its span lengths comes first, then the caption, then the block labels.
    EXPECT_EQ(Texts(g.canvas), (std::vector<std::string>{"5.000", "5.000", "Permanent load (G):", "SLS:", "1.00",
                                                         "ULS:", "Eq. 6.10a:", "1.35", "2.00  ", "2.00  "}));
    const Seen gs = Read_drawing(g.canvas);
    ASSERT_EQ(gs.blocks.size(), 2u);
    EXPECT_NEAR(gs.blocks[0].x1, 2, 0.15);
    EXPECT_NEAR(gs.blocks[1].x2, 98, 0.15);
    EXPECT_NEAR(gs.blocks[0].y0, 20, 0.3);
    EXPECT_NEAR(gs.blocks[0].h_left, 10, 0.5);
    // Five arrows for each of the two blocks.
    EXPECT_EQ(gs.arrows.size(), 10u);
    for (const Arrow& a : gs.arrows) EXPECT_FALSE(a.up);
    EXPECT_TRUE(gs.faults.empty()) << gs.faults.front();

    // Q1: its caption and two blocks 10 to 21 high, no beam.
    const Seen qs = Read_drawing(q1.canvas);
    EXPECT_EQ(qs.caption,
              (std::vector<std::string>{"Variable load Q1:", "SLS:", "1.00", "ULS:", "Eq. 6.10a:", "1.05"}));
    ASSERT_EQ(qs.blocks.size(), 2u);
    EXPECT_NEAR(qs.blocks[0].y0, 10, 0.3);
    EXPECT_NEAR(qs.blocks[0].h_left, 11, 0.5);
    EXPECT_EQ(qs.labels.size(), 2u);
    EXPECT_EQ(qs.labels[0].text, "4.00  ");

    // Q2: blank.
    EXPECT_TRUE(q2.canvas.Calls().empty());

    // Picfelt: spans 10..26..42, " 1 " and " 2 ", three rollers and the total.
    Plot_beam_geometry(felt.canvas, 10.0f, 90.0f);
    Set_scale(felt.canvas, 0, 100, 100, 0);
    EXPECT_EQ(Texts(felt.canvas), (std::vector<std::string>{" 1 ", " 2 ", " 10.000 ", " 1 ", " 2 ", " 3 "}));
    int sketch_rollers = 0;
    // The line may be drawn in pieces, one for a span, so the furthest right end is kept: 10 + 2 x
    // 16 = 42.
    double beam_end = 0;
    for (const Draw_call& c : felt.canvas.Calls()) {
        // The sketch carries no loads, so a black triangle in it can only be a support.
        if (Is_head(c)) ++sketch_rollers;
        if (c.kind == Draw_call::Kind::line && !c.pixels && c.p1.y() == 85) beam_end = std::max(beam_end, c.p2.x());
        // The total length 5 + 5, printed 4 units left of the middle of the beam at 26.
        if (c.text == " 10.000 ") {
            EXPECT_NEAR(c.p1.x(), 22, 1e-4);
            EXPECT_NEAR(c.p1.y(), 52, 1e-4);
        }
    }
    EXPECT_EQ(sketch_rollers, 3);
    EXPECT_NEAR(beam_end, 42, 1e-4);
}

// ---- grabs of the pictures at the main window's nominal sizes ---------------------

// The load frame and the beam-sketch frame of a 1024 x 720 window (15360 x
// 10800 twips) with the pictures placed as the main window places them.
struct Main_window_pictures {
    // The pictures are created with these frames as parents, so the frames own and delete them;
    // the pointers below must not be deleted by hand.
    QWidget load_frame, beam_frame;
    Picture_box* g;
    Picture_box* q1;
    Picture_box* q2;
    Picture_box* felt;

    Main_window_pictures() {
        // In twips, at 15 to the pixel: 15360 / 15 = 1024 and 10800 / 15 = 720.
        const double W = 15360, Hw = 10800;
        const double fw = 0.52 * W, fh = 0.48 * Hw;
        load_frame.resize(Twips_to_pixels(fw), Twips_to_pixels(fh));
        g = new Picture_box(&load_frame, "Picegenlast");
        q1 = new Picture_box(&load_frame, "Picnyttelast");
        q2 = new Picture_box(&load_frame, "Picnyttelast_2");
        const double left = 0.015 * fw, w = 0.97 * fw;
        // Traced for the G picture: the frame is 0.48 x 10800 = 5184 twips high, 0.33 of that is
        // 1710.7, and divided by 15 it gives 114 pixels. The others get 0.3 x 5184 / 15 = 103.7,
        // so 104.
        const double g_top = 0.045 * fh, g_h = 0.33 * fh, q_h = 0.3 * fh;
        g->setGeometry(Twips_to_pixels(left), Twips_to_pixels(g_top), Twips_to_pixels(w), Twips_to_pixels(g_h));
        // The pictures stand under each other with 20 twips between them. The sums are made in
        // twips and converted once, so rounding errors do not add up down the frame.
        q1->setGeometry(Twips_to_pixels(left), Twips_to_pixels(g_top + g_h + 20), Twips_to_pixels(w),
                        Twips_to_pixels(q_h));
        q2->setGeometry(Twips_to_pixels(left), Twips_to_pixels(g_top + g_h + 20 + q_h + 20), Twips_to_pixels(w),
                        Twips_to_pixels(q_h));
        // Frafelt is as wide as the project text (0.97 of the beam frame,
        // 0.45 W) and 0.15 of its height (0.93 H); Picfelt 0.97 x 0.8 of it.
        const double frame_w = 0.97 * 0.45 * W, frame_h = 0.15 * 0.93 * Hw;
        beam_frame.resize(Twips_to_pixels(frame_w), Twips_to_pixels(frame_h));
        felt = new Picture_box(&beam_frame, "Picfelt");
        felt->setGeometry(Twips_to_pixels(0.01 * frame_w), Twips_to_pixels(0.15 * frame_h),
                          Twips_to_pixels(0.97 * frame_w), Twips_to_pixels(0.8 * frame_h));
        // White has to be the back colour, because Ink counts a pixel of any other colour as
        // drawn.
        for (Picture_box* p : {g, q1, q2, felt}) {
            p->Set_back_color(Qt::white);
            p->Set_fore_color(Qt::black);
            p->Cls();
            Set_scale(*p, 0, 100, 100, 0);
        }
        felt->setFont(Program_font("Arial", 9));
        felt->Set_font_name("Arial");
        felt->Set_font_size(9);
        load_frame.show();
        beam_frame.show();
    }

    void Draw() {
        Draw_start_up_load_pictures(*g, *q1, *q2);
        felt->Cls();
        Plot_beam_geometry(*felt, 10.0f, 90.0f);
        // Puts the user scale back after the sketch, since the later look-ups of pixels go through
        // To_device with user coordinates.
        Set_scale(*felt, 0, 100, 100, 0);
    }

    // Both frames, one above the other.
    bool Save(const QString& file) {
        const QPixmap loads = load_frame.grab(), beam = beam_frame.grab();
        // As wide as the wider frame and as high as both, with 8 pixels of grey between them. The
        // beam goes on top, as the two draw calls below show.
        QImage both(std::max(loads.width(), beam.width()), loads.height() + beam.height() + 8, QImage::Format_RGB32);
        both.fill(Qt::lightGray);
        QPainter painter(&both);
        painter.drawPixmap(0, 0, beam);
        painter.drawPixmap(0, beam.height() + 8, loads);
        // The painter is ended before the image is saved, so that the file is written from a
        // finished image.
        painter.end();
        return both.save(file, "PNG");
    }
};

// Ink other than the background inside a user-unit rectangle of a picture.
bool Ink(Picture_box& pic, double x1, double y1, double x2, double y2) {
    const QImage& img = pic.Image();
    // User y runs upwards and device y downwards, so the corners may change places; the loops
    // below sort them. They also clamp to the image, which matters for the user point (100, 0): it
    // lies one pixel outside at the right and the bottom.
    const QPoint a = pic.To_device(x1, y1).toPoint(), b = pic.To_device(x2, y2).toPoint();
    for (int y = std::max(0, std::min(a.y(), b.y())); y <= std::min(img.height() - 1, std::max(a.y(), b.y())); ++y)
        for (int x = std::max(0, std::min(a.x(), b.x())); x <= std::min(img.width() - 1, std::max(a.x(), b.x())); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) return true;
    return false;
}

TEST(Start_up_grab, TheLoadPicturesAndTheBeamSketchAtTheirNominalSizes) {
    // Applied before the widgets are made, so that they are built with the fonts and style of the
    // program.
    Apply_program_style(*qApp);
    Set_start_up_project();
    Main_window_pictures window;
    // 516.5 x 114, 516.5 x 104 and 433.6 x 80 pixels as laid out in twips.
    EXPECT_NEAR(window.g->width(), 516.5, 1);
    EXPECT_EQ(window.g->height(), 114);
    EXPECT_EQ(window.q1->height(), 104);
    EXPECT_NEAR(window.felt->width(), 433.6, 1);
    EXPECT_EQ(window.felt->height(), 80);
    window.Draw();
    // The folder may not exist yet, and saving does not create it; mkpath also succeeds when it is
    // already there.
    ASSERT_TRUE(QDir().mkpath(Output_folder()));
    const QString file = Output_folder() + "/load_pictures_start_up.png";
    ASSERT_TRUE(window.Save(file)) << file.toStdString();

    // Grey where the G blocks stand (y 20..30), ink on the beam sketch's
    // line, and nothing at all in the Q2 picture.
    EXPECT_EQ(window.g->Image().pixelColor(window.g->To_device(20, 25).toPoint()), QColor(192, 192, 192));
    // The point x 20 lies between the arrow shafts at 14 and 26 and left of the label at 21.8, so
    // it must be plain block colour. On a shaft it would be black.
    EXPECT_EQ(window.q1->Image().pixelColor(window.q1->To_device(20, 15).toPoint()), QColor(192, 192, 192));
    // A narrow band around y 85, where the beam line of the sketch runs, and within its first span
    // from 10 to 26.
    EXPECT_TRUE(Ink(*window.felt, 15, 86, 20, 84));
    EXPECT_FALSE(Ink(*window.q2, 0, 100, 100, 0));
}

TEST(Start_up_grab, AfterAPointLoadATrapezoidAndAMomentOnSpanTwo) {
    Apply_program_style(*qApp);
    Set_start_up_project();
    // From 0.5 m to 4.5 m on span 2: 50 + 4.8 = 54.8 to 50 + 43.2 = 93.2 in the picture. The
    // uniform loads of the start-up project stay, so the trapezoid goes into the row above them.
    Trapezoid(Group::g, 2, 1.0f, 3.0f, 0.5f, 4.5f);
    Point(Group::g, 2, 10.0f, 2.5f);
    Moment(Group::g, 2, 5.0f, 1.0f);
    Main_window_pictures window;
    window.Draw();
    ASSERT_TRUE(QDir().mkpath(Output_folder()));
    const QString file = Output_folder() + "/load_pictures_span_2_loads.png";
    ASSERT_TRUE(window.Save(file)) << file.toStdString();

    const Seen seen = Read_drawing(*window.g);
    EXPECT_TRUE(seen.faults.empty()) << seen.faults.front();
    // The two uniform blocks and the trapezoid; the point load and the moment add none.
    EXPECT_EQ(seen.blocks.size(), 3u);
    ASSERT_EQ(seen.points.size(), 1u);
    EXPECT_NEAR(seen.points[0].y0, 54, 1e-4) << "the point row above uniform and trapezoid";
    ASSERT_EQ(seen.moments.size(), 1u);
    EXPECT_NEAR(seen.moments[0].y0, 71, 1e-3);
    // The trapezoid (x 54.8 .. 93.2 at base 40.5) is grey inside.
    EXPECT_EQ(window.g->Image().pixelColor(window.g->To_device(85, 44).toPoint()), QColor(192, 192, 192));
}

// ---- the main window itself -----------------------------------------------------

// The program's main window after its start-up, grabbed whole; then again
// after a trapezoid, a point load and a moment on span 2 have been entered in
// the G window and confirmed with its OK.
class Main_window_grab : public ::testing::Test {
protected:
    void SetUp() override {
        // The services pointer is global. It is kept here so that the tests that follow get back
        // the one they had.
        saved_services_ = services;
        // Error flags are global too; one left raised by an earlier test would make the start-up
        // look like a refused input.
        geometry_error = span_input_error = unstable = false;
        // Load windows can outlive the test that opened them, so those that exist are hidden
        // before the new main window starts.
        for (Load_group g : {Load_group::G, Load_group::Q1, Load_group::Q2})
            if (Load_window* w = Existing_load_window(g)) w->hide();
    }
    void TearDown() override {
        // The form goes first, while the services it ran with are still in place; the saved ones
        // are put back only after it is gone.
        form_.reset();
        services = saved_services_;
    }
    frmMain& Start() {
        form_ = std::make_unique<frmMain>();
        Form_Load(*form_);
        // Lets pending layout and paint events run, so that a grab shows the finished window.
        QApplication::processEvents();
        return *form_;
    }
    static void Type(Load_kind kind, int column, const char* text) {
        // Row 0 of the boxes is the first load row of its kind. A missing box ends only this
        // helper, not the test that called it, so the checks on the picture would fail afterwards
        // as well.
        Text_box* box = frm_V_egenlast().Box(kind, column, 0);
        ASSERT_NE(box, nullptr);
        box->setText(QString::fromLatin1(text));
    }
    Message_capture messages_;
    std::unique_ptr<frmMain> form_;
    Services* saved_services_ = nullptr;
};

TEST_F(Main_window_grab, AfterStartUpAndAfterLoadsOnSpanTwo) {
    frmMain& form = Start();
    ASSERT_TRUE(QDir().mkpath(Output_folder()));
    ASSERT_TRUE(form.grab().save(Output_folder() + "/main_window_start_up.png", "PNG"));
    // The start-up pictures: the G beam and blocks, the Q1 blocks, Q2 blank.
    const Seen g = Read_drawing(*form.Picegenlast);
    EXPECT_EQ(g.rollers, 3);
    EXPECT_EQ(g.blocks.size(), 2u);
    EXPECT_EQ(g.span_lengths, (std::vector<std::string>{"5.000", "5.000"}));
    EXPECT_EQ(Read_drawing(*form.Picnyttelast).blocks.size(), 2u);
    EXPECT_TRUE(form.Picnyttelast_2->Calls().empty());
    EXPECT_EQ(Texts(*form.Picfelt), (std::vector<std::string>{" 1 ", " 2 ", " 10.000 ", " 1 ", " 2 ", " 3 "}));

    using K = Load_kind;
    // The same three loads as in the grab test above, here entered as text through the boxes, so
    // the picture must show the same rows.
    Type(K::trapezoid, load_col::span, "2");
    Type(K::trapezoid, load_col::q1, "1.00");
    Type(K::trapezoid, load_col::q2, "3.00");
    Type(K::trapezoid, load_col::x1, "0.50");
    Type(K::trapezoid, load_col::x2, "4.50");
    Type(K::point, load_col::span, "2");
    Type(K::point, load_col::value, "10.0");
    Type(K::point, load_col::x, "2.50");
    Type(K::moment, load_col::span, "2");
    Type(K::moment, load_col::value, "5.00");
    Type(K::moment, load_col::x, "1.00");
    frm_V_egenlast().Cmdok_Click();
    QApplication::processEvents();
    // Checked before the picture: had the input been refused, the checks that follow would be
    // reading a drawing without the new loads.
    EXPECT_FALSE(load_input_error);
    ASSERT_TRUE(form.grab().save(Output_folder() + "/main_window_span_2_loads.png", "PNG"));

    const Seen after = Read_drawing(*form.Picegenlast);
    EXPECT_TRUE(after.faults.empty()) << after.faults.front();
    EXPECT_EQ(after.blocks.size(), 3u);
    ASSERT_EQ(after.points.size(), 1u);
    // 50 + 2.5 x 9.6 = 74 for the point load; the moment at 1 m comes to 50 + 9.6 = 59.6.
    EXPECT_NEAR(after.points[0].x, 74, 1e-3);
    EXPECT_NEAR(after.points[0].y0, 54, 1e-4);
    ASSERT_EQ(after.moments.size(), 1u);
    EXPECT_NEAR(after.moments[0].x, 59.6, 1e-3);
    EXPECT_NEAR(after.moments[0].y0, 71, 1e-3);
}

// ---- labels kept apart ---------------------------------------------------------

// The rectangle on the device of a recorded text, in its font.
QRectF Text_rect(Canvas& c, const Draw_call& t) {
    // Sets the font and scale of the canvas to those of the recorded text and leaves them so; a
    // caller that draws or measures afterwards has to set its own.
    c.Set_font_name(t.font_name);
    c.Set_font_size(t.font_size);
    if (t.pixels)
        c.Set_scale_mode(Scale_mode::pixels);
    else
        Set_scale(c, 0, 100, 100, 0);
    const QPointF at = c.To_device(t.p1.x(), t.p1.y());
    // Pixels for one unit, taken as the distance between two converted points, which works in
    // either scale. The absolute value is needed because y in the user scale runs against the
    // pixels.
    const double per_x = std::fabs(c.To_device(1, 0).x() - c.To_device(0, 0).x());
    const double per_y = std::fabs(c.To_device(0, 1).y() - c.To_device(0, 0).y());
    return {at.x(), at.y(), c.Text_width(t.text) * per_x, c.Text_height() * per_y};
}

// A short trapezoidal load: its two intensities side by side, the end one
// right of the start one, neither over the other nor cut at the edge; at
// the right end of the beam as well. The picture is written as a PNG.
TEST(Load_labels, AShortTrapezoidShowsBothIntensitiesApart) {
    Apply_program_style(*qApp);
    Set_two_empty_spans();
    // 2.0 to 3.0 kN/m over 0.2 m of span 1, and over the last 0.2 m of span 2.
    feltE_t[1] = 1;
    // At 9.6 units a metre the load is only 1.92 wide. With the usual offsets the start label
    // would be wanted at 11.6 - 0.5 = 11.1 and the end label at 13.52 - 4 = 9.52, left of it and
    // over it.
    q1E_t[1] = 2.0f;
    q2E_t[1] = 3.0f;
    aE_t[1] = 1.0f;
    bE_t[1] = 1.2f;
    feltE_t[2] = 2;
    q1E_t[2] = 2.0f;
    q2E_t[2] = 3.0f;
    // This load ends at 98, close to the edge of the picture, so its labels have little room to
    // move right.
    aE_t[2] = 4.8f;
    bE_t[2] = 5.0f;
    antE_t = 2;
    Main_window_pictures window;
    window.g->Cls();
    Draw_load_picture(Load_group::G, *window.g);
    // Copies of the calls, so that the measuring below does not depend on the list inside the
    // canvas.
    std::vector<Draw_call> labels;
    for (const Draw_call& t : window.g->Calls())
        if (t.kind == Draw_call::Kind::text && (t.text == " 2.00 " || t.text == " 3.00 ")) labels.push_back(t);
    // Two labels for each load. One left out for lack of room would fail here, before the pairs
    // are formed.
    ASSERT_EQ(labels.size(), 4u);
    const QRectF inside(0, 0, window.g->Image().width(), window.g->Image().height());
    // Steps by two: the start label of a load is recorded just before its end label, so k and k +
    // 1 belong together.
    for (size_t k = 0; k < labels.size(); k += 2) {
        const QRectF q1 = Text_rect(*window.g, labels[k]), q2 = Text_rect(*window.g, labels[k + 1]);
        EXPECT_FALSE(q1.intersects(q2)) << k;
        // Stricter than not overlapping: the end intensity must also stand to the right, or the
        // pair would read the wrong way round.
        EXPECT_GE(q2.left(), q1.right()) << k;
        EXPECT_TRUE(inside.contains(q1)) << k;
        EXPECT_TRUE(inside.contains(q2)) << k;
    }
    ASSERT_TRUE(window.Save(Output_folder() + "/load_pictures_short_trapezoid.png"));
}

}  // namespace
