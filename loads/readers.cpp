/*
 * Turns the box texts of one load group into its load tables and refuses the first row that fails
 * a check. Read_load_group runs the uniform, trapezoidal, point and moment readers in that order
 * and stops once load_input_error is up. Each reader resets its row count, walks the boxes from
 * the top, stores a row and then runs its checks, named after their message numbers, until one
 * fails. The checks that compare rows report through shared flags such as double_uniform and
 * duplicate_position. Accepted point and moment rows also add their positions to the calculation
 * points.
 */
#include "loads/readers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/input_limits.h"
#include "analysis/points.h"
#include "common/number_text.h"
#include "loads/messages.h"
#include "loads/redraw.h"

namespace {

// A load value or distance below this counts as zero.
constexpr float zero_tolerance = 0.0001f;
// A position within this of a span end stands on the support.
constexpr float support_tolerance = 0.001f;

// ---- box texts as numbers -------------------------------------------------------
std::optional<float> Value_of(std::string text) { return Text_to_number(text); }

// A span number that names a span of the beam.
bool On_beam(const std::optional<int16_t>& span) { return span && Is_span_on_beam(*span); }

// L - 0.001 as the checks compare it: worked out in double, kept as float.
float Below_end(float length) { return static_cast<float>(static_cast<double>(length) - 0.001); }

// The node codes count from 1, so the left end is element 1 and the right end element nnodes. The
// checks treat "F" as a free end and "I" as a fixed one.
const std::string& Left_end_code() { return sup_type[1]; }
std::string Right_end_code() {
    // A node count outside the array gives an empty code, which matches neither "F" nor "I", so
    // the end then counts as neither free nor fixed.
    if (nnodes >= 1 && nnodes < static_cast<int16_t>(sup_type.size())) return sup_type[nnodes];
    return {};
}

// ---- marking and reporting ---------------------------------------------------------
struct Mark {
    int column;
    int row;
    // Colour and focus are separate because some refusals colour one box and put the focus in
    // another, and some do only one of the two.
    bool colour;
    bool focus;
};

// A refused row: the flag and every result cleared, the load pictures as the
// reading has left them, the window, the marked boxes (focus after the window
// is visible), then the message in the current language over that window.
void Refuse_with(Load_group g, Load_kind k, std::initializer_list<Mark> marks, const std::function<void()>& message) {
    Refuse_input(load_input_error);
    Load_pictures_at_refusal(g);
    load_boxes->Show_window(g);
    for (const Mark& m : marks)
        if (m.colour) load_boxes->Set_back_colour(g, k, m.column, m.row, load_box_error_colour);
    for (const Mark& m : marks)
        if (m.focus) load_boxes->Set_focus(g, k, m.column, m.row);
    load_boxes->Show_message_over(g, message);
}

// With message `message` of the catalogue.
void Refuse(Load_group g, Load_kind k, int16_t message, std::initializer_list<Mark> marks) {
    Refuse_with(g, k, marks, [message] { Show_message(message); });
}

// The load values of a row within their limits. A value its box refuses as
// too large is refused by the reading as well, with the box's message: a
// box's refusal stands until the box is corrected, whatever lowered the flag
// since, and no reading takes what a box refused. (Positions beyond the
// limit lie beyond every span, which the position checks refuse.)
bool Values_within_limits(Load_group g, Load_kind k, int row) {
    // Column 0 is the span box, which each reader checks by itself, so the loop starts at 1.
    for (int column = 1; column < Load_box_columns(k); ++column) {
        const Limited_quantity quantity = Load_value_quantity(k, column);
        if (quantity == Limited_quantity::span_length) continue;
        std::string text = load_boxes->Text(g, k, column, row);
        const Typed_value read = Read_typed_value(text, quantity);
        // Only a too large value stops the row here. Text refused for another reason goes on to
        // the numbered checks, which have their own messages.
        if (read.value || read.refusal != Typed_refusal::too_large) continue;
        Refuse_with(g, k, {{column, row, true, true}},
                    [quantity] { Typed_refusal_message(Typed_refusal::too_large, quantity); });
        return false;
    }
    return true;
}

void Whiten(Load_group g, Load_kind k, int column, int row) {
    // Also wipes the green left by an earlier refusal, so a corrected box turns white once its
    // check passes.
    load_boxes->Set_back_colour(g, k, column, row, load_box_passed_colour);
}

// After a point load or moment is accepted: the calculation points are built
// again from the grid and every stored position, with this row's added.
template <typename Pos, typename Spans, typename Values>
void Rebuild_points(Pos& pos, Pos_counts& npos, const Spans& felt, const Values& x, int16_t row) {
    // Both lists are made afresh, which drops the load positions xl_s held. The new row must be in
    // pos and npos before the last call, which carries the stored positions into nxtot_s and xl_s;
    // the other way round this row's point would be left out.
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);
    Add_load_point(pos, npos, felt, x, row);
    Add_stored_load_points(nxtot_s, xl_s);
}

