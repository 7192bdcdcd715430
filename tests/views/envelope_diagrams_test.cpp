// The envelope diagrams of the main window, checked on what is drawn: every
// drawing call is recorded with its user coordinates, colour, font and text.
// Made-up envelopes cover the label rules one by one; two beams analysed by
// the recalculation are checked against positions worked out by hand from
// closed-form results; a stopped analysis must leave both pictures empty.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/defaults.h"
#include "analysis/driver.h"
#include "analysis/load_tables.h"
#include "analysis/main_form.h"
#include "analysis/points.h"
#include "analysis/services.h"
#include "common/number_text.h"
#include "files/project_files.h"
#include "loads/load_boxes.h"
#include "loads/redraw.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/program_services.h"
#include "mainwindow/startup.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/style.h"
#include "tests/report/report_fixture.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/crowded_beams.h"
#include "tests/support/core/worst_case_beam.h"
#include "tests/support/ui/test_output.h"
#include "views/envelope_diagrams.h"

namespace {

using Kind = Draw_call::Kind;

const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor dark_green(0, 192, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);

constexpr double tol = 1e-3;

// ---- the state the diagrams read ------------------------------------------------

// Spans of the given lengths with calculation points at `divisions` equal
// parts and the plot points at the tenths; all envelopes zero.
void Set_spans(const std::vector<float>& lengths, int16_t divisions = 10) {
    nspans = static_cast<int16_t>(lengths.size());
    ffl_s = {};
    int s = 1;
    for (float length : lengths) ffl_s[s++] = length;
    nsupvenstre_s = "R";
    nsuphoyre_s = "R";
    xl_s = {};
    xplot_s = {};
    Init_span_points(nxtot_s, divisions, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);
    env_m_max = env_m_min = env_v_max = env_v_min = env_defl_max = env_defl_min = {};
    load_mode = 1;
    self_weight_on = false;
    span_loaded = {};
    decimal_comma = false;
}

// envelope(s, p) := f(x) at every calculation point of span s.
void Fill(Point_array<float>& envelope, int s, const std::function<double(double)>& f) {
    for (int p = 1; p <= nxtot_s[s]; ++p) envelope[s][p] = static_cast<float>(f(xl_s[s][p]));
}

// ---- reading the record ------------------------------------------------------------

std::vector<Draw_call> Of_kind(const Canvas& c, Kind kind) {
    std::vector<Draw_call> out;
    for (const Draw_call& call : c.Calls())
        if (call.kind == kind) out.push_back(call);
    return out;
}
std::vector<Draw_call> Texts(const Canvas& c) { return Of_kind(c, Kind::text); }
std::vector<Draw_call> Lines(const Canvas& c) { return Of_kind(c, Kind::line); }

std::vector<QString> Text_list(const Canvas& c) {
    std::vector<QString> out;
    for (const Draw_call& t : Texts(c)) out.push_back(t.text);
    return out;
}

// Texts of the moment band (y0 75) or of the shear band (y0 29) of Picresult:
// their labels lie at most 22 below and 25 above the axis.
std::vector<Draw_call> Texts_in_band(const Canvas& c, double y0) {
    std::vector<Draw_call> out;
    for (const Draw_call& t : Texts(c))
        if ((y0 > 52) == (t.p1.y() > 52)) out.push_back(t);
    return out;
}

const Draw_call* Find_text(const Canvas& c, const QString& text, int nth = 0) {
    for (const Draw_call& call : c.Calls())
        if (call.kind == Kind::text && call.text == text && nth-- == 0) return &call;
    return nullptr;
}

bool Near(QPointF a, QPointF b, double t = tol) { return std::abs(a.x() - b.x()) <= t && std::abs(a.y() - b.y()) <= t; }

// A line of that colour between the two points (either way round).
bool Has_line(const Canvas& c, QPointF a, QPointF b, const QColor& colour, double t = tol) {
    for (const Draw_call& l : Lines(c))
        if (l.colour == colour && ((Near(l.p1, a, t) && Near(l.p2, b, t)) || (Near(l.p1, b, t) && Near(l.p2, a, t))))
            return true;
    return false;
}

// Black verticals from the axis y0 (hatch lines), as (x, y of the far end).
std::vector<QPointF> Hatches(const Canvas& c, double y0) {
    std::vector<QPointF> out;
    for (const Draw_call& l : Lines(c))
        if (l.colour == black && std::abs(l.p1.x() - l.p2.x()) < 1e-9 && std::abs(l.p1.y() - y0) < 1e-9 &&
            std::abs(l.p2.y() - y0) <= 30 + tol)
            out.push_back(l.p2);
    return out;
}

bool Near(const std::vector<QPointF>& a, const std::vector<QPointF>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!Near(a[i], b[i])) return false;
    return true;
}

// The polyline of one colour within a band (y0 +- 21): its vertices in order.
std::vector<QPointF> Curve(const Canvas& c, const QColor& colour, double y0) {
    std::vector<QPointF> out;
    for (const Draw_call& l : Lines(c))
        if (l.colour == colour && std::abs(l.p1.y() - y0) <= 21 && std::abs(l.p2.y() - y0) <= 21) {
            if (out.empty() || !Near(out.back(), l.p1)) out.push_back(l.p1);
            out.push_back(l.p2);
        }
    return out;
}

// The nth text call of that text is at `at`, in that colour and Arial size.
void Expect_text_at(const Canvas& c, const QString& text, QPointF at, const QColor& colour, double size, double t = tol,
                    int nth = 0) {
    const Draw_call* call = Find_text(c, text, nth);
    ASSERT_NE(call, nullptr) << text.toStdString();
    EXPECT_TRUE(Near(call->p1, at, t)) << text.toStdString() << " at (" << call->p1.x() << ", " << call->p1.y()
                                       << "), expected (" << at.x() << ", " << at.y() << ")";
    EXPECT_EQ(call->colour, colour) << text.toStdString();
    EXPECT_EQ(call->font_name, "Arial") << text.toStdString();
    EXPECT_EQ(call->font_size, size) << text.toStdString();
}

// ---- fixture: two recording canvases the size of the main window's pictures -------

class Envelope_diagrams : public ::testing::Test {
protected:
    void SetUp() override {
        Apply_program_style(*qApp);
        result_image.fill(Qt::white);
        disp_image.fill(Qt::white);
        Set_spans({5.0f});
    }
    void Plot() { Plot_max_results(picresult, picdisp); }

