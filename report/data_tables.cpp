#include "report/data_tables.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "analysis/data_model.h"
#include "common/format.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/pictures.h"
#include "mainwindow/section_checks.h"
#include "platform/canvas.h"
#include "platform/picture_box.h"

namespace {

// The report always prints numbers with a point, whatever the system writes.
QString Number(double value, const char* pattern) { return QString::fromStdString(Format(value, pattern, '.')); }

void Table_font(Canvas& printer, int16_t size) {
    printer.Set_font_name(QStringLiteral("Times New Roman"));
    printer.Set_font_size(size);
    printer.Set_font_bold(false);
    printer.Set_font_italic(false);
}

void Text_at(Canvas& printer, double x, double y, const QString& text) {
    printer.Set_current(x, y);
    printer.Print(text);
}

bool Norwegian() { return lang == "Nor"; }

// The same-section flag of the current section type.
bool Same_section() {
    const Section_type* type = Current_section_type();
    return type && *type->same_all;
}

struct Section_rows {
    double first_row = 10;  // below the top of the box
    std::vector<std::pair<const char*, const Section_array*>> rows;
    const char* format = "0.0";
};

Section_rows Rows_of_type() {
    const Section_type* type = Current_section_type();
    if (!type) return {};
    switch (type->shape) {
    case Section_shape::rectangle: return {10, {{"b=", &b1_firk}, {"h=", &h_firk}}};
    case Section_shape::tube: return {10, {{"d=", &d_tube}, {"t=", &t_tube}}};
    case Section_shape::te: return {9, {{"b=", &b1_te}, {"tf=", &tf_te}, {"h=", &h_te}, {"tw=", &tw_te}}};
    case Section_shape::h:
        return {6, {{"b1=", &b1_h}, {"tf1=", &tf1_h}, {"b2=", &b2_h}, {"tf2=", &tf2_h}, {"h=", &h_h}, {"tw=", &tw_h}}};
    case Section_shape::box:
        return {6,
                {{"b1=", &b1_box},
                 {"tf1=", &tf1_box},
                 {"b2=", &b2_box},
                 {"tf2=", &tf2_box},
                 {"h=", &h_box},
                 {"tw=", &tw_box}}};
    case Section_shape::general: break;
    }
    return {10,
            {{"Iyy=", &iyy_generell}, {"Wyy=", &wyy_generell}, {"Azz=", &azz_generell}, {"Ax=", &a_generell}},
            "0.00E+00"};
}

// The sketch of the current type: the picture of the main window's sketch
// box, or the same drawing when there is no main window.
QImage Section_sketch() {
    const Section_type* type = Current_section_type();
    if (!type || type->shape == Section_shape::general) return {};
    if (frmMain* form = frmMain::Instance()) {
        const auto tab = static_cast<size_t>(type - Section_type_table().data());
        Picture_box* box = form->*(Section_types()[tab].sketch);
        if (box && !box->Picture().isNull()) return box->Picture();
    }
    return Draw_section_sketch(type->shape, QSize(110, 110));
}

}  // namespace

void Print_material_table(Canvas& printer, float& x, float& y, int16_t& font_size) {
    Table_font(printer, font_size);
    printer.Set_draw_width(1);
    const double X = x, Y = y;
    const double W = self_weight_on ? 55 : 35;
    for (double dy : {0.0, 5.0, 11.0}) printer.Line(X, Y - dy, X + W, Y - dy);
    for (double dx : {0.0, 15.0, 35.0}) printer.Line(X + dx, Y - 11, X + dx, Y);
    if (self_weight_on) printer.Line(X + 55, Y - 11, X + 55, Y);

    Text_at(printer, X + 2, Y - 1, QStringLiteral("Material"));
    Text_at(printer, X + 2, Y - 6, QString::fromStdString(material_name.str()));
    Text_at(printer, X + 17, Y - 1, QStringLiteral("E-module"));
    Text_at(printer, X + 17, Y - 6, Number(emod, "0.00E+00"));
    if (self_weight_on) {
        Text_at(printer, X + 37, Y - 1, Norwegian() ? QStringLiteral("Densitet") : QStringLiteral("Density"));
        Text_at(printer, X + 37, Y - 6, Number(density, "0"));
    }
}

void Print_section_picture(Canvas& printer, float& x, float& y, float& width, float& height) {
    const QImage sketch = Section_sketch();
    if (sketch.isNull()) return;
    printer.Paint_picture(sketch, x, y, width, -height);
}

