// Every check of the four row readers refusing a row on the reference beam
// (two 5 m spans on rollers): the message in both languages, the boxes
// marked, the row count after the refusal and the spans marked as loaded.
// A refused row raises load_input_error, so it never reaches the analysis.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "loads/readers.h"
#include "tests/loads/expected_messages.h"
#include "tests/loads/loads_fixture.h"

namespace {

using G = Load_group;
using K = Load_kind;
using Box_at = std::pair<int, int>;    // column, box row
using Row = std::vector<const char*>;  // texts from the span column on; empty: an empty row

// Columns, by kind.
constexpr int span = 0;
// These are box columns counted from the span column at 0, and they must match the order of the
// texts in each Row. The trapezoid's column 2 has no constant here; the limit test further down
// writes it as load_col::q2.
constexpr int q = 1;                   // uniform
constexpr int q1 = 1, x1 = 3, x2 = 4;  // trapezoid
constexpr int value = 1, pos = 2;      // point and moment

// One refusal and all it must leave behind. The rows go into the boxes of each listed group in
// turn, the reader of that kind runs once per language, and the remaining members are compared
// with the state afterwards.
struct Refusal {
    const char* name;
    std::vector<G> groups;
    K kind;
    std::vector<Row> rows;
    int16_t message;
    // Boxes expected in the error colour, listed by column and then row. The comparison is between
    // vectors, so the order counts as well as the content.
    std::vector<Box_at> green;
    // The box that must hold the focus, which need not be a marked one. With nullopt the reader
    // must not move the focus at all, as for two loads at one place, where two boxes are marked.
    std::optional<Box_at> focus;
    // The group's row counter for this kind after the refusal. The refused row is counted and
    // empty rows are not: rows "1", empty, "1" give 2.
    int16_t count;
    // The spans that must be flagged in span_loaded. A row refused for its span number flags none,
    // while a row refused for a later reason has already flagged its span, so a uniform load of 0
    // on span 1 still expects {1}.
    std::vector<int> loaded;
    // End codes of the beam for this case. They come last and have defaults, so only the cases
    // that depend on a free or fixed end need to name them.
    const char* left = "R";
    const char* right = "R";
};

// Most checks behave alike in the three groups. Where G marks or focuses another box than Q1 and
// Q2 do, the check is listed twice, once with only_g and once with q_groups. The case table copies
// these vectors while it is initialised, so they must be defined above it.
const std::vector<G> all_groups{G::G, G::Q1, G::Q2};
const std::vector<G> only_g{G::G};
const std::vector<G> q_groups{G::Q1, G::Q2};

// Picks the reader by position: kind first, then group. The order of the table must follow the
// numeric values of Load_kind and Load_group. The compiler can't notice two swapped entries, since
// all the readers have the same type.
void Run_reader(G g, K k) {
    static void (*const readers[4][3])() = {
        {Read_uniform_loads_g, Read_uniform_loads_q1, Read_uniform_loads_q2},
        {Read_trapezoid_loads_g, Read_trapezoid_loads_q1, Read_trapezoid_loads_q2},
        {Read_point_loads_g, Read_point_loads_q1, Read_point_loads_q2},
        {Read_moments_g, Read_moments_q1, Read_moments_q2},
    };
    readers[static_cast<int>(k)][static_cast<int>(g)]();
}

// The same kind and group layout as in Run_reader. The table holds addresses, so the counter is
// read at the moment of the call, after the reader has run.
int16_t Count_of(G g, K k) {
    const int16_t* counts[4][3] = {
        {&antE_j, &antN_j, &antN_2_j},
        {&antE_t, &antN_t, &antN_2_t},
        {&antE_p, &antN_p, &antN_2_p},
        {&antE_m, &antN_m, &antN_2_m},
    };
    return *counts[static_cast<int>(k)][static_cast<int>(g)];
}

// Each case is built to fail one check, with the other values valid where possible. Where two
// could fail, the message shows which check comes first: a trapezoid from 6 to 4 on a 5 m span
// gives 138 for its start, not 140 for ending before it. Several cases sit close to a threshold:
// span 3.5 rounds to 4 and is beyond the beam, a load of 0.00005 counts as none, and a point load
// at 4.999 counts as standing at the support.
const std::vector<Refusal> refusals{
    // ---- uniform rows ----
    {"uniform on a span beyond the beam",
     all_groups,
     K::uniform,
     {{"3", "2"}},
     116,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {}},
    {"uniform on span 0", all_groups, K::uniform, {{"0", "2"}}, 116, {{span, 0}}, Box_at{span, 0}, 1, {}},
    {"uniform on span 0.4 (rounds to 0)",
     all_groups,
     K::uniform,
     {{"0.4", "2"}},
     116,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {}},
    {"uniform on span 3.5 (rounds to 4)",
     all_groups,
     K::uniform,
     {{"3.5", "2"}},
     116,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {}},
    {"uniform on a negative span", all_groups, K::uniform, {{"-2", "2"}}, 116, {{span, 0}}, Box_at{span, 0}, 1, {}},
    {"uniform on a span beyond 16 bits",
     all_groups,
     K::uniform,
     {{"40000", "2"}},
     116,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {}},
    {"uniform span that is no number",
     all_groups,
     K::uniform,
     {{"abc", "2"}},
     116,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {}},
    {"uniform span 1e39", all_groups, K::uniform, {{"1e39", "2"}}, 116, {{span, 0}}, Box_at{span, 0}, 1, {}},
    {"second uniform row on one span",
     all_groups,
     K::uniform,
     {{"1", "2"}, {"1", "3"}},
     114,
     {{span, 1}},
     Box_at{span, 1},
     2,
     {1}},
    // After an empty row G marks the box of table row n, Q the row itself.
    {"second uniform row on one span after a gap (G)",
     only_g,
     K::uniform,
     {{"1", "2"}, {}, {"1", "3"}},
     114,
     {{span, 1}},
     Box_at{span, 1},
     2,
     {1}},
    {"second uniform row on one span after a gap (Q)",
     q_groups,
     K::uniform,
     {{"1", "2"}, {}, {"1", "3"}},
     114,
     {{span, 2}},
     Box_at{span, 2},
     2,
     {1}},
    {"uniform row below an empty row",
     all_groups,
     K::uniform,
     {{"1", "2"}, {}, {"2", "2"}},
     112,
     {},
     Box_at{span, 1},
     2,
     {1, 2}},
    {"uniform q of 0", all_groups, K::uniform, {{"1", "0"}}, 120, {{q, 0}}, Box_at{q, 0}, 1, {1}},
    {"uniform q of 0.00005", all_groups, K::uniform, {{"1", "0.00005"}}, 120, {{q, 0}}, Box_at{q, 0}, 1, {1}},
    {"uniform q left empty", all_groups, K::uniform, {{"2", ""}}, 120, {{q, 0}}, Box_at{q, 0}, 1, {2}},
    {"uniform q that is no number", all_groups, K::uniform, {{"1", "abc"}}, 120, {{q, 0}}, Box_at{q, 0}, 1, {1}},

    // ---- trapezoidal rows: span, q1, q2, x1, x2 ----
    {"trapezoid on a span beyond the beam (G: focus only)",
     only_g,
     K::trapezoid,
     {{"3", "2", "4", "1", "2"}},
     137,
     {},
     Box_at{span, 0},
     1,
     {}},
    {"trapezoid on a span beyond the beam (Q)",
     q_groups,
     K::trapezoid,
     {{"3", "2", "4", "1", "2"}},
     137,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {}},
    {"trapezoid on span 0 (Q)",
     q_groups,
     K::trapezoid,
     {{"0", "2", "4", "1", "2"}},
     137,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {}},
    {"trapezoid on span -1 (G)", only_g, K::trapezoid, {{"-1", "2", "4", "1", "2"}}, 137, {}, Box_at{span, 0}, 1, {}},
    {"trapezoid span that is no number (Q)",
     q_groups,
     K::trapezoid,
     {{"x", "2", "4", "1", "2"}},
     137,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {}},
    {"trapezoid ending at 0",
     all_groups,
     K::trapezoid,
     {{"1", "2", "4", "0", "0"}},
     144,
     {{x2, 0}},
     Box_at{x2, 0},
     1,
     {1}},
    {"trapezoid ending before 0",
     all_groups,
     K::trapezoid,
     {{"1", "2", "4", "0", "-1"}},
     144,
     {{x2, 0}},
     Box_at{x2, 0},
     1,
     {1}},
    {"trapezoid end that is no number",
     all_groups,
     K::trapezoid,
     {{"1", "2", "4", "1", "abc"}},
     144,
     {{x2, 0}},
     Box_at{x2, 0},
     1,
     {1}},
    {"trapezoid ending beyond the span",
     all_groups,
     K::trapezoid,
     {{"1", "2", "4", "1", "6"}},
     146,
     {{x2, 0}},
     Box_at{x2, 0},
     1,
     {1}},
    {"trapezoid starting beyond the span",
     all_groups,
     K::trapezoid,
     {{"1", "2", "4", "6", "4"}},
     138,
     {{x1, 0}},
     Box_at{x1, 0},
     1,
     {1}},
    {"trapezoid starting before the span",
     all_groups,
     K::trapezoid,
     {{"1", "2", "4", "-1", "2"}},
     138,
     {{x1, 0}},
     Box_at{x1, 0},
     1,
     {1}},
    {"trapezoid start that is no number",
     all_groups,
     K::trapezoid,
     {{"1", "2", "4", "abc", "2"}},
     138,
     {{x1, 0}},
     Box_at{x1, 0},
     1,
     {1}},
    {"trapezoid ending before its start (G)",
     only_g,
     K::trapezoid,
     {{"1", "2", "4", "3", "2"}},
     140,
     {{x1, 0}},
     Box_at{x1, 0},
     1,
     {1}},
    {"trapezoid ending before its start (Q)",
     q_groups,
     K::trapezoid,
     {{"1", "2", "4", "3", "2"}},
     140,
     {{x2, 0}},
     Box_at{x2, 0},
     1,
     {1}},
    {"trapezoid of no length (G)",
     only_g,
     K::trapezoid,
     {{"1", "2", "4", "1.5", "1.5"}},
     142,
     {{x1, 0}},
     Box_at{x1, 0},
     1,
     {1}},
    {"trapezoid of no length (Q)",
     q_groups,
     K::trapezoid,
     {{"1", "2", "4", "1.5", "1.5"}},
     142,
     {{x2, 0}},
     Box_at{span, 0},
     1,
     {1}},
    {"trapezoid of 0.00005 m (Q)",
     q_groups,
     K::trapezoid,
     {{"1", "2", "4", "1.5", "1.50005"}},
     142,
     {{x2, 0}},
     Box_at{span, 0},
     1,
     {1}},
    {"trapezoids overlapping",
     all_groups,
     K::trapezoid,
     {{"1", "2", "2", "0", "2"}, {"1", "2", "2", "1", "3"}},
     148,
     {{span, 1}},
     Box_at{span, 1},
     2,
     {1}},
    {"trapezoid covering an earlier one",
     all_groups,
     K::trapezoid,
     {{"1", "2", "2", "1", "2"}, {"1", "2", "2", "0", "3"}},
     148,
     {{span, 1}},
     Box_at{span, 1},
     2,
     {1}},
    {"trapezoids starting at one place",
     all_groups,
     K::trapezoid,
     {{"1", "2", "2", "1", "2"}, {"1", "3", "3", "1", "4"}},
     148,
     {{span, 1}},
     Box_at{span, 1},
     2,
     {1}},
    {"trapezoid without load (G)",
     only_g,
     K::trapezoid,
     {{"1", "0", "0", "1", "2"}},
     150,
     {{q1, 0}},
     Box_at{q1, 0},
     1,
     {1}},
    {"trapezoid without load (Q)",
     q_groups,
     K::trapezoid,
     {{"1", "0", "0", "1", "2"}},
     150,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {1}},
    {"trapezoid q2 that is no number (G)",
     only_g,
     K::trapezoid,
     {{"1", "2", "abc", "1", "2"}},
     150,
     {{q1, 0}},
     Box_at{q1, 0},
     1,
     {1}},
    {"trapezoid q1 that is no number (Q)",
     q_groups,
     K::trapezoid,
     {{"1", "abc", "2", "1", "2"}},
     150,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {1}},
    {"trapezoid of opposite signs (G)",
     only_g,
     K::trapezoid,
     {{"1", "-1", "1", "1", "2"}},
     152,
     {{q1, 0}},
     Box_at{q1, 0},
     1,
     {1}},
    {"trapezoid of opposite signs (Q)",
     q_groups,
     K::trapezoid,
     {{"1", "-1", "1", "1", "2"}},
     152,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {1}},

    // ---- point rows: span, P, x ----
    {"point load on a span beyond the beam",
     all_groups,
     K::point,
     {{"3", "10", "2"}},
     163,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {}},
    {"point load on span 0", all_groups, K::point, {{"0", "10", "2"}}, 163, {{span, 0}}, Box_at{span, 0}, 1, {}},
    {"point load on a span beyond 16 bits",
     all_groups,
     K::point,
     {{"-40000", "10", "2"}},
     163,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {}},
    {"point load without P", all_groups, K::point, {{"1", "", "2"}}, 172, {{span, 0}}, Box_at{span, 0}, 1, {1}},
    {"point load P that is no number",
     all_groups,
     K::point,
     {{"1", "abc", "2"}},
     172,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {1}},
    {"point load x that is no number",
     all_groups,
     K::point,
     {{"1", "10", "abc"}},
     166,
     {{pos, 0}},
     Box_at{pos, 0},
     1,
     {1}},
    {"point load beyond the span", all_groups, K::point, {{"1", "10", "6"}}, 168, {{pos, 0}}, Box_at{pos, 0}, 1, {1}},
    {"point load at 0 (G)", only_g, K::point, {{"1", "10", "0"}}, 170, {{pos, 0}}, Box_at{pos, 0}, 1, {1}},
    {"point load at 0 (Q: focus on the span box)",
     q_groups,
     K::point,
     {{"1", "10", "0"}},
     170,
     {{pos, 0}},
     Box_at{span, 0},
     1,
     {1}},
    {"point load at 0.001 (G)", only_g, K::point, {{"1", "10", "0.001"}}, 170, {{pos, 0}}, Box_at{pos, 0}, 1, {1}},
    {"point load at L (G)", only_g, K::point, {{"2", "10", "5"}}, 170, {{pos, 0}}, Box_at{pos, 0}, 1, {2}},
    {"point load at L (Q)", q_groups, K::point, {{"2", "10", "5"}}, 170, {{pos, 0}}, Box_at{span, 0}, 1, {2}},
    {"point load at L - 0.001 (Q)",
     q_groups,
     K::point,
     {{"1", "10", "4.999"}},
     170,
     {{pos, 0}},
     Box_at{span, 0},
     1,
     {1}},
    {"point load before the span", only_g, K::point, {{"2", "10", "-1"}}, 170, {{pos, 0}}, Box_at{pos, 0}, 1, {2}},
    {"point load before the free end",
     only_g,
     K::point,
     {{"1", "10", "-1"}},
     170,
     {{pos, 0}},
     Box_at{pos, 0},
     1,
     {1},
     "F",
     "R"},
    {"point loads at one place",
     all_groups,
     K::point,
     {{"1", "10", "2"}, {"1", "5", "2"}},
     174,
     {{span, 0}, {span, 1}},
     std::nullopt,
     2,
     {1}},
    {"point loads at one place after a gap",
     all_groups,
     K::point,
     {{"1", "10", "2"}, {"2", "5", "2"}, {}, {"1", "5", "2"}},
     174,
     {{span, 0}, {span, 2}},
     std::nullopt,
     3,
     {1, 2}},

    // ---- moment rows: span, M, x ----
    {"moment on a span beyond the beam",
     all_groups,
     K::moment,
     {{"3", "10", "2"}},
     184,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {}},
    {"moment on span 0", all_groups, K::moment, {{"0", "10", "2"}}, 184, {{span, 0}}, Box_at{span, 0}, 1, {}},
    {"moment span that is no number",
     all_groups,
     K::moment,
     {{"one", "10", "2"}},
     184,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {}},
    {"moment of 0", all_groups, K::moment, {{"1", "0", "2"}}, 190, {{span, 0}}, Box_at{span, 0}, 1, {1}},
    {"moment of 0.00005 (Q)", q_groups, K::moment, {{"1", "0.00005", "2"}}, 190, {{span, 0}}, Box_at{span, 0}, 1, {1}},
    {"moment M that is no number",
     all_groups,
     K::moment,
     {{"1", "abc", "2"}},
     190,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {1}},
    {"moment beyond the span", all_groups, K::moment, {{"1", "10", "6"}}, 188, {{pos, 0}}, Box_at{pos, 0}, 1, {1}},
    {"moment before the span", all_groups, K::moment, {{"1", "10", "-0.5"}}, 188, {{pos, 0}}, Box_at{pos, 0}, 1, {1}},
    {"moment x that is no number",
     all_groups,
     K::moment,
     {{"1", "10", "abc"}},
     188,
     {{pos, 0}},
     Box_at{pos, 0},
     1,
     {1}},
    {"moment at a fixed right end",
     all_groups,
     K::moment,
     {{"2", "10", "5"}},
     196,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {2},
     "R",
     "I"},
    {"moment just before a fixed right end",
     all_groups,
     K::moment,
     {{"2", "10", "4.9995"}},
     196,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {2},
     "R",
     "I"},
    {"moment at a fixed left end",
     all_groups,
     K::moment,
     {{"1", "10", "0"}},
     196,
     {{span, 0}},
     Box_at{span, 0},
     1,
     {1},
     "I",
     "R"},
    {"moments at one place",
     all_groups,
     K::moment,
     {{"1", "10", "2"}, {"1", "5", "2"}},
     192,
     {{span, 0}, {span, 1}},
     std::nullopt,
     2,
     {1}},
    {"moments on both sides of the inner support",
     all_groups,
     K::moment,
     {{"1", "10", "5"}, {"2", "5", "0"}},
     194,
     {{span, 0}, {span, 1}},
     std::nullopt,
     2,
     {1, 2}},
};

const char* Group_name(G g) { return g == G::G ? "G" : g == G::Q1 ? "Q1" : "Q2"; }

class Refused_rows : public Loads_test {
protected:
    // SetUp runs once per test, but the table runs many cases inside one test, so each needs its
    // own clean start. The reset must come before the beam, because it sets the span count,
    // lengths and support codes back to nothing. It does not touch the boxes or the captured
    // messages, which are therefore cleared separately.
    void Fresh(const Refusal& c) {
        Reset_load_input_state();
        Set_test_beam({5.0f, 5.0f}, c.left, c.right);
        memory_load_boxes.Clear();
        capture_.shown.clear();
    }
};

// Runs each case for each of its groups in both languages. Everything but the wording must be the
// same in the two languages, so the marks, focus, count and flags are compared in both passes.
TEST_F(Refused_rows, EachCheckMarksItsBoxesShowsItsMessageAndBlocksTheAnalysis) {
    for (const Refusal& c : refusals) {
        for (G g : c.groups) {
            for (const char* language : {"Eng", "Nor"}) {
                SCOPED_TRACE(std::string(c.name) + " / " + Group_name(g) + " / " + language);
                Fresh(c);
                // Must follow Fresh, whose reset puts the language back to English; set earlier,
                // the Norwegian pass would run in English.
                lang = language;
                // The index in the list is the box row itself. An empty Row writes no text but
                // still uses up its index, which is how a case leaves a gap between filled rows.
                for (size_t row = 0; row < c.rows.size(); ++row) {
                    int column = 0;
                    for (const char* text : c.rows[row])
                        memory_load_boxes.Set_text(g, c.kind, column++, static_cast<int>(row), text);
                }
                // A copy, not a reference, so that the comparison after the reading can reveal a
                // change to the boxes.
                const auto texts_before = memory_load_boxes.texts;

                Run_reader(g, c.kind);

                EXPECT_TRUE(load_input_error);
                // Exactly one message: the reader must stop at the first failed check and not
                // report the same row again. ASSERT ends the whole test here, so the cases after a
                // failure are not run.
                ASSERT_EQ(capture_.shown.size(), 1u);
                const Expected_message& m = Expected(c.message);
                // Norwegian is expected only where the entry has such wording. Message 184, for a
                // moment on a span outside the beam, has none, so its Norwegian pass expects the
                // English title and text.
                const bool nor = std::string(language) == "Nor" && m.has_nor();
                EXPECT_EQ(capture_.shown[0].title, nor ? m.nor_title : m.eng_title);
                EXPECT_EQ(capture_.shown[0].text, nor ? m.nor_text : m.eng_text);
                EXPECT_EQ(capture_.shown[0].style, msgbox::ok_only);

                EXPECT_EQ(Green_boxes(g, c.kind), c.green);
                // Box_at holds only column and row, so group and kind are checked on the way. If
                // no focus was set the optional stays empty and equals the nullopt of a case that
                // expects none.
                std::optional<Box_at> focus;
                if (memory_load_boxes.focus) {
                    const auto& [fg, fk, column, row] = *memory_load_boxes.focus;
                    EXPECT_EQ(fg, g);
                    EXPECT_EQ(fk, c.kind);
                    focus = Box_at{column, row};
                }
                EXPECT_EQ(focus, c.focus);
                // The window of the refused row's group must be opened, and neither of the other
                // two.
                for (G other : all_groups)
                    EXPECT_EQ(memory_load_boxes.window_shown[static_cast<int>(other)], other == g);

                EXPECT_EQ(Count_of(g, c.kind), c.count);
                // Covers more than the two spans of the beam. Index 0 and indices 3 to 5 would
                // reveal a reader that flags a span before checking its number, as with a row on
                // span 0 or 3.
                for (int s = 0; s <= 5; ++s) {
                    const bool want = std::find(c.loaded.begin(), c.loaded.end(), s) != c.loaded.end();
                    EXPECT_EQ(span_loaded[s], want) << "span " << s;
                }
                // A check never empties or changes a row the user filled in.
                EXPECT_EQ(memory_load_boxes.texts, texts_before);
            }
        }
    }
}

// The rows after a refused one are not read, and a refused point load or
// moment stores no position.
TEST_F(Refused_rows, RowsAfterTheRefusedOneAreNotReadAndStoreNoPosition) {
    // The first row is valid, so the test can tell what an accepted row stores from what a refused
    // one leaves out. The third row is valid too: only the refusal above it can keep it from being
    // read.
    Put(G::Q1, K::point, 0, {"1", "10", "2"});
    Put(G::Q1, K::point, 1, {"2", "10", "6"});  // refused: beyond the span
    Put(G::Q1, K::point, 2, {"2", "10", "3"});
    Read_point_loads_q1();
    EXPECT_TRUE(load_input_error);
    // The accepted row and the refused one are both counted; the third is not. The tables count
    // rows from 1, so index 3 belongs to box row 2 and must still hold the zeros of the reset.
    EXPECT_EQ(antN_p, 2);
    EXPECT_EQ(feltN_p[3], 0);
    // Entry 1 changed with the accepted row. Entry 2 keeps the 0 of the reset, since the row on
    // span 2 was refused before its position was stored.
    EXPECT_EQ(q1_point_npos[1], 2);
    EXPECT_EQ(q1_point_npos[2], 0);
    EXPECT_EQ(cN[3], 0.0f);
}

// A Norwegian refusal of a check without Norwegian wording still explains
// itself, in English.
TEST_F(Refused_rows, SpanChecksWithoutNorwegianWordingShowTheEnglishText) {
    // There is no reset between the two readings, so load_input_error is already raised when the
    // moments are read. Two captured messages show that a single reader still checks its own rows
    // in that state. Span 7 fails the first check of both kinds on the two-span beam.
    lang = "Nor";
    Put(G::G, K::point, 0, {"7", "10", "2"});
    Read_point_loads_g();
    Put(G::G, K::moment, 0, {"7", "10", "2"});
    Read_moments_g();
    ASSERT_EQ(capture_.shown.size(), 2u);
    EXPECT_EQ(capture_.shown[0].title, "Point loads  ");
    EXPECT_EQ(capture_.shown[0].text, "Span nr. > number of spans");
    EXPECT_EQ(capture_.shown[1].title, "Moment loads  ");
    EXPECT_EQ(capture_.shown[1].text, "Span nr. > number of spans");
}

}  // namespace

