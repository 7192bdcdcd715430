#pragma once
// Section properties of every span: Iyy, Wyy, Azz, area and self weight,
// computed from the dimensions of the current section type.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "analysis/data_model.h"

// ---- The section types ------------------------------------------------------------
enum class Section_shape { rectangle, tube, te, h, box, general };

// A row of the report's section table: its label and the dimension it
// prints (an index in Section_type::dimensions).
struct Printed_dimension {
    const char* label;  // "b=", "tf1=", "Iyy=" ...
    int16_t dimension;
};

// One section type: its code in section_type, the caption of its tab, its
// dimension arrays in the order of its input boxes, its same-section flag,
// the rule its dimensions must meet besides each being at least 1e-9, and
// how the report's section table prints it.
struct Section_type {
    Section_shape shape;
    const char* code;         // "Firk    ", "Tube    ", "Te      ", "H       ", "Box     ", "Generell"
    const char* tab_caption;  // "Rectangle" ...
    std::array<Section_array*, 6> dimensions;
    int16_t dimension_count;
    bool* same_all;                        // one section on every span
    bool (*dimensions_fit)(int16_t span);  // e.g. a tube wall at most half the diameter
    // The report's rows, top to bottom (dimension_count of them), the
    // format of their values and the first row's distance below the top of
    // the table, mm.
    std::array<Printed_dimension, 6> printed;
    const char* printed_format;  // "0.0"; "0.00E+00" for the general section
    float printed_first_row;
};
inline constexpr int section_type_count = 6;
// The types in the order of the tabs of the section panel.
const std::array<Section_type, section_type_count>& Section_type_table();
// The row of section_type, or nullptr for an unknown code.
const Section_type* Current_section_type();

// Iyy, Wyy and Azz of spans 1..nspans into the section-values window; the
// labels of the other spans emptied.
void Show_section_prop_values();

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

// "No" of the same-section choice (a section of its own on every span) is
// open to a beam of more than one span: after a change of the span count and
// after a project is opened.
void Enable_section_choice();

// After a change of the span count: the span selector and the same-section
// options of the section panel, and new spans take the section of the last
// span of the old count.
void Update_span_sections();

// True when the section of the span (1..5) can be analysed: every dimension
// of the current section type at least 1e-9, a tube wall at most half the
// diameter, a web left between the flanges, and Iyy, Wyy, Azz and A positive.
// An unknown section type is never usable.
bool Section_data_usable(int16_t span);

// The tube's own rule: the wall of the span (1..5) thicker than half the
// diameter, t > d / 2.
bool Tube_wall_too_thick(int16_t span);

// What keeps the section or material data from being analysed.
enum class Section_fault_kind {
    none,
    dimension,  // a dimension of the section type below 1e-9: `values`
    tube_wall,  // t > d / 2
    no_web,     // the flanges (tf1 + tf2, or tf of the T) leave no web: >= h
    values,     // Iyy, Wyy, Azz or A not positive, or no known section type
    emod,       // E at most 1000 N/mm2
    density,    // the self weight counts and the density is at most 100 kg/m3
};
struct Section_fault {
    Section_fault_kind kind = Section_fault_kind::none;
    int16_t span = 0;                       // the span at fault; 0 for the material
    const Section_array* values = nullptr;  // the dimension at fault (kind dimension)
};

// The fault of one span (1..5), kind none when Section_data_usable.
Section_fault Section_fault_of(int16_t span);
// The first fault of the beam: E, then the density, then span by span.
Section_fault First_section_fault();
