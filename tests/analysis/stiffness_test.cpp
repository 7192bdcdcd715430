// Stiffness model: restraints from the end codes, the band matrix, its
// reduction and solution (checked against a dense solution and closed-form
// beam values), and singular systems reported instead of solved.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/stiffness.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"

namespace {

const char* const codes[] = {"F", "R", "I"};

// Unequal spans (exact in float) and stiffnesses.
constexpr float lengths[] = {0.0f, 4.0f, 5.5f, 3.25f, 6.125f, 2.75f};
// Slot 0 is filler because spans count from 1. These values are not exact in float, which is why
// dense_matrix narrows them before comparing.
constexpr double inertia_m4[] = {0.0, 8.0e-5, 2.3e-4, 5.1e-5, 1.7e-4, 3.9e-5};
constexpr double e_knm2 = 2.1e8;

// Takes n from 1 to 5, the spans the tables above cover. The reset comes first because it would
// wipe anything set before it. No restraints are built here, so a test must call Build_restraints
// or Build_stiffness before reading nres or restraint.
void set_beam(int n, const std::string& left, const std::string& right) {
    reset_data_model();
    nspans = static_cast<int16_t>(n);
    nnodes = static_cast<int16_t>(n + 1);
    for (int i = 1; i <= n; ++i) {
        ffl_s[i] = lengths[i];
        iyy_span_m4[i] = inertia_m4[i];
    }
    emod_knm2 = e_knm2;
    nsupvenstre_s = left;
    nsuphoyre_s = right;
    // All nodes start as rollers and the two end codes then overwrite the first and last. In the
    // other order the ends would turn back into R.
    for (int j = 1; j <= nnodes; ++j) sup_type[j] = "R";
    sup_type[1] = left;
    sup_type[nnodes] = right;
}

int end_restraints(const std::string& code) { return code == "I" ? 2 : code == "R" ? 1 : 0; }

// ---- Restraints ---------------------------------------------------------------------

struct Restraint_case {
    int spans;
    const char* left;
    const char* right;
    int nres;
    // Nodes with at least one restraint; a free end is not counted.
    int nsup;
    std::vector<std::pair<int, int>> restraints;  // (node, dof) in order
    std::vector<int> sup_nodes;
};

class Restraints : public ::testing::TestWithParam<Restraint_case> {};

TEST_P(Restraints, FromTheEndCodes) {
    const auto& c = GetParam();
    set_beam(c.spans, c.left, c.right);
    Build_restraints();
    EXPECT_EQ(nres, c.nres);
    EXPECT_EQ(nsup, c.nsup);
    // Checks the table row itself first, since the loop below reads c.restraints up to nres.
    ASSERT_EQ(static_cast<int>(c.restraints.size()), c.nres);
    // The model's lists count from 1 and the vectors of the case from 0, hence k - 1.
    for (int k = 1; k <= c.nres; ++k) {
        EXPECT_EQ(restraint[1][k], c.restraints[k - 1].first) << "restraint " << k;
        EXPECT_EQ(restraint[2][k], c.restraints[k - 1].second) << "restraint " << k;
    }
    for (int k = 1; k <= c.nsup; ++k) EXPECT_EQ(sup_node[k], c.sup_nodes[k - 1]) << "support " << k;
}

// The lists run node by node, with dof 1 before dof 2. Four spans R-I, for example, have five
// nodes with one restraint each plus the rotation at node 5, so nres is 6 while nsup is 5.
INSTANTIATE_TEST_SUITE_P(
    HandCases, Restraints,
    ::testing::Values(
        Restraint_case{1, "R", "R", 2, 2, {{1, 1}, {2, 1}}, {1, 2}},
        Restraint_case{1, "I", "F", 2, 1, {{1, 1}, {1, 2}}, {1}},
        Restraint_case{1, "F", "I", 2, 1, {{2, 1}, {2, 2}}, {2}}, Restraint_case{1, "F", "R", 1, 1, {{2, 1}}, {2}},
        Restraint_case{1, "F", "F", 0, 0, {}, {}}, Restraint_case{2, "F", "F", 1, 1, {{2, 1}}, {2}},
        Restraint_case{3, "F", "F", 2, 2, {{2, 1}, {3, 1}}, {2, 3}},
        Restraint_case{4, "R", "I", 6, 5, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}}, {1, 2, 3, 4, 5}},
        Restraint_case{
            5, "I", "I", 8, 6, {{1, 1}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 2}}, {1, 2, 3, 4, 5, 6}}));

