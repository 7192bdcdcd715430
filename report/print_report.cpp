/*
 * Prints the report top to bottom on a canvas with y upwards, so moving down the page means
 * subtracting from y. Print_report checks the spans, sets the shared layout values, the point set
 * and the printed span widths, and then calls the blocks page by page. On pages 1 and 3 the first
 * blocks stand at fixed offsets under page_top; later blocks, and those of page 2, start from
 * where the previous one ended. The global report_page carries the page number and has to be
 * raised before a header is printed. The headings share one helper that picks the language.
 */
#include "report/print_report.h"

#include <QString>
#include <stdexcept>
#include <string>

#include "analysis/data_model.h"
#include "analysis/points.h"
#include "platform/canvas.h"
#include "report/data_tables.h"
#include "report/page_breaks.h"
#include "report/page_header.h"
#include "report/printed_text.h"
#include "report/report_blocks.h"
#include "report/report_layout.h"

namespace {

void Set_layout_constants() {
    pr_gap_point = 4.0f;
    pr_gap_trap = 10.0f;
    pr_gap_uni = 7.0f;
    pr_arrow_q = 3.0f;
    pr_arrow_p = 4.0f;
    pr_moment_dy = 4.0f;
    pr_head_q = 1.0f;
    pr_head_p = 2.0f;
    pr_head_m = 2.0f;

    // The offsets count down from page_top to a heading, and the gaps count from that heading to
    // its block. Heading 2.0 stands at 290 - 42 = 248 and its table at 248 - 3 = 245.
    page_top = 290.0f;
    offs_1_0 = 26;
    offs_2_0 = 42;
    offs_3_0 = 76;
    offs_4_3 = 28;
    gap_1_0 = 3;
    gap_2_0 = 3;
    gap_3_0 = 3;
    gap_4_3 = 4;
    y_after_loads = 0.0f;
}

// Heading font at (x, y): "Times New Roman" bold, with the second style
// (italic) when styled.
void Start_heading(Canvas& printer, float x, float y, int16_t size, bool styled) {
    printer.Set_current(x, y);
    // Only the bold and italic flags vary between headings. Italic is set explicitly in both
    // directions, so an italic left on by an earlier block does not carry over.
    Set_table_font(printer, size, true);
    printer.Set_font_italic(styled);
}

void Styles_off(Canvas& printer) {
    printer.Set_font_bold(false);
    printer.Set_font_italic(false);
}

// One heading line in the language of the report; a language other than
// "Eng" and "Nor" prints nothing.
void Heading(Canvas& printer, float x, float y, int16_t size, bool styled, const QString& eng, const QString& nor) {
    Start_heading(printer, x, y, size, styled);
    if (Is_english())
        printer.Print(eng);
    else if (Is_norwegian())
        printer.Print(nor);
    // An unstyled heading returns with bold still on, so its caller has to switch bold off where
    // the next block needs plain text.
    if (styled) Styles_off(printer);
}

}  // namespace

// --- page continuation --------------------------------------------------------

float Continue_on_new_page(Canvas& printer) {
    // The page is changed and the count raised before the header is printed, because the header
    // takes the new number. The caller gets the height at which to go on, 290 - 28 = 262, the same
    // height at which page 3 starts its heading.
    printer.New_page();
    report_page = static_cast<int16_t>(report_page + 1);
    float x = 15.0f, y = page_top - 5.0f;
    Print_page_header(printer, x, y, report_page);
    return page_top - static_cast<float>(offs_4_3);
}

// --- headings -------------------------------------------------------------------

void Print_heading_1_0(Canvas& printer, float& x, float& y, int16_t& font_size) {
    // The same text in both languages.
    const QString text = self_weight_on ? QStringLiteral("1.0  Material data (MPa, Kg/m3) ")
                                        : QStringLiteral("1.0  Material data (MPa) ");
    Heading(printer, x, y, font_size, true, text, text);
}

