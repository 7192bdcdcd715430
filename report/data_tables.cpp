/*
 * Draws four report blocks straight onto the canvas from shared global data, which must be current
 * before a call. y falls towards the foot of the page, hence the subtractions. The two boxed
 * tables draw their lines at fixed offsets first and then place text inside them; the picture and
 * the section table both depend on the current section type. The table font is set before any text
 * because row steps and right alignment use the printer's own text measures.
 */
#include "report/data_tables.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "analysis/data_model.h"
#include "analysis/sections.h"
#include "platform/canvas.h"
#include "report/printed_text.h"
#include "report/report_form.h"

namespace {

// The same-section flag of the current section type.
bool Same_section() {
    // Without a current type the answer is false, which gives the section table one column per
    // span. same_all points to the flag, so its present value is read at each call.
    const Section_type* type = Current_section_type();
    return type && *type->same_all;
}

// The sketch of the current type as the main window shows it; none for the
// general section.
QImage Section_sketch() {
    const Section_type* type = Current_section_type();
    if (!type || type->shape == Section_shape::general) return {};
    return report_form->Section_sketch(*type);
}

}  // namespace

void Print_material_table(Canvas& printer, float& x, float& y, int16_t& font_size) {
    Set_table_font(printer, font_size, false);
    printer.Set_draw_width(1);
    const double X = x, Y = y;
    const double W = self_weight_on ? 55 : 35;
    for (double dy : {0.0, 5.0, 11.0}) printer.Line(X, Y - dy, X + W, Y - dy);
    // The line at 35 closes the box when self weight is off; with self weight it divides E-module
    // from density, and the line at 55 closes the box.
    for (double dx : {0.0, 15.0, 35.0}) printer.Line(X + dx, Y - 11, X + dx, Y);
    if (self_weight_on) printer.Line(X + 55, Y - 11, X + 55, Y);

    Print_at(printer, X + 2, Y - 1, QStringLiteral("Material"));
    Print_at(printer, X + 2, Y - 6, QString::fromStdString(material_name.str()));
    Print_at(printer, X + 17, Y - 1, QStringLiteral("E-module"));
    Print_at(printer, X + 17, Y - 6, Report_number(emod, "0.00E+00"));
    if (self_weight_on) {
        Print_at(printer, X + 37, Y - 1, Is_norwegian() ? QStringLiteral("Densitet") : QStringLiteral("Density"));
        Print_at(printer, X + 37, Y - 6, Report_number(density, "0"));
    }
}

void Print_section_picture(Canvas& printer, float& x, float& y, float& width, float& height) {
    const QImage sketch = Section_sketch();
    if (sketch.isNull()) return;
    // The height is negated so that the picture extends down from y, its top edge, on a page where
    // y grows upwards.
    printer.Paint_picture(sketch, x, y, width, -height);
}

void Print_section_table(Canvas& printer, float& x, float& y, int16_t& font_size) {
    Set_table_font(printer, font_size, false);
    printer.Set_draw_width(1);
    const double X = x, Y = y;
    const bool same = Same_section();
    // A span count of zero still gives one column, so the box keeps its shape. Three spans with
    // their own sections give W = 43 + 63 = 106, where the last vertical line falls.
    const int n = same ? 1 : std::max<int>(Span_count(), 1);
    const double W = 43 + 21 * n;
    // Left edge of value column k, counted from 1: c(1) is X + 43. Labels start 1 unit inside it
    // and values end at c(k) + 20, 1 unit before the next line.
    auto c = [&](int k) { return X + 22 + 21 * k; };

    for (double dy : {0.0, 5.0, 28.0}) printer.Line(X, Y - dy, X + W, Y - dy);
    for (double vx : {X, X + 22, X + 43}) printer.Line(vx, Y - 28, vx, Y);
    for (int k = 1; k <= n; ++k) printer.Line(X + 43 + 21 * k, Y - 28, X + 43 + 21 * k, Y);

    const bool nor = Is_norwegian();
    Print_at(printer, X + 2, Y - 1, nor ? QStringLiteral("Profil type") : QStringLiteral("Profile type"));
    Print_at(printer, X + 24, Y - 1, nor ? QStringLiteral("Felt nr.") : QStringLiteral("Span no."));
    for (int k = 1; k <= n; ++k) Print_at(printer, c(k) + 8, Y - 1, QStringLiteral(" %1 ").arg(k));

    // The lines of one text a line and a small gap apart, so that they
    // read as lines and not as one blot.
    constexpr double line_gap = 0.5;
    auto lines = [&](double lx, double ly, std::initializer_list<QString> texts) {
        for (const QString& text : texts) {
            Print_at(printer, lx, ly, text);
            ly -= printer.Text_height() + line_gap;
        }
    };
    if (nor)
        lines(X + 24, Y - 9.5, {QStringLiteral("Profil-"), QStringLiteral("dimensjoner")});
    else
        lines(X + 24, Y - 9.5, {QStringLiteral("Profile-"), QStringLiteral("dimension")});
    if (same) {
        if (nor)
            lines(X + 23, Y - 17,
                  {QStringLiteral("(Alle felt"), QStringLiteral("har samme"), QStringLiteral("tverrsnittsdata)")});
        else
            lines(X + 23, Y - 17, {QStringLiteral("(Same section"), QStringLiteral("in all spans)")});
    }
    if (section_type == "Generell")
        Print_at(printer, X + 2, Y - 10, nor ? QStringLiteral("Generell profil") : QStringLiteral("General profile"));

    const Section_type* type = Current_section_type();
    // With no current type the grid and headings are already drawn; just the dimension rows are
    // left out.
    if (!type) return;
    for (int k = 1; k <= n; ++k) {
        // The value arrays are read from index 1, and a section shared by all spans is read from
        // the entry of span 1.
        const size_t j = static_cast<size_t>(same ? 1 : k);
        double row_y = Y - type->printed_first_row;
        for (int r = 0; r < type->dimension_count; ++r) {
            const Printed_dimension& row = type->printed[static_cast<size_t>(r)];
            Print_at(printer, c(k) + 1, row_y, QString::fromLatin1(row.label));
            // row.dimension picks the array, so the printed order may differ from the order in
            // which the type holds its dimensions.
            const Section_array& values = *type->dimensions[static_cast<size_t>(row.dimension)];
            const QString value = Report_number(values[j], type->printed_format);
            Print_at(printer, c(k) + 20 - printer.Text_width(value), row_y, value);
            // The next row starts where printing the value left the printer.
            row_y = printer.Current_y();
        }
    }
}