// The result of Build_stiffness is not checked, because mechanisms such as one span F-F are among
// the layouts and must still get correct restraint lists and sizes.
TEST(Restraints_all, EveryPairOfEndCodesOnOneToFiveSpans) {
    for (int n = 1; n <= 5; ++n)
        for (const char* left : codes)
            for (const char* right : codes) {
                SCOPED_TRACE(std::to_string(n) + " spans " + left + "-" + right);
                set_beam(n, left, right);
                Build_stiffness();
                const int ends = end_restraints(left) + end_restraints(right);
                // The n - 1 interior nodes are rollers with one restraint each. Five spans I-I
                // give 4 + 4 = 8.
                EXPECT_EQ(nres, ends + (n - 1));
                EXPECT_EQ(nsup, (left[0] != 'F') + (right[0] != 'F') + (n - 1));
                EXPECT_EQ(nodof, 2 * (n + 1));
                // An element couples the four dofs of two neighbouring nodes, so a row needs its
                // diagonal and three terms to the right, whatever the span count.
                EXPECT_EQ(max2, 4);
                for (int i = 1; i <= n; ++i) {
                    EXPECT_EQ(node_start[i], i);
                    EXPECT_EQ(node_end[i], i + 1);
                }
                // Slots past nres are clear.
                for (int k = nres + 1; k <= 12; ++k) EXPECT_EQ(restraint[1][k], 0);
            }
}

// The codes are changed directly, without a reset, so that the eight old entries are still in
// place when the list is rebuilt. Only the rollers at nodes 2 to 5 remain, and slots 5 to 8 must
// not keep stale nodes.
TEST(Restraints_all, RebuildingClearsTheOldList) {
    set_beam(5, "I", "I");
    Build_restraints();
    ASSERT_EQ(nres, 8);
    sup_type[1] = "F";
    sup_type[6] = "F";
    Build_restraints();
    EXPECT_EQ(nres, 4);
    EXPECT_EQ(nsup, 4);
    for (int k = 5; k <= 12; ++k) EXPECT_EQ(restraint[1][k], 0) << k;
}

// ---- Element and band ------------------------------------------------------------------

TEST(Element, TermsOfTheBeamElement) {
    Span_array<double> I{};
    // Span 2 is used so that the element must pick its inertia by span number; slot 1 stays 0.
    I[2] = 0.5;  // exact in float
    Element_terms k{};
    Element_stiffness(2, 2.0f, I, 1000.0, k);
    // EI = 500, L = 2: 12EI/L^3 = 750, 6EI/L^2 = 750, 4EI/L = 1000, 2EI/L = 500.
    const double want[] = {0, 750, 750, 1000, -750, 750, -750, 500, 750, -750, 1000};
    // The ten terms are one half of the symmetric 4 by 4 matrix. With the element's dofs numbered
    // 1 to 4, the values agree with the order 11, 12, 22, 13, 14, 23, 24, 33, 34, 44.
    for (int i = 1; i <= 10; ++i) EXPECT_DOUBLE_EQ(k[i], want[i]) << "term " << i;
}

// K(r, r + c) sits in element 4 (r - 1) + c + 1, so the diagonal of t1, row 2, is element 5. With
// three of the four dofs restrained, the only real equation left is 1000 t1 = load.
TEST(Band, OneSpanLayoutWithUnitRowsAtTheRestraints) {
    // One span R-I, EI = 500, L = 2: dofs v1 (restrained), t1, v2, t2 (both restrained).
    reset_data_model();
    nspans = 1;
    nnodes = 2;
    ffl_s[1] = 2.0f;
    iyy_span_m4[1] = 0.5;
    emod_knm2 = 1000.0;
    sup_type[1] = "R";
    sup_type[2] = "I";
    ASSERT_TRUE(Build_stiffness());
    // Row r holds K(r, r), K(r, r+1), K(r, r+2), K(r, r+3).
    const double want[17] = {0,    1, 0, 0, 0,  // v1: unit row
                             1000, 0, 0, 0,     // t1: 4EI/L, coupling to v2 and t2 removed
                             1,    0, 0, 0,     // v2
                             1,    0, 0, 0};    // t2
    // The reduction leaves this diagonal matrix as it is.
    for (int e = 1; e <= 16; ++e) EXPECT_DOUBLE_EQ(band_reduced[e], want[e]) << "element " << e;
    // Confirms that the 16 elements compared above are the whole band matrix.
    EXPECT_EQ(nodof * max2, 16);
}

