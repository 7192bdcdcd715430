// The results of a table of beams, the heaviest one included, against values
// stored once from a version whose numbers were checked by the closed-form
// and equilibrium tests. Any change of the arithmetic (a faster summation, a
// cache) must keep every quantity within 1e-6 of its largest value.
//
// To store the values anew (only after a deliberate change of the results),
// run the tests with VEXO_WRITE_REFERENCE=tests/analysis/data/reference_results.txt
// and --gtest_filter='Reference*'.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/record_files.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"
#include "tests/support/core/worst_case_beam.h"

namespace {

using Values = std::vector<double>;
// "beam quantity" -> values in a fixed order.
using Results = std::map<std::string, Values>;

// The name becomes the first word of each key, and Read splits a line at its blanks, so a name
// must hold no blank. It must also be unique: two beams of one name would append to the same
// lists.
struct Beam {
    const char* name;
    // Runs after reset_data_model and before Run_calculation, so it only has to set the inputs.
    std::function<void()> set;
};

// Spans and nodes count from 1, and n spans have n + 1 nodes. With n = 3, "I" and "F" the supports
// become I, R, R, F; with n = 1 the loop does not run and only the two ends are set. Inputs of the
// spans beyond n keep their values.
void Cut_to_spans(int16_t n, const char* left, const char* right) {
    nspans = n;
    nnodes = static_cast<int16_t>(n + 1);
    nsupvenstre_s = left;
    nsuphoyre_s = right;
    sup_type[1] = left;
    for (int k = 2; k < nnodes; ++k) sup_type[k] = "R";
    sup_type[nnodes] = right;
}

// Built on the first call and kept for the whole run. The lambdas capture nothing; they write to
// the global data model, so one beam must be calculated and read out before the next is set.
const std::vector<Beam>& Beams() {
    static const std::vector<Beam> beams = {
        {"start_up", [] { Start_up_beam(); }},
        {"start_up_mode_2_nor_610b_q2_upward",
         [] {
             // The lines below replace single inputs of the start-up beam, so this call stays
             // first.
             Start_up_beam();
             load_mode = 2;
             annex = "Nor";
             equation = "610b";
             antN_2_j = 1;
             feltN_2_j[1] = 2;
             qN_2_j[1] = -1.5f;
             no_load_q2 = false;
         }},
        {"worst_case_spread", [] { Worst_case_beam(false); }},
        {"worst_case_concentrated", [] { Worst_case_beam(true); }},
        {"worst_case_mode_1_user_factors",
         [] {
             Worst_case_beam(false);
             load_mode = 1;
             annex = "Use";
             equation = "610a";
         }},
        {"three_spans_fixed_and_overhang_swe",
         [] {
             Worst_case_beam(false);
             // Replaces the span count and the supports that Worst_case_beam has just set, so it
             // has to follow that call.
             Cut_to_spans(3, "I", "F");
             annex = "Swe";
             class_swe = 1;
         }},
        {"four_spans_fixed_ends_den_610a",
         [] {
             Worst_case_beam(true);
             Cut_to_spans(4, "I", "I");
             annex = "Den";
             equation = "610a";
         }},
        {"one_span_cantilever",
         [] {
             Worst_case_beam(false);
             Cut_to_spans(1, "I", "F");
         }},
    };
    return beams;
}

// The list is created at the first value of a key. A value is known only by its position in the
// list, so changing the order of the calls for one key makes the stored table unusable.
void Put(Results& r, const std::string& beam, const std::string& quantity, double value) {
    r[beam + " " + quantity].push_back(value);
}

// Each beam gets new fakes, a reset model and an empty record_folder, so its numbers do not depend
// on the beams before it. The results are copied out of the global arrays before the next round
// resets them.
Results Run_beams() {
    Results r;
    for (const Beam& b : Beams()) {
        Scoped_fakes fakes;
        reset_data_model();
        record_folder.clear();
        b.set();
        Run_calculation();
        // The count goes through the same comparison as the other values. For 17 arrangements the
        // tolerance is 1.7e-5, so a change by one fails.
        Put(r, b.name, "arrangements", n_arrangements);
        struct Points {
            const char* name;
            const Point_array<float>* a;
        };
        // The points of all spans go into one list, span after span. If span 1 has 21 points,
        // value 21 of a failure message, which counts from 0, is the first point of span 2.
        for (const Points& p : {Points{"env_v_max", &env_v_max}, Points{"env_v_min", &env_v_min},
                                Points{"env_m_max", &env_m_max}, Points{"env_m_min", &env_m_min},
                                Points{"env_defl_max", &env_defl_max}, Points{"env_defl_min", &env_defl_min}})
            for (int s = 1; s <= nspans; ++s)
                for (int i = 1; i <= nxtot_s[s]; ++i) Put(r, b.name, p.name, (*p.a)[s][i]);
        struct Combined {
            const char* name;
            const Comb_array* a;
        };
        for (const Combined& c :
             {Combined{"comb_v", &comb_v}, Combined{"comb_m", &comb_m}, Combined{"comb_defl", &comb_defl}})
            for (int s = 1; s <= nspans; ++s)
                for (int i = 1; i <= nxtot_s[s]; ++i) Put(r, b.name, c.name, (*c.a)[s][i]);
        // The four calls alternate, but each quantity has its own key, so every list runs over the
        // supports in order.
        for (int k = 1; k <= nsup; ++k) {
            Put(r, b.name, "env_reaction_v_max", env_reaction_v_max[k]);
            Put(r, b.name, "env_reaction_v_min", env_reaction_v_min[k]);
            Put(r, b.name, "env_reaction_m_max", env_reaction_m_max[k]);
            Put(r, b.name, "env_reaction_m_min", env_reaction_m_min[k]);
        }
        for (int s = 1; s <= nspans; ++s) {
            Put(r, b.name, "sigma_max", sigma_max[s]);
            Put(r, b.name, "sigma_min", sigma_min[s]);
            Put(r, b.name, "tau", tau[s]);
        }
    }
    return r;
}

// Built from the path of this source file as the compiler received it, so an absolute path makes
// the test independent of the working directory.
std::filesystem::path Reference_file() {
    return std::filesystem::path(__FILE__).parent_path() / "data" / "reference_results.txt";
}

// A line holds beam, quantity, count and then the values, for example "worst_case_concentrated
// arrangements 1 17". A file that cannot be opened gives an empty map, which the first test
// refuses before it compares anything.
Results Read(const std::filesystem::path& file) {
    Results r;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string beam, quantity;
        size_t count = 0;
        words >> beam >> quantity >> count;
        Values& v = r[beam + " " + quantity];
        for (size_t i = 0; i < count; ++i) {
            // Set anew for each value, so a line with fewer numbers than its count is filled up
            // with 0 instead of repeating the last number.
            double x = 0;
            words >> x;
            v.push_back(x);
        }
    }
    return r;
}

