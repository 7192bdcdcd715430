// Grabs the window as the user sees it, into PNG files of the test output
// folder, in three states: English with the recommended values, Norwegian
// with the Norwegian annex, English with user-defined factors.
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "analysis/defaults.h"
#include "analysis/load_factors.h"
#include "analysis/main_form.h"
#include "main_window_fixture.h"
#include "mainwindow/annex_panels.h"
#include "mainwindow/captions.h"
#include "platform/command_controls.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "tests/support/ui/picture_checks.h"
#include "tests/support/ui/test_output.h"

namespace {

// Texts as wide as the program writes them, so that the picture shows
// whether they fit: span lengths, material, the I-section, stress rows.
void Fill_with_typical_texts(frmMain& f) {
    for (int i = 0; i < 5; ++i) f.Set_text("Txtfelt", i, "12.500");
    f.Set_text("Txt_emod", -1, "2.10E+05");
    f.Set_text("Txt_dens", -1, "7850");
    for (const char* box : {"Txt_b1_h", "Txt_b2_h", "Txt_h_h", "Txt_tf1_h", "Txt_tf2_h", "Txt_tw_h"})
        f.Set_text(box, -1, "1200.0");
    for (int i = 0; i < 5; ++i) {
        f.Set_text("Lblbj", i, std::to_string(i + 1));
        for (const char* x : {"Lblsigmax_min", "Lblsigmax_max", "Lbltaux"}) f.Set_text(x, i, "12.50 ");
        for (const char* v : {"Lblmom_min", "Lblmom_max", "Lblshear"}) f.Set_text(v, i, "-1234.5 ");
        for (const char* v : {"Lblsigma_min", "Lblsigma_max", "Lbltau"}) f.Set_text(v, i, "-234.5 ");
    }
    // Only the I-section's sketch and boxes, as after start-up.
    for (Picture_box* p : {f.Pic_firk, f.Pic_tube, f.Pic_te, f.Pic_box, f.Pic_generell, f.Pic_firk_tot, f.Pic_tube_tot,
                           f.Pic_te_tot, f.Pic_box_tot, f.Pic_generell_tot})
        p->hide();
    f.sstab_fratverrsnittstype->setCurrentIndex(3);
}

struct Window_state {
    const char* file;
    const char* lang;
    const char* annex;
    void (*annex_panels)(frmMain&);
};

class Window_pictures : public Main_window_test, public ::testing::WithParamInterface<Window_state> {};

TEST_P(Window_pictures, AreWrittenAtTheNominalSize) {
    const Window_state& s = GetParam();
    Main_form* old_form = main_form;
    main_form = form.get();
    Set_builtin_defaults();
    lang = s.lang;
    annex = s.annex;
    equation = "610a";
    if (annex != "Use") Set_load_factors();
    Fill_with_typical_texts(*form);
    // As the recalculation captions the window.
    if (Is_english()) {
        form->Set_text("Fra_language", -1, "Language");
        Set_main_captions_eng(*form);
        Set_section_captions_eng(*form);
    } else {
        form->Set_text("Fra_language", -1, "Språk");
        Set_main_captions_nor(*form);
        Set_section_captions_nor(*form);
    }
    s.annex_panels(*form);
    form->show();
    QApplication::processEvents();

    const QImage picture = form->grab().toImage();
    EXPECT_EQ(picture.width(), 1024);
    EXPECT_EQ(picture.height(), 720);
    const QString path = QDir(Output_folder()).filePath(s.file);
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    main_form = old_form;
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, Window_pictures,
    ::testing::Values(Window_state{"main_window_eng_euc.png", "Eng", "Euc", &Show_annex_controls_ec},
                      Window_state{"main_window_nor_nor.png", "Nor", "Nor", &Show_annex_controls_nor},
                      Window_state{"main_window_eng_use.png", "Eng", "Use", &Show_annex_controls_user}),
    [](const auto& info) { return std::string(info.param.lang) + "_" + info.param.annex; });

}  // namespace