TEST(Band, FiveSpansUse48Elements) {
    set_beam(5, "I", "I");
    ASSERT_TRUE(Build_stiffness());
    EXPECT_EQ(nodof, 12);
    EXPECT_EQ(max2, 4);
    EXPECT_EQ(nodof * max2, 48);
    // Storage past the 48 used elements must stay clear.
    for (int e = 49; e <= 100; ++e) EXPECT_EQ(band_stiffness[e], 0.0) << e;
    // The last row has nothing beyond its diagonal.
    for (int e = 46; e <= 48; ++e) EXPECT_EQ(band_stiffness[e], 0.0) << e;
}

// ---- Dense reference ----------------------------------------------------------------

using Dense = std::array<std::array<double, 13>, 13>;

// The global matrix assembled independently, restrained rows and columns
// replaced by unit rows.
Dense dense_matrix() {
    // Reads the restraint list from the model, so the restraints must have been built for the
    // current beam. The size is fixed at 12 dofs for six nodes, with index 0 unused; rows beyond a
    // shorter beam stay zero, and dense_solve must therefore be given the real dof count.
    Dense K{};
    for (int i = 1; i <= nspans; ++i) {
        const double L = ffl_s[i];
        // The inertia goes through float to match the precision of the code under test. Without
        // that, the rounding difference would exceed the 1e-9 tolerance of the comparison.
        const double EI = e_knm2 * static_cast<double>(static_cast<float>(inertia_m4[i]));
        const double ke[4][4] = {{12 * EI / (L * L * L), 6 * EI / (L * L), -12 * EI / (L * L * L), 6 * EI / (L * L)},
                                 {6 * EI / (L * L), 4 * EI / L, -6 * EI / (L * L), 2 * EI / L},
                                 {-12 * EI / (L * L * L), -6 * EI / (L * L), 12 * EI / (L * L * L), -6 * EI / (L * L)},
                                 {6 * EI / (L * L), 2 * EI / L, -6 * EI / (L * L), 4 * EI / L}};
        // Dofs before the span's left node. Span 2 has base 2 and fills dofs 3 to 6; dofs 3 and 4
        // also belong to span 1, so the terms are added, not assigned.
        const int base = 2 * (i - 1);
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b) K[base + a + 1][base + b + 1] += ke[a][b];
    }
    for (int k = 1; k <= nres; ++k) {
        // Turns node and local dof into a global dof: node 3, dof 2 gives 2 * 2 + 2 = 6.
        const int d = 2 * (restraint[1][k] - 1) + restraint[2][k];
        // Clearing the column as well as the row keeps the matrix symmetric and drops nothing from
        // the other equations, because the restrained displacement is zero.
        for (int c = 1; c <= 12; ++c) K[d][c] = K[c][d] = 0.0;
        // Must follow the loop, which also clears the diagonal.
        K[d][d] = 1.0;
    }
    return K;
}

// Gauss elimination with partial pivoting.
std::array<double, 13> dense_solve(Dense K, std::array<double, 13> f, int n) {
    // K and f are copies, so the caller's matrix and loads survive. Swapping the row of K together
    // with its entry in f keeps each equation whole, and the largest pivot limits rounding error.
    for (int i = 1; i <= n; ++i) {
        int p = i;
        for (int r = i + 1; r <= n; ++r)
            if (std::fabs(K[r][i]) > std::fabs(K[p][i])) p = r;
        std::swap(K[i], K[p]);
        std::swap(f[i], f[p]);
        for (int r = i + 1; r <= n; ++r) {
            // The factor is taken before the inner loop, whose first step clears K[r][i].
            const double c = K[r][i] / K[i][i];
            for (int col = i; col <= n; ++col) K[r][col] -= c * K[i][col];
            f[r] -= c * f[i];
        }
    }
    // Works upwards from the last equation, so f[col] for col > i already holds solved
    // displacements when row i uses it. At the end f is the solution.
    for (int i = n; i >= 1; --i) {
        double s = f[i];
        for (int col = i + 1; col <= n; ++col) s -= K[i][col] * f[col];
        f[i] = s / K[i][i];
    }
    return f;
}

