// Evaluation points: the even grid, the two points of every point load and
// moment, and the merge and sort of the interior points.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/points.h"
#include "tests/support/core/reset_model.h"

namespace {

// The interior points 3..count of a span, in their stored order.
std::vector<float> interior(int s) {
    // Entries 1 and 2 hold the two ends of the span, so the interior starts at 3. A count below 3
    // gives an empty list.
    std::vector<float> out;
    for (int p = 3; p <= nxtot_s[s]; ++p) out.push_back(xl_s[s][p]);
    return out;
}

// k-th grid point of an even grid, summed in 32 bits as the grid is built.
float grid_point(float length, int divisions, int k) {
    // Adding dx k times collects the same rounding as the grid itself. The product k * dx could
    // differ in the last bit and fail the exact comparisons made with this value.
    const float dx = length / static_cast<float>(divisions);
    float sum = 0.0f;
    for (int i = 1; i <= k; ++i) sum = sum + dx;
    return sum;
}

// Each enumerator is used as an index into the six row counters of build, so a new kind needs a
// larger array there as well as its own case.
enum class Kind { g_point, q1_point, q2_point, g_mom, q1_mom, q2_mom };

struct Load {
    Kind kind;
    int16_t span;
    float x;
};

class Points : public ::testing::Test {
protected:
    // One 5 m span in 50 divisions gives the 0.1 m grid on which the hand-worked counts rest. A
    // test that needs other spans overwrites these values before it builds.
    void SetUp() override {
        reset_data_model();
        nspans = 1;
        ffl_s[1] = 5.0f;
    }

    // Puts each load into the next row of its table and builds the
    // calculation points as the load readers do.
    void build(const std::vector<Load>& loads) {
        // One counter per kind, raised before use, so each table fills from row 1 and row 0 stays
        // unused.
        int rows[6] = {};
        // The grid must come first: the load positions join the list after it, and of two close
        // points the merge keeps the earlier one.
        Init_span_points(nxtot_s, 50, xl_s);
        for (const auto& l : loads) {
            const int16_t r = static_cast<int16_t>(++rows[static_cast<int>(l.kind)]);
            switch (l.kind) {
            case Kind::g_point:
                feltE_p[r] = l.span;
                cE[r] = l.x;
                antE_p = r;
                // The row's span and position have to be in the tables before this call, which
                // gets just the row number. It stores two positions for the row, x - 0.001 and x.
                Add_load_point(g_point_pos, g_point_npos, feltE_p, cE, r);
                break;
            case Kind::q1_point:
                feltN_p[r] = l.span;
                cN[r] = l.x;
                antN_p = r;
                Add_load_point(q1_point_pos, q1_point_npos, feltN_p, cN, r);
                break;
            case Kind::q2_point:
                feltN_2_p[r] = l.span;
                cN_2[r] = l.x;
                antN_2_p = r;
                Add_load_point(q2_point_pos, q2_point_npos, feltN_2_p, cN_2, r);
                break;
            case Kind::g_mom:
                feltE_m[r] = l.span;
                dE[r] = l.x;
                antE_m = r;
                Add_load_point(g_mom_pos, g_mom_npos, feltE_m, dE, r);
                break;
            case Kind::q1_mom:
                feltN_m[r] = l.span;
                dN[r] = l.x;
                antN_m = r;
                Add_load_point(q1_mom_pos, q1_mom_npos, feltN_m, dN, r);
                break;
            case Kind::q2_mom:
                feltN_2_m[r] = l.span;
                dN_2[r] = l.x;
                antN_2_m = r;
                Add_load_point(q2_mom_pos, q2_mom_npos, feltN_2_m, dN_2, r);
                break;
            }
        }
        Add_stored_load_points(nxtot_s, xl_s);
        Sort_unique_span_points(nxtot_s, 50, xl_s);
    }

    // No two interior points closer than 0.0001 m, and ascending.
    static void expect_sorted_and_distinct(int s) {
        // The ends are left out, since the right end stands in entry 2 and would break the
        // ascending order.
        const auto x = interior(s);
        for (size_t i = 1; i < x.size(); ++i) {
            EXPECT_LT(x[i - 1], x[i]) << "point " << i + 3;
            EXPECT_GE(x[i] - x[i - 1], 0.0001f) << "point " << i + 3;
        }
    }