// ---- uniform rows -------------------------------------------------------------------
void Read_uniform(Load_group g) {
    using namespace load_col;
    constexpr Load_kind K = Load_kind::uniform;
    const bool is_g = g == Load_group::G;
    // The table's members refer to the group's storage, so writes through this local variable
    // reach the group's own tables.
    Uniform_table t = Group_load_tables(g).uniform;

    t.count = 0;
    // With 3 spans only rows 1 to 3 are cleared here; it is t.count that tells how many rows hold
    // loads.
    for (int r = 1; r <= std::min<int>(Span_count(), uniform_rows); ++r) {
        t.felt[r] = 0;
        t.q[r] = 0.0f;
    }

    for (int j = 0; j < uniform_rows; ++j) {
        const std::string span_text = load_boxes->Text(g, K, span, j);
        if (span_text.empty()) {
            load_boxes->Set_text(g, K, q, j, "");
            continue;
        }
        // n is the table row, counted from 1, and j the box row, counted from 0. With boxes 0 and
        // 2 filled and box 1 empty, box 2 gets n = 2, and check 112 refuses it unless an earlier
        // check does.
        const int16_t n = ++t.count;
        const std::optional<int16_t> s = Span_number(span_text);
        const std::optional<float> qv = Value_of(load_boxes->Text(g, K, q, j));
        // An unreadable text is stored as 0, so the table alone cannot tell it from a typed 0. The
        // checks therefore look at the optionals s and qv as well.
        t.felt[n] = s.value_or(0);
        t.q[n] = qv.value_or(0.0f);

        // Has to be the first check: it proves that s holds a span of the beam before s is used as
        // an index into span_loaded.
        auto c116 = [&] {
            if (!On_beam(s)) {
                Refuse(g, K, 116, {{span, j, true, true}});
                return false;
            }
            if (!is_g) Whiten(g, K, span, j);
            span_loaded[*s] = true;
            return true;
        };
        auto c114 = [&] {
            Check_uniform_per_span(t.count, t.felt);
            if (double_uniform) {
                Refuse(g, K, 114, {{span, is_g ? n - 1 : j, true, true}});
                return false;
            }
            if (!is_g) Whiten(g, K, span, j);
            return true;
        };
        // A filled row below an empty one: the row stays as it is; the focus
        // goes to the empty row above it.
        auto c112 = [&] {
            if (j >= 1 && load_boxes->Text(g, K, span, j - 1).empty()) {
                Refuse(g, K, 112, {{span, j - 1, false, true}});
                return false;
            }
            return true;
        };
        auto c120 = [&] {
            // The magnitude is tested, so a negative load passes, while 0.00005 is refused like an
            // unreadable text.
            if ((!qv || std::fabs(t.q[n]) < zero_tolerance) && t.felt[n] > 0) {
                Refuse(g, K, 120, {{q, j, true, true}});
                return false;
            }
            if (!is_g) Whiten(g, K, q, j);
            return true;
        };

        auto limits = [&] { return Values_within_limits(g, K, j); };
        // The && chain stops at the first failed check, so a reading gives at most one message.
        // The order decides which: a second row for span 1 with the value 0 gives 114 in group G
        // and 120 in the others.
        const bool passed = is_g ? (c116() && limits() && c114() && c112() && c120())
                                 : (c116() && limits() && c120() && c114() && c112());
        if (!passed) return;
    }
}

