#pragma once
// The printed report: two pages, or three when report_mode is "max2".
//
// Page 1 carries the material, the section, the beam geometry and the loads
// with their plots; page 2 the design situation, the envelope diagrams and
// the maximum forces and stresses; page 3 (the detailed report) the forces
// and deformations at the report points and the support reactions. Every
// page starts with the page header. A block that would run past the bottom of
// a page continues on a new page (report/page_breaks.h); the page numbers
// count those pages too.

#include <cstdint>

class Canvas;

// Prints the report of the current analysis on printer, which must be the
// canvas of a printer job that the caller has begun (and ends afterwards).
// Sets the layout values of report/report_layout.h, rebuilds the report
// point set nxprint_s / xprint_s and the printed span widths. Throws
// std::runtime_error, before anything is printed, when a span has no
// positive length: the beam cannot be drawn to scale.
void Print_report(Canvas& printer);

// span_print_width(i) = 170 / S * ffl_s(i) for the sum S of the span
// lengths, pr_scale_x = 170 / S.
void Compute_print_span_widths();

// The section headings: each prints its text of the current language at
// (x, y) in "Times New Roman" bold at font_size and leaves the current
// position at the start of the line below. None changes its arguments.
void Print_heading_1_0(Canvas& printer, float& x, float& y, int16_t& font_size);
void Print_heading_2_0(Canvas& printer, float& x, float& y, int16_t& font_size);
// With the psi0 and class texts of the annex on the same line (none for "Use").
void Print_heading_3_0(Canvas& printer, float& x, float& y, int16_t& font_size);
// Leaves bold on.
void Print_heading_3_1(Canvas& printer, float& x, float& y, int16_t& font_size);
void Print_heading_3_2(Canvas& printer, float& x, float& y, int16_t& font_size);
void Print_heading_4_0(Canvas& printer, float& x, float& y, int16_t& font_size);
// With the load-mode note at x = 60 on the same line when G and Q1 are loaded.
void Print_heading_4_1(Canvas& printer, float& x, float& y, int16_t& font_size);
void Print_heading_4_2(Canvas& printer, float& x, float& y, int16_t& font_size);
void Print_heading_4_3(Canvas& printer, float& x, float& y, int16_t& font_size);
