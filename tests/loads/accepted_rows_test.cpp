// Rows that pass every check: what reaches the load tables, the stored load
// positions and the calculation points, on the reference beam of two 5 m
// spans on rollers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/points.h"
#include "loads/readers.h"
#include "tests/loads/loads_fixture.h"

namespace {

using G = Load_group;
using K = Load_kind;

using Accepted_rows = Loads_test;

void Expect_accepted(const Load_message_services& capture) {
    EXPECT_FALSE(load_input_error);
    EXPECT_TRUE(capture.shown.empty());
    EXPECT_EQ(memory_load_boxes.window_shown, (std::array<bool, 3>{}));
}

// The interior calculation points of span s, as a list.
std::vector<float> Interior_points(int s) {
    std::vector<float> points;
    for (int p = 3; p <= nxtot_s[s]; ++p) points.push_back(xl_s[s][p]);
    return points;
}

// 0.1 .. 4.9 m of a 5 m span, and the given load positions, sorted.
std::vector<double> Grid_with(std::vector<double> extra) {
    for (int k = 1; k <= 49; ++k) extra.push_back(k * 0.1);
    std::sort(extra.begin(), extra.end());
    return extra;
}

void Expect_points(int s, const std::vector<double>& want) {
    SCOPED_TRACE(s);
    EXPECT_EQ(xl_s[s][1], 0.0f);
    EXPECT_EQ(xl_s[s][2], 5.0f);
    const std::vector<float> got = Interior_points(s);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 2e-5) << "point " << i + 3;
}

TEST_F(Accepted_rows, UniformRowsFillTheTableInBoxOrderSkippingEmptyRows) {
    qE_j[3] = 9.0f;  // above the count, and above the number of spans: kept
    feltE_j[3] = 1;
    Put(G::G, K::uniform, 0, {"1", "2"});
    Put(G::G, K::uniform, 1, {"2.5", "-2"});  // 2.5 rounds to the even 2
    Put(G::G, K::uniform, 2, {"", "7"});      // no span number: no load, its q box emptied
    Read_uniform_loads_g();
    Expect_accepted(capture_);
    EXPECT_EQ(antE_j, 2);
    EXPECT_EQ(feltE_j[1], 1);
    EXPECT_EQ(qE_j[1], 2.0f);
    EXPECT_EQ(feltE_j[2], 2);
    EXPECT_EQ(qE_j[2], -2.0f);
    EXPECT_EQ(feltE_j[3], 1);
    EXPECT_EQ(qE_j[3], 9.0f);
    EXPECT_EQ(Box(G::G, K::uniform, 1, 2), "");
    EXPECT_EQ(span_loaded, (std::array<bool, 6>{false, true, true, false, false, false}));
    // G leaves the colours of its uniform boxes alone.
    EXPECT_TRUE(memory_load_boxes.colours.empty());
}

TEST_F(Accepted_rows, UniformRowsOfQTurnTheirPassedBoxesWhite) {
    Put(G::Q2, K::uniform, 0, {"1.5", "4"});  // 1.5 rounds to 2
    Put(G::Q2, K::uniform, 1, {"0.6", "4"});  // 0.6 rounds to 1
    Read_uniform_loads_q2();
    Expect_accepted(capture_);
    EXPECT_EQ(antN_2_j, 2);
    EXPECT_EQ(feltN_2_j[1], 2);
    EXPECT_EQ(feltN_2_j[2], 1);
    for (int row : {0, 1})
        for (int column : {0, 1})
            EXPECT_EQ(memory_load_boxes.Colour(G::Q2, K::uniform, column, row), load_box_passed_colour);
}

TEST_F(Accepted_rows, EmptiedUniformBoxesLeaveACountOfZeroAndTheOldRowsAboveTheSpans) {
    // A two-span beam clears rows 1 and 2 only.
    feltN_j = {0, 1, 2, 1, 2, 1};
    qN_j = {0, 4, 4, 4, 4, 4};
    Read_uniform_loads_q1();
    EXPECT_EQ(antN_j, 0);
    EXPECT_EQ(feltN_j, (Uniform_spans{0, 0, 0, 1, 2, 1}));
    EXPECT_EQ(qN_j, (Uniform_values{0, 0, 0, 4, 4, 4}));
    EXPECT_EQ(span_loaded, (std::array<bool, 6>{}));
}