// ---- trapezoidal rows -------------------------------------------------------------------
void Read_trapezoid(Load_group g) {
    using namespace load_col;
    constexpr Load_kind K = Load_kind::trapezoid;
    const bool is_g = g == Load_group::G;
    Trapezoid_table t = Group_load_tables(g).trapezoid;

    // Only the count is reset. Rows beyond it keep the numbers of an earlier reading, so the table
    // may be used up to t.count and no further.
    t.count = 0;

    for (int i = 0; i < trapezoid_rows; ++i) {
        const std::string span_text = load_boxes->Text(g, K, span, i);
        if (span_text.empty()) {
            for (int col : {q1, q2, x1, x2}) {
                load_boxes->Set_text(g, K, col, i, "");
                if (!is_g) Whiten(g, K, col, i);
            }
            continue;
        }
        const int16_t n = ++t.count;
        const std::optional<int16_t> s = Span_number(span_text);
        const std::optional<float> v1 = Value_of(load_boxes->Text(g, K, q1, i));
        const std::optional<float> v2 = Value_of(load_boxes->Text(g, K, q2, i));
        const std::optional<float> va = Value_of(load_boxes->Text(g, K, x1, i));
        const std::optional<float> vb = Value_of(load_boxes->Text(g, K, x2, i));
        t.felt[n] = s.value_or(0);
        t.q1[n] = v1.value_or(0.0f);
        t.q2[n] = v2.value_or(0.0f);
        t.a[n] = va.value_or(0.0f);
        t.b[n] = vb.value_or(0.0f);
        const float qa = t.q1[n], qb = t.q2[n], a = t.a[n], b = t.b[n];
        float length = 0.0f;  // set once the span number has passed

        auto c137 = [&] {
            if (!On_beam(s)) {
                // In group G the box only gets the focus; in the others it is coloured as well.
                Refuse(g, K, 137, {{span, i, !is_g, true}});
                return false;
            }
            if (!is_g) Whiten(g, K, span, i);
            span_loaded[*s] = true;
            // The position checks compare with this length, so they must run after this one; with
            // the initial 0 they would refuse a position above 0.
            length = ffl_s[*s];
            return true;
        };
        auto c144 = [&] {
            if (!vb || b < zero_tolerance) {
                Refuse(g, K, 144, {{x2, i, true, true}});
                return false;
            }
            Whiten(g, K, x2, i);
            return true;
        };
        auto c146 = [&] {
            if (b > length) {
                Refuse(g, K, 146, {{x2, i, true, true}});
                return false;
            }
            Whiten(g, K, x2, i);
            return true;
        };
        // A load may not start before its span either.
        auto c138 = [&] {
            if (!va || a > length || a < 0.0f) {
                Refuse(g, K, 138, {{x1, i, true, true}});
                return false;
            }
            Whiten(g, K, x1, i);
            return true;
        };
        auto c140 = [&] {
            const int marked = is_g ? x1 : x2;
            if (b < a) {
                Refuse(g, K, 140, {{marked, i, true, true}});
                return false;
            }
            Whiten(g, K, marked, i);
            return true;
        };
        auto c142 = [&] {
            // Group G refuses only equal ends, the others any load shorter than 0.0001: a = 2 and
            // b = 2.00005 pass in G and are refused in Q1. Check 140 has run before, so b - a is
            // not negative here.
            if (is_g ? (a == b) : (b - a < zero_tolerance)) {
                if (is_g)
                    Refuse(g, K, 142, {{x1, i, true, true}});
                else
                    Refuse(g, K, 142, {{x2, i, true, false}, {span, i, false, true}});
                return false;
            }
            Whiten(g, K, x1, i);
            return true;
        };
        auto c148 = [&] {
            int16_t row = 0;
            Check_trapezoid_overlap(t.count, t.felt, t.a, t.b, row);
            if (t.count > 1 && overlap_found && row >= 1) {
                Refuse(g, K, 148, {{span, row - 1, true, true}});
                return false;
            }
            return true;
        };
        auto c150 = [&] {
            // Both ends must be zero for a refusal, so a triangular load from 0 to 5 passes, but
            // both boxes must hold a readable number.
            const bool zero =
                std::fabs(qa) < zero_tolerance && std::fabs(qb) < zero_tolerance && (is_g || t.felt[n] >= 1);
            const int marked = is_g ? q1 : span;
            if (zero || !v1 || !v2) {
                Refuse(g, K, 150, {{marked, i, true, true}});
                return false;
            }
            Whiten(g, K, marked, i);
            return true;
        };
        auto c152 = [&] {
            const int marked = is_g ? q1 : span;
            // A zero end goes with either sign: -5 to 0 passes and -5 to 5 does not.
            if ((qa > 0.0f && qb < 0.0f) || (qa < 0.0f && qb > 0.0f)) {
                Refuse(g, K, 152, {{marked, i, true, true}});
                return false;
            }
            Whiten(g, K, marked, i);
            return true;
        };

        auto limits = [&] { return Values_within_limits(g, K, i); };
        // The checks are the same in both orders, but a row with two faults may get another
        // message. In a span of length 6, b = 7 with both loads 0 gives 146 in group G and 150 in
        // the others. Check 137 stays first because it sets length, and 140 stays ahead of 142.
        const bool passed =
            is_g ? (c137() && limits() && c144() && c146() && c138() && c140() && c142() && c148() && c150() && c152())
                 : (c137() && limits() && c150() && c152() && c144() && c138() && c140() && c146() && c142() && c148());
        if (!passed) return;
    }
}

