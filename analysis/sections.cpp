/*
 * Turns the dimensions of the current section type into Iyy, Wyy, Azz, area and self weight,
 * judges whether those dimensions can be analysed, and keeps the section controls in step with the
 * span count. One table row per type drives everything: its shape selects the formula, its array
 * pointers serve the checks and the copying to new spans. Results pass from a local double set
 * through the shared sec_ variables to the per-span arrays, and from there to the labels. The
 * fault check computes its own values and stores nothing, so it can run before any calculation.
 */
#include "analysis/sections.h"

#include <cmath>
#include <string>

#include "analysis/data_model.h"
#include "analysis/main_form.h"
#include "analysis/services.h"
#include "common/format.h"
#include "common/number_text.h"

namespace {

// The four values of one section, in double before they are stored.
struct Section_values {
    double iyy = 0.0;   // mm4
    double wyy = 0.0;   // mm3
    double azz = 0.0;   // mm2
    double area = 0.0;  // m2
};

// A quotient whose divisor is zero (a dimension of 0 reaches the formulas
// while its input is refused) counts as no value: the section check stops
// the analysis, and the window shows 0 instead of a failed division.
double quotient(double a, double b) { return b != 0.0 ? a / b : 0.0; }

// Smaller of the two fibre moduli; the bottom fibre on a tie.
double smaller_modulus(double iyy, double top, double bottom) {
    // A fibre at distance 0 gives modulus 0 through quotient; that 0 wins over a positive modulus,
    // so Wyy becomes a value the section check refuses.
    const double w_top = quotient(iyy, top);
    const double w_bottom = quotient(iyy, bottom);
    return w_top < w_bottom ? w_top : w_bottom;
}

// With b = 100 and h = 200, Iyy is 6.67e7 mm4, Wyy 6.67e5 mm3, Azz 20000 mm2 and the area 0.02 m2.
Section_values rectangle(double b, double h) {
    Section_values v;
    v.iyy = h * h * h * (b / 12.0);
    v.wyy = quotient(v.iyy, h / 2.0);
    v.azz = h * b;
    v.area = h * b / 1000000.0;
    return v;
}

// The even powers hide a negative inner radius: d = 100 with t = 60 gives ri = -10 and the same
// values as t = 40. Positive results therefore don't prove that the wall fits, and
// Tube_wall_too_thick has to be asked separately.
Section_values tube(double d, double t) {
    const double pi = 3.1415927f;
    const double ro = d / 2.0;
    const double ri = (d - 2.0 * t) / 2.0;
    const double ring4 = ro * ro * ro * ro - ri * ri * ri * ri;
    Section_values v;
    v.iyy = pi / 4.0 * ring4;
    v.wyy = quotient(pi, 2.0 * d) * ring4;
    // Azz is half the ring area, which is why the area below doubles it: d = 100, t = 10 gives
    // 1414 mm2 and 0.002827 m2.
    v.azz = pi * (ro * ro - ri * ri) / 2.0;
    v.area = 2.0 * v.azz / 1000000.0;
    return v;
}

// The flange lies at the top and zc is the centroid's height above the bottom fibre. With b = 100,
// h = 110, tf = tw = 10, hw is 100 and zc = (105 * 1000 + 50 * 1000) / 2000 = 77.5; the bottom
// fibre is then farther away than the top one (32.5) and decides Wyy.
Section_values tee(double b, double h, double tf, double tw) {
    const double hw = h - tf;
    const double am = hw * tw + tf * b;
    const double zc = quotient((h - tf / 2.0) * tf * b + hw * tw * hw / 2.0, am);
    Section_values v;
    v.iyy = tf * tf * tf * b / 12.0 + (h - zc - tf / 2.0) * (h - zc - tf / 2.0) * tf * b + hw * hw * hw * tw / 12.0 +
            (hw / 2.0 - zc) * (hw / 2.0 - zc) * hw * tw;
    v.wyy = smaller_modulus(v.iyy, h - zc, zc);
    v.azz = hw * tw;
    v.area = am / 1000000.0;
    return v;
}

// I-section with unequal flanges; webs = 2 gives the box section.
Section_values flanged(double b1, double b2, double h, double tf1, double tf2, double tw, int webs) {
    const double hw = h - tf1 - tf2;
    const double web = webs * tw;
    const double am = hw * web + tf1 * b1 + tf2 * b2;
    const double zc = quotient((h - tf1 / 2.0) * tf1 * b1 + (tf2 + hw / 2.0) * hw * web + tf2 * b2 * tf2 / 2.0, am);
    // Distances from the centroid to the centres of top flange, web and bottom flange. They are
    // squared in Iyy, so their signs don't matter; Wyy uses the outer fibres h - zc and zc
    // instead.
    const double top = h - zc - tf1 / 2.0;
    const double mid = tf2 + hw / 2.0 - zc;
    const double bottom = zc - tf2 / 2.0;
    Section_values v;
    v.iyy = (tf1 * tf1 * tf1 * b1 / 12.0 + top * top * tf1 * b1) + (hw * hw * hw * web / 12.0 + mid * mid * hw * web) +
            (tf2 * tf2 * tf2 * b2 / 12.0 + bottom * bottom * b2 * tf2);
    v.wyy = smaller_modulus(v.iyy, h - zc, zc);
    // Only the web height between the flanges counts, times both webs for a box.
    v.azz = hw * web;
    v.area = am / 1000000.0;
    return v;
}

void store(int16_t span, const Section_values& v) {
    sec_iyy = static_cast<float>(v.iyy);
    sec_wyy = static_cast<float>(v.wyy);
    sec_azz = static_cast<float>(v.azz);
    sec_area = static_cast<float>(v.area);
    // Dividing by 100 and multiplying by 0.9806 equals 9.806 / 1000, which takes kg/m to kN/m:
    // density 7850 and area 0.01 m2 give 0.77.
    selfweight[span] = static_cast<float>(static_cast<double>(density) * v.area / 100.0 * 0.9806);
}

// An unknown section type counts as not having the same section on every span.
bool same_section_flag() {
    const Section_type* type = Current_section_type();
    return type && *type->same_all;
}

bool valid_span(int16_t span) { return span >= 1 && span <= max_spans; }

Section_values general(int16_t span) {
    Section_values v;
    v.iyy = iyy_generell[span];
    v.wyy = wyy_generell[span];
    v.azz = azz_generell[span];
    // The general area is entered in mm2 and stored in m2 like that of the other shapes; the other
    // three values are taken as entered.
    v.area = static_cast<double>(a_generell[span]) / 1000000.0;
    return v;
}

Section_values values_of(Section_shape shape, int16_t span) {
    switch (shape) {
    case Section_shape::rectangle: return rectangle(b1_firk[span], h_firk[span]);
    case Section_shape::tube: return tube(d_tube[span], t_tube[span]);
    case Section_shape::te: return tee(b1_te[span], h_te[span], tf_te[span], tw_te[span]);
    case Section_shape::h: return flanged(b1_h[span], b2_h[span], h_h[span], tf1_h[span], tf2_h[span], tw_h[span], 1);
    case Section_shape::box:
        return flanged(b1_box[span], b2_box[span], h_box[span], tf1_box[span], tf2_box[span], tw_box[span], 2);
    case Section_shape::general: break;
    }
    return general(span);
}

// The values of one span by section_type; false for an unknown type.
bool span_values(int16_t span, Section_values& v) {
    const Section_type* type = Current_section_type();
    if (!type) return false;
    v = values_of(type->shape, span);
    return true;
}

// The rules of the dimensions besides their minimum.
bool any_dimensions(int16_t) { return true; }
bool tube_wall_fits(int16_t s) { return !Tube_wall_too_thick(s); }
// Strict, so a flange as thick as the full height is refused. The two rules below add their
// flanges in double, which keeps float rounding out of the comparison.
bool te_web_left(int16_t s) { return tf_te[s] < h_te[s]; }
bool h_web_left(int16_t s) { return static_cast<double>(tf1_h[s]) + tf2_h[s] < h_h[s]; }
bool box_web_left(int16_t s) { return static_cast<double>(tf1_box[s]) + tf2_box[s] < h_box[s]; }

// The smallest dimension the section input accepts.
bool dimension_ok(float value) { return static_cast<double>(value) >= 1e-9 && std::isfinite(value); }

// NaN fails the comparison and infinity the second test, so neither passes as a usable value.
bool positive(double value) { return value > 0.0 && std::isfinite(value); }

}  // namespace

