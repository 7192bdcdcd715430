// The material, section and stress tables on the recorded drawing calls:
// box widths, titles, formats and the right-aligned values.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "analysis/data_model.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/section_handlers.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "report/data_tables.h"
#include "report/report_form.h"
#include "tests/report/report_fixture.h"

namespace {

using report_test::Pdf_canvas;
using report_test::Texts;

// Each helper prints one table into a PDF canvas and hands back the recorded drawing calls, so the
// tests check positions and texts without reading the PDF. The tables take their values from the
// program's globals, which a test sets before it calls a helper.
class Data_tables : public report_test::Started_program {
protected:
    std::vector<Draw_call> Material() {
        Pdf_canvas pdf(Pdf_path("material.pdf"));
        float x = 15, y = 261;
        int16_t size = 8;
        Print_material_table(*pdf.canvas, x, y, size);
        return pdf.Calls();
    }
    std::vector<Draw_call> Section() {
        Pdf_canvas pdf(Pdf_path("section.pdf"));
        // The picture goes below and right of (13, 240) in a 22 x 22 square; the table that
        // follows has its top line at 245.
        float px = 13, py = 240, w = 22, h = 22;
        Print_section_picture(*pdf.canvas, px, py, w, h);
        float x = 15, y = 245;
        int16_t size = 8;
        Print_section_table(*pdf.canvas, x, y, size);
        return pdf.Calls();
    }
    // Prints the stress table and measures texts in its font.
    std::vector<Draw_call> Stresses(std::function<double(const QString&)>* width = nullptr) {
        // The canvas is a member here, not a local as in the helpers above, because the width
        // function handed out measures on it after this method has returned. The next call
        // replaces it, and an older width function then measures on the new canvas.
        pdf_ = std::make_unique<Pdf_canvas>(Pdf_path("stress.pdf"));
        float x = 15, y = 182;
        int16_t size = 8;
        Print_stress_table(*pdf_->canvas, x, y, size);
        if (width)
            *width = [this](const QString& text) {
                // Text_width measures in the canvas's current font, and printing may have left
                // another one set, so the table font is chosen again at each measurement.
                pdf_->canvas->Set_font_name("Times New Roman");
                pdf_->canvas->Set_font_size(8);
                pdf_->canvas->Set_font_bold(false);
                return pdf_->canvas->Text_width(text);
            };
        return pdf_->Calls();
    }
    std::unique_ptr<Pdf_canvas> pdf_;
};

// Right end of the box: the largest x of its horizontal top line at y.
double Box_right(const std::vector<Draw_call>& calls, double y) {
    // Both ends of a line must lie at y, which leaves out the vertical lines that only touch it.
    // With no line at y the result is 0, which no expected box width matches.
    double right = 0;
    for (const Draw_call& c : calls)
        if (c.kind == Draw_call::Kind::line && std::abs(c.p1.y() - y) < 1e-6 && std::abs(c.p2.y() - y) < 1e-6)
            right = std::max({right, c.p1.x(), c.p2.x()});
    return right;
}

// The box starts at x = 15 and ends at 50, or at 70 when the self weight adds the density column.
// Without self weight neither the density title nor its value may appear.
TEST_F(Data_tables, MaterialBoxByTheSelfWeight) {
    struct Case {
        const char* name;
        bool self_weight;
        const char* lang;
        const char* material;
        double e;
        double right;
        std::vector<const char*> present, absent;
    };
    const Case cases[] = {
        {"steel without self weight",
         false,
         "Eng",
         "Steel  ",
         210000,
         50,
         {"Material", "E-module", "2.10E+05"},
         {"Density", "7850"}},
        {"concrete with self weight",
         true,
         "Eng",
         "Betong ",
         30000,
         70,
         {"Betong ", "3.00E+04", "Density", "2500"},
         {}},
        {"Norwegian density", true, "Nor", "Steel  ", 210000, 70, {"Densitet", "Material", "E-module"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        self_weight_on = c.self_weight;
        lang = c.lang;
        material_name = c.material;
        emod = c.e;
        // Follows the material name of the case: "Betong " starts with B and gets 2500, steel gets
        // 7850. The "present" and "absent" lists look for these digits.
        density = c.material[0] == 'B' ? 2500.0f : 7850.0f;
        const auto calls = Material();
        EXPECT_DOUBLE_EQ(Box_right(calls, 261), c.right);
        EXPECT_DOUBLE_EQ(Box_right(calls, 250), c.right);
        for (const char* t : c.present) EXPECT_EQ(Texts(calls, t).size(), 1u) << t;
        for (const char* t : c.absent) EXPECT_TRUE(Texts(calls, t).empty()) << t;
        for (const Draw_call& l : calls) {
            if (l.kind == Draw_call::Kind::line) {
                EXPECT_EQ(l.width, 1);
            }
        }
    }
    // The last case leaves Norwegian set; the other tests here expect English titles.
    lang = "Eng";
}

// The box ends at 15 + 43 + 21 per column: 79 for one column, 100 for two, 121 for three. There is
// one column per span, unless the "same section" flag of the current section type is on; then a
// single column and a note stand for all spans.
TEST_F(Data_tables, SectionBoxColumnsRowsAndFormats) {
    struct Row {
        const char* label;
        const char* value;
        // Counted from 1; the column in which the label and its value must stand.
        int column;
    };
    struct Case {
        const char* name;
        // Runs after the loop has reset the type to H with its flag on, so a case states only what
        // differs from that.
        std::function<void()> set_up;
        double right;
        bool note;
        bool picture;
        // Checked for the first entry of "rows" only; the other rows are checked for matching
        // label and value heights.
        double first_row_y;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"H, same section over two spans: one column",
         [] {},
         79,
         true,
         true,
         239,
         {{"b1=", "300.0", 1},
          {"tf1=", "25.0", 1},
          {"b2=", "200.0", 1},
          {"tf2=", "15.0", 1},
          {"h=", "600.0", 1},
          {"tw=", "12.0", 1}}},
        {"three spans, one column each",
         [] {
             same_all_h = false;
             nspans = 3;
             // Makes span 3 differ from span 1, so "8.5" in column 3 and "12.0" in column 1 show
             // that each column reads its own span.
             tw_h[3] = 8.5f;
         },
         121,
         false,
         true,
         239,
         {{"b1=", "300.0", 3}, {"tw=", "8.5", 3}, {"tw=", "12.0", 1}}},
        {"one span without the flag: one column, no note",
         [] {
             // One column comes out here as with the flag on, but from the span count, so the note
             // must be missing.
             same_all_h = false;
             nspans = 1;
         },
         79,
         false,
         true,
         239,
         {{"b1=", "300.0", 1}}},
        {"the flag of another type has no effect",
         [] {
             same_all_h = false;
             // The type is still H, so this flag must not merge the columns: two spans give two
             // columns and the box ends at 100.
             same_all_firk = true;
         },
         100,
         false,
         true,
         239,
         {{"b1=", "300.0", 2}}},
        {"rectangle: two rows from y - 10",
         [] {
             // Section type codes are padded with blanks to eight characters, as in every case
             // here.
             section_type = "Firk    ";
             same_all_firk = true;
             b1_firk[1] = 100;
             h_firk[1] = 400;
         },
         79,
         true,
         true,
         235,
         {{"b=", "100.0", 1}, {"h=", "400.0", 1}}},
        {"tube held as whole numbers",
         [] {
             section_type = "Tube    ";
             same_all_tube = true;
             // Whole numbers print with one decimal like the other types, 400 as "400.0".
             d_tube[1] = 400;
             t_tube[1] = 10;
         },
         79,
         true,
         true,
         235,
         {{"d=", "400.0", 1}, {"t=", "10.0", 1}}},
        {"te: four rows from y - 9",
         [] {
             section_type = "Te      ";
             same_all_te = true;
             b1_te[1] = 200;
         },
         79,
         true,
         true,
         236,
         {{"b=", "200.0", 1}}},
        {"general section in scientific notation",
         [] {
             section_type = "Generell";
             same_all_generell = true;
             iyy_generell[1] = 4.4e8f;
             wyy_generell[1] = 1.5e6f;
             azz_generell[1] = 6720;
             // Three significant digits remain: 12345 is 1.2345E+04 and prints as "1.23E+04". This
             // type has no sketch; the text "General profile" is printed instead.
             a_generell[1] = 12345;
         },
         79,
         true,
         false,
         235,
         {{"Iyy=", "4.40E+08", 1}, {"Wyy=", "1.50E+06", 1}, {"Azz=", "6.72E+03", 1}, {"Ax=", "1.23E+04", 1}}},
    };
    // Copies of the globals that the cases change, restored before each case and once more after
    // the loop, so that no case sees the span count or web thickness of the one before.
    const auto kept = std::make_tuple(nspans, same_all_h, tw_h);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::tie(nspans, same_all_h, tw_h) = kept;
        section_type = "H       ";
        same_all_firk = same_all_tube = same_all_te = same_all_generell = false;
        same_all_h = true;
        c.set_up();
        // Kept in the member rather than made by Section(), since the value widths are measured on
        // this same canvas further down.
        pdf_ = std::make_unique<Pdf_canvas>(Pdf_path("section.pdf"));
        float px = 13, py = 240, w = 22, h = 22;
        Print_section_picture(*pdf_->canvas, px, py, w, h);
        float x = 15, y = 245;
        int16_t size = 8;
        Print_section_table(*pdf_->canvas, x, y, size);
        const auto& calls = pdf_->Calls();
        EXPECT_DOUBLE_EQ(Box_right(calls, 245), c.right);
        EXPECT_DOUBLE_EQ(Box_right(calls, 217), c.right);
        EXPECT_EQ(Texts(calls, "(Same section").size(), c.note ? 1u : 0u);
        const bool picture = std::any_of(calls.begin(), calls.end(),
                                         [](const Draw_call& d) { return d.kind == Draw_call::Kind::picture; });
        EXPECT_EQ(picture, c.picture);
        EXPECT_EQ(Texts(calls, "General profile").size(), c.picture ? 0u : 1u);
        // Solves the box width for the column count. The 0.5 rounds to the nearest whole number
        // before the cast cuts the decimals: (100 - 15 - 43) / 21 + 0.5 = 2.5 gives 2.
        const int columns = static_cast<int>((c.right - 15 - 43) / 21 + 0.5);
        for (int k = 1; k <= columns; ++k) {
            const auto head = Texts(calls, QString(" %1 ").arg(k));
            ASSERT_EQ(head.size(), 1u) << k;
            // The number stands 8 right of the column's left edge; for column 1 that is 58 + 8 =
            // 66.
            EXPECT_NEAR(head[0].p1.x(), 15 + 22 + 21 * k + 8, 1e-3);
        }
        for (const Row& r : c.rows) {
            // Left edge of the column: 58 for column 1, 79 for column 2. The label starts 1 to the
            // right of it.
            const double ck = 15 + 22 + 21 * r.column;
            std::optional<Draw_call> label, value;
            for (const Draw_call& d : Texts(calls, r.label))
                if (std::abs(d.p1.x() - (ck + 1)) < 1e-3) label = d;
            ASSERT_TRUE(label) << r.label;
            // The same digits can occur in several columns and rows, such as "300.0" once per
            // span. A value counts only at its label's height and between the edges of its column.
            for (const Draw_call& d : Texts(calls, r.value))
                if (std::abs(d.p1.y() - label->p1.y()) < 1e-6 && d.p1.x() > ck && d.p1.x() < ck + 21) value = d;
            ASSERT_TRUE(value) << r.value;
            pdf_->canvas->Set_font_name("Times New Roman");
            pdf_->canvas->Set_font_size(8);
            pdf_->canvas->Set_font_bold(false);
            // Values are right-aligned: start plus text width ends 1 short of the column's right
            // edge, at 78 for column 1. Measured in the table's font, which is why it is set just
            // above.
            EXPECT_NEAR(value->p1.x() + pdf_->canvas->Text_width(r.value), ck + 20, 1e-3) << r.value;
            // Compares addresses, not contents, to pick out the first row of the case.
            if (&r == &c.rows.front()) {
                EXPECT_NEAR(label->p1.y(), c.first_row_y, 1e-3);
            }
        }
    }
    std::tie(nspans, same_all_h, tw_h) = kept;
    section_type = "H       ";
    same_all_h = true;
}

// Right-aligned cells are found by where they end, as the start depends on the digits. Each text
// plus one blank must end at its edge, with two decimals throughout: -123.456 prints as "-123.46"
// and 1234.5 as "1234.50".
TEST_F(Data_tables, StressRowsEndAtTheirEdges) {
    // Span 1 as the analysis left it for the start-up beam; span 2 with
    // values set for the formats.
    nspans = 2;
    mom_min[2] = -123.456f;
    mom_max[2] = 1234.5f;
    sigma_max[2] = 0.0f;
    std::function<double(const QString&)> width;
    const auto calls = Stresses(&width);
    EXPECT_EQ(Texts(calls, "B e n d i n g   s t r e s s e s").size(), 1u);
    EXPECT_NEAR(Texts(calls, "S h e a r   s t r e s s e s")[0].p1.x(), 127, 1e-3);
    EXPECT_TRUE(Texts(calls, "B e n d i n g   s t r e s s e s")[0].font_bold);
    struct Cell {
        const char* text;
        double edge;
    };
    for (const Cell& cell : {Cell{"-123.46", 52}, Cell{"1234.50", 100}, Cell{"0.00", 113}}) {
        SCOPED_TRACE(cell.text);
        std::optional<Draw_call> found;
        // "0.00" may stand in more than one cell, so the text alone does not identify it; the
        // right end does.
        for (const Draw_call& d : Texts(calls, cell.text))
            if (std::abs(d.p1.x() + width(QString(cell.text) + " ") - cell.edge) < 1e-3) found = d;
        ASSERT_TRUE(found);
        EXPECT_FALSE(found->font_bold);
    }
    // Two rows, one text line apart, the span numbers at x + 3.
    const auto one = Texts(calls, "1"), two = Texts(calls, "2");
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_NEAR(one[0].p1.x(), 18, 1e-3);
    // y grows upwards on the page, so the row of span 1 has the larger y and the difference is
    // positive.
    EXPECT_GT(one[0].p1.y() - two[0].p1.y(), 2.5);
    EXPECT_LT(one[0].p1.y() - two[0].p1.y(), 4.0);
}

// A value of 0 for Wyy or Azz means missing. The stress that needs it must print blank, while the
// other stress stays.
TEST_F(Data_tables, StressesOfAMissingSectionValuePrintBlank) {
    // The start-up beam's stresses of span 1 (8.34 N/mm2 bending, 3.21 N/mm2
    // shear), with Wyy or Azz missing as the window blanks them.
    struct Case {
        const char* name;
        float wyy, azz;
        bool bending, shearing;
    };
    const float wyy = wyy_span[1], azz = azz_span[1];
    for (const Case& c : {Case{"both", wyy, azz, true, true}, Case{"no Wyy", 0, azz, false, true},
                          Case{"no Azz", wyy, 0, true, false}}) {
        SCOPED_TRACE(c.name);
        // Both spans get the same values, so span 2 cannot print a stress that the check takes for
        // one of span 1.
        wyy_span[1] = wyy_span[2] = c.wyy;
        azz_span[1] = azz_span[2] = c.azz;
        const auto calls = Stresses();
        EXPECT_EQ(!Texts(calls, "8.34").empty(), c.bending);
        // Expected in all three cases, since at least one of the two stresses is known in each.
        EXPECT_EQ(!Texts(calls, "21.56").empty(), c.bending || c.shearing);
        EXPECT_EQ(!Texts(calls, "3.21").empty(), c.shearing);
    }
    wyy_span[1] = wyy_span[2] = wyy;
    azz_span[1] = azz_span[2] = azz;
}

TEST_F(Data_tables, NorwegianStressTitles) {
    lang = "Nor";
    const auto calls = Stresses();
    // Set back at once; the checks below read only the recorded calls.
    lang = "Eng";
    for (const char* t : {"B ø y e s p e n n i n g e r", "S k j æ r s p e n n i n g e r", "Felt", "nr.",
                          "Maks negativt moment", "Maks posetivt moment", "Kraft", "Sigma", "Moment", "Tau"})
        EXPECT_FALSE(Texts(calls, QString::fromUtf8(t)).empty()) << t;
    EXPECT_TRUE(Texts(calls, "Force").empty());
}

// Every case is a half that a float stores slightly too low. Rounded as a double, 4.68499994 gives
// "4.68"; taken first to six digits it is 4.68500 and gives "4.69". The second text must not
// appear anywhere in the table.
TEST_F(Data_tables, FloatValuesRoundOnTheirSixDigitsAsTheScreenDoes) {
    // As floats 4.685, 12.075 and 12.45 lie just below their halves
    // (4.68499994, 12.0749998, 12.4499998): rounded on the six digits a
    // float holds first, each rounds up, away from zero.
    struct Case {
        const char* name;
        // Points at the global itself, so one loop can cover different arrays; the old value is
        // put back at the end of each round.
        float* value;
        float stored;
        const char* printed;
        const char* as_double;  // the digits of the value taken as a double
        bool stress;            // else the section table
    };
    const Case cases[] = {
        {"a bending stress", &sigma_min[1], 4.685f, "4.69", "4.68", true},
        {"a negative moment", &mom_min[1], -12.075f, "-12.08", "-12.07", true},
        {"a shear force", &shear[1], 12.075f, "12.08", "12.07", true},
        {"a flange width with \"0.0\"", &b1_h[1], 12.45f, "12.5", "12.4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float kept = *c.value;
        *c.value = c.stored;
        const auto calls = c.stress ? Stresses() : Section();
        EXPECT_FALSE(Texts(calls, c.printed).empty());
        EXPECT_TRUE(Texts(calls, c.as_double).empty());
        if (!c.stress) {
            // The section box of the window shows the same digits.
            Fill_section_boxes(*form, 3, 1);
            EXPECT_EQ(form->Txt_b1_h->text().toStdString(), c.printed);
        }
        *c.value = kept;
    }
    // The last case filled the boxes while 12.45 was stored; they are filled again from the
    // restored value.
    Fill_section_boxes(*form, 3, 1);
}

// Puts a recording form in place of the program's report form to see which section types ask for a
// sketch. The general type must neither ask for one nor print a picture.
TEST_F(Data_tables, TheSketchComesFromTheReportForm) {
    struct Recording_form : Report_form {
        // Mutable because Section_sketch is const and still has to note the call.
        mutable std::vector<Section_shape> asked;
        QImage Section_sketch(const Section_type& type) const override {
            asked.push_back(type.shape);
            // Neither square nor 22 wide, so the size checks below show that the picture is fitted
            // to its rectangle and not drawn in its own size.
            QImage image(7, 9, QImage::Format_ARGB32);
            image.fill(Qt::red);
            return image;
        }
    };
    Recording_form recording;
    // The recording form is a local, so the global pointer must be put back before the test ends.
    // The checks up to that point are EXPECTs, which do not leave the test early.
    Report_form* const kept = report_form;
    report_form = &recording;
    const char* const kept_type = "H       ";
    struct Case {
        const char* code;
        bool asked;
    };
    for (const Case& c : {Case{"H       ", true}, Case{"Tube    ", true}, Case{"Generell", false}}) {
        SCOPED_TRACE(c.code);
        recording.asked.clear();
        section_type = c.code;
        const auto calls = Section();
        const auto picture = std::find_if(calls.begin(), calls.end(),
                                          [](const Draw_call& d) { return d.kind == Draw_call::Kind::picture; });
        EXPECT_EQ(picture != calls.end(), c.asked);
        EXPECT_EQ(recording.asked.size(), c.asked ? 1u : 0u);
        if (picture != calls.end()) {
            // Scaled into the 22 x 22 rectangle below and right of (13, 240).
            EXPECT_NEAR(picture->p1.x(), 13, 1e-6);
            EXPECT_NEAR(picture->p1.y(), 240, 1e-6);
            // For a picture p2 holds the size, not a corner; only the amount is compared, not the
            // sign.
            EXPECT_NEAR(std::abs(picture->p2.x()), 22, 1e-6);
            EXPECT_NEAR(std::abs(picture->p2.y()), 22, 1e-6);
        }
    }
    section_type = kept_type;
    report_form = kept;

    // The main window hands in the picture of its sketch box.
    ASSERT_FALSE(form->Pic_h->Picture().isNull());
    // Entry 3 of the table is the H type, whose sketch box is Pic_h.
    EXPECT_EQ(report_form->Section_sketch(Section_type_table()[3]), form->Pic_h->Picture());
    // Without a main window the stand-in draws the sketch itself.
    EXPECT_FALSE(memory_report_form.Section_sketch(Section_type_table()[3]).isNull());
}

}  // namespace
