// The two load-combination schemes, checked on the recorded drawing calls
// over 2 to 5 spans: box widths, row heights, the Q1 cases of every span
// count, the beam line, span circles and numbers and the support lines;
// then their windows (captions, labels by language, sizes) and grabs of both
// with four spans.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "platform/canvas.h"
#include "platform/picture_box.h"
#include "tests/support/core/case_name.h"
#include "tests/support/core/reset_model.h"
#include "tests/support/ui/image_canvas.h"
#include "tests/support/ui/test_output.h"
#include "views/load_schemes.h"

namespace {

// The scheme rows are told apart by fill colour: G is blue, Q1 green and Q2 grey. The span circles
// are filled white, and box outlines and texts are black.
const QColor blue(0, 0, 255), green(0, 255, 0), grey(192, 192, 192), white(255, 255, 255), black(0, 0, 0);
// Tolerance in user units for box, line and circle coordinates. Text positions get a looser 1e-3
// in Has_text.
constexpr double eps = 1e-4;

// Puts the global model into a known state with n spans. It also sets the language to English, so
// a test that wants Norwegian must set lang after this call, not before.
void Set_spans(int n) {
    reset_data_model();
    nspans = static_cast<int16_t>(n);
    nnodes = static_cast<int16_t>(n + 1);
    lang = "Eng";
}

// Returns copies in drawing order. Callers lean on that order when they take texts[1] as the
// second header line or circles[i - 1] as the circle of span i.
std::vector<Draw_call> Of_kind(const Canvas& c, Draw_call::Kind kind) {
    std::vector<Draw_call> out;
    for (const Draw_call& call : c.Calls())
        if (call.kind == kind) out.push_back(call);
    return out;
}

// The boxes of one row: lower edge y, filled with colour.
std::vector<Draw_call> Boxes(const Canvas& c, const QColor& colour, double y) {
    std::vector<Draw_call> out;
    // The user scale grows upwards, so the smaller y of the two corners is the lower edge,
    // whichever corner was drawn first. A row without boxes gives an empty list, which then fails
    // the comparison of span sets.
    for (const Draw_call& call : Of_kind(c, Draw_call::Kind::box))
        if (call.filled && call.fill_colour == colour && std::abs(std::min(call.p1.y(), call.p2.y()) - y) < eps)
            out.push_back(call);
    return out;
}

// The spans (1-based) that the boxes stand on, from x0 with width w; every
// box must be one span wide, h high and outlined black.
std::set<int> Spans_of(const std::vector<Draw_call>& boxes, double x0, double w, double h) {
    std::set<int> spans;
    // The checks are EXPECT because ASSERT can't be used in a function that returns a value. A
    // misplaced box is therefore reported and still counted at its nearest span.
    for (const Draw_call& b : boxes) {
        const double left = std::min(b.p1.x(), b.p2.x());
        EXPECT_NEAR(std::abs(b.p2.x() - b.p1.x()), w, eps);
        EXPECT_NEAR(std::abs(b.p2.y() - b.p1.y()), h, eps);
        EXPECT_EQ(b.colour, black);
        // Turns the left edge into a span number: with x0 = 27 and w = 35, a box starting at 62
        // gives (62 - 27) / 35 + 1 = 2. A box that doesn't start on a span boundary gives a
        // fraction and fails the next check.
        const double s = (left - x0) / w + 1;
        EXPECT_NEAR(s, std::round(s), 1e-3) << "box at x " << left;
        // A set keeps two boxes on the same span as one entry, so counting boxes is a separate
        // check, made in the total load test.
        spans.insert(static_cast<int>(std::lround(s)));
    }
    return spans;
}

std::set<int> All_spans(int n) {
    std::set<int> s;
    for (int i = 1; i <= n; ++i) s.insert(i);
    return s;
}

// Looks for a match anywhere among the recorded texts, whatever their order. Text, font size and
// colour must match exactly, the position within 1e-3.
bool Has_text(const Canvas& c, const std::string& text, double x, double y, double size) {
    for (const Draw_call& call : Of_kind(c, Draw_call::Kind::text))
        if (call.text.toStdString() == text && std::abs(call.p1.x() - x) < 1e-3 && std::abs(call.p1.y() - y) < 1e-3 &&
            call.font_size == size && call.colour == black)
            return true;
    return false;
}

// The beam line of n spans from x0 at y, a circle of radius r at y + 1 over
// every span's middle with its number at (middle - 1.5, y + number_dy), and
// n + 1 support lines from top down to y - 2.
void Expect_beam(const Canvas& c, int n, double x0, double w, double y, double r, double number_dy, double top) {
    std::vector<Draw_call> lines = Of_kind(c, Draw_call::Kind::line);
    int beam = 0, supports = 0;
    for (const Draw_call& l : lines) {
        // Sorts the lines by direction: both ends at height y make a piece of the beam, equal x at
        // both ends a support line. Lines of any other kind are passed over and not counted.
        if (std::abs(l.p1.y() - y) < eps && std::abs(l.p2.y() - y) < eps) {
            const double s = (l.p1.x() - x0) / w;
            EXPECT_NEAR(s, std::round(s), 1e-3);
            // The difference is taken with its sign, so each beam piece must run from left to
            // right and be exactly one span long.
            EXPECT_NEAR(l.p2.x() - l.p1.x(), w, eps);
            ++beam;
        } else if (std::abs(l.p1.x() - l.p2.x()) < eps) {
            const double s = (l.p1.x() - x0) / w;
            EXPECT_NEAR(s, std::round(s), 1e-3) << "support line at " << l.p1.x();
            EXPECT_NEAR(l.p1.y(), top, eps);
            EXPECT_NEAR(l.p2.y(), y - 2, eps);
            ++supports;
        }
    }
    EXPECT_EQ(beam, n);
    // Neighbouring spans share a support line, so 4 spans need 5 of them.
    EXPECT_EQ(supports, n + 1);
    std::vector<Draw_call> circles = Of_kind(c, Draw_call::Kind::circle);
    // Fatal, since the loop below indexes circles by span. It ends just this helper; the calling
    // test goes on with its own checks.
    ASSERT_EQ(static_cast<int>(circles.size()), n);
    for (int i = 1; i <= n; ++i) {
        // For two spans in the total scheme, x0 = 27 and w = 35 put the middle of span 1 at 27 +
        // 0.5 * 35 = 44.5, so its number is expected at x 43.
        const double middle = x0 + (i - 0.5) * w;
        const Draw_call& circle = circles[static_cast<size_t>(i - 1)];
        EXPECT_NEAR(circle.p1.x(), middle, eps);
        EXPECT_NEAR(circle.p1.y(), y + 1, eps);
        EXPECT_NEAR(circle.radius, r, eps);
        EXPECT_TRUE(circle.filled);
        EXPECT_EQ(circle.fill_colour, white);
        EXPECT_EQ(circle.colour, black);
        EXPECT_TRUE(Has_text(c, " " + std::to_string(i) + " ", middle - 1.5, y + number_dy, 7)) << "span " << i;
    }
}

// --- mode 1 ------------------------------------------------------------------

struct Total_case {
    const char* name;
    int spans;
    double w;
    // Right end of the beam, 27 + spans * w; three spans give 27 + 3 * 23.3 = 96.9, still inside
    // the picture width of 100.
    double beam_end;
};

const Total_case total_cases[] = {
    {"two spans", 2, 35, 97},
    {"three spans", 3, 23.3, 96.9},
    {"four spans", 4, 18, 99},
    {"five spans", 5, 14, 97},
};

class Total_load_scheme : public ::testing::TestWithParam<Total_case> {};

TEST_P(Total_load_scheme, RowsOnEverySpanOverTheBeam) {
    const Total_case& c = GetParam();
    Set_spans(c.spans);
    test_pictures::Image_canvas pic(300);
    Draw_total_load_scheme(pic.canvas);
    const Canvas& k = pic.canvas;

    EXPECT_NEAR(Total_load_box_width(c.spans), c.w, 1e-5);
    // The rows are 4 high with lower edges 10 apart: G covers 60 to 64, Q1 50 to 54 and Q2 40 to
    // 44. The row labels checked further down sit at the top edges 64, 54 and 44.
    EXPECT_EQ(Spans_of(Boxes(k, blue, 60), 27, c.w, 4), All_spans(c.spans));
    EXPECT_EQ(Spans_of(Boxes(k, green, 50), 27, c.w, 4), All_spans(c.spans));
    EXPECT_EQ(Spans_of(Boxes(k, grey, 40), 27, c.w, 4), All_spans(c.spans));
    // Counts all boxes whatever their colour or place, so a box drawn twice or outside the three
    // rows shows up here; five spans must give 15.
    EXPECT_EQ(Of_kind(k, Draw_call::Kind::box).size(), static_cast<size_t>(3 * c.spans));
    EXPECT_NEAR(27 + c.spans * c.w, c.beam_end, 1e-3);
    // The support lines start at 64, the top of the G row, and pass all three rows before ending
    // at 28, 2 under the beam.
    Expect_beam(k, c.spans, 27, c.w, 30, 1.8, 4.3, 64);

    EXPECT_TRUE(Has_text(k, "The permanent load G is combined with the total variable load", 1, 95, 8));
    EXPECT_TRUE(Has_text(k, "Permanent load G", 1, 64, 7));
    EXPECT_TRUE(Has_text(k, "Variable load Q1", 1, 54, 7));
    EXPECT_TRUE(Has_text(k, "Variable load Q2", 1, 44, 7));
    // The second header line at x 1, one text line lower.
    const std::vector<Draw_call> texts = Of_kind(k, Draw_call::Kind::text);
    ASSERT_GE(texts.size(), 2u);
    // Compared letter by letter, so a change to the wording drawn by the view must be made here
    // too.
    EXPECT_EQ(texts[1].text.toStdString(), "Q1 + Q2 into one load case, as descibed below :");
    EXPECT_NEAR(texts[1].p1.x(), 1, 1e-3);
    // The step between the header lines is a text height, so a band is checked instead of a fixed
    // y.
    EXPECT_LT(texts[1].p1.y(), 95);
    EXPECT_GT(texts[1].p1.y(), 85);
}

INSTANTIATE_TEST_SUITE_P(Cases, Total_load_scheme, ::testing::ValuesIn(total_cases), test_cases::Case_name);

// --- mode 2 ------------------------------------------------------------------

struct Pattern_case {
    const char* name;
    int spans;
    // 72 / spans in each case, so the beam runs from 28 to 100 for all the span counts in the
    // table.
    double w;
    // Number of row steps from G down to Q2, one more than the number of Q1 cases: two spans have
    // 3 cases and 4 steps.
    int arrangements;
    double pitch;
    // Lower edge of the Q2 row, 85 - pitch * arrangements; two spans give 85 - 5 * 4 = 65. The
    // beam lies 5 under it.
    double q2_row;
    double beam;
    // Q1 case k (from 1): the spans that carry Q1.
    std::vector<std::set<int>> cases;
};

// The order inside each case list matters: entry k is compared with the k-th green row from the
// top and with the label carrying number k.
const Pattern_case pattern_cases[] = {
    {"two spans", 2, 36, 4, 5, 65, 60, {{1, 2}, {1}, {2}}},
    {"three spans", 3, 24, 8, 5, 45, 40, {{1, 2, 3}, {1}, {2}, {3}, {1, 3}, {1, 2}, {2, 3}}},
    {"four spans",
     4,
     18,
     13,
     5,
     20,
     15,
     {{1, 2, 3, 4}, {1}, {2}, {3}, {4}, {1, 3}, {2, 4}, {1, 2}, {2, 3}, {3, 4}, {1, 2, 4}, {1, 3, 4}}},
    {"five spans",
     5,
     14.4,
     17,
     // Closed up so that the beam's support lines end 1 over the bottom.
     77.0 / 17,
     8,
     3,
     {{1, 2, 3, 4, 5},
      {1},
      {2},
      {3},
      {4},
      {5},
      {1, 3, 5},
      {2, 4},
      {1, 2},
      {2, 3},
      {3, 4},
      {4, 5},
      {1, 2, 4},
      {1, 3, 4},
      {2, 4, 5},
      {2, 3, 5}}},
};

class Load_pattern_scheme : public ::testing::TestWithParam<Pattern_case> {};

TEST_P(Load_pattern_scheme, OneRowPerQ1CaseBetweenGAndQ2) {
    const Pattern_case& c = GetParam();
    Set_spans(c.spans);
    test_pictures::Image_canvas pic(400);
    Draw_load_pattern_scheme(pic.canvas);
    const Canvas& k = pic.canvas;

    EXPECT_NEAR(Pattern_box_width(c.spans), c.w, 1e-5);
    // Guards the table itself: a case added without raising arrangements would put the Q2 row on
    // top of the last Q1 row.
    ASSERT_EQ(static_cast<int>(c.cases.size()), c.arrangements - 1);
    EXPECT_EQ(Spans_of(Boxes(k, blue, 85), 28, c.w, 2), All_spans(c.spans));
    EXPECT_TRUE(Has_text(k, c.spans == 2 ? "Permanent load, G" : "Permanent load G", 1, 87, 7));
    for (size_t i = 0; i < c.cases.size(); ++i) {
        const int case_no = static_cast<int>(i) + 1;
        // Rows go down from the G row at 85, so case 3 of two spans lies at 85 - 5 * 3 = 70. Boxes
        // are 2 high, which puts the label at the top edge, y + 2 = 72.
        const double y = 85 - c.pitch * case_no;
        EXPECT_EQ(Spans_of(Boxes(k, green, y), 28, c.w, 2), c.cases[i]) << "case " << case_no;
        EXPECT_TRUE(Has_text(k, "Variable load Q1 no." + std::to_string(case_no), 1, y + 2, 7)) << case_no;
    }
    EXPECT_NEAR(85 - c.pitch * c.arrangements, c.q2_row, 1e-4);
    EXPECT_EQ(Spans_of(Boxes(k, grey, c.q2_row), 28, c.w, 2), All_spans(c.spans));
    EXPECT_TRUE(Has_text(k, "Variable load Q2", 1, c.q2_row + 2, 7));
    // The support lines start at 87, the top edge of the G row, and so cross all the load rows on
    // their way down to the beam.
    Expect_beam(k, c.spans, 28, c.w, c.beam, 1.6, 2, 87);
    EXPECT_TRUE(Has_text(k, "The permanent load G is combined with different variable", 1, 95, 8));
}

INSTANTIATE_TEST_SUITE_P(Cases, Load_pattern_scheme, ::testing::ValuesIn(pattern_cases), test_cases::Case_name);

TEST(Load_pattern_scheme_texts, NorwegianLabelsAndCaptions) {
    struct Caption {
        int spans;
        const char* eng;
        const char* nor;
    };
    const Caption captions[] = {
        {2, "Loadcombinations for a two span beam.", "Lastkombinasjoner for en bjelke med to felt."},
        {3, "Loadcombinations for a three span beam.", "Lastkombinasjoner for en bjelke med tre felt."},
        {4, "Loadcombinations for a four span beam.", "Lastkombinasjoner for en bjelke med fire felt."},
        {5, "Loadcombinations for a five span beam.", "Lastkombinasjoner for en bjelke med fem felt."},
    };
    for (const Caption& c : captions) {
        Set_spans(c.spans);
        // Set_spans has just chosen English, so this reads the English caption; the switch to
        // Norwegian follows without touching the span count.
        EXPECT_EQ(Pattern_window_caption().toStdString(), c.eng);
        lang = "Nor";
        EXPECT_EQ(Pattern_window_caption().toStdString(), c.nor);
    }
    Set_spans(3);
    lang = "Nor";
    test_pictures::Image_canvas pic(400);
    Draw_load_pattern_scheme(pic.canvas);
    EXPECT_TRUE(Has_text(pic.canvas, "Den permanente last G er kombinert med ulike variable", 1, 95, 8));
    EXPECT_TRUE(Has_text(pic.canvas, "Permanent last G", 1, 87, 7));
    // The last of the 7 cases for three spans: its row is at 85 - 5 * 7 = 50 and its label 2
    // higher. Q2 follows one step down, at 45 with its label at 47.
    EXPECT_TRUE(Has_text(pic.canvas, "Variabel last Q1 nr.7", 1, 52, 7));
    EXPECT_TRUE(Has_text(pic.canvas, "Variabel last Q2", 1, 47, 7));
    // Two spans have their own G label with a comma, so the Norwegian form is checked separately
    // from the three-span one.
    Set_spans(2);
    lang = "Nor";
    test_pictures::Image_canvas pic2(400);
    Draw_load_pattern_scheme(pic2.canvas);
    EXPECT_TRUE(Has_text(pic2.canvas, "Permanent last, G", 1, 87, 7));
    // The model is global, so it is reset before the next test runs.
    reset_data_model();
}

// --- the windows -------------------------------------------------------------

TEST(Load_scheme_windows, TotalLoadWindowCaptionsAndGrab) {
    Set_spans(4);
    Total_load_scheme_window window;
    // Sized from the nominal main window of 1024 x 720 pixels.
    EXPECT_NEAR(window.width(), 0.4 * 1024, 1);
    EXPECT_NEAR(window.height(), 0.4 * 720, 1);
    window.show();
    // Lets Qt handle the pending show and resize events before the drawing is checked.
    // Form_Activate is then called directly, so the test doesn't depend on the window system
    // giving the window focus.
    QApplication::processEvents();
    window.Form_Activate();
    EXPECT_EQ(window.windowTitle(), "Permanent- + total variable load");
    // Three rows of four spans.
    EXPECT_EQ(Of_kind(*window.Pic_loadcomb1, Draw_call::Kind::box).size(), 12u);
    const QString file = Output_folder() + "/load_scheme_total_four_spans.png";
    // Saving returns false when the file can't be written, so the test also needs a writable
    // output folder.
    EXPECT_TRUE(window.grab().save(file, "PNG")) << file.toStdString();

    lang = "Nor";
    // Title and labels are expected to follow the new language once the window is activated again.
    window.Form_Activate();
    EXPECT_EQ(window.windowTitle(), "Permanent- + total variabel last");
    EXPECT_TRUE(Has_text(*window.Pic_loadcomb1, "Variabel last Q2", 1, 44, 7));
    // Drawn afresh, never over the earlier drawing.
    EXPECT_EQ(Of_kind(*window.Pic_loadcomb1, Draw_call::Kind::box).size(), 12u);
    reset_data_model();
}

TEST(Load_scheme_windows, PatternWindowGrowsWithTheSpanCount) {
    // Window heights as fractions of the nominal 720 pixels, for 2 to 5 spans in turn, hence the
    // index n - 2. Four spans give 0.75 * 720 = 540; the width stays the same throughout.
    const double factors[] = {0.45, 0.55, 0.75, 0.89};
    for (int n = 2; n <= 5; ++n) {
        Set_spans(n);
        Load_pattern_scheme_window window;
        window.show();
        QApplication::processEvents();
        window.Form_Activate();
        EXPECT_NEAR(window.width(), 0.4 * 1024, 1) << n;
        EXPECT_NEAR(window.height(), factors[n - 2] * 720, 1) << n;
        // Checks that the window uses the caption function; the wording itself is compared in the
        // caption test above.
        EXPECT_EQ(window.windowTitle(), Pattern_window_caption()) << n;
        // The button just under the picture.
        EXPECT_GT(window.Cmdok->y(), window.Pic_loadcomb2->y() + window.Pic_loadcomb2->height());
        EXPECT_LT(window.Cmdok->y() + window.Cmdok->height(), window.height());
        if (n == 4) {
            const QString file = Output_folder() + "/load_scheme_patterns_four_spans.png";
            EXPECT_TRUE(window.grab().save(file, "PNG")) << file.toStdString();
        }
    }
    reset_data_model();
}

}  // namespace