void Print_heading_2_0(Canvas& printer, float& x, float& y, int16_t& font_size) {
    // Only the exact text "Generell" gives mm4; every other section type is headed with mm.
    const bool general = section_type == "Generell";
    Heading(
        printer, x, y, font_size, true,
        general ? QStringLiteral("2.0  Section Properties (mm4) ") : QStringLiteral("2.0  Section Properties (mm) "),
        general ? QStringLiteral("2.0  Tverrsnitts data (mm4)") : QStringLiteral("2.0  Tverrsnitts data (mm)"));
}

void Print_heading_3_0(Canvas& printer, float& x, float& y, int16_t& font_size) {
    Heading(printer, x, y, font_size, true, QStringLiteral("3.0  Beam geometry and loadings (m,kN,kN/m,kNm) "),
            QStringLiteral("3.0  Bjelke geometri og laster (m,kN,kN/m,kNm)"));
    // Heading has already switched bold and italic off here, so this early return leaves a plain
    // font too.
    if (annex == "Use") return;
    Styles_off(printer);

    const QString q1 = QStringLiteral("Psi0 (Q1) =   ") + Report_number(psi0_q1, "0.0");
    const QString q2 = QStringLiteral("  Psi0 (Q2) =   ") + Report_number(psi0_q2, "0.0");
    if (Is_english()) {
        // The annex code compared here is three characters long with a trailing blank; "Uk"
        // without it would not match. With x = 15 the three texts of this line start at 80, 100
        // and 123.
        Print_at(printer, x + 65, y, annex == "Uk " ? q1 + QStringLiteral(",") : q1);
        Print_at(printer, x + 85, y, q2);
        QString cls;
        if (annex == "Swe")
            cls = QStringLiteral(" ,  Safety class  =   ") + Report_number(class_swe, "0");
        else if (annex == "Fin")
            cls = QStringLiteral(" ,  Safety class  =   ") + Report_number(class_fin, "0");
        else if (annex == "Den")
            cls = QStringLiteral(" ,  Safety class  =   ") + Report_number(class_den, "0");
        else if (annex == "Nor")
            cls = QStringLiteral(" ,Reliability class   =   ") + Report_number(class_nor, "0");
        // An annex without a class leaves cls empty, and then the line ends after the psi0 values.
        if (!cls.isEmpty()) Print_at(printer, x + 108, y, cls);
    } else if (Is_norwegian()) {
        Print_at(printer, x + 65, y, q1 + QStringLiteral(","));
        Print_at(printer, x + 85, y, q2);
        // The Norwegian reliability class belongs to the Norwegian annex only:
        // under another annex it would print a class that does not apply.
        if (annex == "Nor")
            Print_at(printer, x + 108, y, QStringLiteral("Pålitighets klasse   =   ") + Report_number(class_nor, "0"));
    }
}

void Print_heading_3_1(Canvas& printer, float& x, float& y, int16_t& font_size) {
    // "Last" is the Norwegian word for load, so the two texts say the same.
    Heading(printer, x, y, font_size, false, QStringLiteral("3.1 Load input "), QStringLiteral("3.1  Last input"));
}

void Print_heading_3_2(Canvas& printer, float& x, float& y, int16_t& font_size) {
    Heading(printer, x, y, font_size, false, QStringLiteral("3.2  Plots of beam and loadings "),
            QStringLiteral("3.2  Plot av bjelke og laster"));
    // The unstyled heading leaves bold on; without this the load plots that follow would start in
    // bold.
    printer.Set_font_bold(false);
}

