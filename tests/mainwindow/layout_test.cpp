// The layout at the nominal window size of 15360 x 10800 twips (1024 x 720
// logical pixels): the rectangles of the worked example, the section panel's
// rules, and that every control lies inside its container.
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <cstdlib>

#include "main_window_fixture.h"
#include "mainwindow/annex_panels.h"
#include "mainwindow/captions.h"

namespace {

struct Expected_rect {
    const char* name;
    int index;
    double left, top, width, height;  // twips, relative to the container
};

// Worked by hand from the window size: W = 15360, H = 10800.
const Expected_rect worked_example[] = {
    {"frabjelk", -1, 76.8, 0, 6912, 10044},             // 0.005 W, 0.45 W, 0.93 H
    {"frageolast", -1, 7065.6, 0, 7987.2, 5184},        // 0.46 W, 0.52 W, 0.48 H
    {"Fraresult", -1, 7065.6, 5194, 7987.2, 4860},      // 10 below frageolast, 0.45 H
    {"Frafelt", -1, 138.24, 1938.36, 6704.64, 1506.6},  // below fraantfelt + 30
    {"Picfelt", -1, 67.0464, 225.99, 6503.5008, 1205.28},
    {"Txtfelt", 4, 67.0464 + 4950, 241.056, 700, 285},  // one text line high
    {"Fra_class_nor", -1, 3521.44, 3494.96, 1451.52, 1104.84},
    {"Fra_sik_class", -1, 3521.44, 3494.96, 1451.52, 1104.84},
    {"Framat", -1, 138.24, 5835.08, 6670.08, 903.96},     // below fralast; 0.965 and 0.09 of frabjelk
    {"Fratverr", -1, 138.24, 6779.04, 6670.08, 3214.08},  // 40 below Framat; 0.32 of frabjelk
};

TEST_F(Main_window_test, WorkedExampleRectanglesInTwipsAndPixels) {
    for (const Expected_rect& e : worked_example) {
        SCOPED_TRACE(std::string(e.name) + "(" + std::to_string(e.index) + ")");
        const Twips_rect t = form->Twips(e.name, e.index);
        EXPECT_NEAR(t.left, e.left, 0.01);
        EXPECT_NEAR(t.top, e.top, 0.01);
        EXPECT_NEAR(t.width, e.width, 0.01);
        EXPECT_NEAR(t.height, e.height, 0.01);
        const QRect px = form->Control_widget(e.name, e.index)->geometry();
        EXPECT_NEAR(px.x(), e.left / 15, 1.0);
        EXPECT_NEAR(px.y(), e.top / 15, 1.0);
        EXPECT_NEAR(px.width(), e.width / 15, 1.0);
        EXPECT_NEAR(px.height(), e.height / 15, 1.0);
    }
}

TEST_F(Main_window_test, TheFiveSpanBoxesLieInsideTheSketch) {
    const Twips_rect sketch = form->Twips("Picfelt");
    for (int i = 0; i < 5; ++i) {
        const Twips_rect box = form->Twips("Txtfelt", i);
        EXPECT_DOUBLE_EQ(box.left, sketch.left + 750 + 1050 * i);
        EXPECT_LE(box.left + box.width, sketch.width);
    }
}

TEST_F(Main_window_test, WindowOpensAtTheNominalSizeWithRoomForTheLayout) {
    form->show();
    EXPECT_EQ(form->size(), QSize(1024, 720));
    // The lowest frames end 0.93 H down, inside the client area.
    EXPECT_LE(form->frabjelk->geometry().bottom(), form->client->height());
    EXPECT_LE(form->Fraresult->geometry().bottom(), form->client->height());
    EXPECT_LE(form->frageolast->geometry().right(), form->client->width());
}

TEST_F(Main_window_test, SpanOptionFiveKeepsItsDesignHeightAndTheFrameFollowsIt) {
    for (int i = 0; i <= 3; ++i) EXPECT_LT(form->Twips("Opt_feltnr_prop", i).height, 495);
    const Twips_rect five = form->Twips("Opt_feltnr_prop", 4);
    EXPECT_DOUBLE_EQ(five.height, 495);
    EXPECT_DOUBLE_EQ(form->Twips("Fra_sammefelt").top, five.top + five.height);
    // Spans 1, 3, 5 on the left; rows 500 and 800 below the first.
    const Twips_rect one = form->Twips("Opt_feltnr_prop", 0);
    EXPECT_DOUBLE_EQ(form->Twips("Opt_feltnr_prop", 2).top, one.top + 500);
    EXPECT_DOUBLE_EQ(five.top, one.top + 800);
    EXPECT_DOUBLE_EQ(form->Twips("Opt_feltnr_prop", 2).left, one.left);
}

TEST_F(Main_window_test, SketchesShareOneRectangleAndPanelsThree) {
    auto same = [&](const char* a, const char* b) {
        const Twips_rect r = form->Twips(a), s = form->Twips(b);
        return r.left == s.left && r.top == s.top && r.width == s.width && r.height == s.height;
    };
    for (const char* sketch : {"Pic_tube", "Pic_te", "Pic_h", "Pic_box", "Pic_generell"})
        EXPECT_TRUE(same("Pic_firk", sketch)) << sketch;
    EXPECT_TRUE(same("Pic_firk_tot", "Pic_tube_tot"));
    EXPECT_TRUE(same("Pic_te_tot", "Pic_h_tot"));
    EXPECT_TRUE(same("Pic_te_tot", "Pic_box_tot"));
    EXPECT_FALSE(same("Pic_firk_tot", "Pic_te_tot"));
    EXPECT_FALSE(same("Pic_te_tot", "Pic_generell_tot"));
}

TEST_F(Main_window_test, TabsShowOnlyPicturesButTheGeneralOneAndTabFourIsCurrent) {
    Tab_bar* tabs = form->sstab_fratverrsnittstype;
    ASSERT_EQ(tabs->count(), 6);
    for (int k = 0; k <= 4; ++k) {
        EXPECT_TRUE(tabs->tabText(k).isEmpty()) << k;
        EXPECT_FALSE(tabs->tabIcon(k).isNull()) << k;
    }
    EXPECT_EQ(tabs->tabText(5), "General profile");
    EXPECT_EQ(tabs->Tab(), 4);
    // All six tabs fit in the row.
    EXPECT_LE(tabs->tabRect(5).right(), tabs->width());
}

TEST_F(Main_window_test, SupportListsHoldTheirThreeEntriesAndAreHidden) {
    for (List_box* list : {form->lst_opplegg_start, form->lst_opplegg_end}) {
        ASSERT_EQ(list->List_count(), 3);
        EXPECT_EQ(list->List(0), "Fri");
        EXPECT_EQ(list->List(1), "Rulle");
        EXPECT_EQ(list->List(2), "Innspent");
        EXPECT_EQ(list->List_index(), -1);
        EXPECT_TRUE(list->isHidden());
    }
    EXPECT_DOUBLE_EQ(form->Twips("lst_opplegg_end").top, form->Twips("lst_opplegg_start").top);
}

TEST_F(Main_window_test, SketchScalesRunUpwardsFromZeroToHundred) {
    for (Picture_box* p : {form->Picfelt, form->Picegenlast, form->Picnyttelast}) {
        EXPECT_EQ(p->Scale_left(), 0);
        EXPECT_EQ(p->Scale_top(), 100);
        EXPECT_EQ(p->Scale_width(), 100);
        EXPECT_EQ(p->Scale_height(), -100);
    }
}

// The next control that the Tab key reaches.
std::string Next_tab_stop(QWidget* w) {
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
        if ((n->focusPolicy() & Qt::TabFocus) && n->isEnabled()) return n->objectName().toStdString();
    return {};
}

TEST_F(Main_window_test, TabOrderRunsThroughBeamInputThenTheMaterialControls) {
    const std::vector<QWidget*> order = {form->txtprosjekt, form->txtid,      form->Optfelt[0], form->Optfelt[1],
                                         form->Optfelt[2],  form->Optfelt[3], form->Optfelt[4], form->Txtfelt[0],
                                         form->Txtfelt[1],  form->Txtfelt[2], form->Txtfelt[3], form->Txtfelt[4],
                                         form->Cmd_start,   form->Cmd_end};
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(Next_tab_stop(order[i]), order[i + 1]->objectName().toStdString());
    const std::vector<QWidget*> material = {form->Check_profilvekt, form->Opt_steel, form->Opt_alu, form->Opt_wood,
                                            form->Opt_betong,       form->Txt_emod,  form->Txt_dens};
    for (std::size_t i = 0; i + 1 < material.size(); ++i)
        EXPECT_EQ(Next_tab_stop(material[i]), material[i + 1]->objectName().toStdString());
    for (QWidget* w : {static_cast<QWidget*>(form->Opt_loadcomb1), static_cast<QWidget*>(form->Picfelt),
                       static_cast<QWidget*>(form->Cmd_grid_krefter), static_cast<QWidget*>(form->Cmd_loadcomb2)})
        EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus) << w->objectName().toStdString();
}