TEST(Band_solution, EqualsTheDenseSolutionForEveryStableBeam) {
    // Counted so that the test cannot pass by skipping layouts.
    int stable_cases = 0;
    for (int n = 1; n <= 5; ++n)
        for (const char* left : codes)
            for (const char* right : codes) {
                SCOPED_TRACE(std::to_string(n) + " spans " + left + "-" + right);
                set_beam(n, left, right);
                // Run on its own to learn nres before deciding whether the layout can be solved.
                Build_restraints();
                // A beam has two rigid movements, a shift and a rotation, so fewer than two
                // restraints leave a mechanism.
                if (nres < 2) continue;
                ++stable_cases;
                ASSERT_TRUE(Build_stiffness());
                const int dofs = 2 * (n + 1);
                // Loads on every dof, restrained ones included: they must be ignored.
                std::array<double, 13> f{};
                // Odd dofs are deflections and even dofs rotations. The factor makes each load
                // different, such as -13.7 on dof 1 and 6.96 on dof 2, so mixed-up dofs would
                // show.
                for (int d = 1; d <= dofs; ++d) f[d] = (d % 2 ? -10.0 : 4.0) * (1.0 + 0.37 * d);
                load_vector.fill(0.0);
                for (int d = 1; d <= dofs; ++d) load_vector[d] = f[d];
                std::array<bool, 13> fixed{};
                for (int k = 1; k <= nres; ++k) {
                    const int d = 2 * (restraint[1][k] - 1) + restraint[2][k];
                    fixed[d] = true;
                    // Only the reference loads are cleared. A unit row would otherwise return the
                    // load itself as the displacement, while load_vector keeps its loads to prove
                    // that the solver ignores them.
                    f[d] = 0.0;
                }
                const auto want = dense_solve(dense_matrix(), f, dofs);
                Solve_displacements();
                double scale = 0.0;
                // The largest displacement sets the tolerance, since the size of the results
                // varies with the layout.
                for (int d = 1; d <= dofs; ++d) scale = std::max(scale, std::fabs(want[d]));
                // Only one span fixed at both ends has every dof restrained.
                EXPECT_TRUE(scale > 0.0 || (n == 1 && nres == 4));
                for (int d = 1; d <= dofs; ++d) {
                    ASSERT_TRUE(std::isfinite(displacements[d])) << "dof " << d;
                    // Restrained dofs must be exactly zero, not merely small.
                    if (fixed[d])
                        EXPECT_EQ(displacements[d], 0.0) << "dof " << d;
                    else
                        EXPECT_NEAR(displacements[d], want[d], 1e-9 * scale) << "dof " << d;
                }
            }
    EXPECT_EQ(stable_cases, 41);  // 45 layouts less 1 span F-F, F-R, R-F and 2 spans F-F
}

TEST(Band_solution, ClosedFormBeams) {
    // Cantilever fixed at the left, 4 m, tip load P = 10 kN downward:
    // v = -P L^3 / 3EI, rotation -P L^2 / 2EI.
    set_beam(1, "I", "F");
    ASSERT_TRUE(Build_stiffness());
    // EI is 2.1e8 * 8.0e-5 = 16800 kNm2, so the tip moves about -0.0127 m and turns about
    // -0.00476. The second beam uses the same span 1 and so the same EI.
    const double EI1 = e_knm2 * static_cast<float>(inertia_m4[1]);
    load_vector.fill(0.0);
    // Dof 3 is the deflection of node 2, where upwards is positive; dof 4 is its rotation.
    load_vector[3] = -10.0;
    Solve_displacements();
    EXPECT_NEAR(displacements[3], -10.0 * 64.0 / (3 * EI1), 1e-12);
    EXPECT_NEAR(displacements[4], -10.0 * 16.0 / (2 * EI1), 1e-12);

    // Simply supported, end moment M = 6 kNm (counter-clockwise) at the left:
    // rotations M L / 3EI at the left and -M L / 6EI at the right.
    set_beam(1, "R", "R");
    ASSERT_TRUE(Build_stiffness());
    load_vector.fill(0.0);
    load_vector[2] = 6.0;
    Solve_displacements();
    EXPECT_NEAR(displacements[2], 6.0 * 4.0 / (3 * EI1), 1e-12);
    EXPECT_NEAR(displacements[4], -6.0 * 4.0 / (6 * EI1), 1e-12);
    EXPECT_EQ(displacements[1], 0.0);
    EXPECT_EQ(displacements[3], 0.0);
}

TEST(Band_solution, ReducedMatrixServesManyLoadVectorsAndZerosGiveZeros) {
    set_beam(3, "R", "I");
    ASSERT_TRUE(Build_stiffness());
    // A copy taken before solving, to show afterwards that the solver only reads the reduced
    // matrix. That is what allows one reduction to serve several load vectors.
    const auto reduced = band_reduced;
    load_vector.fill(0.0);
    Solve_displacements();
    for (int d = 1; d <= nodof; ++d) EXPECT_EQ(displacements[d], 0.0) << d;
    load_vector.fill(0.0);
    // Dof 4 is the rotation at the interior roller of node 2, which is free, so the moment must
    // turn it.
    load_vector[4] = 3.0;
    Solve_displacements();
    EXPECT_NE(displacements[4], 0.0);
    EXPECT_EQ(band_reduced, reduced);
}

// ---- Singular systems -------------------------------------------------------------------

