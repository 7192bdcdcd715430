/*
 * Turns the spans of a beam into a banded system of equations and solves it for the node
 * displacements. Build_stiffness runs the preparation in a fixed order: node numbers, restraints,
 * assembly, then reduction into band_reduced. Solve_displacements can then be run for each load
 * vector without reducing again. The steps pass data through the shared model variables, so each
 * relies on what the one before it left there.
 */
#include "analysis/stiffness.h"

#include <algorithm>
#include <cmath>

#include "analysis/services.h"

namespace {

// Row block of the assembly: R[r][c], r = 1..2, c = 1..50.
using Row_block = std::array<std::array<double, 51>, 3>;

// Two dofs per node make 12 dofs for 6 nodes; the restraint list is held to the same 12.
constexpr int max_nodes = 6;
constexpr int max_dofs = 12;

// A pivot this small against the row's own diagonal is a zero pivot lost in
// rounding: the Schur complement of a mechanism cancels to a few ulps.
constexpr double pivot_tolerance = 1e-10;

int16_t node_count() { return static_cast<int16_t>(std::clamp<int>(nnodes, 0, max_nodes)); }

// dof is 1 for the vertical displacement and 2 for the rotation. An entry beyond the capacity is
// dropped silently.
void add_restraint(int16_t node, int16_t dof) {
    if (nres >= max_dofs) return;
    ++nres;
    restraint[1][nres] = node;
    restraint[2][nres] = dof;
}

void add_support(int16_t node) {
    if (nsup >= max_nodes) return;
    ++nsup;
    sup_node[nsup] = node;
}

// "R" holds the vertical displacement only, "I" the rotation as well. Any other code leaves the
// end free, and it then gets no entry in sup_node either.
void restrain_end(const std::string& code, int16_t node) {
    if (code == "R") {
        add_support(node);
        add_restraint(node, 1);
    } else if (code == "I") {
        add_support(node);
        add_restraint(node, 1);
        add_restraint(node, 2);
    }
}

}  // namespace

void Number_span_nodes() {
    const int16_t n = Span_count();
    for (int16_t i = 1; i <= n; ++i) {
        node_start[i] = i;
        node_end[i] = static_cast<int16_t>(i + 1);
    }
}

// Supports are entered from left to right, so sup_node ascends. Inner nodes get a vertical
// restraint whatever their sup_type says; only the two ends read it.
void Build_restraints() {
    nsup = 0;
    nres = 0;
    for (auto& row : restraint) row.fill(0);
    const int16_t nn = node_count();
    if (nn < 2) return;  // no beam: nothing is restrained
    restrain_end(sup_type[1], 1);
    if (nspans >= 2)
        for (int16_t j = 2; j <= nn - 1; ++j) {
            add_support(j);
            add_restraint(j, 1);
        }
    restrain_end(sup_type[nn], nn);
}

void Element_stiffness(int16_t span, float L, const Span_array<double>& I, double E, Element_terms& k) {
    k.fill(0.0);
    if (span < 1 || span > max_spans) return;
    const long double Ie = static_cast<float>(I[span]);
    const long double EI = static_cast<long double>(E) * Ie;
    const long double Le = L;
    const long double L2 = Le * Le;
    const long double L3 = L2 * Le;
    k[1] = static_cast<double>(12.0L * EI / L3);
    k[2] = static_cast<double>(6.0L * EI / L2);
    k[3] = static_cast<double>(4.0L * EI / Le);
    k[4] = static_cast<double>(-12.0L * EI / L3);
    k[5] = static_cast<double>(6.0L * EI / L2);
    k[6] = static_cast<double>(-6.0L * EI / L2);
    k[7] = static_cast<double>(2.0L * EI / Le);
    k[8] = static_cast<double>(12.0L * EI / L3);
    k[9] = static_cast<double>(-6.0L * EI / L2);
    k[10] = static_cast<double>(4.0L * EI / Le);
}