TEST_F(Accepted_rows, TrapezoidsThatTouchOrCarryOneZeroEndPass) {
    bE_t[6] = 3.25f;  // the trapezoidal reader clears nothing above the count
    Put(G::G, K::trapezoid, 0, {"1", "2", "3", "0", "2"});
    Put(G::G, K::trapezoid, 1, {"1", "3", "2", "2", "4"});          // touches the first
    Put(G::G, K::trapezoid, 3, {"2", "0", "5", "1.5", "1.50005"});  // G compares x1 = x2 exactly
    Read_trapezoid_loads_g();
    Expect_accepted(capture_);
    EXPECT_EQ(antE_t, 3);
    EXPECT_EQ(feltE_t[3], 2);
    EXPECT_EQ(q1E_t[3], 0.0f);
    EXPECT_EQ(q2E_t[3], 5.0f);
    EXPECT_EQ(aE_t[3], 1.5f);
    EXPECT_EQ(bE_t[3], 1.50005f);
    EXPECT_EQ(aE_t[2], 2.0f);
    EXPECT_EQ(bE_t[2], 4.0f);
    EXPECT_EQ(bE_t[6], 3.25f);
    EXPECT_FALSE(overlap_found);
    EXPECT_EQ(span_loaded, (std::array<bool, 6>{false, true, true, false, false, false}));
}

TEST_F(Accepted_rows, SkippedTrapezoidRowsOfQAreEmptiedAndTurnedWhite) {
    Put(G::Q1, K::trapezoid, 0, {"", "1", "2", "3", "4"});
    Put(G::Q1, K::trapezoid, 1, {"2", "-1", "-3", "0", "5"});
    Read_trapezoid_loads_q1();
    Expect_accepted(capture_);
    EXPECT_EQ(antN_t, 1);
    EXPECT_EQ(q2N_t[1], -3.0f);
    for (int column = 1; column <= 4; ++column) {
        EXPECT_EQ(Box(G::Q1, K::trapezoid, column, 0), "");
        EXPECT_EQ(memory_load_boxes.Colour(G::Q1, K::trapezoid, column, 0), load_box_passed_colour);
    }
}

TEST_F(Accepted_rows, PointLoadStoresItsTwoPositionsAndRebuildsTheCalculationPoints) {
    pE[7] = 9.0f;  // every row of the point table is cleared first
    Put(G::G, K::point, 0, {"1", "10", "2.05"});
    Put(G::G, K::point, 1, {"2", "0", "2.5"});  // P of 0 passes
    Read_point_loads_g();
    Expect_accepted(capture_);
    EXPECT_EQ(antE_p, 2);
    EXPECT_EQ(pE[1], 10.0f);
    EXPECT_EQ(cE[1], 2.05f);
    EXPECT_EQ(pE[7], 0.0f);
    EXPECT_EQ(g_point_npos[1], 2);
    EXPECT_EQ(g_point_pos[1][1], static_cast<float>(static_cast<double>(2.05f) - 0.001));
    EXPECT_EQ(g_point_pos[1][2], 2.05f);
    EXPECT_EQ(g_point_npos[2], 2);
    EXPECT_EQ(g_point_pos[2][2], 2.5f);
    // Grid of 50 parts plus the stored positions, not yet sorted; the plot
    // points stay the grid of 10 parts.
    EXPECT_EQ(nxtot_s[1], 53);
    EXPECT_EQ(nxtot_s[2], 53);
    EXPECT_EQ(nxplot_s[1], 11);
    EXPECT_EQ(nxplot_s[2], 11);
    EXPECT_EQ(span_loaded, (std::array<bool, 6>{false, true, true, false, false, false}));
}

TEST_F(Accepted_rows, PointLoadsOnAFreeEndSpanMayStandAnywhereOnIt) {
    Set_test_beam({5.0f, 5.0f}, "F", "R");
    Put(G::Q1, K::point, 0, {"1", "10", "0"});
    Put(G::Q1, K::point, 1, {"1", "10", "5"});
    Put(G::Q1, K::point, 2, {"1", "10", "2.5"});
    Put(G::Q1, K::point, 3, {"1", "10", "2.5001"});  // next to the previous one: not the same place
    Read_point_loads_q1();
    Expect_accepted(capture_);
    EXPECT_EQ(antN_p, 4);
    EXPECT_EQ(q1_point_npos[1], 8);
    EXPECT_FALSE(duplicate_position);
}

TEST_F(Accepted_rows, TenPointLoadsOrSixMomentsOnOneSpanFillItsPositionList) {
    for (int k = 0; k < 10; ++k) {
        const std::string x = std::to_string(0.4 * (k + 1));
        Put(G::Q2, K::point, k, {"2", "1", x.c_str()});
    }
    for (int k = 0; k < 6; ++k) {
        const std::string x = std::to_string(0.5 * (k + 1));
        Put(G::Q2, K::moment, k, {"2", "1", x.c_str()});
    }
    Read_point_loads_q2();
    Read_moments_q2();
    Expect_accepted(capture_);
    EXPECT_EQ(q2_point_npos[2], 20);
    EXPECT_EQ(q2_mom_npos[2], 12);
    EXPECT_NEAR(q2_point_pos[2][20], 4.0, 1e-6);
    EXPECT_NEAR(q2_point_pos[2][19], 3.999, 1e-6);
    EXPECT_NEAR(q2_mom_pos[2][12], 3.0, 1e-6);
    EXPECT_EQ(q2_point_npos[1], 0);
    EXPECT_EQ(nxtot_s[2], 51 + 20 + 12);
}