// Every control that shows lies inside its container and its caption fits,
// in both languages and with the panels of every kind of annex.
struct Fit_case {
    bool english;
    void (*annex_panels)(frmMain&);
};

// Where the style draws a frame's title and its frame line, in the frame.
struct Title_and_frame {
    QRect title, frame;
};
Title_and_frame Drawn_title(const QGroupBox& box) {
    struct Options : QGroupBox {
        using QGroupBox::initStyleOption;
    };
    QStyleOptionGroupBox option;
    static_cast<const Options&>(box).initStyleOption(&option);
    const QStyle* style = box.style();
    return {style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box),
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box)};
}

class Controls_fit : public Main_window_test, public ::testing::WithParamInterface<Fit_case> {};

TEST_P(Controls_fit, InsideTheirContainersWithTheirCaptions) {
    if (GetParam().english) {
        Set_main_captions_eng(*form);
        Set_section_captions_eng(*form);
    } else {
        Set_main_captions_nor(*form);
        Set_section_captions_nor(*form);
    }
    GetParam().annex_panels(*form);
    form->show();
    for (QWidget* w : form->client->findChildren<QWidget*>()) {
        if (w->property("layout_rect").isNull() && !qobject_cast<QGroupBox*>(w) && !qobject_cast<Text_box*>(w) &&
            !qobject_cast<Picture_box*>(w))
            continue;
        if (!w->isVisibleTo(form.get())) continue;
        const std::string name = w->objectName().toStdString();
        const QRect inside = w->parentWidget()->rect();
        const QRect g = w->geometry();
        // The self-weight box is 435 twips high by design and may reach two
        // pixels below its picture; its caption and box stay clear.
        const int slack = w == form->Check_profilvekt ? 2 : 0;
        EXPECT_TRUE(inside.adjusted(0, 0, 0, slack).contains(g))
            << name << " at " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << " in "
            << inside.width() << "x" << inside.height();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), g.width()) << name;
        }
        if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()) + 6, g.width()) << name;
            // The title as the style draws it: the frame's line shows past
            // its end at least as far as before its start.
            const Title_and_frame drawn = Drawn_title(*frame);
            EXPECT_GE(drawn.frame.right() - drawn.title.right(), drawn.title.left() - drawn.frame.left())
                << name << " \"" << frame->title().toStdString() << "\" ends at " << drawn.title.right() << " of "
                << drawn.frame.right();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, Controls_fit,
                         ::testing::Values(Fit_case{true, &Show_annex_controls_ec},
                                           Fit_case{false, &Show_annex_controls_nor},
                                           Fit_case{true, &Show_annex_controls_swe},
                                           Fit_case{true, &Show_annex_controls_user}));

}  // namespace