struct Singular_case {
    const char* name;
    int spans;
    const char* left;
    const char* right;
    int zero_span;  // span whose Iyy is 0, or 0
};

class Singular : public ::testing::TestWithParam<Singular_case> {};

TEST_P(Singular, ReportedAsANonPositivePivotNeverSolved) {
    const auto& c = GetParam();
    set_beam(c.spans, c.left, c.right);
    // Must follow set_beam, which fills in the inertias again.
    if (c.zero_span) iyy_span_m4[c.zero_span] = 0.0;
    EXPECT_FALSE(Build_stiffness());
    EXPECT_TRUE(stiffness_singular);
    // The loads are nonzero, so zero displacements can only come from the solver declining to
    // solve.
    for (int d = 1; d <= nodof; ++d) load_vector[d] = 5.0;
    Solve_displacements();
    for (int d = 1; d <= nodof; ++d) {
        EXPECT_TRUE(std::isfinite(displacements[d])) << "dof " << d;
        EXPECT_EQ(displacements[d], 0.0) << "dof " << d;
    }
    // The reduction must not divide by a zero pivot, which would leave infinities or NaN in the
    // matrix. The whole range is checked, not only the used part.
    for (int e = 1; e <= 100; ++e) ASSERT_TRUE(std::isfinite(band_reduced[e])) << e;
}

// The first four cases have fewer than two restraints. The last three have enough, but a node
// whose only span has no stiffness, so its free dofs get an empty row. In the overhang case that
// is node 4, with both its dofs.
INSTANTIATE_TEST_SUITE_P(Cases, Singular,
                         ::testing::Values(Singular_case{"one_span_free_roller", 1, "F", "R", 0},
                                           Singular_case{"one_span_roller_free", 1, "R", "F", 0},
                                           Singular_case{"two_spans_free_free", 2, "F", "F", 0},
                                           Singular_case{"one_span_free_free", 1, "F", "F", 0},
                                           Singular_case{"one_span_without_stiffness", 1, "R", "R", 1},
                                           Singular_case{"end_span_without_stiffness", 2, "R", "R", 2},
                                           Singular_case{"overhang_without_stiffness", 3, "F", "F", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Singular_rounding, AMechanismIsReportedWhenRoundingLeavesATinyPositivePivot) {
    // The last pivot of a one-span mechanism cancels to a few ulps of either
    // sign, depending on the span length.
    for (const char* left : {"F", "R"})
        for (int q = 0; q < 200; ++q) {
            // The far end gets the opposite code, so both F-R and R-F are tried, each with one
            // restraint.
            set_beam(1, left, left[0] == 'F' ? "R" : "F");
            // 200 lengths from 1.0 m to about 8.36 m, so that the rounding falls differently.
            // Testing only for a pivot of zero or less would miss the tiny positive ones.
            ffl_s[1] = 1.0f + 0.037f * static_cast<float>(q);
            iyy_span_m4[1] = 2.3e-4;
            EXPECT_FALSE(Build_stiffness()) << left << " L = " << ffl_s[1];
        }
}

TEST(Singular_zero_span, AZeroSpanBetweenStiffSpansIsNoMechanism) {
    // Each node of the middle span keeps the stiffness of its outer span:
    // the matrix is regular, so the driver's own Iyy check must stop this.
    set_beam(3, "R", "R");
    // Unlike the end span of two in the singular cases, this span shares both its nodes with a
    // stiff span, so no row becomes empty.
    iyy_span_m4[2] = 0.0;
    EXPECT_TRUE(Build_stiffness());
}

TEST(Singular_after_stable, AStableRebuildClearsTheFlag) {
    set_beam(1, "F", "R");
    ASSERT_FALSE(Build_stiffness());
    set_beam(1, "R", "R");
    // Raised by hand after set_beam, so that the check below shows Build_stiffness lowering the
    // flag and not the reset.
    stiffness_singular = true;
    EXPECT_TRUE(Build_stiffness());
    EXPECT_FALSE(stiffness_singular);
}

TEST(Singular_message, ByLanguage) {
    Scoped_fakes fakes;
    reset_data_model();
    lang = "Eng";
    Singular_stiffness_message();
    lang = "Nor";
    Singular_stiffness_message();
    const auto& m = fakes.services_fake.messages;
    // Stops here if a message is missing, because the lines below index both.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].title, "Stiffness analysis");
    EXPECT_NE(m[0].text.find("singular"), std::string::npos);
    EXPECT_EQ(m[0].style, msgbox::exclamation);
    EXPECT_EQ(m[1].title, "Stivhetsanalyse");
    EXPECT_NE(m[1].text.find("singulær"), std::string::npos);
}

}  // namespace
