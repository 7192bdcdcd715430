#pragma once
// Section properties of every span: Iyy, Wyy, Azz, area and self weight,
// computed from the dimensions of the current section type.
#include <cstdint>
#include <functional>
#include <string>

// Every span 1..nspans: the values into iyy_span, wyy_span, azz_span,
// area_span and selfweight, and Iyy, Wyy, Azz into the section-values window.
void Compute_span_sections();

// The 15 value cells of the section-values window (Lbl_iyy_val, Lbl_wyy_val,
// Lbl_azz_val, index 0..4 = span 1..5), one rule for every writer: all
// emptied, then with_values the spans 1..nspans as "0.000E+00".
using Section_prop_writer = std::function<void(const std::string& name, int index, const std::string& text)>;
void Write_section_prop_labels(const Section_prop_writer& write, bool with_values);
// Writes through services->Set_section_prop_label.
Section_prop_writer Services_section_prop_writer();

// One span (1..5): by section_type into sec_iyy, sec_wyy, sec_azz, sec_area
// and selfweight(span). An unknown section type computes nothing.
void Calc_section(int16_t span);

void Calc_section_firk(int16_t span);
void Calc_section_tube(int16_t span);
void Calc_section_te(int16_t span);
void Calc_section_h(int16_t span);
void Calc_section_box(int16_t span);
void Calc_section_general(int16_t span);

// After a change of the span count: the span selector and the same-section
// options of the section panel, and new spans take the section of the last
// span of the old count.
void Update_span_sections();

// True when the section of the span (1..5) can be analysed: every dimension
// of the current section type at least 1e-9, a tube wall at most half the
// diameter, a web left between the flanges, and Iyy, Wyy, Azz and A positive.
// An unknown section type is never usable.
bool Section_data_usable(int16_t span);