    QImage result_image{512, 116, QImage::Format_RGB32};
    QImage disp_image{512, 45, QImage::Format_RGB32};
    Canvas picresult{&result_image};
    Canvas picdisp{&disp_image};
};

// A parabola 0 at both ends of a span of length L, peak at mid-span.
std::function<double(double)> Parabola(double L, double peak) {
    return [=](double x) { return 4 * peak * x * (L - x) / (L * L); };
}

TEST_F(Envelope_diagrams, OneLoadedSpanIsLabelledAtItsPeaksAndShearEnds) {
    // M 0 at the ends and 20 inside (positive), V from +30 to -30, a sag of
    // 10 mm at mid-span: one arrangement, so each value is in one array.
    span_loaded[1] = true;
    Fill(env_m_max, 1, Parabola(5, 20));
    Fill(env_v_max, 1, [](double x) { return std::max(0.0, 30 - 12 * x); });
    Fill(env_v_min, 1, [](double x) { return std::min(0.0, 30 - 12 * x); });
    Fill(env_defl_min, 1, [](double x) { return -10 * std::sin(M_PI * x / 5); });
    Plot();

    // Moment: one label at the peak (x 2.5 m is drawn at 2 + 96 / 2), none at
    // the ends, where no sign fits; its hatch from the axis to the peak.
    const auto moment_texts = Texts_in_band(picresult, 75);
    ASSERT_EQ(moment_texts.size(), 1u);
    Expect_text_at(picresult, "20.0", {50, 75 + 20 + 5}, black, 7);
    EXPECT_TRUE(Near(Hatches(picresult, 75), {{50, 95}}));
    EXPECT_EQ(Find_text(picresult, "x ="), nullptr);

    // Shear: the max curve at its left end, the min curve at its right end.
    EXPECT_EQ(Texts_in_band(picresult, 29).size(), 2u);
    Expect_text_at(picresult, "30.0", {2 + 1, 29 + 15 + 5}, black, 7);
    Expect_text_at(picresult, "-30.0", {98 - 5, 29 - 15 - 2}, black, 7);

    // Deflection: the value, then in red "= L / " and 5000 / 10.
    EXPECT_EQ(Text_list(picdisp), std::vector<QString>({"-10.0", "= L / ", "500"}));
    Expect_text_at(picdisp, "-10.0", {50 - 3, 60 - 30 - 2}, black, 7);
    Expect_text_at(picdisp, "= L / ", {50 + 3, 28}, red, 7);
    Expect_text_at(picdisp, "500", {50 + 7, 28}, red, 7);
    EXPECT_TRUE(Near(Hatches(picdisp, 60), {{50, 30}}));
    // After the red ratio the fore colour is black.
    EXPECT_EQ(picdisp.Fore_color(), black);
}

TEST_F(Envelope_diagrams, CurvesUseOneScalePerBandAndStopAtEverySupport) {
    // Two spans of 3 and 1 m: drawn 72 and 24 wide.
    Set_spans({3.0f, 1.0f});
    Fill(env_m_max, 1, [](double x) { return 2 * x; });   // 6 at the support
    Fill(env_m_min, 2, [](double x) { return -3 * x; });  // -3 at the right end
    Plot();
    const auto max_curve = Curve(picresult, dark_green, 75);
    ASSERT_FALSE(max_curve.empty());
    // Span 1 runs from (2, 75) to (74, 95); the max of span 2 stays on the axis.
    EXPECT_TRUE(Near(max_curve.front(), {2, 75}));
    EXPECT_TRUE(std::any_of(max_curve.begin(), max_curve.end(), [](QPointF p) { return Near(p, {74, 95}); }));
    // -3 on the scale of 6 lies 10 below the axis; the min curve of span 2
    // starts at the support, not joined to span 1.
    const auto min_curve = Curve(picresult, blue, 75);
    EXPECT_TRUE(Near(min_curve.back(), {98, 65}));
    EXPECT_FALSE(Has_line(picresult, {74, 95}, {74, 75}, dark_green));
    int joins = 0;
    for (const Draw_call& l : Lines(picresult))
        if ((l.colour == dark_green || l.colour == blue) && l.p1.x() < 74 - tol && l.p2.x() > 74 + tol) ++joins;
    EXPECT_EQ(joins, 0);
}

TEST_F(Envelope_diagrams, AxesHaveSupportVerticalsAndNineTicksPerSpan) {
    Set_spans({3.0f, 1.0f});
    Fill(env_m_max, 1, [](double x) { return x; });
    Fill(env_v_max, 1, [](double x) { return x; });
    Fill(env_defl_max, 1, [](double x) { return x; });
    Plot();
    struct Band {
        const Canvas* picture;
        double y0;
    };
    for (const Band& band : {Band{&picresult, 75}, Band{&picresult, 29}, Band{&picdisp, 60}}) {
        SCOPED_TRACE(band.y0);
        const Canvas& c = *band.picture;
        for (double x : {2.0, 74.0, 98.0}) EXPECT_TRUE(Has_line(c, {x, band.y0 - 20}, {x, band.y0 + 20}, black)) << x;
        EXPECT_TRUE(Has_line(c, {2, band.y0}, {74, band.y0}, c.Fore_color()));
        EXPECT_TRUE(Has_line(c, {74, band.y0}, {98, band.y0}, c.Fore_color()));
        int short_ticks = 0;
        std::vector<double> mid_ticks;
        for (const Draw_call& l : Lines(c)) {
            if (std::abs(l.p1.x() - l.p2.x()) > 1e-9) continue;
            if (Near(l.p1, {l.p1.x(), band.y0 - 1}) && Near(l.p2, {l.p1.x(), band.y0 + 1}) && l.width == 1)
                ++short_ticks;
            if (Near(l.p1, {l.p1.x(), band.y0 - 2}) && Near(l.p2, {l.p1.x(), band.y0 + 2})) {
                EXPECT_EQ(l.width, 2);
                EXPECT_EQ(l.colour, black);
                mid_ticks.push_back(l.p1.x());
            }
        }
        EXPECT_EQ(short_ticks, 16);
        ASSERT_EQ(mid_ticks.size(), 2u);
        EXPECT_NEAR(mid_ticks[0], 2 + 36, tol);
        EXPECT_NEAR(mid_ticks[1], 74 + 12, tol);
    }
    // The axis lies on top: the band's last call is an axis tick.
    EXPECT_EQ(picdisp.Calls().back().kind, Kind::line);
    EXPECT_NEAR(picdisp.Calls().back().p1.y(), 59, tol);
    EXPECT_EQ(picdisp.Draw_width(), 1);
}

