// Clearing a load group and compacting the rows of a load window, on the
// real windows (the change handlers of the span boxes run inside the writes).
#include <gtest/gtest.h>

#include "loads/clearing.h"
#include "tests/loads/load_window_fixture.h"

namespace {

using G = Load_group;
using K = Load_kind;

// The tests on this fixture fill rows of the real boxes with gaps between them, run one window's
// compact routine and read the boxes back. Rows passed to Put_row, B and T count from 0, while the
// test names and remarks count from 1: "row 4" is index 3.
class Load_rows_compacted : public Load_window_test {};

TEST_F(Load_rows_compacted, PointRowsTwoFiveAndNineBecomeOneTwoAndThree) {
    Put_row(G::Q1, K::point, 1, {"1", "10.00", "1.00"});
    Put_row(G::Q1, K::point, 4, {"2", "20.00", "2.00"});
    Put_row(G::Q1, K::point, 8, {"1", "30.00", "3.00"});
    // All ten span boxes start green, so a white box afterwards must have been turned white by the
    // compaction.
    for (int r = 0; r < 10; ++r) B(G::Q1, K::point, 0, r)->Set_back_colour(Qt::green);

    Compact_q1_load_rows();

    const char* expected[3][3] = {{"1", "10.00", "1.00"}, {"2", "20.00", "2.00"}, {"1", "30.00", "3.00"}};
    for (int r = 0; r < 10; ++r) {
        SCOPED_TRACE(r);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(T(G::Q1, K::point, c, r), r < 3 ? expected[r][c] : "");
        // Unlike the uniform rows tested below, point rows 0 to 2 end white although they hold a
        // text again.
        EXPECT_TRUE(White(B(G::Q1, K::point, 0, r)));
    }
}

TEST_F(Load_rows_compacted, ARowIsJudgedByItsSpanBoxAlone) {
    Put_row(G::G, K::trapezoid, 0, {"1", "1.00", "2.00", "0.00", "1.00"});
    // Row 1 has no span text, so it is dropped with its 5.00 and 3.00, and the rows below close up
    // over it.
    B(G::G, K::trapezoid, 1, 1)->Set_text("5.00");  // values without a span number
    B(G::G, K::trapezoid, 4, 1)->Set_text("3.00");
    Put_row(G::G, K::trapezoid, 2, {" ", "", "", "", ""});  // a blank is not empty
    Put_row(G::G, K::trapezoid, 3, {"2", "3.00", "4.00", "1.00", "2.00"});

    Compact_permanent_load_rows();

    EXPECT_EQ(T(G::G, K::trapezoid, 1, 0), "1.00");
    // The single blank in row 2 counts as a filled span box, so that row survives and moves to row
    // 1, which puts span 2 from row 3 into row 2.
    EXPECT_EQ(T(G::G, K::trapezoid, 0, 1), " ");
    EXPECT_EQ(T(G::G, K::trapezoid, 0, 2), "2");
    EXPECT_EQ(T(G::G, K::trapezoid, 2, 2), "4.00");
    for (int r = 3; r < 10; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(T(G::G, K::trapezoid, c, r), "") << r << "," << c;
}

TEST_F(Load_rows_compacted, ColoursStayWithTheBoxes) {
    // Uniform rows 1, 3 and 5 filled, all span boxes green.
    Put_row(G::G, K::uniform, 0, {"1", "1.00"});
    Put_row(G::G, K::uniform, 2, {"2", "2.00"});
    Put_row(G::G, K::uniform, 4, {"3", "3.00"});
    // Filled rows 0, 2 and 4 move to 0, 1 and 2. The colours do not travel with them: what counts
    // is which box is emptied, not where its text went.
    for (int r = 0; r < 5; ++r) B(G::G, K::uniform, 0, r)->Set_back_colour(Qt::green);

    Compact_permanent_load_rows();

    for (int r = 0; r < 3; ++r) EXPECT_TRUE(Green(B(G::G, K::uniform, 0, r))) << r;  // still holding a text
    EXPECT_TRUE(Green(B(G::G, K::uniform, 0, 3)));  // row 4 keeps its colour when emptied
    EXPECT_TRUE(White(B(G::G, K::uniform, 0, 4)));
    EXPECT_EQ(T(G::G, K::uniform, 1, 2), "3.00");
    EXPECT_EQ(T(G::G, K::uniform, 1, 4), "");
}

TEST_F(Load_rows_compacted, OnlyTheWindowsOwnRowsMove) {
    // The same row is filled in all three groups with different values, so a routine that touched
    // a wrong group would show up.
    Put_row(G::Q2, K::moment, 3, {"1", "5.00", "2.00"});
    Put_row(G::G, K::moment, 3, {"1", "6.00", "2.00"});
    Put_row(G::Q1, K::moment, 3, {"1", "7.00", "2.00"});
    Compact_q2_load_rows();
    EXPECT_EQ(T(G::Q2, K::moment, 1, 0), "5.00");
    EXPECT_EQ(T(G::G, K::moment, 1, 3), "6.00");
    EXPECT_EQ(T(G::Q1, K::moment, 1, 3), "7.00");
}

// Works on plain arrays without any window. These are used from index 1, and n is the last row
// included, not one past it.
TEST(Compact_rows, KeepsTheFilledRowsInTheirOrder) {
    Row_texts span{}, value{};
    span[2] = "3";
    value[2] = "a";
    // Row 3 has a value but no span, so it must vanish: rows 2 and 4 become 1 and 2, and 3 to 5
    // end empty.
    value[3] = "dropped";
    span[4] = "1";
    value[4] = "b";
    const int16_t n = 5;
    Compact_rows_2_columns(span, value, n);
    EXPECT_EQ(span[1], "3");
    EXPECT_EQ(value[1], "a");
    EXPECT_EQ(span[2], "1");
    EXPECT_EQ(value[2], "b");
    for (int r = 3; r <= 5; ++r) EXPECT_TRUE(span[r].empty() && value[r].empty()) << r;
}

// --- clearing -----------------------------------------------------------------------

class Load_group_cleared : public Load_window_test {};

TEST_F(Load_group_cleared, ClearingEmptiesOneGroupsBoxesTablesAndPicture) {
    for (G g : {G::G, G::Q1}) {
        Put_row(g, K::uniform, 0, {"1", "2.00"});
        // Box row 9 is the last trapezoid row and corresponds to table index 10, since the tables
        // count from 1. Filling the last rows catches a clear loop that stops one short.
        Put_row(g, K::trapezoid, 9, {"2", "1.00", "2.00", "0.50", "1.50"});
        Put_row(g, K::point, 9, {"1", "10.00", "2.00"});
        Put_row(g, K::moment, 5, {"2", "5.00", "1.00"});
    }
    // Counts and table entries are set by hand, so the check does not depend on a reading of the
    // boxes.
    antE_j = 1;
    feltE_j[1] = 1;
    qE_j[1] = 2.0f;
    antE_t = 10;
    bE_t[10] = 1.5f;
    antE_p = 10;
    pE[10] = 10.0f;
    antE_m = 6;
    dE[6] = 1.0f;
    // Q1's count and load serve as the control: they must survive the clearing of G and go only
    // with Q1's own.
    antN_j = 1;
    qN_j[1] = 2.0f;
    load_input_error = true;  // no flag is the clear routine's business
    double_uniform = true;

    Clear_permanent_loads();

    for (K k : {K::uniform, K::trapezoid, K::point, K::moment})
        for (int c = 0; c < Load_box_columns(k); ++c)
            for (int r = 0; r < Load_box_rows(k); ++r) ASSERT_EQ(T(G::G, k, c, r), "");
    EXPECT_EQ(antE_j + antE_t + antE_p + antE_m, 0);
    EXPECT_EQ(feltE_j[1], 0);
    EXPECT_EQ(qE_j[1], 0.0f);
    EXPECT_EQ(bE_t[10], 0.0f);
    EXPECT_EQ(pE[10], 0.0f);
    EXPECT_EQ(dE[6], 0.0f);
    // Comparing the whole list also proves that no other picture was cleared.
    EXPECT_EQ(services_fake.cleared, std::vector<std::string>{"Picegenlast"});
    EXPECT_TRUE(load_input_error);
    EXPECT_TRUE(double_uniform);
    // Q1 as it was.
    EXPECT_EQ(T(G::Q1, K::point, 1, 9), "10.00");
    EXPECT_EQ(antN_j, 1);
    EXPECT_EQ(qN_j[1], 2.0f);

    Clear_q2_loads();
    Clear_q1_loads();
    EXPECT_EQ(T(G::Q1, K::point, 1, 9), "");
    EXPECT_EQ(antN_j, 0);
    // The list keeps growing over the three calls, so it shows their order as well, with Q2 before
    // Q1.
    EXPECT_EQ(services_fake.cleared, (std::vector<std::string>{"Picegenlast", "Picnyttelast_2", "Picnyttelast"}));
}

TEST_F(Load_group_cleared, ClearingTurnsEmptiedSpanBoxesWhiteButNotWhileLoading) {
    for (int r = 0; r < 5; ++r) {
        Put_row(G::Q2, K::uniform, r, {"1", "2.00"});
        B(G::Q2, K::uniform, 0, r)->Set_back_colour(Qt::green);
    }
    Put_row(G::Q2, K::point, 0, {"1", "2.00", "1.00"});
    B(G::Q2, K::point, 0, 0)->Set_back_colour(Qt::green);
    Clear_q2_loads();
    // Index 3 is the one uniform span box that stays green when emptied, the same exception as in
    // compaction.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Green(B(G::Q2, K::uniform, 0, r)), r == 3) << r;
    EXPECT_TRUE(White(B(G::Q2, K::point, 0, 0)));

    // The first clear left this row empty and white, so it is filled and coloured again before the
    // second run.
    Put_row(G::Q2, K::point, 0, {"1", "2.00", "1.00"});
    B(G::Q2, K::point, 0, 0)->Set_back_colour(Qt::green);
    // With data_loading set the texts are still emptied, but the span box keeps its colour.
    data_loading = true;
    Clear_q2_loads();
    data_loading = false;
    EXPECT_EQ(T(G::Q2, K::point, 1, 0), "");
    EXPECT_TRUE(Green(B(G::Q2, K::point, 0, 0)));
}

}  // namespace