// The order within dimensions is binding: the printed rows refer to it by index, so "tf1=" with 3
// in the H row means tf1_h. Loops must stop at dimension_count, because the remaining pointers are
// null. The codes are padded with spaces to eight characters and have to match section_type with
// that padding.
const std::array<Section_type, section_type_count>& Section_type_table() {
    static const std::array<Section_type, section_type_count> rows = {{
        {Section_shape::rectangle,
         "Firk    ",
         "Rectangle",
         {&b1_firk, &h_firk},
         2,
         &same_all_firk,
         any_dimensions,
         {{{"b=", 0}, {"h=", 1}}},
         "0.0",
         10},
        {Section_shape::tube,
         "Tube    ",
         "Tube",
         {&d_tube, &t_tube},
         2,
         &same_all_tube,
         tube_wall_fits,
         {{{"d=", 0}, {"t=", 1}}},
         "0.0",
         10},
        {Section_shape::te,
         "Te      ",
         "T",
         {&b1_te, &h_te, &tf_te, &tw_te},
         4,
         &same_all_te,
         te_web_left,
         {{{"b=", 0}, {"tf=", 2}, {"h=", 1}, {"tw=", 3}}},
         "0.0",
         9},
        {Section_shape::h,
         "H       ",
         "I",
         {&b1_h, &b2_h, &h_h, &tf1_h, &tf2_h, &tw_h},
         6,
         &same_all_h,
         h_web_left,
         {{{"b1=", 0}, {"tf1=", 3}, {"b2=", 1}, {"tf2=", 4}, {"h=", 2}, {"tw=", 5}}},
         "0.0",
         6},
        {Section_shape::box,
         "Box     ",
         "Box",
         {&b1_box, &b2_box, &h_box, &tf1_box, &tf2_box, &tw_box},
         6,
         &same_all_box,
         box_web_left,
         {{{"b1=", 0}, {"tf1=", 3}, {"b2=", 1}, {"tf2=", 4}, {"h=", 2}, {"tw=", 5}}},
         "0.0",
         6},
        {Section_shape::general,
         "Generell",
         "General profile",
         {&iyy_generell, &wyy_generell, &azz_generell, &a_generell},
         4,
         &same_all_generell,
         any_dimensions,
         {{{"Iyy=", 0}, {"Wyy=", 1}, {"Azz=", 2}, {"Ax=", 3}}},
         "0.00E+00",
         10},
    }};
    return rows;
}