namespace {

// The section frame with each type's sketch and boxes, as its tab shows them.
TEST_F(Main_window_test, SectionPanelPicturesAreWrittenForEveryType) {
    Set_section_captions_eng(*form);
    const std::array<std::pair<Picture_box*, Picture_box*>, 6> panels = {{
        {form->Pic_firk, form->Pic_firk_tot},
        {form->Pic_tube, form->Pic_tube_tot},
        {form->Pic_te, form->Pic_te_tot},
        {form->Pic_h, form->Pic_h_tot},
        {form->Pic_box, form->Pic_box_tot},
        {form->Pic_generell, form->Pic_generell_tot},
    }};
    // Points of each sketch (rectangle, tube, T, I, box, general) that its
    // outline fills, and points it leaves open.
    struct Shape_points {
        std::vector<std::pair<double, double>> filled, open;
    };
    const std::array<Shape_points, 6> shapes = {{
        {{{0.5, 0.43}, {0.35, 0.2}}, {{0.15, 0.43}, {0.5, 0.8}}},
        {{{0.5, 0.165}, {0.195, 0.47}}, {{0.5, 0.47}, {0.1, 0.1}}},
        {{{0.3, 0.17}, {0.5, 0.6}}, {{0.3, 0.6}, {0.7, 0.6}}},
        {{{0.3, 0.165}, {0.5, 0.5}, {0.4, 0.79}}, {{0.3, 0.5}, {0.75, 0.5}}},
        {{{0.5, 0.165}, {0.315, 0.5}, {0.685, 0.5}}, {{0.5, 0.5}, {0.1, 0.5}}},
        {{{0.5, 0.3}, {0.5, 0.65}}, {{0.05, 0.9}, {0.95, 0.9}}},
    }};
    for (const auto& [sketch, boxes] : panels)
        for (QObject* child : boxes->children())
            if (auto* box = qobject_cast<Text_box*>(child)) box->Set_text("4.40E+08");
    form->show();
    for (int type = 0; type < 6; ++type) {
        for (int k = 0; k < 6; ++k) {
            panels[k].first->setVisible(k == type);
            panels[k].second->setVisible(k == type);
        }
        form->sstab_fratverrsnittstype->setCurrentIndex(type);
        QApplication::processEvents();
        const QImage picture = form->Fratverr->grab().toImage();
        const QString path = QDir(Output_folder()).filePath(QStringLiteral("section_panel_%1.png").arg(type));
        EXPECT_TRUE(picture.save(path)) << path.toStdString();

        // The frame whole, and in the type's sketch its section filled where
        // the section has material and left open where it has none (a hole,
        // beside a web, outside the outline), in the sketch's unit square.
        SCOPED_TRACE(testing::Message() << "type " << type);
        ASSERT_EQ(picture.size(), form->Fratverr->size());
        Picture_box* sketch = panels[static_cast<size_t>(type)].first;
        const QRect area = sketch->contentsRect();
        const QPoint origin = sketch->mapTo(form->Fratverr, area.topLeft());
        const bool general = type == 5;  // its outline leaves the top 0.18 for the caption
        auto pixel = [&](double u, double v) {
            const double y = general ? 0.18 + 0.82 * v : v;
            return picture.pixelColor(origin +
                                      QPoint(static_cast<int>(u * area.width()), static_cast<int>(y * area.height())));
        };
        const QColor fill(178, 190, 205);
        for (const auto& [u, v] : shapes[static_cast<size_t>(type)].filled)
            EXPECT_TRUE(test_pictures::Near(pixel(u, v), fill, 10)) << "filled at " << u << ", " << v;
        for (const auto& [u, v] : shapes[static_cast<size_t>(type)].open)
            EXPECT_FALSE(test_pictures::Near(pixel(u, v), fill, 30)) << "open at " << u << ", " << v;
    }
}

}  // namespace