TEST_F(Envelope_diagrams, ABandOfZerosShowsItsAxisOnly) {
    // Nothing anywhere: every band has M = 0.
    Set_spans({4.0f, 2.0f});
    span_loaded = {false, true, true};
    Plot();
    EXPECT_TRUE(Texts(picresult).empty());
    EXPECT_TRUE(Texts(picdisp).empty());
    // Per band: 3 verticals, 2 axis lines, 18 ticks, and nothing else.
    EXPECT_EQ(Lines(picresult).size(), 2u * 23u);
    EXPECT_EQ(Lines(picdisp).size(), 23u);
    for (const Canvas* c : {&picresult, &picdisp})
        for (const Draw_call& call : c->Calls()) {
            EXPECT_NE(call.colour, blue);
            EXPECT_NE(call.colour, dark_green);
            EXPECT_NE(call.colour, green);
            EXPECT_TRUE(std::isfinite(call.p1.y()) && std::isfinite(call.p2.y()));
        }

    // Only the moment band empty: the other bands are drawn as usual.
    picresult.Cls();
    picdisp.Cls();
    Fill(env_v_max, 1, [](double x) { return 4 - x; });
    Fill(env_defl_min, 1, Parabola(4, -2));
    Plot();
    EXPECT_TRUE(Texts_in_band(picresult, 75).empty());
    EXPECT_TRUE(Curve(picresult, dark_green, 75).empty());
    EXPECT_FALSE(Curve(picresult, dark_green, 29).empty());
    EXPECT_FALSE(Texts(picdisp).empty());
}

TEST_F(Envelope_diagrams, APlateauIsNoInteriorExtreme) {
    span_loaded[1] = true;
    // Peak 20 at 2.0 and 2.5 m (two equal point loads): no label; a single
    // peak elsewhere in the same curve is labelled.
    Fill(env_m_min, 1, [](double x) {
        if (x > 1.9 && x < 2.6) return -20.0;
        return -20.0 * (x < 2 ? x / 2 : (5 - x) / 2.5);
    });
    Plot();
    EXPECT_TRUE(Texts_in_band(picresult, 75).empty());

    env_m_min[1][7] = -20.5f;  // the point at 2.5 m (point 7) alone is the top now
    picresult.Cls();
    Plot();
    EXPECT_EQ(Text_list(picresult), std::vector<QString>({"-20.5"}));
}

// Moment at a fixed-end-like span: hogging (max) near both ends, sag (min)
// in the middle; zero points between 1.0 and 1.5 m and between 3.5 and 4.0 m.
void Fill_fixed_end_moments() {
    const auto m = [](double x) { return 2.0 * x * (5 - x) / 2 - 2.0 * 25 / 12; };  // sag positive
    Fill(env_m_max, 1, [&](double x) { return std::max(0.0, -m(x)); });
    Fill(env_m_min, 1, [&](double x) { return std::min(0.0, -m(x)); });
}

TEST_F(Envelope_diagrams, SelfWeightAloneLabelsExtremesButMarksNoZeroPoints) {
    Fill_fixed_end_moments();
    struct Case {
        bool self_weight, loaded;
        std::vector<QString> texts;
    } cases[] = {
        // Support moments 4.2 at both ends (B1 and B3) and the sag -2.1 at mid-span.
        {true, false, {"4.2", "4.2", "-2.1"}},
        {false, false, {"4.2", "4.2"}},
        {false, true, {"4.2", "4.2", "x =", "1.250", "-2.1", "x =", "3.750"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.self_weight) + std::to_string(c.loaded));
        self_weight_on = c.self_weight;
        span_loaded[1] = c.loaded;
        picresult.Cls();
        Plot();
        std::vector<QString> moment;
        for (const Draw_call& t : Texts_in_band(picresult, 75)) moment.push_back(t.text);
        // The max curve is drawn first, each curve from left to right.
        EXPECT_EQ(moment, c.texts);
    }
    // Positions: the left support moment at (2, 75 + 20 + 5); the right end
    // at (98 - 4, 100); the sag under its point; the marks above the axis.
    Expect_text_at(picresult, "4.2", {2, 100}, black, 7);
    const Draw_call* right = Find_text(picresult, "4.2", 1);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(Near(right->p1, {94, 100}));
    Expect_text_at(picresult, "-2.1", {50, 75 - 20 * 2.0833 / 4.1667 - 2}, black, 7, 0.01);
    // A zero point at the midpoint 1.25 m of its segment, drawn at 2 + 19.2 * 1.25 = 26.
    Expect_text_at(picresult, "1.250", {26 - 1, 83}, red, 6);
    Expect_text_at(picresult, "3.750", {2 + 19.2 * 3.75 - 1, 83}, red, 6);
    const Draw_call* x_eq = Find_text(picresult, "x =");
    ASSERT_NE(x_eq, nullptr);
    EXPECT_TRUE(Near(x_eq->p1, {22, 83}));
    EXPECT_EQ(x_eq->colour, red);
    EXPECT_EQ(x_eq->font_size, 7);
    EXPECT_TRUE(Has_line(picresult, {26, 74}, {26, 76}, black));
}

