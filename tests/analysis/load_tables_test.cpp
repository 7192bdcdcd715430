// The tables of each load group reached through the one accessor are the
// group's own globals, and the span count stays within the arrays.

#include <gtest/gtest.h>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "tests/support/core/reset_model.h"

namespace {

class Load_tables : public ::testing::Test {
protected:
    void SetUp() override { reset_data_model(); }
    void TearDown() override { reset_data_model(); }
};

TEST_F(Load_tables, EachGroupReachesItsOwnTables) {
    struct Row {
        Load_group group;
        const int16_t* uniform_count;
        const float* trapezoid_x2;    // row 3
        const float* point_position;  // row 10
        const Pos_counts* moment_npos;
        const bool* no_load;
    };
    const Row rows[] = {
        {Load_group::G, &antE_j, &bE_t[3], &cE[10], &g_mom_npos, &no_load_g},
        {Load_group::Q1, &antN_j, &bN_t[3], &cN[10], &q1_mom_npos, &no_load_q1},
        {Load_group::Q2, &antN_2_j, &bN_2_t[3], &cN_2[10], &q2_mom_npos, &no_load_q2},
    };
    for (const Row& r : rows) {
        const Load_group_tables t = Group_load_tables(r.group);
        EXPECT_EQ(&t.uniform.count, r.uniform_count);
        EXPECT_EQ(&t.trapezoid.b[3], r.trapezoid_x2);
        EXPECT_EQ(&t.point.c[10], r.point_position);
        EXPECT_EQ(&t.moment.npos, r.moment_npos);
        EXPECT_EQ(&t.no_load, r.no_load);
    }
    // Writing through the accessor changes the group's global.
    Group_load_tables(Load_group::Q2).moment.m[6] = 7.5f;
    EXPECT_EQ(mN_2[6], 7.5f);
    EXPECT_EQ(mN[6], 0.0f);
    EXPECT_EQ(mE[6], 0.0f);
}

TEST_F(Load_tables, SpanCountStaysWithinTheArrays) {
    const struct { int16_t nspans, count; } rows[] = {{-1, 0}, {0, 0}, {1, 1}, {5, 5}, {6, 5}, {32767, 5}};
    for (const auto& r : rows) {
        nspans = r.nspans;
        EXPECT_EQ(Span_count(), r.count) << r.nspans;
    }
}

// A span number names a span of the beam only within 1..Span_count().
TEST_F(Load_tables, ASpanNumberIsOnTheBeamWithinItsSpans) {
    const struct {
        int16_t nspans;
        int span;
        bool on_beam;
    } rows[] = {
        {2, 0, false}, {2, 1, true},  {2, 2, true},   {2, 3, false},
        {5, 5, true},  {6, 6, false}, {-1, 1, false}, {3, -1, false},
    };
    for (const auto& r : rows) {
        nspans = r.nspans;
        EXPECT_EQ(Is_span_on_beam(r.span), r.on_beam) << r.nspans << " " << r.span;
    }
}

}  // namespace