void Print_heading_4_0(Canvas& printer, float& x, float& y, int16_t& font_size) {
    QString eng, nor;
    const bool user = annex == "Use";
    if (equation == "610a") {
        eng = user ? QStringLiteral("4.0 Results: Design situation (a)")
                   : QStringLiteral("4.0 Results: Design situation (6.10a)");
        nor = user ? QStringLiteral("4.0 Resultater: Design situasjon (a)")
                   : QStringLiteral("4.0 Resultater: Design situasjon (6.10a)");
    } else if (equation == "610b") {
        eng = user ? QStringLiteral("4.0 Results: Design situation (b)")
                   : QStringLiteral("4.0 Results: Design situation (6.10b)");
        nor = user ? QStringLiteral("4.0 Resultater: Design situasjon (b)")
                   : QStringLiteral("4.0 Results: Design situasjon (6.10b)");
    } else {
        // No design situation: the position moves as after a heading line.
        Start_heading(printer, x, y, font_size, true);
        // Print_report places heading 4.1 from Current_y(). Without this empty line the position
        // would stay at the height of heading 4.0, and 4.1 would move up by a line.
        printer.Print(QString());
        Styles_off(printer);
        return;
    }
    Heading(printer, x, y, font_size, true, eng, nor);
}

void Print_heading_4_1(Canvas& printer, float& x, float& y, int16_t& font_size) {
    Heading(printer, x, y, font_size, true, QStringLiteral("4.1  Diagrams (kN, kNm, mm)"),
            QStringLiteral("4.1  Diagrammer (kN, kNm, mm) "));
    if (no_load_g || no_load_q1) return;
    QString note;
    if (load_mode == 1)
        note = Is_english() ? QStringLiteral("(Based upon Permanet load and total Variable load in all span)")
                            : QStringLiteral("(Basert på Permanent last og total Variabel last i alle felt)");
    else if (load_mode == 2)
        note = Is_english() ? QStringLiteral("(Based upon Permanet load and different Variable load cases)")
                            : QStringLiteral("(Basert på Permanent last og ulike Variabel lasttilfelle)");
    // The choices above fall back to Norwegian for any language that is not English, so a third
    // language has to be stopped here. A load_mode other than 1 or 2 leaves the note empty.
    if (note.isEmpty() || (!Is_english() && !Is_norwegian())) return;
    Print_at(printer, 60, y, note);
}

void Print_heading_4_2(Canvas& printer, float& x, float& y, int16_t& font_size) {
    Heading(printer, x, y, font_size, true, QStringLiteral("4.2 Max. forces and stresses (m, kN, kNm, N/mm2) "),
            QStringLiteral("4.2 Maks. krefter og spenninger (m, kN, kNm, N/mm2)"));
}

void Print_heading_4_3(Canvas& printer, float& x, float& y, int16_t& font_size) {
    Heading(printer, x, y, font_size, true,
            QStringLiteral("4.3 Max. and min. forces and deformations(m, kN, kNm, mm) "),
            QStringLiteral("4.3 Maks. og min. krefter og deformasjoner (m, kN, kNm, mm)"));
}

// --- the driver -----------------------------------------------------------------------

void Compute_print_span_widths() {
    float sum = 0.0f;
    for (int16_t i = 1; i <= nspans; ++i) sum += ffl_s[i];
    // Needs a positive sum, which Print_report ensures by checking the spans first. Spans of 4 m
    // and 6 m give 170 / 10 = 17 units per metre and widths of 68 and 102.
    pr_scale_x = 170.0f / sum;
    for (int16_t i = 1; i <= nspans; ++i) span_print_width[i] = pr_scale_x * ffl_s[i];
}