// ---- point rows ---------------------------------------------------------------------------
// The point and moment readers start from an empty table and empty position
// lists of their group.
template <class Spans, class Values, class Counts, class Lists>
void Clear_rows_and_positions(int16_t& count, Spans& felt, Values& value, Values& position, Counts& npos, Lists& pos) {
    count = 0;
    // Rows and positions go together: a position left in pos would be carried into xl_s by the
    // next Rebuild_points although its load is gone.
    felt.fill(0);
    value.fill(0.0f);
    position.fill(0.0f);
    npos.fill(0);
    for (auto& list : pos) list.fill(0.0f);
}

// The span text of box row k of a point or moment frame. A row whose span box
// is empty is no load: its value and position boxes are emptied.
std::string Span_text_or_empty_row(Load_group g, Load_kind kind, int k) {
    std::string span_text = load_boxes->Text(g, kind, load_col::span, k);
    if (span_text.empty()) {
        load_boxes->Set_text(g, kind, load_col::value, k, "");
        load_boxes->Set_text(g, kind, load_col::x, k, "");
    }
    return span_text;
}

void Read_points(Load_group g) {
    using namespace load_col;
    constexpr Load_kind K = Load_kind::point;
    const bool is_g = g == Load_group::G;
    Point_table t = Group_load_tables(g).point;

    Clear_rows_and_positions(t.count, t.felt, t.p, t.c, t.npos, t.pos);

    for (int k = 0; k < point_rows; ++k) {
        const std::string span_text = Span_text_or_empty_row(g, K, k);
        if (span_text.empty()) continue;
        const int16_t n = ++t.count;
        const std::string p_text = load_boxes->Text(g, K, value, k);
        const std::optional<int16_t> s = Span_number(span_text);
        const std::optional<float> pv = Value_of(p_text);
        const std::optional<float> cv = Value_of(load_boxes->Text(g, K, x, k));
        t.felt[n] = s.value_or(0);
        t.p[n] = pv.value_or(0.0f);
        t.c[n] = cv.value_or(0.0f);
        const float c = t.c[n];
        float length = 0.0f;

        auto c163 = [&] {
            if (!On_beam(s)) {
                Refuse(g, K, 163, {{span, k, true, true}});
                return false;
            }
            Whiten(g, K, span, k);
            span_loaded[*s] = true;
            length = ffl_s[*s];
            return true;
        };
        auto c172 = [&] {
            // A typed 0 passes here, unlike in a uniform row; an empty or unreadable box is what
            // counts as a missing load.
            if ((p_text.empty() && t.felt[n] >= 1) || !pv) {
                Refuse(g, K, 172, {{span, k, true, true}});
                return false;
            }
            Whiten(g, K, span, k);
            return true;
        };
        auto c166 = [&] {
            // t.c holds 0 for an unreadable text, and on a free left end 0 is an accepted
            // position. Without this check such a text would pass as a load at the tip.
            if (!cv) {
                Refuse(g, K, 166, {{x, k, true, true}});
                return false;
            }
            return true;
        };
        auto c168 = [&] {
            if (c > length) {
                Refuse(g, K, 168, {{x, k, true, true}});
                return false;
            }
            Whiten(g, K, x, k);
            return true;
        };
        // On the free end of an end span a load may stand anywhere on the
        // span, its end included, but not before the span.
        auto c170 = [&] {
            const bool free_end =
                (t.felt[n] == 1 && Left_end_code() == "F") || (t.felt[n] == nspans && Right_end_code() == "F");
            // In a span of length 6 without a free end, c has to lie above 0.001 and below 5.999,
            // since a load on a support is refused. With a free end both 0 and 6 are accepted; the
            // upper bound then comes from check 168.
            const bool refused = free_end ? c < 0.0f : !(c > support_tolerance && c < Below_end(length));
            if (refused) {
                if (is_g)
                    Refuse(g, K, 170, {{x, k, true, true}});
                else
                    Refuse(g, K, 170, {{x, k, true, false}, {span, k, false, true}});
                return false;
            }
            Whiten(g, K, x, k);
            return true;
        };
        auto c174 = [&] {
            int16_t first = 0, second = 0;
            Check_duplicate_positions(t.count, t.felt, t.c, first, second);
            if (duplicate_position && first >= 1 && second >= 1) {
                Refuse(g, K, 174, {{span, first - 1, true, false}, {span, second - 1, true, false}});
                return false;
            }
            Whiten(g, K, span, k);
            // The flag is shared with the moment reader, and Check_duplicate_positions lowers it
            // only for fewer than two rows, so it is lowered here after each passed row.
            duplicate_position = false;
            return true;
        };

        auto limits = [&] { return Values_within_limits(g, K, k); };
        // Check 163 comes first because it sets length; 166 precedes the position checks because
        // they use c as a number.
        if (!(c163() && limits() && c172() && c166() && c168() && c170() && c174())) return;
        // Reached only by an accepted row, so a refused position does not enter pos or the
        // calculation points.
        Rebuild_points(t.pos, t.npos, t.felt, t.c, n);
    }
}