// A load value beyond the limit its box holds it to is refused by the
// reading as well, with the box's message, its box marked and focused: no
// reading takes what a box refused. At the limit the row is taken.
TEST_F(Refused_rows, AValueBeyondItsBoxLimitIsRefusedByTheReadingToo) {
    // The same box is tried twice, at its limit and beyond it. The column says which box of the
    // row must then be marked and focused. The two lists only refer to their texts, which live as
    // long as the array below, so a Case must not be copied out to outlive it.
    struct Case {
        K kind;
        int column;
        std::initializer_list<const char*> at_limit, beyond;
        const char* message;
    };
    // The limit applies to the size of the value, whatever its sign: -9999 is taken as a point
    // load and -100001 is refused as a uniform one. 999.5 shows that a fraction above 999 is
    // already too much, and -1e39 lies outside the range of a float. Both loads of a trapezoid
    // have the same sign, so the check for opposite signs can't answer first.
    const Case cases[] = {
        {K::uniform, q, {"1", "100000"}, {"1", "-100001"}, "The value is too large: at most 100000."},
        {K::trapezoid,
         q1,
         {"1", "999", "999", "1", "2"},
         {"1", "999.5", "2", "1", "2"},
         "The value is too large: at most 999."},
        {K::trapezoid,
         load_col::q2,
         {"1", "-2", "-999", "1", "2"},
         {"1", "-2", "-1e39", "1", "2"},
         "The value is too large: at most 999."},
        {K::point, value, {"1", "-9999", "2"}, {"1", "10000", "2"}, "The value is too large: at most 9999."},
        {K::moment, value, {"1", "9999", "2"}, {"1", "99999", "2"}, "The value is too large: at most 9999."},
    };
    for (const Case& c : cases) {
        for (G g : all_groups) {
            SCOPED_TRACE(std::string(Group_name(g)) + " kind " + std::to_string(static_cast<int>(c.kind)) + " column " +
                         std::to_string(c.column));
            // The value at the limit goes first, then the one beyond it. Each starts from a fresh
            // state, so the accepted row can't count as a duplicate of the next.
            for (bool beyond : {false, true}) {
                Reset_load_input_state();
                Set_test_beam({5.0f, 5.0f});
                memory_load_boxes.Clear();
                capture_.shown.clear();
                // Only one kind gets a row; the other boxes of the group stay empty, so a message
                // can only come from this row.
                Put(g, c.kind, 0, beyond ? c.beyond : c.at_limit);

                // Reads the whole group, as the recalculation does, instead of calling the reader
                // of one kind as the table test does through Run_reader.
                Read_load_group(g);

                EXPECT_EQ(load_input_error, beyond);
                // A row at the limit must pass in silence, and there is no message, mark or focus
                // left to compare.
                if (!beyond) {
                    EXPECT_TRUE(capture_.shown.empty());
                    continue;
                }
                ASSERT_EQ(capture_.shown.size(), 1u);
                // Compared with the literal English text, which holds because the reset has set
                // the language to English.
                EXPECT_EQ(capture_.shown[0].text, c.message);
                EXPECT_EQ(Green_boxes(g, c.kind), (std::vector<std::pair<int, int>>{{c.column, 0}}));
                ASSERT_TRUE(memory_load_boxes.focus.has_value());
                // The whole key is compared, so a focus in the right column but in another group,
                // kind or row would fail.
                EXPECT_EQ(*memory_load_boxes.focus, (Memory_load_boxes::Key{g, c.kind, c.column, 0}));
                EXPECT_TRUE(memory_load_boxes.window_shown[static_cast<size_t>(g)]);
            }
        }
    }
}