void Print_section_table(Canvas& printer, float& x, float& y, int16_t& font_size) {
    Table_font(printer, font_size);
    printer.Set_draw_width(1);
    const double X = x, Y = y;
    const bool same = Same_section();
    const int n = same ? 1 : std::clamp<int>(nspans, 1, max_spans);
    const double W = 43 + 21 * n;
    auto c = [&](int k) { return X + 22 + 21 * k; };

    for (double dy : {0.0, 5.0, 28.0}) printer.Line(X, Y - dy, X + W, Y - dy);
    for (double vx : {X, X + 22, X + 43}) printer.Line(vx, Y - 28, vx, Y);
    for (int k = 1; k <= n; ++k) printer.Line(X + 43 + 21 * k, Y - 28, X + 43 + 21 * k, Y);

    const bool nor = Norwegian();
    Text_at(printer, X + 2, Y - 1, nor ? QStringLiteral("Profil type") : QStringLiteral("Profile type"));
    Text_at(printer, X + 24, Y - 1, nor ? QStringLiteral("Felt nr.") : QStringLiteral("Span no."));
    for (int k = 1; k <= n; ++k) Text_at(printer, c(k) + 8, Y - 1, QStringLiteral(" %1 ").arg(k));

    Text_at(printer, X + 24, Y - 10, nor ? QStringLiteral("Profil-") : QStringLiteral("Profile-"));
    Text_at(printer, X + 24, Y - 13, nor ? QStringLiteral("dimensjoner") : QStringLiteral("dimension"));
    if (same) {
        if (nor) {
            Text_at(printer, X + 23, Y - 17, QStringLiteral("(Alle felt"));
            Text_at(printer, X + 23, Y - 19.5, QStringLiteral("har samme"));
            Text_at(printer, X + 23, Y - 22, QStringLiteral("tverrsnittsdata)"));
        } else {
            Text_at(printer, X + 23, Y - 17, QStringLiteral("(Same section"));
            Text_at(printer, X + 23, Y - 19.5, QStringLiteral("in all spans)"));
        }
    }
    if (section_type == "Generell")
        Text_at(printer, X + 2, Y - 10, nor ? QStringLiteral("Generell profil") : QStringLiteral("General profile"));

    const Section_rows type = Rows_of_type();
    for (int k = 1; k <= n; ++k) {
        const size_t j = static_cast<size_t>(same ? 1 : k);
        double row_y = Y - type.first_row;
        for (const auto& [label, values] : type.rows) {
            Text_at(printer, c(k) + 1, row_y, QString::fromLatin1(label));
            const QString value = Number((*values)[j], type.format);
            Text_at(printer, c(k) + 20 - printer.Text_width(value), row_y, value);
            row_y = printer.Current_y();
        }
    }
}

void Print_stress_table(Canvas& printer, float& x, float& y, int16_t& font_size) {
    const bool nor = Norwegian();
    const double X = x;
    printer.Set_font_name(QStringLiteral("Times New Roman"));
    printer.Set_font_bold(true);
    printer.Set_font_italic(false);
    printer.Set_font_size(font_size);
    Text_at(printer, X + 45, y,
            nor ? QStringLiteral("B ø y e s p e n n i n g e r") : QStringLiteral("B e n d i n g   s t r e s s e s"));
    Text_at(printer, 127, y,
            nor ? QStringLiteral("S k j æ r s p e n n i n g e r") : QStringLiteral("S h e a r   s t r e s s e s"));
    printer.Set_font_bold(false);
    printer.Set_font_name(QStringLiteral("Times New Roman"));
    const double y1 = printer.Current_y();

    Text_at(printer, X, y1, nor ? QStringLiteral("Felt") : QStringLiteral("Span"));
    printer.Set_current_x(X);
    printer.Print(nor ? QStringLiteral("nr.") : QStringLiteral("no."));
    Text_at(printer, X + 25, y1, nor ? QStringLiteral("Maks negativt moment") : QStringLiteral("Max. negative moment"));
    Text_at(printer, X + 72, y1, nor ? QStringLiteral("Maks posetivt moment") : QStringLiteral("Max. posetive moment"));
    const double y2 = printer.Current_y();
    const std::pair<double, QString> titles[] = {
        {X + 15, QStringLiteral("x")},      {X + 27, QStringLiteral("Moment")},
        {X + 43, QStringLiteral("Sigma")},  {X + 63, QStringLiteral("x")},
        {X + 75, QStringLiteral("Moment")}, {X + 90, QStringLiteral("Sigma")},
        {X + 111, QStringLiteral("x")},     {X + 123, nor ? QStringLiteral("Kraft") : QStringLiteral("Force")},
        {X + 138, QStringLiteral("Tau")},
    };
    for (const auto& [tx, text] : titles) Text_at(printer, tx, y2, text);
    double yr = printer.Current_y() - 3;

    constexpr float no_modulus = 1e-6f;     // Wyy, mm3: the window blanks the bending cells
    constexpr float no_shear_area = 1e-5f;  // Azz, mm2: the window blanks the shear cells
    for (int16_t i = 1; i <= nspans && i <= max_spans; ++i) {
        const size_t s = static_cast<size_t>(i);
        Text_at(printer, X + 3, yr, Number(i, "##"));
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
            if ((k < 6 && !bending) || (k >= 6 && !shearing)) continue;
            const auto [value, edge] = cells[k];
            const double w = printer.Text_width(Number(value, "##0.00 "));
            Text_at(printer, edge - w, yr, Number(value, "##0.00"));
        }
        yr = yr - printer.Text_height();
        printer.Set_current(X, yr);
    }
    printer.Set_current(0, yr);
}