// ---- moment rows --------------------------------------------------------------------------
void Read_moment_rows(Load_group g) {
    using namespace load_col;
    constexpr Load_kind K = Load_kind::moment;
    const bool is_g = g == Load_group::G;
    Moment_table t = Group_load_tables(g).moment;

    Clear_rows_and_positions(t.count, t.felt, t.m, t.d, t.npos, t.pos);

    for (int k = 0; k < moment_rows; ++k) {
        const std::string span_text = Span_text_or_empty_row(g, K, k);
        if (span_text.empty()) continue;
        const int16_t n = ++t.count;
        const std::optional<int16_t> s = Span_number(span_text);
        const std::optional<float> mv = Value_of(load_boxes->Text(g, K, value, k));
        const std::optional<float> dv = Value_of(load_boxes->Text(g, K, x, k));
        t.felt[n] = s.value_or(0);
        t.m[n] = mv.value_or(0.0f);
        t.d[n] = dv.value_or(0.0f);
        const float m = t.m[n], d = t.d[n];
        float length = 0.0f;

        auto c184 = [&] {
            if (!On_beam(s)) {
                Refuse(g, K, 184, {{span, k, true, true}});
                return false;
            }
            Whiten(g, K, span, k);
            span_loaded[*s] = true;
            length = ffl_s[*s];
            return true;
        };
        auto c190 = [&] {
            // Group G refuses only a moment of exactly 0, the others anything below 0.0001 in
            // magnitude: 0.00005 passes in G and is refused in Q1.
            const bool zero = is_g ? (m == 0.0f && t.felt[n] >= 1) : std::fabs(m) < zero_tolerance;
            if (zero || !mv) {
                Refuse(g, K, 190, {{span, k, true, true}});
                return false;
            }
            Whiten(g, K, span, k);
            return true;
        };
        // A moment may not stand before its span either.
        auto c188 = [&] {
            if (!dv || d > length || d < 0.0f) {
                Refuse(g, K, 188, {{x, k, true, true}});
                return false;
            }
            Whiten(g, K, x, k);
            return true;
        };
        auto c196 = [&] {
            // The limits leave 0.001 of play: in a last span of length 6 with a fixed right end, d
            // = 5.9995 counts as on the support. A beam of one span is tested at both ends.
            const bool fixed_right = t.felt[n] == nspans && Right_end_code() == "I" && d >= Below_end(length);
            const bool fixed_left = t.felt[n] == 1 && Left_end_code() == "I" && d <= support_tolerance;
            if (fixed_right || fixed_left) {
                Refuse(g, K, 196, {{span, k, true, true}});
                return false;
            }
            Whiten(g, K, span, k);
            return true;
        };
        auto c192 = [&] {
            int16_t first = 0, second = 0;
            Check_duplicate_positions(t.count, t.felt, t.d, first, second);
            if (duplicate_position && first >= 1 && second >= 1) {
                Refuse(g, K, 192, {{span, first - 1, true, false}, {span, second - 1, true, false}});
                return false;
            }
            Whiten(g, K, span, k);
            duplicate_position = false;
            return true;
        };
        auto c194 = [&] {
            int16_t first = 0, second = 0;
            // Finds a clash that check 192 cannot see: the end of one span and the start of the
            // next are the same support, though span number and distance differ.
            Check_moments_on_shared_support(t.count, t.felt, t.d, first, second);
            if (shared_support_moment && first >= 1 && second >= 1) {
                Refuse(g, K, 194, {{span, first - 1, true, false}, {span, second - 1, true, false}});
                return false;
            }
            Whiten(g, K, span, k);
            shared_support_moment = false;
            return true;
        };

        auto limits = [&] { return Values_within_limits(g, K, k); };
        // Both orders hold the same checks; group G looks at the fixed ends before comparing with
        // other rows, the others afterwards. Check 184 leads in both because it sets length.
        const bool passed = is_g ? (c184() && limits() && c190() && c188() && c196() && c192() && c194())
                                 : (c184() && limits() && c190() && c188() && c192() && c194() && c196());
        if (!passed) return;
        Rebuild_points(t.pos, t.npos, t.felt, t.d, n);
    }
}

}  // namespace

