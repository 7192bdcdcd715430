#pragma once
// Sections 1.0, 2.0 and 4.2 of the report: the boxed material table, the
// sketch of the section type, the boxed section table and the stress table.
// Each takes the top-left corner of its block in the report's user scale;
// none changes its arguments. The tables print no units: their headings name
// them.

#include <cstdint>

class Canvas;

// Material, E-module and (with self weight) density in a box 35 or 55 wide.
void Print_material_table(Canvas& printer, float& x, float& y, int16_t& font_size);

// The sketch of the current section type scaled into the rectangle width x
// height below and right of (x, y); nothing for "Generell".
void Print_section_picture(Canvas& printer, float& x, float& y, float& width, float& height);

// The dimensions of the current section type: one value column per span, or
// a single one when the type has one section for all spans.
void Print_section_table(Canvas& printer, float& x, float& y, int16_t& font_size);

// One row per span: the largest bending stresses under the minimum and the
// maximum moment and the governing shear stress, with their positions,
// moments and shear force. A stress whose section value is missing (the
// analysis leaves it at 0) prints blank, as the window shows it.
void Print_stress_table(Canvas& printer, float& x, float& y, int16_t& font_size);
