// End supports: the list index gives the code, the restraints are rebuilt,
// a mechanism is warned about and flagged, and the beam sketch is redrawn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/supports.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"

namespace {

// Compared character for character, so a change of wording or spacing in the message must be made
// here too.
const std::string warning_eng = "Number of restraints are insufficient,the beam is unstable";
const std::string warning_nor = "Det er beskrevet for lite nullforskyvninger, bjelken er ustabil";

// Runs the support functions against recorded services, so a test can check both the model and the
// order of the drawing calls and messages.
class Supports : public ::testing::Test {
protected:
    void SetUp() override { reset_data_model(); }

    // A beam of n spans with the given end codes, stable or not.
    void beam(int n, const std::string& left, const std::string& right) {
        // Only the codes are set, not the restraints: the support function under test has to
        // rebuild those itself. The interior nodes become rollers first, then the ends get their
        // codes.
        nspans = static_cast<int16_t>(n);
        nnodes = static_cast<int16_t>(n + 1);
        for (int j = 1; j <= nnodes; ++j) sup_type[j] = "R";
        nsupvenstre_s = left;
        nsuphoyre_s = right;
        sup_type[1] = left;
        sup_type[nnodes] = right;
        lang = "Eng";
    }

    Scoped_fakes fakes;
    // Refers into fakes and is therefore declared after it, as members are initialised in order of
    // declaration.
    Recording_services& calls = fakes.services_fake;

    // The calls that end every support change: the beam sketch.
    static std::vector<std::string> sketch_calls() { return {"Clear_picture", "Plot_beam_geometry", "Set_scale"}; }