void Assemble_band_stiffness() {
    const int16_t ns = Span_count();
    const int16_t nn = node_count();
    int widest = 0;
    for (int i = 1; i <= ns; ++i) widest = std::max(widest, std::abs(node_start[i] - node_end[i]));
    // Neighbouring nodes differ by 1, which gives a band width of 4: the two dofs of a node and
    // the two of the next. Five spans then use 12 * 4 = 48 entries.
    max2 = static_cast<int16_t>(2 * widest + 2);
    nodof = static_cast<int16_t>(2 * nn);
    band_stiffness.fill(0.0);
    // The matrix stays all zero here, and Reduce_band_matrix then returns false.
    if (max2 + 2 > 50 || nodof * max2 > band_size) return;  // outside the model's bounds

    Row_block R{};
    Element_terms k{};
    int v = 0;
    for (int16_t n = 1; n <= nn; ++n) {
        for (auto& row : R) row.fill(0.0);
        for (int16_t i = 1; i <= ns; ++i) {
            if (node_start[i] != n) continue;
            Element_stiffness(i, ffl_s[i], iyy_span_m4, emod_knm2, k);
            // Block column of the end node's first dof, counted from node n: an end node n + 1
            // gives 3, so the coupling terms land in columns 3 and 4.
            const int s = 2 * (node_end[i] - n) + 1;
            if (s < 1 || s + 1 > max2 + 2) continue;
            R[1][1] += k[1];
            R[1][2] += k[2];
            R[2][2] += k[3];
            R[1][s] += k[4];
            R[1][s + 1] += k[5];
            R[2][s] += k[6];
            R[2][s + 1] += k[7];
        }
        // A span ending at this node adds only to the diagonal block. Its coupling terms were
        // stored from its start node, since just the upper triangle is kept.
        for (int16_t i = 1; i <= ns; ++i) {
            if (node_end[i] != n) continue;
            Element_stiffness(i, ffl_s[i], iyy_span_m4, emod_knm2, k);
            R[1][1] += k[8];
            R[1][2] += k[9];
            R[2][2] += k[10];
        }
        // Restrained dofs: a unit row and column.
        for (int r = 1; r <= nres; ++r) {
            const int m = restraint[1][r];
            const int d = restraint[2][r];
            if (d < 1 || d > 2) continue;
            if (m == n) {
                for (int c = 1; c <= max2 + 2; ++c) R[d][c] = 0.0;
                // The column above the diagonal is cleared too, so that the matrix stays
                // symmetric.
                for (int b = 1; b <= d; ++b) R[b][d] = 0.0;
                R[d][d] = 1.0;
            } else if (m > n) {
                // A later node's restrained dof also has a column in this node's rows: for n = 1,
                // m = 2, d = 1 it is column 3. Clearing it loses nothing, because that
                // displacement is 0.
                const int c = 2 * (m - n) + d;
                if (c <= max2) {
                    R[1][c] = 0.0;
                    R[2][c] = 0.0;
                }
            }
        }
        // Each dof stores max2 entries starting at its diagonal, so with max2 = 4 the second dof
        // begins at entry 5. The K and U lookups below depend on this layout.
        for (int g = 1; g <= 2; ++g)
            for (int t = g; t <= g + max2 - 1; ++t) band_stiffness[++v] = R[g][t];
    }
}

