// The report driver on the recorded drawing calls: the headings of the page
// plan with their annex, language and load texts, the page count and page
// numbers, the printed span widths and the report point set.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <vector>

#include "report/page_breaks.h"
#include "report/print_report.h"
#include "report/report_layout.h"
#include "tests/report/report_fixture.h"

namespace {

using report_test::Page;
using report_test::Page_count;
using report_test::Pdf_canvas;
using report_test::Texts;

// One text expected on a page. It must match a recorded text in full, blanks included, so the
// double blanks and the trailing ones in the cases count. A negative y leaves the height
// unchecked, as for the load mode 2 note, where only x = 60 and the page matter.
struct Placed {
    const char* text;
    double x, y;
    int page;
};

// One row of the heading test. The set_up step runs after the shared defaults are restored, so it
// names only what differs from them; an empty one tests the defaults themselves.
struct Plan_case {
    const char* name;
    std::function<void()> set_up;
    std::vector<Placed> present;
    std::vector<const char*> absent;  // no text starting with these
};

// Drives Print_report directly, without the print command and its dialog. The settings are
// globals, so a test sets them first and then calls Report.
class Report_driver : public report_test::Started_program {
protected:
    // Prints a whole new report on each call and returns its drawing calls, which are read while
    // the canvas still exists. Nothing is kept between calls except the globals the report reads
    // or writes.
    std::vector<Draw_call> Report() {
        Pdf_canvas pdf(Pdf_path("report.pdf"));
        Print_report(*pdf.canvas);
        return pdf.Calls();
    }
};

TEST_F(Report_driver, PrintsTheHeadingsOfThePagePlan) {
    const Plan_case cases[] = {
        {"annex Euc",
         [] {},
         {{"1.0  Material data (MPa) ", 15, 264, 1},
          {"2.0  Section Properties (mm) ", 15, 248, 1},
          {"3.0  Beam geometry and loadings (m,kN,kN/m,kNm) ", 15, 214, 1},
          {"Psi0 (Q1) =   0.7", 80, 214, 1},
          {"  Psi0 (Q2) =   0.5", 100, 214, 1},
          {"3.1 Load input ", 15, 211, 1},
          {"4.0 Results: Design situation (6.10a)", 15, 264, 2}},
         {" ,", "Reliability", "Pålitighets"}},
        {"annex Uk puts the comma behind the Q1 text",
         [] { annex = "Uk "; },
         {{"Psi0 (Q1) =   0.7,", 80, 214, 1}, {"  Psi0 (Q2) =   0.5", 100, 214, 1}},
         {" ,"}},
        {"annex Swe prints its safety class",
         [] {
             annex = "Swe";
             class_swe = 3;
         },
         {{" ,  Safety class  =   3", 123, 214, 1}},
         {}},
        {"annex Nor prints its reliability class",
         [] {
             annex = "Nor";
             class_nor = 1;
         },
         {{" ,Reliability class   =   1", 123, 214, 1}},
         {}},
        {"annex Nor in Norwegian",
         [] {
             annex = "Nor";
             lang = "Nor";
             class_nor = 2;
         },
         {{"3.0  Bjelke geometri og laster (m,kN,kN/m,kNm)", 15, 214, 1},
          {"Psi0 (Q1) =   0.7,", 80, 214, 1},
          {"Pålitighets klasse   =   2", 123, 214, 1},
          {"4.0 Resultater: Design situasjon (6.10a)", 15, 264, 2}},
         {}},
        {"Norwegian under another annex prints no Norwegian class",
         [] {
             // No class is set here: class_nor still holds the 2 of the case before. The missing
             // class text therefore comes from the annex and not from an unset class.
             annex = "Swe";
             lang = "Nor";
         },
         {{"Psi0 (Q1) =   0.7,", 80, 214, 1}},
         {"Pålitighets"}},
        {"annex Use: no factor texts, design situation (b)",
         [] {
             annex = "Use";
             equation = "610b";
         },
         {{"4.0 Results: Design situation (b)", 15, 264, 2}},
         {"Psi0", " ,"}},
        {"self weight names the density unit, in both languages",
         [] {
             self_weight_on = true;
             lang = "Nor";
         },
         {{"1.0  Material data (MPa, Kg/m3) ", 15, 264, 1}},
         {}},
        {"general section in mm4",
         [] { section_type = "Generell"; },
         {{"2.0  Section Properties (mm4) ", 15, 248, 1}},
         {}},
        {"no permanent load: no load-mode note", [] { no_load_g = true; }, {}, {"(Based"}},
        {"load mode 2 note",
         [] { load_mode = 2; },
         {{"(Based upon Permanet load and different Variable load cases)", 60, -1, 2}},
         {}},
    };
    for (const Plan_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the analysed start-up beam.
        lang = "Eng";
        // The globals outlive a case, so each one that a case changes and a later case relies on
        // is put back here. class_swe and class_nor are not, so a case that expects a class number
        // has to set it itself.
        annex = "Euc";
        equation = "610a";
        psi0_q1 = 0.7f;
        psi0_q2 = 0.5f;
        self_weight_on = false;
        section_type = "H       ";
        no_load_g = false;
        load_mode = 1;
        c.set_up();
        const std::vector<Draw_call> calls = Report();
        for (const Placed& p : c.present) {
            const auto found = Texts(Page(calls, p.page), p.text);
            // Exactly one match is required, so a heading printed twice fails as well. The
            // assertion ends the whole test, and the cases after it do not run.
            ASSERT_EQ(found.size(), 1u) << p.text;
            EXPECT_NEAR(found[0].p1.x(), p.x, 1e-3) << p.text;
            if (p.y >= 0) {
                EXPECT_NEAR(found[0].p1.y(), p.y, 1e-3) << p.text;
            }
        }
        // The third argument asks for texts that start with the given one, on any page. That is
        // why " ," can be absent under annex Uk although "Psi0 (Q1) =   0.7," ends in a comma.
        for (const char* text : c.absent) EXPECT_TRUE(Texts(calls, text, true).empty()) << text;
    }
}

TEST_F(Report_driver, TheLoadModeNoteStandsOnTheLineOfHeading41) {
    const auto page2 = Page(Report(), 2);
    const auto heading = Texts(page2, "4.1  Diagrams (kN, kNm, mm)");
    const auto note = Texts(page2, "(Based upon Permanet load and total Variable load in all span)");
    ASSERT_EQ(heading.size(), 1u);
    ASSERT_EQ(note.size(), 1u);
    EXPECT_NEAR(note[0].p1.x(), 60, 1e-3);
    EXPECT_NEAR(note[0].p1.y(), heading[0].p1.y(), 1e-3);
    // 4.1 one unit below the line under 4.0.
    const auto h40 = Texts(page2, "4.0 Results: Design situation (6.10a)");
    ASSERT_EQ(h40.size(), 1u);
    // y falls towards the foot of the page. The line lies at 264 - 1 = 263, so the heading has to
    // stand between 258 and 263.
    EXPECT_LT(heading[0].p1.y(), 264 - 1);
    EXPECT_GT(heading[0].p1.y(), 264 - 1 - 5);
    // The headings are bold, in the report's serif font.
    EXPECT_TRUE(heading[0].font_bold);
    EXPECT_EQ(heading[0].font_name, "Times New Roman");
    EXPECT_DOUBLE_EQ(heading[0].font_size, 8);
}

TEST_F(Report_driver, HasTwoPagesOrThreeWithNumberedHeaders) {
    for (const char* mode : {"", "max2"}) {
        SCOPED_TRACE(mode);
        report_mode = mode;
        const auto calls = Report();
        const int pages = report_mode == "max2" ? 3 : 2;
        EXPECT_EQ(Page_count(calls), pages);
        for (int p = 1; p <= pages; ++p) {
            // The number is drawn with a blank on either side, so page 2 is looked up as " 2 ".
            // Other texts that merely contain the digit do not match.
            const auto number = Texts(Page(calls, p), QString(" %1 ").arg(p));
            ASSERT_FALSE(number.empty()) << p;
            EXPECT_NEAR(number[0].p1.x(), 174, 1e-3);
            EXPECT_NEAR(number[0].p1.y(), 281, 1e-3);
        }
        if (pages == 3) {
            const auto h43 = Texts(Page(calls, 3), "4.3 Max. and min. forces and deformations(m, kN, kNm, mm) ");
            ASSERT_EQ(h43.size(), 1u);
            EXPECT_NEAR(h43[0].p1.y(), 262, 1e-3);
        }
    }
}

TEST_F(Report_driver, AContinuedPageCarriesTheHeaderWithTheNextNumber) {
    report_mode = "max2";
    Pdf_canvas pdf(Pdf_path("continued.pdf"));
    Print_report(*pdf.canvas);
    // Called on the same canvas after the three pages of the "max2" report, so the new page
    // becomes number 4. The returned y is where printing goes on, the same 262 at which heading
    // 4.3 stands on page 3.
    const float y = Continue_on_new_page(*pdf.canvas);
    EXPECT_FLOAT_EQ(y, 262.0f);
    const auto calls = pdf.Calls();
    EXPECT_EQ(Page_count(calls), 4);
    const auto page4 = Page(calls, 4);
    EXPECT_EQ(Texts(page4, " 4 ").size(), 1u);
    EXPECT_EQ(Texts(page4, "Project:").size(), 1u);
    // With 9.0 as second argument, y = 20 asks for a new page and y = 30 does not. The limit lies
    // somewhere between, and its exact place is not tested.
    EXPECT_TRUE(Needs_new_page(20.0f, 9.0f));
    EXPECT_FALSE(Needs_new_page(30.0f, 9.0f));
}

TEST_F(Report_driver, SpreadsTheBeamOver170UnitsAndBuildsTheReportPoints) {
    struct Widths {
        std::vector<float> lengths;
        std::vector<float> widths;
        float scale;
    };
    // The scale is 170 divided by the total length: 2 m and 6 m give 170 / 8 = 21.25, hence widths
    // of 2 * 21.25 = 42.5 and 6 * 21.25 = 127.5.
    const Widths cases[] = {{{5.0f}, {170.0f}, 34.0f}, {{2.0f, 6.0f}, {42.5f, 127.5f}, 21.25f}};
    const auto kept_lengths = ffl_s;
    const int16_t kept_spans = nspans;
    for (const Widths& c : cases) {
        nspans = static_cast<int16_t>(c.lengths.size());
        // Spans count from 1 in the globals, while the case lists count from 0.
        for (size_t i = 0; i < c.lengths.size(); ++i) ffl_s[i + 1] = c.lengths[i];
        Compute_print_span_widths();
        EXPECT_FLOAT_EQ(pr_scale_x, c.scale);
        for (size_t i = 0; i < c.widths.size(); ++i) EXPECT_FLOAT_EQ(span_print_width[i + 1], c.widths[i]) << i;
    }
    // The start-up spans must be back before Report below. The checks in the loop do not end the
    // test when they fail, so this restore is still reached.
    ffl_s = kept_lengths;
    nspans = kept_spans;

    // The start-up beam: two spans of 5 m, uniform loads only, so every
    // span has its ends and the nine tenth points.
    Report();
    // The report works out the scale anew: 170 / (5 + 5) = 17, no longer the 21.25 of the last
    // case, and each span takes 5 * 17 = 85.
    EXPECT_FLOAT_EQ(pr_scale_x, 17.0f);
    EXPECT_FLOAT_EQ(span_print_width[2], 85.0f);
    for (int s = 1; s <= 2; ++s) {
        // The points are not in order of x: the two ends come first, at 1 and 2, and the tenth
        // points follow from 3. Point k from 3 on lies at (k - 2) * 0.5 m, so point 11 is at 4.5
        // m.
        EXPECT_EQ(nxprint_s[s], 11) << s;
        EXPECT_FLOAT_EQ(xprint_s[s][1], 0.0f);
        EXPECT_FLOAT_EQ(xprint_s[s][2], 5.0f);
        EXPECT_NEAR(xprint_s[s][3], 0.5f, 1e-5);
        EXPECT_NEAR(xprint_s[s][11], 4.5f, 1e-5);
    }
    EXPECT_FLOAT_EQ(pr_gap_trap, 10.0f);
    EXPECT_FLOAT_EQ(pr_head_p, 2.0f);
}

}  // namespace