const Section_type* Current_section_type() {
    for (const Section_type& type : Section_type_table())
        if (section_type == type.code) return &type;
    return nullptr;
}

Section_prop_writer Services_section_prop_writer() {
    // Looks up services at each call, so a writer made earlier follows a later change of that
    // pointer.
    return [](const std::string& name, int index, const std::string& text) {
        services->Set_section_prop_label(name, index, text);
    };
}

void Write_section_prop_labels(const Section_prop_writer& write, bool with_values) {
    for (int index = 0; index <= 4; ++index) {
        write("Lbl_iyy_val", index, "");
        write("Lbl_wyy_val", index, "");
        write("Lbl_azz_val", index, "");
    }
    if (!with_values) return;
    const int16_t n = Span_count();
    for (int index = 0; index < n; ++index) {
        // Labels count from 0 and the span arrays from 1: with two spans, indexes 0 and 1 are
        // filled and 2 to 4 stay empty.
        const int span = index + 1;
        write("Lbl_iyy_val", index, Format(iyy_span[span], "0.000E+00", Decimal_separator()));
        write("Lbl_wyy_val", index, Format(wyy_span[span], "0.000E+00", Decimal_separator()));
        write("Lbl_azz_val", index, Format(azz_span[span], "0.000E+00", Decimal_separator()));
    }
}

void Show_section_prop_values() { Write_section_prop_labels(Services_section_prop_writer(), true); }

// On an invalid span or unknown type the sec_ variables and the self weight keep their earlier
// values.
void Calc_section(int16_t span) {
    Section_values v;
    if (valid_span(span) && span_values(span, v)) store(span, v);
}

bool Tube_wall_too_thick(int16_t span) {
    return static_cast<double>(t_tube[span]) > static_cast<double>(d_tube[span]) / 2.0;
}