// ---- table checks ---------------------------------------------------------------------------
void Check_uniform_per_span(const int16_t& count, const Uniform_spans& felt) {
    // The flag is lowered only here; a search without a match leaves it as it was. That works
    // because the reader gets past row 1 only through this call, so each reading lowers the flag
    // before two rows are compared.
    if (count < 2) {
        double_uniform = false;
        return;
    }
    // The cap keeps the loops inside the array should count exceed the rows it can hold.
    const int last = std::min<int>(count, uniform_rows);
    for (int r = 1; r <= last; ++r)
        for (int s = r + 1; s <= last; ++s)
            if (felt[r] == felt[s]) {
                double_uniform = true;
                return;
            }
}

void Check_trapezoid_overlap(const int16_t& count, const Trapezoid_spans& felt, const Trapezoid_values& a,
                             const Trapezoid_values& b, int16_t& row) {
    if (count < 2) {
        overlap_found = false;
        return;
    }
    const int last = std::min<int>(count, trapezoid_rows);
    for (int r = 1; r <= last; ++r)
        for (int s = r + 1; s <= last; ++s) {
            if (felt[s] == 0) {
                overlap_found = false;
                return;
            }
            if (felt[r] != felt[s]) continue;
            // Strict comparisons let loads touch. Against a row r from 1 to 3, a row s from 3 to 5
            // passes; 2 to 4 is caught by its start, 0 to 2 by its end and 0 to 4 by the last
            // term.
            const bool overlap = a[s] == a[r] || (a[s] > a[r] && a[s] < b[r]) || (b[s] > a[r] && b[s] < b[r]) ||
                                 (a[s] < a[r] && b[s] > a[r]);
            if (overlap) {
                row = static_cast<int16_t>(s);
                overlap_found = true;
                return;
            }
        }
    // A completed search without an overlap lowers the flag, so unlike double_uniform it does not
    // depend on an earlier call for row 1.
    overlap_found = false;
}

