#pragma once
// The page of the printed-block tests: an A4 printable area of 200 x 290 mm
// as a white image at 150 dpi with a Canvas on it in the report's scale
// (0, 290)-(200, 0), and helpers that read the Canvas's record of calls.

#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/points.h"
#include "platform/canvas.h"
#include "report/report_layout.h"

namespace report_tests {

struct Report_page {
    QImage image;
    Canvas canvas;
    Report_page() : image(1181, 1713, QImage::Format_RGB32), canvas(&image) {
        image.setDotsPerMeterX(5906);
        image.setDotsPerMeterY(5906);
        image.fill(Qt::white);
        Set_scale(canvas, 0, 290, 200, 0);
    }
    const std::vector<Draw_call>& calls() const { return canvas.Calls(); }
};

// The printed span widths and the report point set, as the driver sets them.
inline void Prepare_report_points() {
    float sum = 0;
    for (int s = 1; s <= nspans; ++s) sum += ffl_s[s];
    pr_scale_x = 170 / sum;
    for (int s = 1; s <= nspans; ++s) span_print_width[s] = pr_scale_x * ffl_s[s];
    Init_span_points(nxprint_s, 10, xprint_s);
    Add_stored_load_points(nxprint_s, xprint_s);
    Sort_unique_span_points(nxprint_s, 10, xprint_s);
    Init_span_points(nxplot_s, 10, xplot_s);
}

inline std::vector<Draw_call> Of_kind(const std::vector<Draw_call>& calls, Draw_call::Kind kind) {
    std::vector<Draw_call> out;
    for (const Draw_call& c : calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

inline std::vector<Draw_call> Texts(const std::vector<Draw_call>& calls) {
    return Of_kind(calls, Draw_call::Kind::text);
}

inline std::vector<Draw_call> Texts_equal(const std::vector<Draw_call>& calls, const QString& text) {
    std::vector<Draw_call> out;
    for (const Draw_call& c : calls)
        if (c.kind == Draw_call::Kind::text && c.text == text) out.push_back(c);
    return out;
}

// The width of text in report units, in the font of the plots' labels.
inline double Label_width(const QString& text, const QString& font = QStringLiteral("Arial"), double size = 7) {
    Report_page page;
    page.canvas.Set_font_name(font);
    page.canvas.Set_font_size(size);
    return page.canvas.Text_width(text);
}

// The box of a text call in report units: from its top-left corner one text
// line down and its width right, measured in the call's font.
struct Text_box {
    double left, right, bottom, top;
};
inline Text_box Box_of(const Draw_call& text) {
    Report_page page;
    page.canvas.Set_font_name(text.font_name);
    page.canvas.Set_font_size(text.font_size);
    page.canvas.Set_font_bold(text.font_bold);
    const double w = page.canvas.Text_width(text.text), h = page.canvas.Text_height();
    return {text.p1.x(), text.p1.x() + w, text.p1.y() - h, text.p1.y()};
}
inline bool Over_each_other(const Text_box& a, const Text_box& b) {
    constexpr double touch = 1e-6;
    return std::min(a.right, b.right) - std::max(a.left, b.left) > touch &&
           std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > touch;
}

inline bool Near(double a, double b, double tolerance = 1e-3) { return std::fabs(a - b) <= tolerance; }

// Lines from (x1, y1) to (x2, y2), either way round.
inline int Count_lines(const std::vector<Draw_call>& calls, double x1, double y1, double x2, double y2,
                       double tolerance = 1e-3) {
    int n = 0;
    for (const Draw_call& c : calls) {
        if (c.kind != Draw_call::Kind::line) continue;
        const bool same = Near(c.p1.x(), x1, tolerance) && Near(c.p1.y(), y1, tolerance) &&
                          Near(c.p2.x(), x2, tolerance) && Near(c.p2.y(), y2, tolerance);
        const bool reversed = Near(c.p1.x(), x2, tolerance) && Near(c.p1.y(), y2, tolerance) &&
                              Near(c.p2.x(), x1, tolerance) && Near(c.p2.y(), y1, tolerance);
        n += same || reversed;
    }
    return n;
}

// The text call of that text at (x, y); nullptr when there is none.
inline const Draw_call* Text_at(const std::vector<Draw_call>& calls, const QString& text, double x, double y,
                                double tolerance = 1e-3) {
    for (const Draw_call& c : calls)
        if (c.kind == Draw_call::Kind::text && c.text == text && Near(c.p1.x(), x, tolerance) &&
            Near(c.p1.y(), y, tolerance))
            return &c;
    return nullptr;
}

}  // namespace report_tests