TEST_F(Accepted_rows, MomentsThatOnlySeemToClashPass) {
    Put(G::G, K::moment, 0, {"2", "5", "0"});        // start of span 2 ...
    Put(G::G, K::moment, 1, {"1", "10", "5"});       // ... then end of span 1: this order passes
    Put(G::G, K::moment, 2, {"2", "-3", "5"});       // at a roller end
    Put(G::G, K::moment, 3, {"1", "0.00005", "2"});  // G takes any moment but exactly 0
    Read_moments_g();
    Expect_accepted(capture_);
    EXPECT_EQ(antE_m, 4);
    EXPECT_EQ(mE[3], -3.0f);
    EXPECT_EQ(mE[4], 0.00005f);
    EXPECT_FALSE(shared_support_moment);
    EXPECT_EQ(g_mom_npos[1], 4);
    EXPECT_EQ(g_mom_npos[2], 4);
}

// A reading of the three groups, the Q2 moment table last: every span gets
// 0, L, the 49 points k L / 50 and x - 0.001 and x of every point load and
// moment of every group on it, sorted, with near-equal points merged.
TEST_F(Accepted_rows, AReadingOfAllGroupsAddsEveryLoadPositionToTheCalculationPoints) {
    Put(G::G, K::uniform, 0, {"1", "2"});
    Put(G::G, K::point, 0, {"1", "10", "1.23"});
    Put(G::Q1, K::point, 0, {"2", "5", "3.37"});
    Put(G::Q1, K::point, 1, {"1", "5", "2"});  // 2.0 is a grid point: only 1.999 is added
    Put(G::Q2, K::moment, 0, {"1", "4", "2.51"});
    Put(G::Q2, K::moment, 1, {"2", "4", "0.77"});
    for (G g : {G::G, G::Q1, G::Q2}) {
        Read_load_group(g);
        ASSERT_FALSE(load_input_error);
    }
    EXPECT_TRUE(capture_.shown.empty());
    Expect_points(1, Grid_with({1.229, 1.23, 1.999, 2.509, 2.51}));
    Expect_points(2, Grid_with({3.369, 3.37, 0.769, 0.77}));
    EXPECT_EQ(nxtot_s[1], 2 + 49 + 5);
    EXPECT_EQ(nxtot_s[2], 2 + 49 + 4);
}

TEST_F(Accepted_rows, AGroupReadingStopsAtTheFirstRefusedKind) {
    Put(G::Q1, K::uniform, 0, {"1", "4"});
    Put(G::Q1, K::trapezoid, 0, {"4", "1", "1", "1", "2"});  // refused
    Put(G::Q1, K::point, 0, {"1", "5", "2"});
    antN_p = 3;  // the previous reading, left as it was
    Read_load_group(G::Q1);
    EXPECT_TRUE(load_input_error);
    EXPECT_EQ(antN_j, 1);
    EXPECT_EQ(antN_t, 1);
    EXPECT_EQ(antN_p, 3);
    ASSERT_EQ(capture_.shown.size(), 1u);
    EXPECT_EQ(capture_.shown[0].text, "Span number > number of spans");
}

TEST_F(Accepted_rows, BoxNamesFollowTheGroupSuffixes) {
    EXPECT_EQ(Load_box_name(G::G, K::uniform, 0), "TxtfeltE_j");
    EXPECT_EQ(Load_box_name(G::Q1, K::uniform, 1), "TxtQN_j");
    EXPECT_EQ(Load_box_name(G::Q2, K::trapezoid, 2), "TxtQ2N_2_t");
    EXPECT_EQ(Load_box_name(G::G, K::trapezoid, 3), "TxtaE_t");
    EXPECT_EQ(Load_box_name(G::Q1, K::trapezoid, 4), "TxtbN_t");
    EXPECT_EQ(Load_box_name(G::Q2, K::point, 0), "TxtfeltN_2_p");
    EXPECT_EQ(Load_box_name(G::G, K::point, 1), "TxtpE");
    EXPECT_EQ(Load_box_name(G::Q1, K::point, 2), "TxtcN");
    EXPECT_EQ(Load_box_name(G::Q2, K::moment, 1), "TxtmN_2");
    EXPECT_EQ(Load_box_name(G::G, K::moment, 2), "TxtdE");
    EXPECT_EQ(Load_box_name(G::G, K::moment, 3), "");
}

}  // namespace
