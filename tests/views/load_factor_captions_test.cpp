// The caption line of the load pictures: group label, factor labels and the
// factors of the design situation in use, for the annex factors and for the
// user-defined ones, in both languages.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "platform/canvas.h"
#include "tests/support/core/case_name.h"
#include "tests/support/ui/image_canvas.h"
#include "views/load_factor_captions.h"

namespace {

using test_pictures::Image_canvas;

// Picks which one of the three plotting flags the test raises, and with it the y that is handed
// in.
enum class Group { g, q1, q2 };

// One expected text call. Position and size are compared with the recorded call, and blue false
// means black, the colour of the group label and the factor values.
struct Text {
    std::string text;
    double x, y;
    double size;
    bool blue;
};

// One row of the table. The expected texts stand in drawing order, and their number counts too, so
// an extra or missing text fails the case.
struct Caption_case {
    const char* name;
    Group group;
    const char* lang;
    const char* equation;
    bool user;  // the annex "Use"
    std::vector<Text> expected;
};

// Factors handed in: annex SLS 1, 6.10a 1.35, 6.10b 0.9; user SLS a 1.1,
// SLS b 0.95, ULS a 1.25, ULS b 1.5. x = 2; y = 20 for G, 10 for Q1 and Q2,
// so every label's top lies at 100 and the factor texts at 98.
const Caption_case caption_cases[] = {
    {"G annex 610a English",
     Group::g,
     "Eng",
     "610a",
     false,
     {{"Permanent load (G):", 2, 100, 9, false},
      {"SLS:", 40, 98, 7, true},
      {"1.00", 45, 98, 7, false},
      {"ULS:", 50, 98, 7, true},
      {"Eq. 6.10a:", 55, 98, 7, true},
      {"1.35", 65, 98, 7, false}}},
    {"G annex 610b Norwegian",
     Group::g,
     "Nor",
     "610b",
     false,
     {{"Permanent last (G):", 2, 100, 9, false},
      {"SLS:", 40, 98, 7, true},
      {"1.00", 45, 98, 7, false},
      {"ULS:", 50, 98, 7, true},
      {"Eq. 6.10b:", 55, 98, 7, true},
      {"0.90", 65, 98, 7, false}}},
    {"Q1 annex 610a Norwegian",
     Group::q1,
     "Nor",
     "610a",
     false,
     {{"Variabel last Q1:", 2, 100, 9, false},
      {"SLS:", 40, 98, 7, true},
      {"1.00", 45, 98, 7, false},
      {"ULS:", 50, 98, 7, true},
      {"Eq. 6.10a:", 55, 98, 7, true},
      {"1.35", 65, 98, 7, false}}},
    {"Q2 annex 610b English",
     Group::q2,
     "Eng",
     "610b",
     false,
     {{"Variable load Q2: ", 2, 100, 9, false},
      {"SLS:", 40, 98, 7, true},
      {"1.00", 45, 98, 7, false},
      {"ULS:", 50, 98, 7, true},
      {"Eq. 6.10b:", 55, 98, 7, true},
      {"0.90", 65, 98, 7, false}}},
    {"G user 610a English",
     Group::g,
     "Eng",
     "610a",
     true,
     {{"Permanent load (G):", 2, 100, 9, false},
      {"SLS:", 37, 98, 7, true},
      {"1.10", 42, 98, 7, false},
      {"ULS:", 57, 98, 7, true},
      {"Design situation a:", 64, 98, 7, true},
      {"1.25", 82, 98, 7, false}}},
    {"Q1 user 610b English",
     Group::q1,
     "Eng",
     "610b",
     true,
     {{"Variable load Q1:", 2, 100, 9, false},
      {"SLS:", 37, 98, 7, true},
      {"0.95", 42, 98, 7, false},
      {"ULS:", 57, 98, 7, true},
      {"Design situation b:", 64, 98, 7, true},
      {"1.50", 82, 98, 7, false}}},
    {"Q2 user 610a Norwegian",
     Group::q2,
     "Nor",
     "610a",
     true,
     {{"Variabel last Q2:", 2, 100, 9, false},
      {"SLS:", 37, 98, 7, true},
      {"1.10", 42, 98, 7, false},
      {"ULS:", 57, 98, 7, true},
      {"Design situation a:", 64, 98, 7, true},
      {"1.25", 82, 98, 7, false}}},
};

// The fixture has no set-up or tear-down, so the test body must set the global drawing state
// itself and lower the flags again.
class Load_factor_caption : public ::testing::TestWithParam<Caption_case> {};

TEST_P(Load_factor_caption, LabelFactorsAndTheirPlaces) {
    const Caption_case& c = GetParam();
    // In the expected rows only the group label changes with the language; the SLS, ULS, equation
    // and design situation texts are the same in both.
    lang = c.lang;
    equation = c.equation;
    // The expected factors are written with a decimal point, so this is set here and not taken
    // over from an earlier test.
    decimal_comma = false;
    plotting_g = c.group == Group::g;
    plotting_q1 = c.group == Group::q1;
    plotting_q2 = c.group == Group::q2;
    // The label top is 80 from y for G and 90 for Q1 and Q2: 20 + 80 and 10 + 90 both give 100.
    const float x = 2, y = c.group == Group::g ? 20 : 10;

    Image_canvas pic;
    // The user factors come as an SLS pair and a ULS pair, and the equation picks from both: 610a
    // gives 1.10 and 1.25, 610b gives 0.95 and 1.50. The annex call has a single SLS factor, so
    // there the equation changes only the ULS value, 1.35 or 0.90.
    if (c.user)
        Draw_user_factor_caption(pic.canvas, x, y, 1.1f, 0.95f, 1.25f, 1.5f);
    else
        Draw_load_factor_caption(pic.canvas, x, y, 1.0f, 1.35f, 0.9f);
    // Lowered before the checks, because a failing ASSERT_EQ returns at once and would leave a
    // flag raised for later tests.
    plotting_g = plotting_q1 = plotting_q2 = false;

    const auto& calls = pic.canvas.Calls();
    // Must stop the test on a mismatch, since the loop indexes the expected texts by call number
    // and could run past their end.
    ASSERT_EQ(calls.size(), c.expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Text& e = c.expected[i];
        SCOPED_TRACE(e.text);
        EXPECT_EQ(calls[i].kind, Draw_call::Kind::text);
        // An exact match, so the trailing space in the annex label "Variable load Q2: " counts.
        EXPECT_EQ(calls[i].text.toStdString(), e.text);
        EXPECT_NEAR(calls[i].p1.x(), e.x, 1e-4);
        EXPECT_NEAR(calls[i].p1.y(), e.y, 1e-4);
        EXPECT_EQ(calls[i].font_size, e.size);
        EXPECT_EQ(calls[i].font_name, "Arial");
        EXPECT_FALSE(calls[i].font_bold);
        EXPECT_EQ(calls[i].colour, e.blue ? QColor(0, 0, 255) : QColor(0, 0, 0));
    }
    // The last text drawn is a black factor in size 7, and the canvas is expected to keep that
    // state.
    EXPECT_EQ(pic.canvas.Fore_color(), QColor(0, 0, 0)) << "the caption leaves the fore colour black";
    EXPECT_EQ(pic.canvas.Font_size(), 7);
}

INSTANTIATE_TEST_SUITE_P(Cases, Load_factor_caption, ::testing::ValuesIn(caption_cases), test_cases::Case_name);

TEST(Load_factor_caption_flags, NoRaisedFlagWritesNothingButSetsPositionColourAndFont) {
    plotting_g = plotting_q1 = plotting_q2 = false;
    lang = "Eng";
    Image_canvas pic;
    // Bold is switched on first so that a caption routine that reset it would be noticed.
    pic.canvas.Set_font_bold(true);
    Draw_load_factor_caption(pic.canvas, 2.0f, 10.0f, 1.0f, 1.35f, 1.15f);
    EXPECT_TRUE(pic.canvas.Calls().empty());
    EXPECT_NEAR(pic.canvas.Current_x(), 2, 1e-4);
    EXPECT_NEAR(pic.canvas.Current_y(), 100, 1e-4);
    EXPECT_EQ(pic.canvas.Fore_color(), QColor(0, 0, 0));
    EXPECT_EQ(pic.canvas.Font_name(), "Arial");
    // Size 8 belongs to neither the labels (9) nor the factors (7); it is what remains when no
    // group is drawn.
    EXPECT_EQ(pic.canvas.Font_size(), 8);
    EXPECT_TRUE(pic.canvas.Font_bold()) << "bold is left as it was";
}

TEST(Load_factor_caption_flags, FactorsAreWrittenWithTwoDecimals) {
    plotting_q1 = true;
    lang = "Eng";
    equation = "610a";
    Image_canvas pic;
    // Both captions go to one canvas, so their calls are recorded one after the other. With 610a
    // the last factor, 1.15, must not appear.
    Draw_load_factor_caption(pic.canvas, 2.0f, 10.0f, 1.0f, 10.5f, 1.15f);
    Draw_load_factor_caption(pic.canvas, 2.0f, 10.0f, 0.9f, 1.35f, 1.15f);
    plotting_q1 = false;
    std::vector<std::string> factors;
    // Black and size 7 together single out the factors: the group label is black but size 9, and
    // the other texts are blue. Each caption leaves two, SLS before ULS.
    for (const Draw_call& call : pic.canvas.Calls())
        if (call.colour == QColor(0, 0, 0) && call.font_size == 7) factors.push_back(call.text.toStdString());
    EXPECT_EQ(factors, (std::vector<std::string>{"1.00", "10.50", "0.90", "1.35"}));
}

}  // namespace