TEST_F(Envelope_diagrams, ZeroPointsOfSeveralArrangementsAreMarkedOnBothSides) {
    // Span 1 of 5 m: the max curve leaves the axis between 3.0 and 3.5 m, the
    // min curve reaches it between 4.0 and 4.5 m.
    const auto fill = [] {
        Fill(env_m_max, 1, [](double x) { return x > 3.2 ? 2 * (x - 3) : 0.0; });
        Fill(env_m_min, 1, [](double x) { return x < 4.2 ? -std::sin(M_PI * x / 4.2) - 0.01 * x : 0.0; });
        env_m_min[1][1] = 0.0f;
    };
    struct Mark {
        QString position;
        double x_eq_dx, number_dx, dy, number_size;
    };
    const Mark over_325{"3.250", -4, -1, 8, 6}, over_425{"4.250", -4, -1, 8, 6}, under_425{"4.250", -2, 1, -5, 7};
    struct Case {
        int16_t mode;
        std::vector<float> spans;
        std::vector<Mark> marks;
    } cases[] = {
        {1, {5.0f, 5.0f}, {over_425}},
        {2, {5.0f}, {over_425}},
        {2, {5.0f, 5.0f}, {over_325, under_425}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.spans.size()));
        Set_spans(c.spans);
        load_mode = c.mode;
        span_loaded[1] = true;
        fill();
        picresult.Cls();
        Plot();
        std::vector<Draw_call> x_eq, numbers;
        for (const Draw_call& t : Texts(picresult)) {
            if (t.colour != red) continue;
            (t.text == "x =" ? x_eq : numbers).push_back(t);
        }
        ASSERT_EQ(numbers.size(), c.marks.size());
        ASSERT_EQ(x_eq.size(), c.marks.size());
        const double k = 96.0 / (5.0 * static_cast<double>(c.spans.size()));  // drawn units per m
        for (size_t m = 0; m < c.marks.size(); ++m) {
            const Mark& want = c.marks[m];
            const double xm = 2 + k * want.position.toDouble();
            EXPECT_EQ(numbers[m].text, want.position);
            EXPECT_TRUE(Near(numbers[m].p1, {xm + want.number_dx, 75 + want.dy}));
            EXPECT_EQ(numbers[m].font_size, want.number_size);
            EXPECT_TRUE(Near(x_eq[m].p1, {xm + want.x_eq_dx, 75 + want.dy}));
            EXPECT_EQ(x_eq[m].font_size, 7);
            EXPECT_TRUE(Has_line(picresult, {xm, 74}, {xm, 76}, black));
        }
    }
}

TEST_F(Envelope_diagrams, FreeEndDeflectionsAreLabelledWithTheirOwnSpanLength) {
    // A cantilever of 2 m on the left, a span of 4 m and a cantilever of 3 m
    // on the right, drawn 21.33, 42.67 and 32 wide. Tips -2 and -4 mm.
    Set_spans({2.0f, 4.0f, 3.0f});
    nsupvenstre_s = "F";
    nsuphoyre_s = "F";
    Fill(env_defl_min, 1, [](double x) { return -2 * (2 - x) / 2; });
    Fill(env_defl_min, 3, [](double x) { return -4 * x / 3; });
    Plot();
    // The band's scale is 4: the left tip lies at 60 - 15, the right at 30.
    EXPECT_EQ(Text_list(picdisp), std::vector<QString>({"-2.0", "= L / ", "1000", "-4.0", "= L /  ", "750"}));
    const double y1 = 60 - 15, y2_left = 60 - 15 * 0.9;  // Y of entries 1 and 2 of span 1
    Expect_text_at(picdisp, "-2.0", {2, y2_left - 6}, black, 7);
    Expect_text_at(picdisp, "= L / ", {2 + 8, y1 - 6}, red, 7);
    Expect_text_at(picdisp, "1000", {2 + 12, y2_left - 6}, red, 7);
    // Right tip: X1 is the last point before the tip, 2.7 m into span 3.
    const double x1 = 98 - 32.0 / 10;
    Expect_text_at(picdisp, "-4.0", {x1 - 12, 30 - 6}, black, 7);
    Expect_text_at(picdisp, "= L /  ", {x1 - 6, 30 - 6}, red, 7);
    Expect_text_at(picdisp, "750", {x1 - 1, 30 - 6}, red, 7);
    // The hatch lines at both tips, on both curves (on the axis for the max curve).
    const auto hatches = Hatches(picdisp, 60);
    EXPECT_EQ(std::count_if(hatches.begin(), hatches.end(), [](QPointF p) { return Near(p, {2, 45}); }), 1);
    EXPECT_EQ(std::count_if(hatches.begin(), hatches.end(), [](QPointF p) { return Near(p, {98, 30}); }), 1);
    EXPECT_EQ(hatches.size(), 4u);
}

TEST_F(Envelope_diagrams, DeflectionThresholdsDependOnThePlace) {
    // The labels' thresholds: 0.001 mm at a free left end, 0.1 mm at an
    // interior extreme, 0.01 mm at a free right end. A larger value elsewhere
    // gives the band its scale.
    struct Case {
        const char* place;
        float value;
        bool labelled;
    } cases[] = {
        {"left", -0.0009f, false},  {"left", -0.0012f, true},  {"interior", -0.1f, false},
        {"interior", -0.12f, true}, {"right", -0.009f, false}, {"right", -0.012f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.value));
        Set_spans({1.0f, 5.0f, 1.0f});
        nsupvenstre_s = "F";
        nsuphoyre_s = "F";
        env_defl_max[2][5] = 1.0f;  // upward 1 mm near the left of span 2, labelled
        const std::string place = c.place;
        if (place == "left") env_defl_min[1][1] = c.value;
        if (place == "right") {
            env_defl_min[3][2] = c.value;
            env_defl_min[3][11] = c.value / 2;  // the point before the tip, 2.7 m
        }
        if (place == "interior") env_defl_min[2][8] = c.value;
        picdisp.Cls();
        Plot();
        const bool has_ratio = Find_text(picdisp, "= L / ") || Find_text(picdisp, "= L /  ");
        EXPECT_EQ(has_ratio, c.labelled);
        EXPECT_EQ(Texts(picdisp).size(), c.labelled ? 4u : 1u);
        // The upward extreme has its value only, above the curve.
        const double x = 2 + 96.0 / 7 + 96.0 * 5 / 7 * 0.3;
        Expect_text_at(picdisp, "1.0", {x - 3, 60 + 30 + 6}, black, 7);
        // Interior extremes get their hatch whether labelled or not.
        const auto hatches = Hatches(picdisp, 60);
        if (place == "interior") {
            const double xi = 2 + 96.0 / 7 + 96.0 * 5 / 7 * 0.6;
            EXPECT_TRUE(std::any_of(hatches.begin(), hatches.end(), [&](QPointF p) { return Near(p, {xi, p.y()}); }));
        }
    }
}