    // The default tolerance covers the float rounding of a position such as 2.05 - 0.001; a
    // tolerance of 0 demands the exact stored value.
    static bool has_point(int s, float x, float tol = 1e-6f) {
        for (float v : interior(s))
            if (std::fabs(v - x) <= tol) return true;
        return false;
    }
};

TEST_F(Points, PlainGridHas51PointsWithEndsFirst) {
    build({});
    // The 49 interior points 0.1 to 4.9 and the two ends make 51. Point p lies at 0.1 * (p - 2),
    // so point 51 is at 4.9.
    ASSERT_EQ(nxtot_s[1], 51);
    EXPECT_EQ(xl_s[1][1], 0.0f);
    EXPECT_EQ(xl_s[1][2], 5.0f);
    for (int p = 3; p <= 51; ++p) EXPECT_NEAR(xl_s[1][p], 0.1 * (p - 2), 1e-5) << "point " << p;
    expect_sorted_and_distinct(1);
}

TEST_F(Points, GridIsARunning32BitSum) {
    ffl_s[1] = 7.3f;
    Init_span_points(nxtot_s, 50, xl_s);
    for (int p = 3; p <= 51; ++p) EXPECT_EQ(xl_s[1][p], grid_point(7.3f, 50, p - 2)) << "point " << p;
}

TEST_F(Points, PlotGridHas11PointsAndSpansBeyondTheCountHaveNone) {
    // A leftover count on span 4, beyond the two spans set next, which Init_span_points has to
    // bring back to 0.
    nxplot_s[4] = 33;
    nspans = 2;
    ffl_s[2] = 3.0f;
    Init_span_points(nxplot_s, 10, xplot_s);
    // Ten divisions give 9 interior points and 2 ends. On the 3 m span point 11 is the ninth step,
    // 9 * 0.3 = 2.7.
    EXPECT_EQ(nxplot_s[1], 11);
    EXPECT_EQ(nxplot_s[2], 11);
    EXPECT_EQ(nxplot_s[4], 0);
    EXPECT_EQ(xplot_s[2][2], 3.0f);
    EXPECT_NEAR(xplot_s[2][3], 0.3, 1e-6);
    EXPECT_NEAR(xplot_s[2][11], 2.7, 1e-6);
}

// Counts and the points that must (or must not) be present, worked out by
// hand from the grid 0.1, 0.2 .. 4.9 of a 5 m span.
struct Point_case {
    const char* name;
    std::vector<Load> loads;
    // The whole count of the span, its two ends included.
    int count;
    std::vector<float> present;
    std::vector<float> absent;
};

class Point_cases : public Points, public ::testing::WithParamInterface<Point_case> {};

TEST_P(Point_cases, CountAndPositions) {
    const auto& c = GetParam();
    build(c.loads);
    EXPECT_EQ(nxtot_s[1], c.count);
    EXPECT_EQ(xl_s[1][1], 0.0f);
    EXPECT_EQ(xl_s[1][2], 5.0f);
    for (float x : c.present) EXPECT_TRUE(has_point(1, x)) << x;
    for (float x : c.absent) EXPECT_FALSE(has_point(1, x, 1e-7f)) << x;
    expect_sorted_and_distinct(1);
}

// A load adds x - 0.001 and x to the 51 grid points. At 2.05 both are new, giving 53; at 2.0 the
// second merges with the grid point, giving 52. At the start, -0.001 and 0 are not positive and
// both drop out. At the end, 4.999 and 5.0 both stay, because the grid's interior stops at 4.9 and
// the end in entry 2 takes no part in the merge.
INSTANTIATE_TEST_SUITE_P(
    OneSpan, Point_cases,
    ::testing::Values(Point_case{"point_between_grid_points", {{Kind::g_point, 1, 2.05f}}, 53, {2.049f, 2.05f}, {}},
                      Point_case{"point_on_a_grid_point", {{Kind::g_point, 1, 2.0f}}, 52, {1.999f}, {}},
                      Point_case{"two_points_at_one_place",
                                 {{Kind::g_point, 1, 1.23f}, {Kind::q2_point, 1, 1.23f}},
                                 53,
                                 {1.229f, 1.23f},
                                 {}},
                      Point_case{"g_point_and_q1_moment_at_one_place",
                                 {{Kind::g_point, 1, 3.77f}, {Kind::q1_mom, 1, 3.77f}},
                                 53,
                                 {3.769f, 3.77f},
                                 {}},
                      Point_case{
                          "moment_just_past_a_grid_point", {{Kind::q1_mom, 1, 3.00005f}}, 52, {2.99905f}, {3.00005f}},
                      Point_case{"point_at_the_span_start", {{Kind::g_point, 1, 0.0f}}, 51, {}, {-0.001f}},
                      Point_case{"point_at_the_span_end", {{Kind::q1_point, 1, 5.0f}}, 53, {4.999f, 5.0f}, {}},
                      Point_case{"load_on_a_span_that_does_not_exist",
                                 {{Kind::g_point, 7, 2.05f}, {Kind::g_mom, 0, 1.05f}},
                                 51,
                                 {},
                                 {2.05f, 1.05f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Points, MergeKeepsTheGridPointOverALoadPosition) {
    // The moment at 3.00005 lies within 0.0001 of the grid point 3.0; the
    // grid point comes first in the list and survives with its own value.
    build({{Kind::q1_mom, 1, 3.00005f}});
    // Thirty steps of 0.1 m may end a rounding error away from 3.0, so the expected value is
    // summed as the grid is.
    const float grid_3 = grid_point(5.0f, 50, 30);
    EXPECT_TRUE(has_point(1, grid_3, 0.0f));
    EXPECT_FALSE(has_point(1, 3.00005f, 0.0f));
}

TEST_F(Points, EveryRowOfEveryGroupOnOneSpanGives147Points) {
    // 48 loads at 0.05, 0.15 .. 4.75: each adds x - 0.001 and x, none near a
    // grid point or another load: 51 + 96 points.
    nspans = 5;
    for (int s = 2; s <= 5; ++s) ffl_s[s] = 4.0f;
    ffl_s[3] = 5.0f;
    std::vector<Load> loads;
    const Kind kinds[6] = {Kind::g_point, Kind::q1_point, Kind::q2_point, Kind::g_mom, Kind::q1_mom, Kind::q2_mom};
    // Full tables: 3 * 10 + 3 * 6 = 48 rows. The counter k runs on across the kinds, so no two
    // loads share a position.
    const int rows[6] = {10, 10, 10, 6, 6, 6};
    int k = 0;
    for (int i = 0; i < 6; ++i)
        for (int r = 0; r < rows[i]; ++r, ++k) loads.push_back({kinds[i], 3, 0.05f + 0.1f * static_cast<float>(k)});
    build(loads);
    EXPECT_EQ(nxtot_s[3], 147);
    EXPECT_LE(nxtot_s[3], max_points);
    EXPECT_EQ(g_point_npos[3], 20);
    EXPECT_EQ(q2_mom_npos[3], 12);
    for (int s : {1, 2, 4, 5}) EXPECT_EQ(nxtot_s[s], 51) << "span " << s;
    expect_sorted_and_distinct(3);
    EXPECT_TRUE(has_point(3, 4.749f, 1e-5f));
    EXPECT_TRUE(has_point(3, 4.75f, 1e-5f));
}

TEST_F(Points, ReportSetTakesTheStoredPositions) {
    build({{Kind::g_point, 1, 2.05f}});
    // The positions stored by build outlast the start of another point set, so they can join a
    // coarser grid: 11 points at 0.5 m spacing plus 2.049 and 2.05 make 13.
    Init_span_points(nxprint_s, 10, xprint_s);
    Add_stored_load_points(nxprint_s, xprint_s);
    Sort_unique_span_points(nxprint_s, 10, xprint_s);
    ASSERT_EQ(nxprint_s[1], 13);
    const float expected[] = {0.5f, 1.0f, 1.5f, 2.0f, 2.049f, 2.05f, 2.5f};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(xprint_s[1][3 + i], expected[i], 1e-5) << i;
}

TEST_F(Points, FullStoreTakesNoMoreRows) {
    for (int16_t r = 1; r <= 10; ++r) {
        feltE_p[r] = 1;
        cE[r] = 0.5f * r;
        Add_load_point(g_point_pos, g_point_npos, feltE_p, cE, r);
    }
    ASSERT_EQ(g_point_npos[1], 20);
    // Ten rows of two positions have filled the list. This further call must change neither the
    // count nor the last pair, 4.999 and 5.0 from row 10.
    Add_load_point(g_point_pos, g_point_npos, feltE_p, cE, 10);
    EXPECT_EQ(g_point_npos[1], 20);
    EXPECT_FLOAT_EQ(g_point_pos[1][19], 4.999f);
    EXPECT_FLOAT_EQ(g_point_pos[1][20], 5.0f);
}

TEST(Point_lists, RemoveDuplicatesKeepsTheFirstAndDropsNonPositive) {
    Point_list x{};
    // 0.50005 merges into 0.5, 0.30009 into 0.3; 0 and -0.2 drop out.
    const float in[] = {0.5f, 0.50005f, 0.3f, 0.0f, -0.2f, 0.30009f, 0.9f};
    for (int i = 0; i < 7; ++i) x[i + 1] = in[i];
    // No count can be -1, so the check also shows that the function writes m.
    int16_t m = -1;
    Remove_duplicate_points(x, 7, m);
    ASSERT_EQ(m, 3);
    EXPECT_EQ(x[1], 0.5f);
    EXPECT_EQ(x[2], 0.3f);
    EXPECT_EQ(x[3], 0.9f);
}

TEST(Point_lists, AZeroedValueStillTakesPartAsZero) {
    // 0.70001 is zeroed by 0.7; as 0 it then merges the tiny 0.00005 away.
    Point_list x{};
    x[1] = 0.7f;
    x[2] = 0.70001f;
    x[3] = 0.00005f;
    int16_t m = 0;
    Remove_duplicate_points(x, 3, m);
    // Compared with 0.7 alone, 0.00005 would have survived as a positive value and the count would
    // be 2.
    ASSERT_EQ(m, 1);
    EXPECT_EQ(x[1], 0.7f);
}

TEST(Point_lists, SortIsAscending) {
    Point_list x{};
    const float in[] = {3.0f, 1.0f, 2.5f, 1.0f, 0.25f};
    for (int i = 0; i < 5; ++i) x[i + 1] = in[i];
    // Sorting does not merge: both values of 1.0 are still there afterwards.
    Sort_points(x, 5);
    const float want[] = {0.25f, 1.0f, 1.0f, 2.5f, 3.0f};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(x[i + 1], want[i]);
    Sort_points(x, 0);  // nothing to do
    EXPECT_EQ(x[1], 0.25f);
}

TEST(Point_lists, ASpanInOrderRunsFromItsLeftEndToItsRightEnd) {
    // Span 2 of 4 m stores its ends first (0 and 4) and then 1, 2.5, 3.
    Span_array<int16_t> count{};
    Point_array<float> x{}, values{};
    count[2] = 5;
    const float stored[] = {0, 4, 1, 2.5f, 3};
    for (int p = 1; p <= 5; ++p) {
        x[2][p] = stored[p - 1];
        // Ten times the position, so a value that did not move along with its point would show.
        values[2][p] = 10 * stored[p - 1];
    }
    const Span_in_order s = Points_in_order(2, count, x, values);
    ASSERT_EQ(s.n, 5);
    const float want[] = {0, 1, 2.5f, 3, 4};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(s.x[k], want[k - 1]) << k;
        EXPECT_EQ(s.v[k], 10 * want[k - 1]) << k;
    }
    // A span of fewer than two points, or none of the beam's, has no order.
    count[3] = 1;
    EXPECT_EQ(Points_in_order(3, count, x, values).n, 0);
    EXPECT_EQ(Points_in_order(0, count, x, values).n, 0);
    EXPECT_EQ(Points_in_order(6, count, x, values).n, 0);
}

}  // namespace