namespace {

// Both schemes in their windows at the main window's nominal size, 1 to 5
// spans: every line, box and circle inside the picture, no text past its
// right edge or under its bottom, and the first row under the header.
void Expect_inside_picture(const Canvas& c, const std::string& what) {
    for (const Draw_call& call : c.Calls()) {
        if (call.kind == Draw_call::Kind::text) {
            EXPECT_GE(call.p1.y(), 0) << what << " " << call.text.toStdString();
            // Text is recorded with its starting point, so its right edge has to be measured from
            // the canvas.
            EXPECT_LE(call.p1.x() + c.Text_width(call.text), 100.0 + eps) << what << " " << call.text.toStdString();
            continue;
        }
        // A circle is recorded by centre and radius, so its bounds are the centre plus and minus
        // r. For other shapes r is 0 and both recorded points are tested.
        const double r = call.kind == Draw_call::Kind::circle ? call.radius : 0;
        std::vector<QPointF> points{call.p1};
        if (call.kind != Draw_call::Kind::circle) points.push_back(call.p2);
        for (const QPointF& p : points) {
            EXPECT_GE(p.x() - r, -eps) << what;
            // The tolerance matters at the right edge: the pattern beam ends exactly at 100, where
            // rounding in the drawing could land slightly beyond.
            EXPECT_LE(p.x() + r, 100 + eps) << what;
            EXPECT_GE(p.y() - r, -eps) << what;
            EXPECT_LE(p.y() + r, 100 + eps) << what;
        }
    }
    // The second header line ends above the first row label's top.
    const std::vector<Draw_call> texts = Of_kind(c, Draw_call::Kind::text);
    // Relies on the drawing order: two header lines first, then the label of the first row.
    ASSERT_GE(texts.size(), 3u) << what;
    // Text_height depends on the current font, so the header's Arial 8 is set before measuring.
    // The cast is allowed because the callers' canvases aren't const objects; the font stays
    // changed afterwards.
    Canvas& fonts = const_cast<Canvas&>(c);
    fonts.Set_font_name("Arial");
    fonts.Set_font_size(8);
    // With y growing upwards, the bottom of the second header line is its top minus the text
    // height, and the row label's top must not be higher than that.
    EXPECT_LE(texts[2].p1.y(), texts[1].p1.y() - c.Text_height() + eps) << what;
}

TEST(Load_scheme_windows, BothSchemesFitTheirPicturesForOneToFiveSpans) {
    // The empty first entry lets the span count itself serve as the index.
    const char* names[] = {"", "one", "two", "three", "four", "five"};
    for (int n = 1; n <= 5; ++n) {
        Set_spans(n);
        // New windows are made in each pass, so no drawing or size carries over from the previous
        // span count.
        Total_load_scheme_window total;
        total.show();
        QApplication::processEvents();
        total.Form_Activate();
        Expect_inside_picture(*total.Pic_loadcomb1, std::string("total, ") + names[n]);
        EXPECT_TRUE(total.grab().save(Output_folder() + "/load_scheme_total_" + names[n] + "_spans.png", "PNG"));
        if (n < 2) continue;  // the button is disabled for one span
        Load_pattern_scheme_window pattern;
        pattern.show();
        QApplication::processEvents();
        pattern.Form_Activate();
        Expect_inside_picture(*pattern.Pic_loadcomb2, std::string("patterns, ") + names[n]);
        EXPECT_TRUE(pattern.grab().save(Output_folder() + "/load_scheme_patterns_" + names[n] + "_spans.png", "PNG"));
    }
    reset_data_model();
}

}  // namespace
