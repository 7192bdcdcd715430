// The load arrangements: the table of loaded spans, the run over all
// arrangements against the plain sequence of load cases, and what each
// arrangement leaves in its record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/combination.h"
#include "analysis/data_model.h"
#include "analysis/load_cases.h"
#include "analysis/load_factors.h"
#include "analysis/points.h"
#include "analysis/record_files.h"
#include "analysis/stiffness.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/record_bytes.h"
#include "tests/support/core/reset_model.h"

namespace {

using test_records::Float_at;
using test_records::Int16_at;
using test_records::Temp_folder;

// ---- the table, written out once more from the loading patterns -----------
TEST(Arrangement_table, CountsAndLoadedSpans) {
    // The key is the number of spans, and row k - 1 holds the spans that carry Q1 in arrangement
    // k. Row 1 is empty, as the first arrangement has no Q1, and row 2 loads the whole beam. The
    // order within a row counts, because the rows are compared as vectors: the pair comes before
    // the single span, as in {3, 4, 1}.
    const std::map<int, std::vector<std::vector<int16_t>>> expected = {
        {2, {{}, {1, 2}, {1}, {2}}},
        {3, {{}, {1, 2, 3}, {1}, {2}, {3}, {1, 3}, {1, 2}, {2, 3}}},
        {4, {{}, {1, 2, 3, 4}, {1}, {2}, {3}, {4}, {1, 3}, {2, 4}, {1, 2}, {2, 3}, {3, 4}, {1, 2, 4}, {3, 4, 1}}},
        {5,
         {{},
          {1, 2, 3, 4, 5},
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
          {3, 4, 1},
          {4, 5, 2},
          {2, 3, 5}}},
    };
    // One span has a single arrangement. The counts 0 and 6 lie outside the table and give 0
    // arrangements.
    EXPECT_EQ(Arrangement_count(1), 1);
    EXPECT_EQ(Arrangement_count(0), 0);
    EXPECT_EQ(Arrangement_count(6), 0);
    for (const auto& [n, rows] : expected) {
        ASSERT_EQ(Arrangement_count(static_cast<int16_t>(n)), static_cast<int16_t>(rows.size())) << n;
        for (size_t k = 1; k <= rows.size(); ++k) {
            const Q1_arrangement a = Q1_spans_of_arrangement(static_cast<int16_t>(n), static_cast<int16_t>(k));
            // The first nloaded entries are the loaded spans; what stands after them in the array
            // is not part of the answer.
            const std::vector<int16_t> got(a.spans.begin(), a.spans.begin() + a.nloaded);
            EXPECT_EQ(got, rows[k - 1]) << n << " spans, arrangement " << k;
        }
        // The number after the last arrangement, for example 5 on two spans, must give no loaded
        // span.
        EXPECT_EQ(Q1_spans_of_arrangement(static_cast<int16_t>(n), static_cast<int16_t>(rows.size() + 1)).nloaded, 0);
    }
    // The patterns that govern: every span alone and every alternate set
    // (sagging), every pair of neighbours with the next-but-one (hogging).
    const auto five = [](int16_t k) {
        // Returned as a set, so the three checks below look at which spans are loaded and not at
        // their order.
        const Q1_arrangement a = Q1_spans_of_arrangement(5, k);
        return std::set<int16_t>(a.spans.begin(), a.spans.begin() + a.nloaded);
    };
    EXPECT_EQ(five(8), (std::set<int16_t>{1, 3, 5}));
    EXPECT_EQ(five(9), (std::set<int16_t>{2, 4}));
    EXPECT_EQ(five(17), (std::set<int16_t>{2, 3, 5}));
}

// ---- beams ------------------------------------------------------------------

struct Group_tables {
    // The pointers lead straight to the model's global tables for one load group, so writing
    // through them changes the model. Each of the four load kinds has a table of span numbers,
    // tables of values and positions, and a row count.
    Uniform_spans* fj;
    Uniform_values* qj;
    int16_t* nj;
    Trapezoid_spans* ft;
    Trapezoid_values *q1, *q2, *a, *b;
    int16_t* nt;
    Point_spans* fp;
    Point_values *P, *c;
    int16_t* np;
    Moment_spans* fm;
    Moment_values *M, *d;
    int16_t* nm;
};

// The list is matched to the fields by position. q1, q2, a and b have the same type, so two of
// them swapped would still compile and give other loads.
Group_tables Tables_g() {
    return {&feltE_j, &qE_j, &antE_j, &feltE_t, &q1E_t,   &q2E_t, &aE_t, &bE_t,  &antE_t,
            &feltE_p, &pE,   &cE,     &antE_p,  &feltE_m, &mE,    &dE,   &antE_m};
}
Group_tables Tables_q1() {
    return {&feltN_j, &qN_j, &antN_j, &feltN_t, &q1N_t,   &q2N_t, &aN_t, &bN_t,  &antN_t,
            &feltN_p, &pN,   &cN,     &antN_p,  &feltN_m, &mN,    &dN,   &antN_m};
}
Group_tables Tables_q2() {
    return {&feltN_2_j, &qN_2_j, &antN_2_j, &feltN_2_t, &q1N_2_t,   &q2N_2_t, &aN_2_t, &bN_2_t,  &antN_2_t,
            &feltN_2_p, &pN_2,   &cN_2,     &antN_2_p,  &feltN_2_m, &mN_2,    &dN_2,   &antN_2_m};
}

// Every table full (5 uniform, 10 trapezoidal, 10 point, 6 moment rows),
// spread over the spans, with moments at the nodes: two at one inner node from
// both of its spans, and one at an end.
void Fill_group(const Group_tables& t, float scale, float shift) {
    // Puts per rows on each span in turn and the rest on the last one. With per = 2, row 5 gives
    // (5 - 1) / 2 + 1 = 3, which is cut to 2 on a two-span beam.
    const auto span_of = [](int i, int per) { return static_cast<int16_t>(std::min<int>(nspans, (i - 1) / per + 1)); };
    *t.nj = std::min<int16_t>(nspans, 5);
    // The rows are counted from 1, and the count is the index of the last row in use.
    for (int i = 1; i <= *t.nj; ++i) {
        (*t.fj)[i] = static_cast<int16_t>(i);
        (*t.qj)[i] = scale * (2.0f + i);
    }
    *t.nt = 10;
    for (int i = 1; i <= 10; ++i) {
        const int16_t s = static_cast<int16_t>((i - 1) % nspans + 1);
        const float L = ffl_s[s];
        // The rows go round the spans, and every other round takes the right part of the span. On
        // three spans rows 1 to 3 lie from 0.1 L to 0.45 L and rows 4 to 6 from 0.55 L to 0.95 L;
        // rows 7 to 9 are back on the left with other values.
        const bool first = (i - 1) / nspans % 2 == 0;
        (*t.ft)[i] = s;
        (*t.a)[i] = first ? 0.1f * L : 0.55f * L;
        (*t.b)[i] = first ? 0.45f * L : 0.95f * L;
        (*t.q1)[i] = scale * (1.0f + 0.3f * i);
        (*t.q2)[i] = scale * (4.0f - 0.2f * i);
    }
    *t.np = 10;
    for (int i = 1; i <= 10; ++i) {
        // Odd rows stand at 0.3 and even rows at 0.7 of the span. Here shift is a part of the span
        // length, so 0.06 moves a load from 0.3 L to 0.36 L; in the moment rows below it is added
        // as a length.
        const int16_t s = span_of(i, 2);
        (*t.fp)[i] = s;
        (*t.P)[i] = scale * (5.0f + i);
        (*t.c)[i] = ffl_s[s] * ((i % 2 ? 0.3f : 0.7f) + shift);
    }
    *t.nm = 6;
    const int16_t last = nspans;
    // Rows 1 and 2 meet at the first inner node, one at the end of span 1 and the other at the
    // start of span 2. On two spans the list becomes 1, 2, 2, 1, 2, 2, since no span number may
    // pass the last one.
    const int16_t ms[6] = {1, std::min<int16_t>(2, last), std::min<int16_t>(3, last), 1, last, last};
    for (int i = 1; i <= 6; ++i) {
        const int16_t s = ms[i - 1];
        const float L = ffl_s[s];
        (*t.fm)[i] = s;
        (*t.M)[i] = scale * (i % 2 ? 3.0f * i : -2.0f * i);
        // Position i - 1 belongs to the same row as ms[i - 1], so the two lists must be changed
        // together.
        const float at[6] = {L, 0.0f, 0.4f * L, 0.62f * L + shift, L, 0.5f * L};
        (*t.d)[i] = at[i - 1];
    }
}

// The beam is set first, because Fill_group reads nspans and the span lengths. The points and the
// stiffness come last, when spans, loads and self-weight are all in place. The function returns
// void because the ASSERT macros need that.
void Full_beam(int n, const char* left, const char* right) {
    const float lengths[5] = {4.0f, 5.5f, 6.0f, 5.0f, 4.5f};
    ASSERT_TRUE(Set_beam(std::vector<float>(lengths, lengths + n), left, right));
    Clear_all_load_rows();
    // Each group gets its own scale and shift, so the same row differs between groups: the first
    // point load stands at 0.3 L, 0.33 L and 0.36 L. A group taken for another would then change
    // the results.
    Fill_group(Tables_g(), 1.0f, 0.0f);
    Fill_group(Tables_q1(), 1.5f, 0.03f);
    Fill_group(Tables_q2(), 0.7f, 0.06f);
    self_weight_on = true;
    for (int s = 1; s <= n; ++s) selfweight[s] = 0.4f;
    Build_calculation_points();
    ASSERT_TRUE(Build_stiffness());
}

// The envelopes are cleared here, once before a run, and not between arrangements: they gather the
// extremes over all of them.
void Start_run() {
    Clear_load_case_results();
    Clear_combination_results();
    Clear_envelopes();
}

// The sequence of load cases as the arrangement procedures run it, each load
// case analysed afresh and every record written after every load case.
void Plain_run() {
    using Q1 = std::function<void(int16_t)>;
    // The wrappers give the load cases one common form that takes the arrangement number alone, so
    // they can stand in one list. For a single span that number must be enough to find the span:
    // arrangement 3 loads span 1.
    const Q1 all = [](int16_t k) { Run_Q1_all_spans(k); };
    const Q1 one = [](int16_t k) { Run_Q1_single_span(k); };
    // The inner function copies a and b, since it is called after the outer one has returned and
    // its parameters are gone.
    const auto alt = [](int16_t a, int16_t b) { return Q1([=](int16_t k) { Run_Q1_alternate_spans(k, a, b); }); };
    const auto range = [](int16_t a, int16_t b) { return Q1([=](int16_t k) { Run_Q1_span_range(k, a, b); }); };
    const auto plus = [](int16_t a, int16_t b, int16_t e) {
        return Q1([=](int16_t k) { Run_Q1_span_range_plus_one(k, a, b, e); });
    };
    // The index is the arrangement number less one, in the order of the table tested above. The
    // first entry is empty because arrangement 1 has no Q1, and it must not be called.
    std::vector<Q1> q1;
    switch (nspans) {
    case 2: q1 = {nullptr, all, one, one}; break;
    case 3: q1 = {nullptr, all, one, one, one, alt(1, 3), range(1, 2), range(2, 3)}; break;
    case 4:
        q1 = {nullptr,   all,         one,         one,         one,           one,          alt(1, 3),
              alt(2, 4), range(1, 2), range(2, 3), range(3, 4), plus(1, 2, 4), plus(3, 4, 1)};
        break;
    default:
        // Taken for five spans. alt(1, 5) is the set 1, 3, 5, and plus(4, 5, 2) is the pair 4, 5
        // with span 2. One span has no list of its own and would land here too, so this function
        // is for two to five spans.
        q1 = {nullptr,     all,           one,           one,           one,          one,
              one,         alt(1, 5),     alt(2, 4),     range(1, 2),   range(2, 3),  range(3, 4),
              range(4, 5), plus(1, 2, 4), plus(3, 4, 1), plus(4, 5, 2), plus(2, 3, 5)};
    }
    // Set before the first load case, as the geometry record carries the number of arrangements.
    n_arrangements = static_cast<int16_t>(q1.size());
    for (int16_t k = 1; k <= n_arrangements; ++k) {
        // Both results start from nothing in each arrangement, so nothing is carried over from the
        // one before; this is what the shared run is measured against.
        Clear_load_case_results();
        Clear_combination_results();
        Run_permanent_and_Q2(k);
        if (k >= 2) {
            // The combination is left alone here: it holds the permanent load and Q2, and the Q1
            // case is to be added to them.
            Clear_load_case_results();
            q1[static_cast<size_t>(k - 1)](k);
        }
    }
}

struct Snapshot {
    // Model results, result file and geometry file are kept apart, so a failure tells which of
    // them differs.
    std::vector<unsigned char> bytes, results, geometry;
};

template <typename T>
void Add(std::vector<unsigned char>& b, const T& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    b.insert(b.end(), p, p + sizeof(T));
}

// Reads the globals as they stand, so it must be called before the next run overwrites them. Both
// runs are taken in the same order, which makes the byte strings comparable.
Snapshot Take(const Temp_folder& folder) {
    Snapshot s;
    for (const auto* env : {&env_v_max, &env_v_min, &env_m_max, &env_m_min, &env_defl_max, &env_defl_min})
        Add(s.bytes, *env);
    for (const auto* env : {&env_reaction_v_max, &env_reaction_v_min, &env_reaction_m_max, &env_reaction_m_min})
        Add(s.bytes, *env);
    Add(s.bytes, comb_v);
    Add(s.bytes, comb_m);
    Add(s.bytes, comb_defl);
    Add(s.bytes, comb_reaction_v);
    Add(s.bytes, comb_reaction_m);
    Add(s.bytes, vm_total);
    Add(s.bytes, vm_load);
    Add(s.bytes, defl_total);
    Add(s.bytes, displacements);
    Add(s.bytes, reaction_v);
    Add(s.bytes, reaction_m);
    Add(s.bytes, n_arrangements);
    s.results = folder.Read(result_file_name);
    s.geometry = folder.Read(geometry_file_name);
    return s;
}

class Load_arrangements : public ::testing::Test {
protected:
    Scoped_fakes fakes;
    void SetUp() override {
        reset_data_model();
        Clear_all_load_rows();
        // No folder is set to begin with; a test that looks at the records points this to its own
        // temporary folder.
        record_folder.clear();
        defl_comb_1 = true;
        annex = "Euc";
        equation = "610b";
        psi0_index_q1 = 4;
        psi0_index_q2 = 5;
        // These classes have factors other than 1 for three annexes: 0.9 for Nor, 0.91 for Swe and
        // 1.1 for Fin. The runs with Nor and Swe below thus combine with reduced factors.
        class_nor = 1;
        class_swe = 2;
        class_fin = 3;
        class_den = 2;
        // Comes after the annex, the psi0 indices and the classes, since it works the factors out
        // from them.
        Set_load_factors();
    }
    // The temporary folder of the test is gone by now, so the path to it must not stay in the
    // model.
    void TearDown() override { record_folder.clear(); }
};

// Sharing G, Q2 and the Q1 terms over the arrangements changes no result, no
// envelope and no byte of the records.
TEST_F(Load_arrangements, SameAsEveryLoadCaseAnalysedAfresh) {
    struct Case {
        int n;
        const char* left;
        const char* right;
        const char* annex;
    };
    // The five beams take every branch of the list in Plain_run, and the one with "Use" takes the
    // user's factors in place of an annex table.
    for (const Case c : {Case{5, "R", "R", "Euc"}, Case{5, "I", "F", "Use"}, Case{4, "F", "I", "Nor"},
                         Case{3, "R", "I", "Euc"}, Case{2, "I", "R", "Swe"}}) {
        SCOPED_TRACE(testing::Message() << c.n << " spans " << c.left << c.right << " " << c.annex);
        annex = c.annex;
        // Twelve different values, so that one factor used in place of another shows in the
        // results.
        user_lf = {1.0f, 1.1f, 1.2f, 1.3f, 0.9f, 0.8f, 1.4f, 1.6f, 0.5f, 0.6f, 0.7f, 0.75f};
        Set_load_factors();
        Full_beam(c.n, c.left, c.right);

        // Each run writes to a folder of its own, so records left by the first cannot hide one
        // that the second fails to write.
        Temp_folder shared, plain;
        record_folder = shared.path;
        Start_run();
        Run_load_arrangements();
        // Must be taken before the second run, which uses the same globals.
        const Snapshot a = Take(shared);

        record_folder = plain.path;
        Start_run();
        Plain_run();
        const Snapshot b = Take(plain);

        // One result record per arrangement, 17 on five spans, but a single geometry record for
        // the beam.
        EXPECT_EQ(a.results.size(), static_cast<size_t>(Arrangement_count(static_cast<int16_t>(c.n))) * result_rec_len);
        EXPECT_EQ(a.geometry.size(), static_cast<size_t>(geometry_rec_len));
        // The vectors are compared inside EXPECT_TRUE, so a failure gives the short text and not a
        // print of all the bytes.
        EXPECT_TRUE(a.bytes == b.bytes) << "results differ";
        EXPECT_TRUE(a.results == b.results) << "Resultater differs";
        EXPECT_TRUE(a.geometry == b.geometry) << "Geometri differs";
        // Not a trivial agreement: the loads give results.
        float largest = 0.0f;
        // Looks for the widest gap between the two moment envelopes. Two runs that both gave zeros
        // would agree as well, and this is what rules that out.
        for (int s = 1; s <= nspans; ++s)
            for (int p = 1; p <= nxtot_s[s]; ++p) largest = std::max(largest, env_m_max[s][p] - env_m_min[s][p]);
        EXPECT_GT(largest, 10.0f);
    }
}

// Q1 = 10 kN/m on two 5 m spans, factor 1, G and Q2 empty: each record holds
// its arrangement (R_A, R_B, R_C in units of qL).
TEST_F(Load_arrangements, TwoSpanRecordsHoldTheirPattern) {
    ASSERT_TRUE(Set_beam({5.0f, 5.0f}, "R", "R"));
    antN_j = 2;
    feltN_j[1] = 1;
    qN_j[1] = 10.0f;
    feltN_j[2] = 2;
    qN_j[2] = 10.0f;
    annex = "Use";
    user_lf = {};
    // The fixture has set equation "610b", so this is the factor that applies to Q1; the others
    // are zero.
    user_lf.lfN_brudd_b = 1.0f;
    Temp_folder folder;
    record_folder = folder.path;
    Start_run();
    Run_load_arrangements();
    const auto rec = folder.Read(result_file_name);
    ASSERT_EQ(rec.size(), 4u * result_rec_len);
    // Multiplied by qL = 10 * 5 = 50 below. Arrangement 3 loads span 1 and gives 21.875, 31.25 and
    // -3.125, which add up to the 50 kN on that span; the far support is pulled down.
    const double r[4][3] = {
        {0, 0, 0}, {3.0 / 8, 10.0 / 8, 3.0 / 8}, {7.0 / 16, 10.0 / 16, -1.0 / 16}, {-1.0 / 16, 10.0 / 16, 7.0 / 16}};
    // Record k starts after k - 1 whole records. The supports are counted from 1 and their
    // reactions lie four bytes apart, one float each.
    for (int k = 1; k <= 4; ++k)
        for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(Float_at(rec, (k - 1) * result_rec_len + 27984 + 4 * j), r[k - 1][j - 1] * 50.0, 1e-3)
                << "arrangement " << k << " support " << j;
    const auto geo = folder.Read(geometry_file_name);
    EXPECT_EQ(Int16_at(geo, 0), 2);
    EXPECT_EQ(Int16_at(geo, 2), 4);
}

// G alone: every arrangement combines the same G result, and the envelopes are
// that result split by sign.
TEST_F(Load_arrangements, PermanentLoadAloneIsTheSameInEveryArrangement) {
    Full_beam(3, "R", "R");
    // Emptying the row counts is enough to remove Q1 and Q2; the rows themselves stay in the
    // tables. The permanent load and the self-weight are kept.
    for (auto* n : {&antN_j, &antN_t, &antN_p, &antN_m, &antN_2_j, &antN_2_t, &antN_2_p, &antN_2_m}) *n = 0;
    Temp_folder folder;
    record_folder = folder.path;
    Start_run();
    Run_load_arrangements();
    const auto rec = folder.Read(result_file_name);
    ASSERT_EQ(rec.size(), 8u * result_rec_len);
    // Records 2 to 8 are compared with the first byte by byte, so a record must hold nothing that
    // depends on the arrangement number.
    for (int k = 2; k <= 8; ++k)
        EXPECT_TRUE(std::equal(rec.begin(), rec.begin() + result_rec_len, rec.begin() + (k - 1) * result_rec_len)) << k;
    for (int s = 1; s <= 3; ++s)
        for (int p = 1; p <= nxtot_s[s]; ++p) {
            // The envelopes start at zero, so a moment of -12 gives a maximum of 0 and a minimum
            // of -12. The comparison is exact, as the last combination is the same as all those
            // before it.
            EXPECT_EQ(env_m_max[s][p], std::max(comb_m[s][p], 0.0f));
            EXPECT_EQ(env_m_min[s][p], std::min(comb_m[s][p], 0.0f));
            EXPECT_EQ(env_defl_min[s][p], std::min(comb_defl[s][p], 0.0f));
        }
}

// With the annex "Use" the reactions take the user's factors.
TEST_F(Load_arrangements, UserAnnexCombinesReactionsWithUserFactors) {
    ASSERT_TRUE(Set_beam({5.0f, 5.0f}, "R", "R"));
    antE_j = 2;
    feltE_j[1] = 1;
    qE_j[1] = 10.0f;
    feltE_j[2] = 2;
    qE_j[2] = 10.0f;
    for (const char* eq : {"610a", "610b"}) {
        annex = "Use";
        equation = eq;
        user_lf = {};
        user_lf.lfE_brudd_a = 2.0f;
        user_lf.lfE_brudd_b = 3.0f;
        Start_run();
        Run_load_arrangements();
        // The middle reaction is 1.25 qL = 62.5, so 125 with "610a" and 187.5 with "610b". The
        // support moment is qL^2 / 8 = 31.25 times the same factor; it is looked for in the
        // maximum because hogging is positive here.
        const double f = std::string(eq) == "610a" ? 2.0 : 3.0;
        EXPECT_NEAR(env_reaction_v_max[2], f * 1.25 * 50.0, 1e-3) << eq;
        EXPECT_NEAR(env_m_max[1][2], f * 250.0 / 8, 1e-3) << eq;
    }
}

TEST_F(Load_arrangements, OneSpanRunsTheSingleArrangement) {
    ASSERT_TRUE(Set_beam({5.0f}, "R", "R"));
    antN_j = 1;
    feltN_j[1] = 1;
    qN_j[1] = 10.0f;
    Temp_folder folder;
    record_folder = folder.path;
    Start_run();
    Run_load_arrangements();
    EXPECT_EQ(n_arrangements, 1);
    EXPECT_EQ(folder.Read(result_file_name).size(), static_cast<size_t>(result_rec_len));
    // Q1 has the factor 1.5 under "Euc" and "610b". The reaction is 1.5 * qL / 2 = 37.5, and the
    // moment at midspan 1.5 * qL^2 / 8 = 46.875, negative because it is sagging.
    EXPECT_NEAR(env_reaction_v_max[1], 1.5 * 25.0, 1e-3);
    EXPECT_NEAR(env_m_min[1][Nearest_point(1, 2.5)], -1.5 * 31.25, 1e-3);
}

// Five spans, then the single arrangement: the geometry record carries 1, and
// the result slots of the longer run stay in the file.
TEST_F(Load_arrangements, SingleArrangementAfterFiveSpans) {
    Full_beam(5, "R", "R");
    Temp_folder folder;
    record_folder = folder.path;
    Start_run();
    Run_load_arrangements();
    EXPECT_EQ(Int16_at(folder.Read(geometry_file_name), 2), 17);
    Start_run();
    // Writes the first result slot and does not shorten the file. The number of slots that belong
    // to the latest run must therefore be read from the geometry record, not from the file size.
    Calc_total_load_case();
    const auto geo = folder.Read(geometry_file_name);
    EXPECT_EQ(Int16_at(geo, 0), 5);
    EXPECT_EQ(Int16_at(geo, 2), 1);
    EXPECT_EQ(folder.Read(result_file_name).size(), 17u * result_rec_len);
}

TEST_F(Load_arrangements, SpanCountOutsideTheBeamRunsNothing) {
    nspans = 0;
    Start_run();
    // No beam has 7 arrangements (the counts are 1, 4, 8, 13 and 17), so finding it unchanged
    // shows that the run returned before setting the number.
    n_arrangements = 7;
    Run_load_arrangements();
    EXPECT_EQ(n_arrangements, 7);
}

}  // namespace