void Print_stress_table(Canvas& printer, float& x, float& y, int16_t& font_size) {
    const bool nor = Is_norwegian();
    const double X = x;
    Set_table_font(printer, font_size, true);
    Print_at(printer, X + 45, y,
             nor ? QStringLiteral("B ø y e s p e n n i n g e r") : QStringLiteral("B e n d i n g   s t r e s s e s"));
    Print_at(printer, 127, y,
             nor ? QStringLiteral("S k j æ r s p e n n i n g e r") : QStringLiteral("S h e a r   s t r e s s e s"));
    printer.Set_font_bold(false);
    const double y1 = printer.Current_y();

    Print_at(printer, X, y1, nor ? QStringLiteral("Felt") : QStringLiteral("Span"));
    printer.Set_current_x(X);
    printer.Print(nor ? QStringLiteral("nr.") : QStringLiteral("no."));
    Print_at(printer, X + 25, y1,
             nor ? QStringLiteral("Maks negativt moment") : QStringLiteral("Max. negative moment"));
    Print_at(printer, X + 72, y1,
             nor ? QStringLiteral("Maks posetivt moment") : QStringLiteral("Max. posetive moment"));
    const double y2 = printer.Current_y();
    const std::pair<double, QString> titles[] = {
        {X + 15, QStringLiteral("x")},      {X + 27, QStringLiteral("Moment")},
        {X + 43, QStringLiteral("Sigma")},  {X + 63, QStringLiteral("x")},
        {X + 75, QStringLiteral("Moment")}, {X + 90, QStringLiteral("Sigma")},
        {X + 111, QStringLiteral("x")},     {X + 123, nor ? QStringLiteral("Kraft") : QStringLiteral("Force")},
        {X + 138, QStringLiteral("Tau")},
    };
    for (const auto& [tx, text] : titles) Print_at(printer, tx, y2, text);
    double yr = printer.Current_y() - 3;

    constexpr float no_modulus = 1e-6f;     // Wyy, mm3: the window blanks the bending cells
    constexpr float no_shear_area = 1e-5f;  // Azz, mm2: the window blanks the shear cells
    for (int16_t i = 1; i <= Span_count(); ++i) {
        const size_t s = static_cast<size_t>(i);
        Print_at(printer, X + 3, yr, Report_number(int{i}, "##"));
        // A section value of 0 falls below its limit. With wyy_span 0 and azz_span 500 the six
        // bending cells stay blank while the shear position, force and Tau still print.
        const bool bending = wyy_span[s] >= no_modulus;
        const bool shearing = azz_span[s] >= no_shear_area;
        const std::array<std::pair<float, double>, 9> cells = {{
            {sigmax_min[s], 35},
            {mom_min[s], 52},
            {sigma_min[s], 66},
            {sigmax_max[s], 83},
            {mom_max[s], 100},
            {sigma_max[s], 113},
            {taux[s], 131},
            {shear[s], 145},
            {tau[s], 158},
        }};
        for (size_t k = 0; k < cells.size(); ++k) {
            // Cells 0 to 5 are bending and 6 to 8 shear, so the order of the array above must keep
            // to this split.
            if ((k < 6 && !bending) || (k >= 6 && !shearing)) continue;
            const auto [value, edge] = cells[k];
            Print_right_aligned(printer, edge, yr, Report_number(value, "##0.00"), Report_number(value, "##0.00 "));
        }
        yr = yr - printer.Text_height();
        printer.Set_current(X, yr);
    }
    // x and y stay as the caller gave them, so the end of the table is passed on through the
    // printer's current position.
    printer.Set_current(0, yr);
}