Section_fault Section_fault_of(int16_t span) {
    using K = Section_fault_kind;
    Section_fault fault;
    fault.span = span;
    // The range test comes first, since everything after it indexes the dimension arrays with
    // span.
    const Section_type* type = valid_span(span) ? Current_section_type() : nullptr;
    if (!type) {
        fault.kind = K::values;
        return fault;
    }
    // The first dimension of the section type below the smallest accepted.
    for (int k = 0; k < type->dimension_count; ++k)
        if (!dimension_ok((*type->dimensions[k])[span])) {
            fault.kind = K::dimension;
            // Points to the whole array; together with fault.span it identifies the one dimension
            // at fault.
            fault.values = type->dimensions[k];
            return fault;
        }
    // A tube wall thicker than half the diameter, or flanges that leave no web.
    if (!type->dimensions_fit(span)) {
        fault.kind = type->shape == Section_shape::tube ? K::tube_wall : K::no_web;
        return fault;
    }

    // The result can be ignored because the type was found above. Checking after the cast to float
    // catches overflow too: a rectangle with b = h = 1e10 has Iyy 8.3e38, beyond the float range.
    Section_values v;
    span_values(span, v);
    // The values as they are stored and used.
    if (!(positive(static_cast<float>(v.iyy)) && positive(static_cast<float>(v.wyy)) &&
          positive(static_cast<float>(v.azz)) && positive(static_cast<float>(v.area))))
        fault.kind = K::values;
    return fault;
}

bool Section_data_usable(int16_t span) { return Section_fault_of(span).kind == Section_fault_kind::none; }

Section_fault First_section_fault() {
    Section_fault fault;
    // Written as a negation so that NaN is refused as well.
    if (!(emod > 1000.0)) {
        fault.kind = Section_fault_kind::emod;
        return fault;
    }
    // The self weight would be computed from a density the input refuses.
    if (self_weight_on && !(density > 100.0f)) {
        fault.kind = Section_fault_kind::density;
        return fault;
    }
    const int16_t n = Span_count();
    for (int16_t span = 1; span <= n; ++span) {
        fault = Section_fault_of(span);
        if (fault.kind != Section_fault_kind::none) return fault;
    }
    // A fresh fault, because the loop variable still carries the number of the last span checked.
    return Section_fault{};
}

void Compute_span_sections() {
    const int16_t n = Span_count();
    for (int16_t span = 1; span <= n; ++span) {
        Calc_section(span);
        // The sec_ variables hold one span at a time and the next Calc_section overwrites them, so
        // they are copied within the same pass.
        iyy_span[span] = sec_iyy;
        wyy_span[span] = sec_wyy;
        azz_span[span] = sec_azz;
        area_span[span] = sec_area;
    }
    Show_section_prop_values();
}

void Enable_section_choice() { main_form->Set_enabled("Opttverrsnitt", 1, nspans > 1); }

void Update_span_sections() {
    if (data_loading) return;

    if (nspans == 1) {
        for (int index = 0; index <= 4; ++index) main_form->Set_enabled("Opt_feltnr_prop", index, false);
        main_form->Set_value("Opttverrsnitt", 0, true);
    }
    Enable_section_choice();

    const int16_t n = Span_count();
    const bool one_section = same_section_flag();
    for (int index = 0; index < n; ++index) {
        main_form->Set_visible("Opt_feltnr_prop", index, true);
        main_form->Set_enabled("Opt_feltnr_prop", index, !one_section);
    }
    for (int index = n; index <= 4; ++index) main_form->Set_visible("Opt_feltnr_prop", index, false);

    // Without a previous count (no calculation has completed yet) there is no
    // last span to copy from: element 0 belongs to no span.
    if (nspans > nspans_prev && nspans_prev >= 1) {
        // Ascending order carries the section onward: from 2 to 4 spans, span 3 copies span 2 and
        // span 4 then copies span 3. All types are copied, not just the current one, so a later
        // change of type finds the new spans filled too.
        for (int16_t k = static_cast<int16_t>(nspans_prev + 1); k <= n; ++k)
            for (const Section_type& type : Section_type_table())
                for (int d = 0; d < type.dimension_count; ++d) (*type.dimensions[d])[k] = (*type.dimensions[d])[k - 1];
    }
}