void Print_report(Canvas& printer) {
    // The sketches and diagrams divide by the span lengths: refuse a beam
    // that cannot be drawn to scale before anything reaches the paper.
    if (nspans < 1 || nspans > max_spans) throw std::runtime_error("The beam has no spans to print.");
    // The negated comparison also refuses a NaN length, which a plain test for <= 0 would let
    // through.
    for (int16_t i = 1; i <= nspans; ++i)
        if (!(ffl_s[i] > 0.0f)) throw std::runtime_error("Span " + std::to_string(i) + " has no length.");

    Set_layout_constants();
    Init_span_points(nxprint_s, 10, xprint_s);
    Add_stored_load_points(nxprint_s, xprint_s);
    // Sorting comes last because the load points are added to a set that already holds the regular
    // ones; the merged set has to be in order and free of repeats before a block reads it.
    Sort_unique_span_points(nxprint_s, 10, xprint_s);
    // The 290 here is the same top edge as page_top; change one and the other has to follow, or
    // all blocks shift on the paper.
    Set_scale(printer, 0, 290, 200, 0);
    Compute_print_span_widths();

    float x = 15.0f;
    float y = 0.0f;
    int16_t size = 8;
    // Takes fresh coordinates at each call and reads report_page at that moment, so the number
    // must be set before the call.
    auto header = [&] {
        float hx = 15.0f, hy = page_top - 5.0f;
        Print_page_header(printer, hx, hy, report_page);
    };

    // Page 1: material, section, geometry and loads.
    report_page = 1;
    header();
    y = page_top - offs_1_0;
    Print_heading_1_0(printer, x, y, size);
    y = page_top - offs_1_0 - gap_1_0;
    Print_material_table(printer, x, y, size);
    y = page_top - offs_2_0;
    Print_heading_2_0(printer, x, y, size);
    {
        // The picture has its own position and size variables, so x stays at 15 for the table. Its
        // y is 290 - 42 - 3 - 5 = 240, five units below the top of the table.
        float px = 13.0f, py = page_top - offs_2_0 - gap_2_0 - 5, w = 22.0f, h = 22.0f;
        Print_section_picture(printer, px, py, w, h);
    }
    y = page_top - offs_2_0 - gap_2_0;
    Print_section_table(printer, x, y, size);
    y = page_top - offs_3_0;
    Print_heading_3_0(printer, x, y, size);
    y = page_top - offs_3_0 - gap_3_0;
    Print_heading_3_1(printer, x, y, size);
    int16_t step = 3;
    // Starts from the same y as heading 3.1, which is 290 - 76 - 3 = 211. The length of the load
    // list varies, so heading 3.2 and the plots take their height from y_after_loads and not from
    // a fixed offset.
    Print_load_cases(printer, x, y, size, y_after_loads, step);
    y = y_after_loads;
    Print_heading_3_2(printer, x, y, size);
    y = y_after_loads;
    Print_load_plots(printer, x, y, size);

    // Page 2: the results of the design situation.
    printer.New_page();
    // Raised by one rather than set to 2, since a block of page 1 may have continued on a new
    // page. If the loads took one extra page, the results start on page 3.
    report_page = static_cast<int16_t>(report_page + 1);
    header();
    y = page_top - offs_1_0;
    Print_heading_4_0(printer, x, y, size);
    y = static_cast<float>(printer.Current_y()) - 1.0f;
    Print_heading_4_1(printer, x, y, size);
    // Print_max_results lifts its first heading 2 units over the y it is given, so of these 3
    // units 1 remains as the gap.
    y = static_cast<float>(printer.Current_y()) - 3.0f;
    Print_max_results(printer, x, y, size);
    // The diagrams end with the zero line of the deflection band, which leaves the current
    // position at that height. Deflections reach up to 7.5 units below it, so 15 keeps heading 4.2
    // clear of the curve.
    y = static_cast<float>(printer.Current_y()) - 15.0f;
    Print_heading_4_2(printer, x, y, size);
    y = static_cast<float>(printer.Current_y());
    Print_stress_table(printer, x, y, size);

    // Any mode other than "max2" ends the report after the design results.
    if (report_mode != "max2") return;

    // Page 3: forces, deformations and support reactions at the report points.
    printer.New_page();
    report_page = static_cast<int16_t>(report_page + 1);
    header();
    y = page_top - offs_4_3;
    Print_heading_4_3(printer, x, y, size);
    y = page_top - offs_4_3 - gap_4_3;
    int16_t first = 1, last = nspans;
    Print_forces_table(printer, x, y, size, first, last);
    // The length of the forces table depends on the spans, so the reactions start wherever it
    // ended.
    y = static_cast<float>(printer.Current_y());
    Print_support_reactions(printer, x, y, size);
}