TEST_F(Envelope_diagrams, SmallShearEndValuesKeepTheirHatchOnly) {
    // Two spans; the shear of span 1 falls from a to 0.99 a over its first
    // segment and ends at -a, against a larger shear in span 2 that sets the
    // scale. The right end is judged by the value before it, 0.99 a.
    Set_spans({5.0f, 5.0f});
    const auto span_1 = [](double a) {
        Fill(env_v_max, 1, [=](double x) { return x < 2.5 ? a * (1 - x / 50) : 0.0; });
        Fill(env_v_min, 1, [=](double x) { return x > 2.5 ? -a * (1 - (5 - x) / 50) : 0.0; });
    };
    span_1(0.099);
    Fill(env_v_max, 2, [](double x) { return std::max(0.0, 10 - 4 * x); });
    Fill(env_v_min, 2, [](double x) { return std::min(0.0, 10 - 4 * x); });
    Plot();
    EXPECT_EQ(Text_list(picresult), std::vector<QString>({"10.0", "-10.0"}));
    // Hatches at both ends of both spans on both curves.
    const auto hatches = Hatches(picresult, 29);
    EXPECT_EQ(hatches.size(), 8u);
    for (double x : {2.0, 50.0, 98.0})
        EXPECT_TRUE(std::any_of(hatches.begin(), hatches.end(), [&](QPointF p) { return Near(p, {x, p.y()}); })) << x;

    // Above the threshold the end values are labelled.
    span_1(0.11);
    picresult.Cls();
    Plot();
    EXPECT_EQ(Text_list(picresult), std::vector<QString>({"0.1", "10.0", "-0.1", "-10.0"}));
}

TEST_F(Envelope_diagrams, LabelsUseTheDecimalSeparatorOfTheSystem) {
    Fill(env_m_max, 1, Parabola(5, 20.3));
    span_loaded[1] = true;
    decimal_comma = true;
    Plot();
    EXPECT_NE(Find_text(picresult, "20,3"), nullptr);
    decimal_comma = false;
}

// ---- beams analysed by the recalculation --------------------------------------------

// Services that draw into real pictures: clearing and the envelopes; the
// load reading is left to the test, which fills the load tables itself.
struct Drawing_services : Services {
    Canvas* picresult = nullptr;
    Canvas* picdisp = nullptr;
    std::function<void()> on_redraw;
    int plotted = 0;

    Canvas* Picture(const std::string& name) const {
        if (name == "Picresult") return picresult;
        if (name == "Picdisp") return picdisp;
        return nullptr;
    }
    void Clear_picture(const std::string& name) override {
        if (Canvas* c = Picture(name)) c->Cls();
    }
    void Set_scale(const std::string& name, float x1, float y1, float x2, float y2) override {
        if (Canvas* c = Picture(name)) c->Set_scale(x1, y1, x2, y2);
    }
    void Redraw_load_pictures() override {
        if (on_redraw) on_redraw();
    }
    void Plot_max_results(const std::string& moment, const std::string& deflection) override {
        Canvas* m = Picture(moment);
        Canvas* d = Picture(deflection);
        if (!m || !d) return;
        ++plotted;
        ::Plot_max_results(*m, *d);
    }
};

// Everything the recalculation reads, back to a clean beam: no loads, no
// flags, the built-in design code (annex Euc, 6.10a), the start-up steel
// I-section, load mode 1.
void Reset_analysis_input() {
    Clear_load_tables();
    g_point_npos = {};
    q1_point_npos = {};
    q2_point_npos = {};
    g_mom_npos = {};
    q1_mom_npos = {};
    q2_mom_npos = {};
    overlap_found = double_uniform = duplicate_position = shared_support_moment = false;
    geometry_error = unstable = span_input_error = load_input_error = calc_blocked = section_error = false;
    no_load_g = no_load_q1 = no_load_q2 = true;
    no_loads = false;
    span_loaded = {};

    Set_builtin_defaults();
    lang = "Eng";
    annex = "Euc";
    equation = "610a";
    load_mode = 1;
    defl_comb_1 = true;
    defl_comb_2 = defl_comb_3 = false;
    decimal_comma = false;

    material_name = "Steel  ";
    emod = 210000.0;
    density = 7850.0f;
    self_weight_on = false;
    section_type = "H       ";
    for (int s = 0; s <= 5; ++s) {
        b1_h[s] = 300;
        b2_h[s] = 200;
        h_h[s] = 600;
        tf1_h[s] = 25;
        tf2_h[s] = 15;
        tw_h[s] = 12;
    }
    same_all_h = true;
    cur_span = 1;
    current_file = "New File";
}

// Spans on rollers with the 50-part calculation grid.
void Set_roller_beam(std::initializer_list<float> lengths) {
    nspans = static_cast<int16_t>(lengths.size());
    nnodes = static_cast<int16_t>(nspans + 1);
    ffl_s = {};
    int s = 1;
    for (float length : lengths) ffl_s[s++] = length;
    nsupvenstre_s = nsuphoyre_s = "R";
    sup_type = {};
    for (int n = 1; n <= nnodes; ++n) sup_type[n] = "R";
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);
    data_loading = true;
}

// A uniform G row on every span.
void Set_uniform_g(float q) {
    for (int s = 1; s <= nspans; ++s) {
        feltE_j[s] = static_cast<int16_t>(s);
        qE_j[s] = q;
        span_loaded[s] = true;
    }
    antE_j = nspans;
    no_load_g = false;
}

class Analysed_beam : public Envelope_diagrams {
protected:
    void SetUp() override {
        Envelope_diagrams::SetUp();
        old_services_ = services;
        services = &drawing_;
        drawing_.picresult = &picresult;
        drawing_.picdisp = &picdisp;
        Reset_analysis_input();
    }
    void TearDown() override { services = old_services_; }

    Drawing_services drawing_;
    Services* old_services_ = nullptr;
};