// The map is sorted by key, so equal results give an equal file whatever the order of the beams.
void Write(const std::filesystem::path& file, const Results& r) {
    std::ofstream out(file);
    // Nine significant digits bring a float back exactly, and their rounding of at most 5e-9 of
    // the value is far below the tolerance of 1e-6.
    out.precision(9);
    for (const auto& [key, values] : r) {
        out << key << ' ' << values.size();
        for (double v : values) out << ' ' << v;
        out << '\n';
    }
}

TEST(Reference_results, EveryBeamWithinAMillionthOfItsLargestValue) {
    const Results now = Run_beams();
    // With the variable set the test compares nothing: it writes the new values and ends as
    // skipped.
    if (const char* target = std::getenv("VEXO_WRITE_REFERENCE")) {
        Write(target, now);
        GTEST_SKIP() << "reference values written to " << target;
    }
    const Results stored = Read(Reference_file());
    ASSERT_FALSE(stored.empty()) << Reference_file();
    // Equal sizes, together with every stored key being found below, mean that both maps have the
    // same keys. A new beam or quantity therefore fails until the table is stored anew.
    ASSERT_EQ(now.size(), stored.size());
    for (const auto& [key, expected] : stored) {
        SCOPED_TRACE(key);
        const auto it = now.find(key);
        ASSERT_NE(it, now.end());
        const Values& actual = it->second;
        ASSERT_EQ(actual.size(), expected.size());
        // The tolerance comes from the largest value of the list, so points where a curve passes
        // near zero are not held to a millionth of almost nothing. A largest moment of 21.5625
        // allows 2.16e-5 at every point. A list of zeros allows no difference at all.
        double largest = 0;
        for (double v : expected) largest = std::max(largest, std::fabs(v));
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_NEAR(actual[i], expected[i], 1e-6 * largest) << "value " << i;
    }
}

// The stored table itself: the heaviest beam is in it with its 17
// arrangements, and the start-up beam with its closed-form support moment
// (6.10a: 1.35 G + 1.05 Q1 = 6.9 kN/m, qL^2/8 = 21.5625 kNm).
TEST(Reference_results, StoredTableHoldsTheBeams) {
    const Results stored = Read(Reference_file());
    // Asserted first because at() throws on a missing key; a table that could not be read ends the
    // test here.
    ASSERT_EQ(stored.count("worst_case_concentrated arrangements"), 1u);
    EXPECT_EQ(stored.at("worst_case_concentrated arrangements")[0], 17);
    const Values& m = stored.at("start_up env_m_max");
    // With 6.9 kN/m the moment belongs to spans of 5 m: 6.9 * 25 / 8 = 21.5625. The support moment
    // stands as a positive number in env_m_max.
    EXPECT_NEAR(*std::max_element(m.begin(), m.end()), 21.5625, 1e-4);
}

}  // namespace