namespace {

// Made smaller than its layout, the window scrolls its client area so that
// every control can still be reached; at the nominal size nothing scrolls.
TEST_F(Main_window_test, ASmallWindowScrollsToEveryControl) {
    form->show();
    QApplication::processEvents();
    QScrollArea* scroll = form->scroll_area;
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);

    form->resize(600, 400);
    QApplication::processEvents();
    const QSize view = scroll->viewport()->size();
    const QSize reach(scroll->horizontalScrollBar()->maximum() + view.width(),
                      scroll->verticalScrollBar()->maximum() + view.height());
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    for (QWidget* w : form->client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden()) continue;
        const QRect r = w->geometry();
        EXPECT_LE(r.right() + 1, reach.width()) << w->objectName().toStdString();
        EXPECT_LE(r.bottom() + 1, reach.height()) << w->objectName().toStdString();
    }
    // The last controls in view once scrolled there.
    scroll->ensureWidgetVisible(form->Cmd_grid_krefter);
    QApplication::processEvents();
    const QRect button(form->Cmd_grid_krefter->mapTo(scroll->viewport(), QPoint(0, 0)), form->Cmd_grid_krefter->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(button));
    const char* folder = std::getenv("VEXO_TEST_OUTPUT");
    if (folder && *folder) form->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("main_window_600x400.png"));
}

}  // namespace
