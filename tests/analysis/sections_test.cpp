// Section values per span, worked out by hand from the dimensions (parallel
// axis theorem about the bottom fibre), and the section check that keeps
// unusable sections out of the analysis.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/sections.h"
#include "analysis/services.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"

namespace {

// Second moment about the centroid of rectangles given as (width, height,
// height of their own centroid above the bottom fibre).
struct Part {
    double b, h, y;
};
// Sums the second moments about the bottom fibre and then moves the result to the centroid. For
// one rectangle of 400 x 600 at y = 300, i0 is 2.88e10, zc is 300, and taking off 240000 * 300^2
// leaves 7.2e9. The total area must not be zero, since zc divides by it.
double centroidal_iyy(std::initializer_list<Part> parts, double& zc) {
    double a = 0, s = 0, i0 = 0;
    for (const Part& p : parts) {
        a += p.b * p.h;
        s += p.b * p.h * p.y;
        i0 += p.b * p.h * p.h * p.h / 12.0 + p.b * p.h * p.y * p.y;
    }
    zc = s / a;
    return i0 - a * zc * zc;
}

// The expected values of these tests are worked out apart from the code under test. All inputs and
// results are globals, so each test starts from a reset model with one span and usual steel
// values. The fakes belong to the fixture and are new for each test.
class Sections : public ::testing::Test {
protected:
    void SetUp() override {
        reset_data_model();
        nspans = 1;
        density = 7850.0f;
        emod = 210000.0;
    }
    Scoped_fakes fakes;
};

TEST_F(Sections, RectangleValuesSelfWeightAndWindowLabels) {
    // Type codes are filled with blanks to eight characters, as in the type table checked further
    // down.
    section_type = "Firk    ";
    b1_firk[1] = 400.0f;
    h_firk[1] = 600.0f;
    Compute_span_sections();

    EXPECT_FLOAT_EQ(iyy_span[1], 7.2e9f);  // 400 * 600^3 / 12
    EXPECT_FLOAT_EQ(wyy_span[1], 2.4e7f);  // Iyy / 300
    EXPECT_FLOAT_EQ(azz_span[1], 2.4e5f);
    // The area is kept in m2 while the shear area stays in mm2: 2.4e5 mm2 is 0.24 m2.
    EXPECT_FLOAT_EQ(area_span[1], 0.24f);
    // The tolerance is narrow enough to tell the gravity used: 9.81 instead of 9.806 would give
    // 18.4820.
    EXPECT_NEAR(selfweight[1], 7850 * 0.24 * 9.806 / 1000, 1e-4);  // 18.4745 kN/m
    EXPECT_NEAR(selfweight[1], 18.4745, 1e-4);

    std::vector<Recording_services::Call> labels = fakes.services_fake.calls_of("Set_section_prop_label");
    // A label may be written more than once, and the last text is the one that remains. The start
    // value "<never>" keeps a label that was not written apart from one that was emptied.
    auto last_text = [&](const std::string& name, int index) {
        std::string text = "<never>";
        for (const auto& c : labels)
            if (c.args[0] == name && c.args[1] == std::to_string(index)) text = c.args[2];
        return text;
    };
    // The labels count from 0 and the spans from 1, so index 0 shows span 1.
    EXPECT_EQ(last_text("Lbl_iyy_val", 0), "7.200E+09");
    EXPECT_EQ(last_text("Lbl_wyy_val", 0), "2.400E+07");
    EXPECT_EQ(last_text("Lbl_azz_val", 0), "2.400E+05");
    // The spans beyond the count are emptied.
    for (int index = 1; index <= 4; ++index) {
        EXPECT_EQ(last_text("Lbl_iyy_val", index), "");
        EXPECT_EQ(last_text("Lbl_azz_val", index), "");
    }
}

TEST_F(Sections, ISectionWithUnequalFlanges) {
    section_type = "H       ";
    b1_h[1] = 300;
    b2_h[1] = 200;
    h_h[1] = 600;
    tf1_h[1] = 25;
    tf2_h[1] = 15;
    tw_h[1] = 12;
    Compute_span_sections();

    double zc = 0;
    // b1 and tf1 are the top flange, b2 and tf2 the bottom one. The web is 600 - 25 - 15 = 560
    // high with its centre at 15 + 280 = 295, and the top flange has its centre at 600 - 12.5 =
    // 587.5.
    const double iyy = centroidal_iyy({{300, 25, 587.5}, {12, 560, 295}, {200, 15, 7.5}}, zc);
    EXPECT_NEAR(zc, 372.31, 0.01);
    // The tolerance is relative, because a float carries only about seven digits and the value is
    // near 1e9.
    EXPECT_NEAR(iyy_span[1], iyy, iyy * 1e-6);
    EXPECT_NEAR(iyy_span[1], 9.628e8, 0.001e8);
    // The bottom fibre is the farther one and governs.
    EXPECT_NEAR(wyy_span[1], iyy / zc, iyy / zc * 1e-6);
    // Dividing by the distance to the top fibre, 600 - 372.31 = 227.69, would give about 4.23e6
    // instead.
    EXPECT_NEAR(wyy_span[1], 2.586e6, 0.001e6);
    EXPECT_FLOAT_EQ(azz_span[1], 6720.0f);    // web 560 x 12
    EXPECT_FLOAT_EQ(area_span[1], 0.01722f);  // 17220 mm2
    EXPECT_NEAR(selfweight[1], 1.3255, 1e-4);
}

TEST_F(Sections, BoxCountsBothWebs) {
    section_type = "Box     ";
    b1_box[1] = 300;
    b2_box[1] = 200;
    h_box[1] = 600;
    tf1_box[1] = 25;
    tf2_box[1] = 15;
    tw_box[1] = 12;
    Compute_span_sections();

    double zc = 0;
    // The two webs enter as one rectangle of 2 * 12 = 24, since their sideways position does not
    // change the second moment about the horizontal axis. tw is the thickness of a single web.
    const double iyy = centroidal_iyy({{300, 25, 587.5}, {24, 560, 295}, {200, 15, 7.5}}, zc);
    EXPECT_NEAR(iyy_span[1], iyy, iyy * 1e-6);
    EXPECT_NEAR(iyy_span[1], 1.167e9, 0.001e9);
    // Both webs carry shear: 24 * 560 mm2, twice the value of the I-section with the same
    // dimensions.
    EXPECT_FLOAT_EQ(azz_span[1], 13440.0f);
    EXPECT_FLOAT_EQ(area_span[1], 0.02394f);
    EXPECT_NEAR(wyy_span[1], iyy / zc, iyy / zc * 1e-6);
}

TEST_F(Sections, TeeFlangeOnTop) {
    section_type = "Te      ";
    b1_te[1] = 400;
    h_te[1] = 600;
    tf_te[1] = 10;
    tw_te[1] = 10;
    Compute_span_sections();

    double zc = 0;
    // The height includes the flange: the web is 600 - 10 = 590 high, and the flange has its
    // centre at 595. The centroid comes out at 4120500 / 9900 = 416.2, above the mid-height of
    // 300.
    const double iyy = centroidal_iyy({{400, 10, 595}, {10, 590, 295}}, zc);
    EXPECT_NEAR(iyy_span[1], iyy, iyy * 1e-6);
    // The centroid lies above mid-height: the bottom fibre is farther.
    EXPECT_NEAR(wyy_span[1], iyy / zc, iyy / zc * 1e-6);
    // Only the web below the flange counts: 590 * 10.
    EXPECT_FLOAT_EQ(azz_span[1], 5900.0f);
    EXPECT_FLOAT_EQ(area_span[1], 0.0099f);
}

TEST_F(Sections, TubeUsesHalfTheRingAsShearArea) {
    section_type = "Tube    ";
    d_tube[1] = 400;
    t_tube[1] = 10;
    Compute_span_sections();

    const double pi = std::acos(-1.0);
    // The inner diameter is 400 - 2 * 10 = 380, as the wall is taken off on both sides.
    const double iyy = pi / 64 * (std::pow(400.0, 4) - std::pow(380.0, 4));
    EXPECT_NEAR(iyy_span[1], iyy, iyy * 1e-6);
    EXPECT_NEAR(iyy_span[1], 2.331e8, 0.001e8);
    EXPECT_NEAR(wyy_span[1], iyy / 200, iyy / 200 * 1e-6);
    // The ring has pi / 4 * (400^2 - 380^2) = 12252.2 mm2, and half of it is 6126.1.
    EXPECT_NEAR(azz_span[1], 6126.1, 0.05);
    EXPECT_NEAR(area_span[1], 0.0122522, 1e-7);
}

// The typed values pass through unchanged, and Wyy is not derived from Iyy. Only the area changes
// its unit, from 8000 mm2 to 0.008 m2.
TEST_F(Sections, GeneralSectionTakesTheTypedValues) {
    section_type = "Generell";
    iyy_generell[1] = 4.4e8f;
    wyy_generell[1] = 2.2e6f;
    azz_generell[1] = 5000;
    a_generell[1] = 8000;
    Compute_span_sections();
    EXPECT_FLOAT_EQ(iyy_span[1], 4.4e8f);
    EXPECT_FLOAT_EQ(wyy_span[1], 2.2e6f);
    EXPECT_FLOAT_EQ(azz_span[1], 5000.0f);
    EXPECT_FLOAT_EQ(area_span[1], 0.008f);
}

// The widths 100, 200 and 300 give a different Iyy in each span, 6.667e7, 1.333e8 and 2e8, so a
// value taken from the wrong span shows.
TEST_F(Sections, EverySpanHasItsOwnSection) {
    nspans = 3;
    section_type = "Firk    ";
    for (int s = 1; s <= 3; ++s) {
        b1_firk[s] = 100.0f * s;
        h_firk[s] = 200.0f;
    }
    Compute_span_sections();
    for (int s = 1; s <= 3; ++s) EXPECT_FLOAT_EQ(iyy_span[s], 100.0f * s * 200 * 200 * 200 / 12) << s;
}

// Compute_span_sections is called here without the check before it, so it has to cope with a
// centroid or a radius of zero. A plain 0 / 0 would give NaN, which isfinite refuses.
TEST_F(Sections, ZeroDimensionsComputeWithoutFailing) {
    section_type = "H       ";  // every dimension 0
    Compute_span_sections();
    EXPECT_TRUE(std::isfinite(iyy_span[1]));
    EXPECT_TRUE(std::isfinite(wyy_span[1]));
    EXPECT_TRUE(std::isfinite(selfweight[1]));
    // The tube divides by its radius rather than by a centroid distance, so it needs a zero case
    // of its own.
    section_type = "Tube    ";
    Compute_span_sections();
    EXPECT_TRUE(std::isfinite(wyy_span[1]));
}

// ---- the section check -------------------------------------------------------

struct Check_case {
    const char* what;
    // A plain function pointer, so the lambdas of the table can capture nothing and work on the
    // global model only.
    void (*set)();
    // The value section_error must have after the check.
    bool blocks;
};

// Fills all five spans with the unequal I-section used above. A case can then spoil one dimension
// of one span and be sure that this is the only fault.
void i_section() {
    section_type = "H       ";
    for (int s = 1; s <= 5; ++s) {
        b1_h[s] = 300;
        b2_h[s] = 200;
        h_h[s] = 600;
        tf1_h[s] = 25;
        tf2_h[s] = 15;
        tw_h[s] = 12;
    }
}

// Takes the wall thickness as its parameter, because the tube cases differ only in how it compares
// with the radius of 200.
void tube_400(float t) {
    section_type = "Tube    ";
    for (int s = 1; s <= 5; ++s) {
        d_tube[s] = 400;
        t_tube[s] = t;
    }
}

const Check_case check_cases[] = {
    {"usable I-section", [] { i_section(); }, false},
    {"E of 1000 N/mm2",
     [] {
         i_section();
         emod = 1000.0;
     },
     true},
    {"E of 1000.5 N/mm2",
     [] {
         i_section();
         emod = 1000.5;
     },
     false},
    {"flange width 0",
     [] {
         i_section();
         // The fault lies in span 2, so a check that stopped after the first span would miss it.
         b2_h[2] = 0;
     },
     true},
    {"negative height",
     [] {
         i_section();
         h_h[1] = -600;
     },
     true},
    {"dimension below 1e-9",
     [] {
         i_section();
         // Greater than zero, yet so small that it counts as a missing dimension.
         tw_h[2] = 1e-10f;
     },
     true},
    {"flanges fill the height",
     [] {
         i_section();
         // 300 + 300 equals the height of 600, so the web height is exactly 0, and that is refused
         // too.
         tf1_h[2] = 300;
         tf2_h[2] = 300;
     },
     true},
    {"box flanges thicker than the height",
     [] {
         section_type = "Box     ";
         for (int s = 1; s <= 5; ++s) {
             b1_box[s] = 300;
             b2_box[s] = 200;
             // The flanges need 25 + 15 = 40 of a height of 30, so the web height would be -10
             // although every dimension is positive.
             h_box[s] = 30;
             tf1_box[s] = 25;
             tf2_box[s] = 15;
             tw_box[s] = 12;
         }
     },
     true},
    {"tee flange as high as the section",
     [] {
         section_type = "Te      ";
         for (int s = 1; s <= 5; ++s) {
             b1_te[s] = 400;
             // Flange and section are both 10 high, which leaves a web height of 0.
             h_te[s] = 10;
             tf_te[s] = 10;
             tw_te[s] = 10;
         }
     },
     true},
    {"tube 400/10", [] { tube_400(10); }, false},
    {"tube solid bar t = d/2", [] { tube_400(200); }, false},
    {"tube t > d/2", [] { tube_400(200.5f); }, true},
    {"tube t = d", [] { tube_400(400); }, true},
    {"general Wyy 5e-7 is accepted",
     [] {
         section_type = "Generell";
         for (int s = 1; s <= 5; ++s) {
             iyy_generell[s] = 4.4e8f;
             // Very small but above the 1e-9 below which a dimension counts as missing.
             wyy_generell[s] = 5e-7f;
             azz_generell[s] = 5000;
             a_generell[s] = 8000;
         }
     },
     false},
    {"general negative area",
     [] {
         section_type = "Generell";
         for (int s = 1; s <= 5; ++s) {
             iyy_generell[s] = 4.4e8f;
             wyy_generell[s] = 2.2e6f;
             azz_generell[s] = 5000;
             a_generell[s] = -8000;
         }
     },
     true},
    {"self weight with a refused density",
     [] {
         i_section();
         self_weight_on = true;
         // The same density passes two cases further down, where self weight is left off; the
         // limit itself is refused and 101 accepted.
         density = 100;
     },
     true},
    {"self weight with density 101",
     [] {
         i_section();
         self_weight_on = true;
         density = 101;
     },
     false},
    {"density 100 without self weight",
     [] {
         i_section();
         density = 100;
     },
     false},
    {"unknown section type",
     [] {
         i_section();
         // The dimensions of the I-section are usable, so the unknown code is the only reason to
         // block.
         section_type = "Oval    ";
     },
     true},
};

// SetUp runs once for the whole test, so the loop resets the model and sets its values again for
// each case. It uses three spans, which lets a fault in span 2 count.
TEST_F(Sections, CheckBlocksWhatCannotBeAnalysed) {
    for (const Check_case& c : check_cases) {
        reset_data_model();
        nspans = 3;
        density = 7850.0f;
        emod = 210000.0;
        c.set();
        // The check can raise this flag but does not lower it, so a blocked case would otherwise
        // mark the cases after it.
        section_error = false;
        Check_section_data();
        EXPECT_EQ(section_error, c.blocks) << c.what;
    }
}

// What the check tells the window about each fault: the kind, the span and,
// for a missing dimension, which one.
TEST_F(Sections, TheFirstFaultSaysWhatIsWrongAndWhere) {
    using K = Section_fault_kind;
    // The expected report. A fault of the whole beam, such as E or the density, has span 0, and
    // values points to an array only when a single dimension is at fault.
    struct Fault_case {
        const char* what;
        void (*set)();
        K kind;
        int16_t span;
        const Section_array* values;
    };
    const Fault_case cases[] = {
        {"usable I-section", [] { i_section(); }, K::none, 0, nullptr},
        {"E of 1000 N/mm2",
         [] {
             i_section();
             emod = 1000.0;
         },
         K::emod, 0, nullptr},
        {"flange width 0 in span 2",
         [] {
             i_section();
             b2_h[2] = 0;
         },
         K::dimension, 2, &b2_h},
        {"flanges leave no web in span 3",
         [] {
             i_section();
             h_h[3] = 400;
             // With the lower flange of 15 from i_section the flanges take 390 + 15 = 405 of a
             // height of 400. Spans 1 and 2 stay usable, so the report must name span 3.
             tf1_h[3] = 390;
         },
         K::no_web, 3, nullptr},
        {"tube t > d/2", [] { tube_400(200.5f); }, K::tube_wall, 1, nullptr},
        {"general negative area",
         [] {
             section_type = "Generell";
             for (int s = 1; s <= 5; ++s) {
                 iyy_generell[s] = 4.4e8f;
                 wyy_generell[s] = 2.2e6f;
                 azz_generell[s] = 5000;
                 // Every span has this fault, but the check reports once and names the first span.
                 a_generell[s] = -8000;
             }
         },
         K::dimension, 1, &a_generell},
        {"self weight with a refused density",
         [] {
             i_section();
             self_weight_on = true;
             density = 100;
         },
         K::density, 0, nullptr},
        {"unknown section type",
         [] {
             i_section();
             section_type = "Oval    ";
         },
         K::values, 1, nullptr},
    };
    // Overrides just the one call of interest and stores a copy of each fault, so the number of
    // reports can be checked as well as their content.
    struct Recording : Services {
        std::vector<Section_fault> reported;
        void Report_section_fault(const Section_fault& f) override { reported.push_back(f); }
    } recording;
    // The former pointer is kept, and the last line of the test puts it back.
    Services* const old = services;
    services = &recording;
    for (const Fault_case& c : cases) {
        reset_data_model();
        nspans = 3;
        density = 7850.0f;
        emod = 210000.0;
        c.set();
        recording.reported.clear();
        section_error = false;
        Check_section_data();
        // Exactly one report comes from every check, also for a usable section, which is reported
        // with the kind none.
        ASSERT_EQ(recording.reported.size(), 1u) << c.what;
        const Section_fault& f = recording.reported[0];
        EXPECT_EQ(f.kind, c.kind) << c.what;
        EXPECT_EQ(section_error, c.kind != K::none) << c.what;
        // Without a fault the span has no meaning, so it is not compared.
        if (c.kind != K::none) {
            EXPECT_EQ(f.span, c.span) << c.what;
        }
        EXPECT_EQ(f.values, c.values) << c.what;
    }
    // A refused box has told the user already.
    i_section();
    // A height of 0 would be reported as a missing dimension; with section_input_error set the
    // check stays silent. The reports are cleared first, since the last case left one.
    h_h[1] = 0;
    section_input_error = true;
    recording.reported.clear();
    Check_section_data();
    EXPECT_TRUE(recording.reported.empty());
    section_input_error = false;
    services = old;
}

// i_section makes all five spans usable, so the zero height in span 3 could be the only reason to
// block.
TEST_F(Sections, CheckLooksOnlyAtTheSpansOfTheBeam) {
    i_section();
    nspans = 2;
    h_h[3] = 0;  // span 3 is not part of a two-span beam
    Check_section_data();
    EXPECT_FALSE(section_error);
}

// The section is usable and the flag still stays set. Whoever wants a fresh answer has to clear
// section_error before the check, as the loops above do.
TEST_F(Sections, CheckNeverLowersTheFlag) {
    i_section();
    section_error = true;
    Check_section_data();
    EXPECT_TRUE(section_error);
}

// ---- span-count changes ------------------------------------------------------

TEST_F(Sections, NewSpansTakeTheSectionOfTheLastSpan) {
    section_type = "H       ";
    // With one section for all spans the options per span would be disabled, and the checks below
    // expect them enabled.
    same_all_h = false;
    nspans_prev = 2;
    nspans = 4;
    // One dimension from each of four types is set, because the copy must cover every type and not
    // only the H-section in use.
    b1_firk[2] = 111;
    h_h[2] = 222;
    t_tube[2] = 3;
    a_generell[2] = 444;
    // Values other than 0 show that the copy replaces what the new spans already hold.
    h_h[3] = 1;
    h_h[4] = 1;
    Update_span_sections();
    for (int s = 3; s <= 4; ++s) {
        EXPECT_FLOAT_EQ(b1_firk[s], 111) << s;
        EXPECT_FLOAT_EQ(h_h[s], 222) << s;
        EXPECT_FLOAT_EQ(t_tube[s], 3) << s;
        EXPECT_FLOAT_EQ(a_generell[s], 444) << s;
    }
    // The options count from 0, so four spans use the indices 0 to 3, and index 4, for span 5, is
    // hidden.
    for (int index = 0; index <= 3; ++index) {
        EXPECT_TRUE(fakes.form.is_visible("Opt_feltnr_prop", index)) << index;
        EXPECT_TRUE(fakes.form.is_enabled("Opt_feltnr_prop", index)) << index;
    }
    EXPECT_FALSE(fakes.form.is_visible("Opt_feltnr_prop", 4));
    EXPECT_TRUE(fakes.form.is_enabled("Opttverrsnitt", 1));

    // Back to two spans: nothing is copied, the options of spans 3..5 hide.
    nspans_prev = 4;
    nspans = 2;
    // Differs from the 222 of span 2, so a copy made while the count goes down would show.
    h_h[3] = 5;
    Update_span_sections();
    EXPECT_FLOAT_EQ(h_h[3], 5);
    for (int index = 2; index <= 4; ++index) EXPECT_FALSE(fakes.form.is_visible("Opt_feltnr_prop", index));
}

TEST_F(Sections, OneSpanSelectsOneSectionForAllSpans) {
    nspans_prev = 2;
    nspans = 1;
    section_type = "Firk    ";
    same_all_firk = true;  // what the click handler of the selected option makes of it
    Update_span_sections();
    // With one span there is nothing to choose between: every span option is disabled, and those
    // of spans 2 to 5 are hidden as well.
    for (int index = 0; index <= 4; ++index) EXPECT_FALSE(fakes.form.is_enabled("Opt_feltnr_prop", index));
    for (int index = 1; index <= 4; ++index) EXPECT_FALSE(fakes.form.is_visible("Opt_feltnr_prop", index));
    // Index 0 is the choice of one section for all spans. It becomes selected, and the other
    // choice, index 1, is disabled.
    EXPECT_TRUE(fakes.form.value("Opttverrsnitt", 0));
    EXPECT_FALSE(fakes.form.is_enabled("Opttverrsnitt", 1));
}

// The flag of the current type decides, here same_all_tube for the tube. The options of the three
// spans stay visible and are only disabled, unlike those of spans the beam does not have.
TEST_F(Sections, SpanOptionsDisabledWhileOneSectionServesAllSpans) {
    nspans_prev = 3;
    nspans = 3;
    section_type = "Tube    ";
    same_all_tube = true;
    Update_span_sections();
    for (int index = 0; index <= 2; ++index) {
        EXPECT_TRUE(fakes.form.is_visible("Opt_feltnr_prop", index));
        EXPECT_FALSE(fakes.form.is_enabled("Opt_feltnr_prop", index));
    }
}

// A former count of 0 would make element 0 the source of the copy, and spans 1 to 3 would lose
// their 600 and 500 to its value.
TEST_F(Sections, NoCopyBeforeAnyCalculationCompleted) {
    nspans_prev = 0;  // the first calculation has not completed
    nspans = 3;
    h_h[1] = 600;
    h_h[2] = 500;
    Update_span_sections();
    EXPECT_FLOAT_EQ(h_h[1], 600);  // element 0 belongs to no span
    EXPECT_FLOAT_EQ(h_h[2], 500);
}

// With data_loading set the update leaves both sides alone: span 3 keeps the 0 from the reset
// instead of taking 222, and no control has its visibility set.
TEST_F(Sections, NothingChangesWhileTheProgramFillsTheControls) {
    data_loading = true;
    nspans_prev = 2;
    nspans = 3;
    h_h[2] = 222;
    Update_span_sections();
    EXPECT_FLOAT_EQ(h_h[3], 0);
    EXPECT_TRUE(fakes.form.visible.empty());
}

// The section-type table: the codes in the order of the tabs, every type
// found by its code, and the 24 dimension arrays each owned by one type.
TEST_F(Sections, TypeTableFindsEveryCodeAndOwnsEachDimensionOnce) {
    const char* codes[] = {"Firk    ", "Tube    ", "Te      ", "H       ", "Box     ", "Generell"};
    const int16_t counts[] = {2, 2, 4, 6, 6, 4};
    // A set keeps each array once, so an array listed under two types, or twice under one, makes
    // the final count too small.
    std::set<const Section_array*> arrays;
    for (int t = 0; t < section_type_count; ++t) {
        const Section_type& type = Section_type_table()[static_cast<size_t>(t)];
        EXPECT_STREQ(type.code, codes[t]);
        EXPECT_EQ(type.dimension_count, counts[t]) << codes[t];
        for (int d = 0; d < type.dimension_count; ++d) arrays.insert(type.dimensions[static_cast<size_t>(d)]);
        section_type = codes[t];
        // Compares addresses: the lookup must return the entry of the table itself.
        EXPECT_EQ(Current_section_type(), &type) << codes[t];
    }
    // The sum of the counts above, 2 + 2 + 4 + 6 + 6 + 4.
    EXPECT_EQ(arrays.size(), 24u);
    EXPECT_TRUE(arrays.count(&t_tube) && arrays.count(&a_generell) && arrays.count(&tw_box));
    section_type = "Round   ";
    EXPECT_EQ(Current_section_type(), nullptr);
}

TEST_F(Sections, TypeTablePrintsEveryDimensionOnceUnderItsName) {
    // The report's rows of each type, top to bottom, and the array each names.
    struct Row {
        const char* label;
        const Section_array* values;
    };
    // In the order of the type table, since rows[t] is compared with entry t. The printed order
    // may differ from the order of the dimensions; each printed row holds the index of its
    // dimension.
    const std::vector<Row> rows[] = {
        {{"b=", &b1_firk}, {"h=", &h_firk}},
        {{"d=", &d_tube}, {"t=", &t_tube}},
        {{"b=", &b1_te}, {"tf=", &tf_te}, {"h=", &h_te}, {"tw=", &tw_te}},
        {{"b1=", &b1_h}, {"tf1=", &tf1_h}, {"b2=", &b2_h}, {"tf2=", &tf2_h}, {"h=", &h_h}, {"tw=", &tw_h}},
        {{"b1=", &b1_box}, {"tf1=", &tf1_box}, {"b2=", &b2_box}, {"tf2=", &tf2_box}, {"h=", &h_box}, {"tw=", &tw_box}},
        {{"Iyy=", &iyy_generell}, {"Wyy=", &wyy_generell}, {"Azz=", &azz_generell}, {"Ax=", &a_generell}},
    };
    for (int t = 0; t < section_type_count; ++t) {
        const Section_type& type = Section_type_table()[static_cast<size_t>(t)];
        SCOPED_TRACE(type.code);
        const auto& expected = rows[t];
        ASSERT_EQ(static_cast<size_t>(type.dimension_count), expected.size());
        std::set<int16_t> printed;
        for (size_t r = 0; r < expected.size(); ++r) {
            const Printed_dimension& row = type.printed[r];
            EXPECT_STREQ(row.label, expected[r].label);
            // The index is checked against both limits before the next comparison uses it to read
            // the dimensions.
            ASSERT_GE(row.dimension, 0);
            ASSERT_LT(row.dimension, type.dimension_count);
            EXPECT_EQ(type.dimensions[static_cast<size_t>(row.dimension)], expected[r].values) << row.label;
            printed.insert(row.dimension);
        }
        // As many different indices as rows means that no dimension is printed twice, and as the
        // rows equal the dimension count, none is left out.
        EXPECT_EQ(printed.size(), expected.size());
        // The general section prints with an exponent, as its values reach sizes such as 4.4e8;
        // the other types print their dimensions with one decimal.
        EXPECT_STREQ(type.printed_format, type.shape == Section_shape::general ? "0.00E+00" : "0.0");
    }
}

}  // namespace