void Check_duplicate_positions(const int16_t& count, std::span<const int16_t> felt, std::span<const float> pos,
                               int16_t& first, int16_t& second) {
    if (count < 2) {
        duplicate_position = false;
        return;
    }
    // The arguments carry their own sizes, so point and moment tables can share this search.
    // Element 0 is unused, hence the - 1: arrays of 11 elements give at most 10 rows.
    const int rows = static_cast<int>(std::min(felt.size(), pos.size())) - 1;
    const int last = std::min<int>(count, rows);
    // Positions must be exactly equal to clash: 2 and 2.0001 in the same span are two points.
    for (int r = 1; r < last; ++r)
        for (int s = r + 1; s <= last; ++s)
            if (felt[r] == felt[s] && pos[r] == pos[s]) {
                first = static_cast<int16_t>(r);
                second = static_cast<int16_t>(s);
                duplicate_position = true;
                return;
            }
}

void Check_moments_on_shared_support(const int16_t& count, const Moment_spans& felt, const Moment_values& d,
                                     int16_t& first, int16_t& second) {
    if (count < 2) {
        shared_support_moment = false;
        return;
    }
    const int last = std::min<int>(count, moment_rows);
    for (int r = 1; r < last; ++r) {
        if (felt[r] < 1 || felt[r] > max_spans) continue;  // not on the beam: no support to share
        // In a span of length 6 a moment beyond 5.999 stands at the right support. It clashes with
        // one below 0.001 in the next span, so row 1 with span 1 and d = 6 and row 2 with span 2
        // and d = 0 are reported.
        const float end = Below_end(ffl_s[felt[r]]);
        for (int s = r + 1; s <= last; ++s)
            if (felt[s] == felt[r] + 1 && d[r] > end && d[s] < support_tolerance) {
                first = static_cast<int16_t>(r);
                second = static_cast<int16_t>(s);
                shared_support_moment = true;
                return;
            }
    }
}

// ---- the twelve readers -------------------------------------------------------------------------
void Read_uniform_loads_g() { Read_uniform(Load_group::G); }
void Read_uniform_loads_q1() { Read_uniform(Load_group::Q1); }
void Read_uniform_loads_q2() { Read_uniform(Load_group::Q2); }
void Read_trapezoid_loads_g() { Read_trapezoid(Load_group::G); }
void Read_trapezoid_loads_q1() { Read_trapezoid(Load_group::Q1); }
void Read_trapezoid_loads_q2() { Read_trapezoid(Load_group::Q2); }
void Read_point_loads_g() { Read_points(Load_group::G); }
void Read_point_loads_q1() { Read_points(Load_group::Q1); }
void Read_point_loads_q2() { Read_points(Load_group::Q2); }
void Read_moments_g() { Read_moment_rows(Load_group::G); }
void Read_moments_q1() { Read_moment_rows(Load_group::Q1); }
void Read_moments_q2() { Read_moment_rows(Load_group::Q2); }

void Read_load_group(Load_group group) {
    using Reader = void (*)();
    // The value of Load_group picks the row, so the rows must stand in the order of the
    // enumeration. Within a row the order is the reading order, which also decides which faulty
    // kind is reported first.
    static constexpr Reader readers[3][4] = {
        {Read_uniform_loads_g, Read_trapezoid_loads_g, Read_point_loads_g, Read_moments_g},
        {Read_uniform_loads_q1, Read_trapezoid_loads_q1, Read_point_loads_q1, Read_moments_q1},
        {Read_uniform_loads_q2, Read_trapezoid_loads_q2, Read_point_loads_q2, Read_moments_q2},
    };
    for (Reader read : readers[static_cast<int>(group)]) {
        read();
        // This function does not lower the flag itself, so the caller has to start with it down;
        // otherwise the group ends after its uniform rows.
        if (load_input_error) return;
    }
    // Reached only when all four kinds have passed. The positions were added to xl_s row by row,
    // so this step waits until the last of them is in.
    Sort_unique_span_points(nxtot_s, 50, xl_s);
}