// Symmetric elimination that leaves the pivots on the diagonal and the row factors to the right of
// them. For the matrix 4 2 / 2 3 the factor is 2/4 = 0.5 and the second pivot 3 - 0.5 * 2 = 2.
bool Reduce_band_matrix(int16_t n, int16_t iw) {
    if (n < 1 || iw < 1 || n * iw > band_size) return false;
    auto K = [iw](int r, int c) -> double& { return band_stiffness[(r - 1) * iw + c - r + 1]; };
    bool ok = true;
    // The diagonal as assembled: the reference for a pivot lost in rounding.
    std::array<double, band_size + 1> diagonal{};
    for (int i = 1; i <= n; ++i) diagonal[i] = std::fabs(K(i, i));
    for (int i = 1; i <= n; ++i) {
        const double pivot = K(i, i);
        // Written as a negated comparison so that a NaN pivot, or a zero pivot on a zero diagonal,
        // fails as well.
        if (!(pivot > pivot_tolerance * diagonal[i]) || !std::isfinite(pivot)) {
            ok = false;
            break;
        }
        if (i == n) break;
        const int last = std::min<int>(n, i + iw - 1);
        for (int j = i + 1; j <= last; ++j) {
            const double c = K(i, j) / pivot;
            if (c == 0.0) continue;
            for (int k = j; k <= last; ++k) K(j, k) -= c * K(i, k);
            // The factor replaces K(i, j) only after row j is updated, since that update still
            // reads the old value at k = j.
            K(i, j) = c;
        }
    }
    if (!ok) {
        band_reduced.fill(0.0);
        return false;
    }
    for (int e = 1; e <= n * iw; ++e) band_reduced[e] = band_stiffness[e];
    return true;
}

// Forward substitution, division by the pivots, back substitution. With the reduced 4 0.5 / 2 and
// f = 8, 8: forward gives 8, 4, division 2, 2, and back substitution 1, 2.
void Solve_band_system(int16_t n, int16_t iw, Band_array& f) {
    if (n < 1 || iw < 1 || n * iw > band_size) return;
    auto U = [iw](int r, int c) { return band_reduced[(r - 1) * iw + c - r + 1]; };
    for (int i = 2; i <= n; ++i) {
        double sum = 0.0;
        for (int k = std::max(1, i - iw + 1); k <= i - 1; ++k) sum += U(k, i) * f[k];
        f[i] -= sum;
    }
    for (int i = 1; i <= n; ++i) f[i] /= U(i, i);
    for (int i = n - 1; i >= 1; --i) {
        double sum = 0.0;
        for (int k = i + 1; k <= std::min<int>(n, i + iw - 1); ++k) sum += U(i, k) * f[k];
        f[i] -= sum;
    }
}

bool Build_stiffness() {
    Number_span_nodes();
    Build_restraints();
    Assemble_band_stiffness();
    // nodof and max2 are set by the assembly. Without nodes nodof is 0, which the reduction
    // refuses, so the flag is raised then too.
    stiffness_singular = !Reduce_band_matrix(nodof, max2);
    return !stiffness_singular;
}

void Solve_displacements() {
    const int n = std::clamp<int>(nodof, 0, max_dofs);
    if (stiffness_singular) {
        // Zeros replace the displacements of an earlier load case; load_vector is left unsolved.
        for (int i = 1; i <= n; ++i) displacements[i] = 0.0;
        return;
    }
    for (int k = 1; k <= nres; ++k) {
        // Node and dof to vector index: node 3, dof 2 gives 2 * 2 + 2 = 6. The zero load matches
        // the unit row, so the solution there is exactly 0.
        const int idx = 2 * (restraint[1][k] - 1) + restraint[2][k];
        if (idx >= 1 && idx <= n) load_vector[idx] = 0.0;
    }
    // The solution overwrites load_vector, so the loads must be assembled anew for the next case.
    Solve_band_system(nodof, max2, load_vector);
    for (int i = 1; i <= n; ++i) displacements[i] = load_vector[i];
}

void Singular_stiffness_message() {
    if (Is_english())
        services->Message_box(
            "The stiffness matrix is singular: the beam is a mechanism or a span has no stiffness. "
            "No analysis is made.",
            "Stiffness analysis", msgbox::exclamation);
    else
        services->Message_box(
            "Stivhetsmatrisen er singulær: bjelken er en mekanisme eller et felt mangler stivhet. "
            "Beregningen er ikke utført.",
            "Stivhetsanalyse", msgbox::exclamation);
}