    // Looks only at the last three calls, so it holds with or without the warning and the clearing
    // of result pictures before them.
    void expect_sketch_redrawn() {
        const auto n = calls.calls.size();
        // n is unsigned, so with fewer than three calls n - 3 would wrap to a huge index.
        ASSERT_GE(n, 3u);
        EXPECT_EQ(calls.calls[n - 3].name, "Clear_picture");
        EXPECT_EQ(calls.calls[n - 3].args, std::vector<std::string>({"Picfelt"}));
        EXPECT_EQ(calls.calls[n - 2].name, "Plot_beam_geometry");
        EXPECT_EQ(calls.calls[n - 2].args, std::vector<std::string>({"Picfelt", "10", "90"}));
        EXPECT_EQ(calls.calls[n - 1].name, "Set_scale");
        EXPECT_EQ(calls.calls[n - 1].args, std::vector<std::string>({"Picfelt", "0", "100", "100", "0"}));
        // The same 10 that Plot_beam_geometry receives as its first number.
        EXPECT_EQ(plot_x0, 10.0f);
    }
};

struct Support_case {
    const char* name;
    int spans;
    const char* left;  // codes before the change
    const char* right;
    bool right_end;  // which list was clicked
    int16_t index;
    const char* code;  // the end code afterwards
    int nres;
    bool unstable;
};

// Supports derives from the plain test class, so the parameter has to come in through the separate
// interface.
class Support_cases : public Supports, public ::testing::WithParamInterface<Support_case> {};

TEST_P(Support_cases, CodeRestraintsAndStability) {
    const auto& c = GetParam();
    beam(c.spans, c.left, c.right);
    // Starting from the opposite value shows that the flag is written in both outcomes, not just
    // left alone.
    unstable = !c.unstable;  // the flag must be set either way
    // A writable copy, because the case itself is const.
    int16_t index = c.index;
    if (c.right_end)
        Set_right_support(index);
    else
        Set_left_support(index);

    const std::string& end_code = c.right_end ? nsuphoyre_s : nsupvenstre_s;
    EXPECT_EQ(end_code, c.code);
    // The model keeps the end code twice, in the end's own variable and at its node, and the two
    // must agree.
    EXPECT_EQ(sup_type[c.right_end ? nnodes : 1], c.code);
    EXPECT_EQ(nres, c.nres);
    EXPECT_EQ(unstable, c.unstable);
    EXPECT_EQ(calls.messages.size(), c.unstable ? 1u : 0u);
    // The sketch is cleared once in either case; a mechanism also clears the two result pictures.
    EXPECT_EQ(calls.count("Clear_picture"), c.unstable ? 3 : 1);
    expect_sketch_redrawn();
}

// Index 0 gives F, 1 gives R and 2 gives I; others, such as 7 or -1, keep the code but still
// rebuild and redraw. Five spans I-R changed to I-I give 2 + 4 + 2 = 8 restraints, while two spans
// F-F keep only the middle roller and are unstable.
INSTANTIATE_TEST_SUITE_P(
    Cases, Support_cases,
    ::testing::Values(Support_case{"one_span_left_free_right_roller", 1, "R", "R", false, 0, "F", 1, true},
                      Support_case{"one_span_left_free_right_fixed", 1, "R", "I", false, 0, "F", 2, false},
                      Support_case{"one_span_left_roller", 1, "F", "R", false, 1, "R", 2, false},
                      Support_case{"one_span_left_fixed_right_free", 1, "F", "F", false, 2, "I", 2, false},
                      Support_case{"two_spans_both_free", 2, "R", "F", false, 0, "F", 1, true},
                      Support_case{"three_spans_both_free", 3, "F", "R", true, 0, "F", 2, false},
                      Support_case{"one_span_right_free_left_roller", 1, "R", "I", true, 0, "F", 1, true},
                      Support_case{"five_spans_right_fixed", 5, "I", "R", true, 2, "I", 8, false},
                      Support_case{"unknown_index_keeps_the_code", 1, "R", "R", false, 7, "R", 2, false},
                      Support_case{"unknown_right_index_keeps_the_code", 2, "F", "I", true, -1, "I", 3, false},
                      Support_case{"same_code_again", 2, "R", "R", true, 1, "R", 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Supports, MechanismWarnsInEnglishThenClearsTheResultPictures) {
    beam(2, "R", "F");
    // Frees the left end too, which leaves the roller at node 2 as the only restraint.
    int16_t index = 0;
    Set_left_support(index);
    ASSERT_EQ(calls.messages.size(), 1u);
    EXPECT_EQ(calls.messages[0].text, warning_eng);
    EXPECT_EQ(calls.messages[0].title, "Support conditions");
    EXPECT_EQ(calls.messages[0].style, 48);
    // The warning comes before any drawing, and the result pictures are cleared before the sketch
    // is redrawn.
    const std::vector<std::string> order = {"Message_box",   "Clear_picture",      "Clear_picture",
                                            "Clear_picture", "Plot_beam_geometry", "Set_scale"};
    EXPECT_EQ(calls.names(), order);
    // Call 0 is the message box, so the two result pictures are calls 1 and 2.
    EXPECT_EQ(calls.calls[1].args[0], "Picresult");
    EXPECT_EQ(calls.calls[2].args[0], "Picdisp");
    EXPECT_TRUE(unstable);
}

TEST_F(Supports, MechanismWarnsInNorwegian) {
    beam(2, "F", "R");
    lang = "Nor";
    // The mechanism is reached from the right end this time, so both functions are shown to warn.
    int16_t index = 0;
    Set_right_support(index);
    ASSERT_EQ(calls.messages.size(), 1u);
    EXPECT_EQ(calls.messages[0].text, warning_nor);
    EXPECT_EQ(calls.messages[0].title, "Oppleggsbetingelser");
    EXPECT_EQ(calls.messages[0].style, 48);
    EXPECT_TRUE(unstable);
}

TEST_F(Supports, StableAgainLowersTheFlagWithoutAMessage) {
    beam(1, "F", "R");
    int16_t index = 0;
    Set_right_support(index);  // F-F
    ASSERT_TRUE(unstable);
    // Drops the first warning, so the empty message list below speaks only for the second change.
    calls.clear();
    index = 2;
    Set_left_support(index);  // I-F, a cantilever
    EXPECT_FALSE(unstable);
    EXPECT_TRUE(calls.messages.empty());
    EXPECT_EQ(nsupvenstre_s, "I");
    EXPECT_EQ(nsuphoyre_s, "F");
    // The fixed end is the only support left, yet its two restraints are enough.
    EXPECT_EQ(nsup, 1);
}

TEST_F(Supports, InteriorNodesStayRollers) {
    beam(3, "R", "R");
    int16_t index = 2;
    Set_left_support(index);
    Set_right_support(index);
    EXPECT_EQ(sup_type[1], "I");
    EXPECT_EQ(sup_type[2], "R");
    EXPECT_EQ(sup_type[3], "R");
    EXPECT_EQ(sup_type[4], "I");
    // Two for each fixed end and one for each of the two interior rollers.
    EXPECT_EQ(nres, 6);
    EXPECT_EQ(nsup, 4);
}

}  // namespace