TEST_F(Analysed_beam, OneSpanUnderPermanentLoad) {
    // 4 m on rollers, G 2.0 kN/m, ULS 6.10a: 1.35 x 2.0 = 2.7 kN/m, so
    // M = 2.7 * 16 / 8 = 5.4 kNm at mid-span and V = +-5.4 kN at the ends.
    // A general section of Iyy 8e6 mm4: the SLS sag 5 * 2 * 4^4 / (384 EI)
    // = 3.968 mm, so L / d = 4000 / 3.968 = 1008.
    Set_roller_beam({4.0f});
    Set_uniform_g(2.0f);
    section_type = "Generell";
    for (int s = 0; s <= 5; ++s) {
        iyy_generell[s] = 8.0e6f;
        wyy_generell[s] = 8.0e4f;
        azz_generell[s] = 1.5e3f;
        a_generell[s] = 3.0e3f;
    }
    same_all_generell = true;

    Run_calculation();
    ASSERT_EQ(drawing_.plotted, 1);

    // Hogging is positive: the sag is the min curve, blue, below the axis,
    // from (2, 75) down to (50, 55) (the band's largest value reaches 20
    // below) and back to (98, 75).
    const auto sag = Curve(picresult, blue, 75);
    ASSERT_GE(sag.size(), 51u);
    EXPECT_TRUE(Near(sag.front(), {2, 75}));
    EXPECT_TRUE(Near(sag.back(), {98, 75}));
    const auto lowest = *std::min_element(sag.begin(), sag.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    EXPECT_TRUE(Near(lowest, {50, 55}, 1e-3)) << lowest.x() << " " << lowest.y();
    // At x = 0.8 m (a grid point) the moment is 2.7 * 0.8 * 3.2 / 2 = 3.456,
    // drawn 20 * 3.456 / 5.4 = 12.8 below the axis at x = 2 + 24 * 0.8.
    EXPECT_TRUE(std::any_of(sag.begin(), sag.end(), [](QPointF p) { return Near(p, {21.2, 62.2}, 1e-3); }));

    // The moment band carries one label, at mid-span, under the curve.
    const auto moment_texts = Texts_in_band(picresult, 75);
    ASSERT_EQ(moment_texts.size(), 1u);
    Expect_text_at(picresult, "-5.4", {50, 53}, black, 7);
    EXPECT_TRUE(Has_line(picresult, {50, 75}, {50, 55}, black));
    EXPECT_EQ(Find_text(picresult, "x ="), nullptr);

    // Shear: +5.4 at the left end on the green max curve, -5.4 at the right
    // end on the blue min curve.
    EXPECT_EQ(Texts_in_band(picresult, 29).size(), 2u);
    Expect_text_at(picresult, "5.4", {3, 49}, black, 7);
    Expect_text_at(picresult, "-5.4", {93, 12}, black, 7, tol, 1);
    EXPECT_TRUE(Has_line(picresult, {2, 29}, {2, 44}, black));
    EXPECT_TRUE(Has_line(picresult, {98, 29}, {98, 14}, black));
    EXPECT_TRUE(Near(Curve(picresult, dark_green, 29).front(), {2, 44}));
    EXPECT_TRUE(Near(Curve(picresult, blue, 29).back(), {98, 14}));

    // Deflection: the sag at mid-span reaches 30 below the axis; value, then
    // the red ratio.
    EXPECT_EQ(Text_list(picdisp), std::vector<QString>({"-4.0", "= L / ", "1008"}));
    Expect_text_at(picdisp, "-4.0", {47, 28}, black, 7);
    Expect_text_at(picdisp, "= L / ", {53, 28}, red, 7);
    Expect_text_at(picdisp, "1008", {57, 28}, red, 7);
    EXPECT_TRUE(Has_line(picdisp, {50, 60}, {50, 30}, black));
}

// The start-up beam: two 5 m spans on three rollers, G 2.0 and Q1 4.0 kN/m
// on both, mode 1, so q = 1.35 * 2 + 1.05 * 4 = 6.9 kN/m at ULS 6.10a.
void Set_start_up_beam() {
    Set_roller_beam({5.0f, 5.0f});
    Set_uniform_g(2.0f);
    for (int s = 1; s <= 2; ++s) {
        feltN_j[s] = static_cast<int16_t>(s);
        qN_j[s] = 4.0f;
    }
    antN_j = 2;
    no_load_q1 = false;
}

// What the start-up beam shows, worked out from two equal spans under q:
// support moment qL^2/8 = 21.5625 kNm; span moment 3qLx/8 - qx^2/2, zero at
// x = 3L/4 = 3.75 m (span 1) and, by symmetry, 1.25 m into span 2.
void Expect_start_up_diagrams(const Canvas& picresult, const Canvas& picdisp) {
    for (double y0 : {75.0, 29.0})
        for (double x : {2.0, 50.0, 98.0}) EXPECT_TRUE(Has_line(picresult, {x, y0 - 20}, {x, y0 + 20}, black)) << x;
    for (double x : {2.0, 50.0, 98.0}) EXPECT_TRUE(Has_line(picdisp, {x, 40}, {x, 80}, black)) << x;

    // The hogging hump over the inner support is the band's largest value: it
    // reaches 20 above the axis and is labelled once, as the first point of span 2.
    int labels = 0;
    for (const Draw_call& t : Texts_in_band(picresult, 75)) labels += t.text == "21.6";
    EXPECT_EQ(labels, 1);
    Expect_text_at(picresult, "21.6", {50, 100}, black, 7);
    EXPECT_TRUE(Has_line(picresult, {50, 75}, {50, 95}, black));
    EXPECT_TRUE(Near(Curve(picresult, dark_green, 75).back(), {98, 75}));

    // The sag in each span is labelled at its top (1.9 m from the outer ends:
    // 3 * 6.9 * 5 * 1.9 / 8 - 6.9 * 1.9^2 / 2 = 12.127 kNm).
    EXPECT_NE(Find_text(picresult, "-12.1"), nullptr);
    EXPECT_NE(Find_text(picresult, "-12.1", 1), nullptr);

    // Zero points: once each, above the axis, at the midpoints of the grid
    // segments around them, x = 2 + 9.6 * 3.75 = 38 and 50 + 9.6 * 1.25 = 62.
    int marks = 0;
    for (const Draw_call& t : Texts(picresult)) marks += t.text == "x =";
    EXPECT_EQ(marks, 2);
    Expect_text_at(picresult, "3.750", {37, 83}, red, 6);
    Expect_text_at(picresult, "1.250", {61, 83}, red, 6);
    const Draw_call* first = Find_text(picresult, "x =");
    const Draw_call* second = Find_text(picresult, "x =", 1);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(Near(first->p1, {34, 83}));
    EXPECT_TRUE(Near(second->p1, {58, 83}));

    // Shear: 3qL/8 = 12.9 at the outer ends, 5qL/8 = 21.6 at the inner support.
    for (const char* v : {"12.9", "-21.6", "21.6", "-12.9"}) EXPECT_NE(Find_text(picresult, v), nullptr) << v;
    Expect_text_at(picresult, "-21.6", {45, 12}, black, 7);
    Expect_text_at(picresult, "21.6", {51, 49}, black, 7, tol, 1);

    // Deflection under the SLS load 2 + 4 = 6 kN/m: each span bends as a
    // propped cantilever, d(x) = q x (L^3 - 3 L x^2 + 2 x^3) / (48 EI), largest
    // on the grid at 2.1 m from the outer ends (the exact top is at 2.107 m).
    // I of the start-up I-section (flanges 300 x 25 and 200 x 15, web 560 x 12):
    const double a1 = 300 * 25, aw = 560 * 12, a2 = 200 * 15;
    const double yc = (a1 * 12.5 + aw * 305 + a2 * 592.5) / (a1 + aw + a2);
    const double iyy_mm4 = 300 * std::pow(25, 3) / 12 + a1 * std::pow(yc - 12.5, 2) + 12 * std::pow(560, 3) / 12 +
                           aw * std::pow(yc - 305, 2) + 200 * std::pow(15, 3) / 12 + a2 * std::pow(592.5 - yc, 2);
    const double ei = 2.1e8 * iyy_mm4 * 1e-12, q = 6, L = 5, x = 2.1;
    const double d_mm = q * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / (48 * ei) * 1000;
    ASSERT_GT(d_mm, 0.1);  // above the label threshold
    std::vector<Draw_call> ratios;
    for (const Draw_call& t : Texts(picdisp))
        if (t.colour == red && !t.text.startsWith("=")) ratios.push_back(t);
    ASSERT_EQ(ratios.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const double xm = k == 0 ? 2 + 9.6 * x : 50 + 9.6 * (L - x);
        EXPECT_NEAR(ratios[k].text.toDouble(), L * 1000 / d_mm, 1.0);
        EXPECT_TRUE(Near(ratios[k].p1, {xm + 7, 60 - 30 - 2}));
    }
    EXPECT_NE(Find_text(picdisp, "-0.1", 1), nullptr);
}

TEST_F(Analysed_beam, StartUpBeam) {
    Set_start_up_beam();
    Run_calculation();
    ASSERT_EQ(drawing_.plotted, 1);
    EXPECT_NEAR(env_m_max[1][2], 21.5625, 1e-3);
    Expect_start_up_diagrams(picresult, picdisp);
}

TEST_F(Analysed_beam, AnAnalysisThatStopsClearsBothPictures) {
    struct Case {
        const char* why;
        std::function<void()> set;
    } cases[] = {
        {"unstable beam", [] { unstable = true; }},
        {"refused load row", [this] { drawing_.on_redraw = [] { load_input_error = true; }; }},
        {"no load at all", [this] { drawing_.on_redraw = [] { no_loads = true; }; }},
        {"unusable E, no message", [] { emod = 500.0; }},
        {"one span with both ends free",
         [] {
             nsupvenstre_s = nsuphoyre_s = "F";
             sup_type[1] = sup_type[2] = "F";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Reset_analysis_input();
        drawing_.on_redraw = nullptr;
        Set_roller_beam({4.0f});
        Set_uniform_g(2.0f);
        Run_calculation();
        ASSERT_FALSE(picresult.Calls().empty());
        ASSERT_FALSE(picdisp.Calls().empty());
        const int cleared_result = picresult.Cls_count(), cleared_disp = picdisp.Cls_count();
        const int plotted = drawing_.plotted;

        c.set();
        Run_calculation();

        EXPECT_EQ(drawing_.plotted, plotted);
        EXPECT_GT(picresult.Cls_count(), cleared_result);
        EXPECT_GT(picdisp.Cls_count(), cleared_disp);
        EXPECT_TRUE(picresult.Calls().empty());
        EXPECT_TRUE(picdisp.Calls().empty());
        // Nothing of the old drawing is left on the images either.
        for (const QImage* img : {&result_image, &disp_image}) {
            bool blank = true;
            for (int y = 0; y < img->height() && blank; ++y)
                for (int x = 0; x < img->width() && blank; ++x) blank = img->pixelColor(x, y) == picresult.Back_color();
            EXPECT_TRUE(blank);
        }
    }
}

// The main window after its start-up (the start-up project, the first
// analysis), grabbed into a PNG in the build folder. The load groups are read
// by the load input's own reader.
struct Start_up_services : Program_services {
    void Redraw_load_pictures() override { ::Redraw_load_pictures(); }
};

TEST(Main_window_start_up, ShowsTheEnvelopesOfTheStartUpBeam) {
    Apply_program_style(*qApp);
    Services* const old_services = services;
    Main_form* const old_form = main_form;
    Main_form* const old_form_2 = main_form_2;
    Load_boxes* const old_boxes = load_boxes;
    memory_load_boxes.Clear();
    Reset_analysis_input();
    {
        Start_up_services program_services;
        frmMain form;
        Form_Load(form, program_services);
        QApplication::processEvents();

        auto* pic_result = dynamic_cast<Picture_box*>(form.Control_widget("Picresult"));
        auto* pic_disp = dynamic_cast<Picture_box*>(form.Control_widget("Picdisp"));
        ASSERT_TRUE(pic_result && pic_disp);
        Expect_start_up_diagrams(*pic_result, *pic_disp);

        const char* env_out = std::getenv("VEXO_TEST_OUTPUT");
        const QString folder =
            env_out ? QString::fromLocal8Bit(env_out) : QCoreApplication::applicationDirPath() + "/test-output";
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + "/main_window_start_up.png";
        EXPECT_TRUE(form.grab().save(file, "PNG")) << file.toStdString();

        // Ink on screen where the hump's label stands: x 50, just under the
        // top edge of Picresult.
        const QImage& img = pic_result->Image();
        bool ink = false;
        for (int y = 0; y < 12; ++y)
            for (int x = img.width() / 2; x < img.width() / 2 + 20; ++x)
                ink = ink || img.pixelColor(x, y) != pic_result->Back_color();
        EXPECT_TRUE(ink);
    }
    services = old_services;
    main_form = old_form;
    main_form_2 = old_form_2;
    load_boxes = old_boxes;
    memory_load_boxes.Clear();
}

// Zero points of two arrangements close together, and one next to the left
// end of the beam: every label whole inside the picture and none printed
// over another; "x =" stays with its position.
TEST_F(Envelope_diagrams, ZeroPointLabelsStayInsideThePictureAndApart) {
    Set_spans({5.0f, 5.0f}, 50);
    load_mode = 2;
    span_loaded[1] = true;
    Fill(env_m_max, 1, [](double x) { return x < 3.2 ? 0.0 : (x - 3.2) * (5 - x); });
    Fill(env_m_min, 1, [](double x) { return x < 0.15 ? 0.0 : x < 3.33 ? 0.5 : 0.0; });
    picresult.Cls();
    Plot();

    // Each label: "x =" with the position printed after it.
    std::vector<QRectF> labels;
    std::vector<QString> positions;
    Set_scale(picresult, 0, 100, 100, 0);
    const double per_x = std::fabs(picresult.To_device(1, 0).x() - picresult.To_device(0, 0).x());
    const double per_y = std::fabs(picresult.To_device(0, 1).y() - picresult.To_device(0, 0).y());
    const auto rect = [&](const Draw_call& t) {
        picresult.Set_font_name(t.font_name);
        picresult.Set_font_size(t.font_size);
        const QPointF at = picresult.To_device(t.p1.x(), t.p1.y());
        return QRectF(at.x(), at.y(), picresult.Text_width(t.text) * per_x, picresult.Text_height() * per_y);
    };
    const std::vector<Draw_call> texts = Texts(picresult);
    for (size_t k = 0; k + 1 < texts.size(); ++k)
        if (texts[k].text == "x =") {
            labels.push_back(rect(texts[k]).united(rect(texts[k + 1])));
            positions.push_back(texts[k + 1].text);
        }
    ASSERT_GE(labels.size(), 2u);
    EXPECT_NE(std::find(positions.begin(), positions.end(), "0.150"), positions.end());
    EXPECT_NE(std::find(positions.begin(), positions.end(), "3.250"), positions.end());
    const QRectF inside(0, 0, result_image.width(), result_image.height());
    for (size_t a = 0; a < labels.size(); ++a) {
        EXPECT_TRUE(inside.contains(labels[a])) << positions[a].toStdString();
        for (size_t b = a + 1; b < labels.size(); ++b)
            EXPECT_FALSE(labels[a].intersects(labels[b]))
                << positions[a].toStdString() << " " << positions[b].toStdString();
    }
    const char* folder = std::getenv("VEXO_TEST_OUTPUT");
    const QString path = folder && *folder ? QString::fromLocal8Bit(folder) : QDir::current().filePath("test-output");
    QDir().mkpath(path);
    EXPECT_TRUE(result_image.save(QDir(path).filePath("moment_zero_point_labels.png")));
}

// ---- labels as the screen shows them ----------------------------------------------

// The pixels a text of a result picture covers, in the picture's device
// pixels: the text drawn alone as the picture draws it (the call's font, at
// its point of the scale (0, 100)-(100, 0)) on an image with room all round,
// so that pixels past the picture's edge are seen too.
std::vector<QPoint> Text_pixels(const Draw_call& text, QSize device) {
    const int room = 60;
    QImage image(device + QSize(2 * room, 2 * room), QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    {
        Canvas canvas(&image);
        canvas.Set_scale_mode(Scale_mode::pixels);
        canvas.Set_font_name(text.font_name);
        canvas.Set_font_size(text.font_size);
        canvas.Set_font_bold(text.font_bold);
        canvas.Set_fore_color(black);
        const QPointF at = text.pixels ? text.p1
                                       : QPointF(text.p1.x() * device.width() / 100.0,
                                                 (100.0 - text.p1.y()) * device.height() / 100.0);
        canvas.Set_current(at.x() + room, at.y() + room);
        canvas.Print(text.text, false);
    }
    std::vector<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) pixels.emplace_back(x - room, y - room);
    return pixels;
}

// Beams that crowd the labels of their diagrams, opened in the started
// program as a user opens a project: every label of the moment, shear and
// deflection pictures drawn whole inside the area the picture shows (within
// its border), looked up pixel by pixel in the grab of the picture.
class Screen_labels : public report_test::Started_program {};

TEST_F(Screen_labels, EveryLabelIsDrawnWholeInsideItsPicture) {
    struct Case {
        const char* name;
        void (*beam)();
        const char* lang;
    };
    const Case cases[] = {
        {"five_spans", [] { Worst_case_beam(false); }, "Eng"},
        {"five_spans_concentrated", [] { Worst_case_beam(true); }, "Nor"},
        {"ten_point_loads", Ten_point_loads, "Eng"},
        {"cantilever_tip_load", Cantilever_with_tip_load, "Nor"},
        {"three_spans_fixed_at_the_right", Three_spans_fixed_at_the_right, "Eng"},
    };
    Message_capture messages;
    form->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.beam();
        lang = c.lang;
        const std::string file = Pdf_path(QString(c.name) + ".vxc").toStdString();
        ASSERT_TRUE(Save_project_file(file, true));
        ASSERT_TRUE(Read_project_file(file));
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text.toStdString();
        QApplication::processEvents();
        EXPECT_TRUE(form->grab().save(Output_folder() + "/main_window_labels_" + c.name + ".png"));
        int labels = 0;
        for (Picture_box* picture : {form->Picresult, form->Picdisp}) {
            const QImage grab = picture->grab().toImage();
            const QRect shown = picture->contentsRect();
            const QColor back = picture->Back_color();
            for (const Draw_call& text : picture->Calls()) {
                if (text.kind != Kind::text || text.text.trimmed().isEmpty()) continue;
                ++labels;
                int outside = 0, not_shown = 0;
                for (const QPoint& p : Text_pixels(text, shown.size())) {
                    const QPoint on_grab = p + shown.topLeft();
                    if (!shown.contains(on_grab))
                        ++outside;
                    else if (grab.pixelColor(on_grab) == back)
                        ++not_shown;
                }
                EXPECT_EQ(outside, 0) << picture->objectName().toStdString() << " \"" << text.text.toStdString()
                                      << "\" at " << text.p1.x() << ", " << text.p1.y();
                EXPECT_EQ(not_shown, 0) << picture->objectName().toStdString() << " \"" << text.text.toStdString()
                                        << "\"";
            }
        }
        EXPECT_GE(labels, 4);
    }
    lang = "Eng";
}

}  // namespace
