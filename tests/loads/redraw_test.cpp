// A load row refused by the reading leaves nothing of the earlier results on
// screen: whichever group holds the row, the diagrams, the deflection and
// the table of maximum forces and stresses are all cleared together.
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdlib>
#include <functional>
#include <string>

#include "analysis/driver.h"
#include "loads/frm_load_window.h"
#include "loads/redraw.h"
#include "report/print_menu.h"
#include "tests/mainwindow/beam_input_fixture.h"
#include "tests/support/ui/blank_picture.h"
#include "tests/support/ui/test_output.h"

namespace {

class Refused_row_results : public Beam_input_test {};

// The results of the start-up project, analysed, as the tests below find them.
void Expect_start_up_results(frmMain& form) {
    ASSERT_FALSE(Blank(form.Picresult));
    ASSERT_FALSE(Blank(form.Picdisp));
    ASSERT_NE(form.Lblmom_max[0]->text(), "");
    ASSERT_TRUE(Results_are_printable());
}

// Nothing of any result stands: no diagram, no table entry, no envelope,
// nothing to print.
void Expect_no_results(frmMain& form) {
    EXPECT_TRUE(Blank(form.Picresult));
    EXPECT_TRUE(Blank(form.Picdisp));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(form.Lblmom_max[static_cast<size_t>(i)]->text(), "") << i;
        EXPECT_EQ(form.Lblshear[static_cast<size_t>(i)]->text(), "") << i;
        EXPECT_EQ(form.Lblsigma_max[static_cast<size_t>(i)]->text(), "") << i;
    }
    EXPECT_EQ(env_m_max[1][2], 0.0f);
    EXPECT_EQ(env_defl_max[1][50], 0.0f);
    EXPECT_EQ(mom_max[1], 0.0f);
    EXPECT_EQ(n_arrangements, 0);
    EXPECT_FALSE(Results_are_printable());
}

// Whichever box of the window had the focus before: a valid box that the
// refusal's move of the focus leaves lowers load_input_error (the last
// lost-focus handler decides it), and still nothing is shown or printed, and
// the next analysis refuses the row again.
TEST_F(Refused_row_results, ARefusalInAnyGroupClearsEveryResultDisplay) {
    struct Case {
        Load_group group;
        int row;  // an empty uniform row below the valid rows
    };
    for (const Case c : {Case{Load_group::G, 2}, Case{Load_group::Q1, 2}, Case{Load_group::Q2, 1}}) {
        for (bool valid_box_focused : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.group)) + (valid_box_focused ? " valid box focused" : ""));
            // The start-up project, analysed, then a uniform row on span 7 of
            // the two-span beam typed into the group's window.
            Clear_all_results();
            Set_row(Load_group::G, Load_kind::uniform, 2, {"", ""});
            Set_row(Load_group::Q1, Load_kind::uniform, 2, {"", ""});
            Set_row(Load_group::Q2, Load_kind::uniform, 0, {"1", "1.00"});
            load_input_error = false;
            Run_calculation();
            Settle();
            Expect_start_up_results(*form);
            Load_window& w = Load_window_of(c.group);
            messages.messages.clear();

            Set_row(c.group, Load_kind::uniform, c.row, {"7", "3.00"});
            w.Cmdok_Click();
            Settle();

            // The box that had the focus before, left as the refusal moves
            // the focus to the refused row (a window shown again gives the
            // focus back to the box it last had).
            if (valid_box_focused) {
                Text_box* valid = w.Box(Load_kind::uniform, load_col::q, 0);
                ASSERT_TRUE(valid->LostFocus);
                valid->LostFocus();
                ASSERT_FALSE(load_input_error);
            }

            ASSERT_EQ(messages.messages.size(), 1u);
            Text_box* refused = w.Box(Load_kind::uniform, load_col::span, c.row);
            EXPECT_TRUE(Is_green(refused));
            EXPECT_EQ(w.focusWidget(), refused);
            Expect_no_results(*form);
            // A main-window change reads the rows again first, unless the
            // flag stands.
            Run_calculation();
            Settle();
            EXPECT_TRUE(load_input_error);
            EXPECT_LE(messages.messages.size(), 2u);
            Expect_no_results(*form);
            Reset_load_windows();
            Form_Load(*form, program_services);  // the start-up project again
            Settle();
        }
    }
}

// The start-up project with a Q2 row, analysed, then a row on span 7 in one
// group and OK in its window: at the moment the message is shown, the load
// pictures of the groups read before it are drawn and the refused group's
// and those after it are blank, and so they stay while the refusal stands.
TEST_F(Refused_row_results, AtTheMessageTheLoadPicturesFollowTheReadingOrder) {
    Picture_box* const pictures[3] = {form->Picegenlast, form->Picnyttelast, form->Picnyttelast_2};
    for (Load_group refused : all_load_groups) {
        SCOPED_TRACE(static_cast<int>(refused));
        Set_row(Load_group::Q2, Load_kind::uniform, 0, {"1", "1.00"});
        load_input_error = false;
        Run_calculation();
        Settle();
        for (Picture_box* p : pictures) ASSERT_FALSE(Blank(p)) << p->objectName().toStdString();
        messages.messages.clear();
        std::vector<bool> blank_at_message;
        messages.on_message = [&](const Message_record&) {
            blank_at_message.clear();
            for (Picture_box* p : pictures) blank_at_message.push_back(Blank(p));
        };

        Set_row(refused, Load_kind::uniform, 2, {"7", "3.00"});
        Load_window_of(refused).Cmdok_Click();
        Settle();
        messages.on_message = nullptr;

        ASSERT_EQ(messages.messages.size(), 1u);
        ASSERT_EQ(blank_at_message.size(), 3u);
        for (Load_group g : all_load_groups) {
            const size_t i = static_cast<size_t>(g);
            const bool read_before = static_cast<int>(g) < static_cast<int>(refused);
            EXPECT_EQ(blank_at_message[i], !read_before) << pictures[i]->objectName().toStdString();
            EXPECT_EQ(Blank(pictures[i]), !read_before) << pictures[i]->objectName().toStdString();
        }
        for (Load_group g : all_load_groups) Load_window_of(g).hide();
        Set_row(refused, Load_kind::uniform, 2, {"", ""});
    }
}

// While a refused entry stands, whatever lowered load_input_error since (a
// valid box left, a change of the span count), nothing acts on the lowered
// flag without reading the rows again: each way of leaving the load window,
// another window's OK and a main-window change read them, refuse the entry
// again and show, print or analyse nothing. The entries: a row refused by
// OK's reading, and a value its box refused as too large (the reading took
// it before).
TEST_F(Refused_row_results, NothingIsShownOrPrintedWhileARefusedEntryStands) {
    using K = Load_kind;
    struct Entry {
        const char* name;
        std::function<void(Load_window&)> refuse;
        Text_box* (*box)(Load_window&);
    };
    const Entry entries[] = {
        {"row on span 7",
         [this](Load_window& w) {
             Set_row(Load_group::Q1, K::uniform, 2, {"7", "3.00"});
             w.Cmdok_Click();
             Settle();
             // The focus move to the refused row leaves a valid box.
             w.Box(K::uniform, load_col::q, 0)->LostFocus();
         },
         [](Load_window& w) { return w.Box(K::uniform, load_col::span, 2); }},
        {"value beyond its limit",
         [this](Load_window& w) {
             w.Show_for_correction();
             Settle();
             Text_box* box = w.Box(K::uniform, load_col::q, 0);
             box->selectAll();
             box->insert(QStringLiteral("200000"));  // typed
             box->LostFocus();
             Settle();
         },
         [](Load_window& w) { return w.Box(K::uniform, load_col::q, 0); }},
    };
    struct Way {
        const char* name;
        std::function<void(Load_window&)> act;
    };
    const Way ways[] = {
        {"OK", [](Load_window& w) { w.Cmdok->click(); }},
        {"Escape",
         [](Load_window& w) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&w, &escape);
         }},
        {"close box", [](Load_window& w) { w.close(); }},
        {"Enter on OK",
         [](Load_window& w) {
             w.Cmdok->setFocus(Qt::TabFocusReason);
             Focus_events::Flush();
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
             QApplication::sendEvent(&w, &enter);
         }},
        {"OK of the G window", [](Load_window&) { Load_window_of(Load_group::G).Cmdok_Click(); }},
        {"span count", [this](Load_window&) { Choose_spans(3); }},
        {"self weight", [this](Load_window&) { form->Check_profilvekt->click(); }},
    };
    Load_window& w = Load_window_of(Load_group::Q1);
    for (const Entry& entry : entries) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(entry.name) + ", " + way.name);
            Reset_load_windows();
            Form_Load(*form, program_services);  // the start-up project, analysed
            Settle();
            Expect_start_up_results(*form);
            messages.messages.clear();
            entry.refuse(w);
            ASSERT_EQ(messages.messages.size(), 1u);
            Expect_no_results(*form);

            way.act(w);
            Settle();

            EXPECT_TRUE(load_input_error);
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(Is_green(entry.box(w)));
            EXPECT_FALSE(messages.messages.empty());
            Expect_no_results(*form);
            if (std::string(way.name) == "self weight") {
                const QString name = QString::fromUtf8(entry.name).replace(' ', '_');
                EXPECT_TRUE(form->grab().save(Output_folder() + "/main_window_refused_" + name + "_self_weight.png"));
                EXPECT_TRUE(w.grab().save(Output_folder() + "/load_window_refused_" + name + "_self_weight.png"));
            }
        }
    }
    Reset_load_windows();
}

// A main-window change whose reading of the rows refuses one: the row's
// message alone, not a second one from the recalculation that follows.
TEST_F(Refused_row_results, ARowRefusedAfterAMainWindowChangeGivesOneMessage) {
    Set_row(Load_group::G, Load_kind::uniform, 2, {"1", "0.00"});  // no load
    form->Check_profilvekt->click();
    Settle();
    EXPECT_TRUE(load_input_error);
    ASSERT_EQ(Message_texts().size(), 1u);
    EXPECT_TRUE(Blank(form->Picresult));
    Load_window_of(Load_group::G).hide();
}

}  // namespace

// The refusal's message stands over a main window that shows nothing of the
// loads as they were: the results are cleared before the message, not after
// it is answered.
TEST_F(Refused_row_results, TheResultsAreClearedBeforeTheMessageIsShown) {
    for (Load_group group : {Load_group::G, Load_group::Q1}) {
        SCOPED_TRACE(static_cast<int>(group));
        Set_row(Load_group::G, Load_kind::uniform, 2, {"", ""});
        Set_row(Load_group::Q1, Load_kind::uniform, 2, {"", ""});
        load_input_error = false;
        Run_calculation();
        Settle();
        ASSERT_FALSE(Blank(form->Picresult));
        ASSERT_EQ(form->Lblmom_max[0]->text(), "21.6 ");
        messages.messages.clear();
        struct Seen {
            bool result_blank = false, deflection_blank = false;
            QString moment;
            float envelope = -1.0f;
        } seen;
        messages.on_message = [&](const Message_record&) {
            seen = {Blank(form->Picresult), Blank(form->Picdisp), form->Lblmom_max[0]->text(), env_m_max[1][2]};
        };

        Set_row(group, Load_kind::uniform, 2, {"7", "3.00"});
        Load_window_of(group).Cmdok_Click();
        Settle();
        messages.on_message = nullptr;

        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_TRUE(seen.result_blank);
        EXPECT_TRUE(seen.deflection_blank);
        EXPECT_EQ(seen.moment, "");
        EXPECT_EQ(seen.envelope, 0.0f);
        Load_window_of(group).hide();
        Set_row(group, Load_kind::uniform, 2, {"", ""});
    }
}

namespace {

// Pictures of the three load windows of a project whose G, Q1 and Q2 each
// hold a refused row, at the moment each message is shown (and of the main
// window behind it): after the reading of the analysed start-up project,
// and after OK in the corrected G window. The whole screen where the
// platform has one (under a window manager), else the windows one by one;
// written to the test output folder (tests/support/ui/test_output.h). Each
// grab shows the window of the refused row in front, alone of the load
// windows (the window whose rows were taken has made way), its row marked
// green; the main window behind it shows no result.
TEST_F(Refused_row_results, GrabsOfStackedLoadWindows) {
    const QString folder = Output_folder();
    using K = Load_kind;
    Set_row(Load_group::G, K::uniform, 2, {"7", "2.00"});
    Set_row(Load_group::Q1, K::uniform, 2, {"1", "0.00"});
    Set_row(Load_group::Q2, K::point, 0, {"1", "5.00", "9.00"});
    const bool real_boxes = QGuiApplication::platformName() == "xcb";
    struct Expected_front {
        Load_group group;
        Text_box* marked;
    };
    std::vector<Expected_front> fronts = {
        {Load_group::G, Load_window_of(Load_group::G).Box(K::uniform, load_col::span, 2)},
        {Load_group::Q1, Load_window_of(Load_group::Q1).Box(K::uniform, load_col::q, 2)},
    };
    size_t step = 0;
    int shot = 0;
    auto grab = [&](const char* when) {
        QApplication::processEvents();
        const QString name = folder + QStringLiteral("/load_windows_%1_%2").arg(++shot).arg(when);
        if (real_boxes) {
            EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(name + ".png"));
            return;
        }
        for (Load_group g : all_load_groups) {
            Load_window& w = Load_window_of(g);
            if (!w.isVisible()) continue;
            const QString file =
                name + QStringLiteral("_%1_at_%2_%3.png").arg(static_cast<int>(g)).arg(w.pos().x()).arg(w.pos().y());
            EXPECT_TRUE(w.grab().save(file));
        }
    };
    // The box as the message function would show it, over its owner.
    messages.on_message = [&](const Message_record& m) {
        ASSERT_LT(step, fronts.size());
        const Expected_front front = fronts[step++];
        Load_window& w = Load_window_of(front.group);
        SCOPED_TRACE(static_cast<int>(front.group));
        // In front: the message stands over it, and no other load window is open.
        EXPECT_EQ(m.owner, &w);
        for (Load_group g : all_load_groups) EXPECT_EQ(Load_window_of(g).isVisible(), g == front.group);
        // The row marked, as the grab shows it: the box green beside its text.
        const QImage picture = w.grab().toImage();
        const QPoint beside_text =
            front.marked->mapTo(&w, QPoint(front.marked->width() - 5, front.marked->height() / 2)) *
            picture.devicePixelRatio();
        EXPECT_EQ(QColor(picture.pixel(beside_text)), QColor(0, 255, 0));
        EXPECT_EQ(w.focusWidget(), front.marked);
        EXPECT_TRUE(Blank(form->Picresult));

        QMessageBox box(QMessageBox::Warning, m.title, m.text, QMessageBox::Ok, m.owner);
        if (real_boxes) {
            box.show();
            for (int i = 0; i < 20; ++i) QApplication::processEvents();
        }
        grab("message");
        // The main window alone, as it stands behind the message.
        EXPECT_TRUE(form->grab().save(folder + QStringLiteral("/main_window_at_message_%1.png").arg(shot)));
    };

    Redraw_load_pictures();  // as the opening of the project does
    Settle();
    Load_window& g = Load_window_of(Load_group::G);
    ASSERT_TRUE(g.isVisible());
    Set_row(Load_group::G, K::uniform, 2, {"", ""});
    g.raise();
    g.activateWindow();
    Settle();
    g.Cmdok->click();
    Settle();
    EXPECT_EQ(step, fronts.size());
    grab("after_ok_in_G");
    messages.on_message = nullptr;
    for (Load_group group : all_load_groups) Load_window_of(group).hide();
    Set_row(Load_group::Q1, K::uniform, 2, {"", ""});
    Set_row(Load_group::Q2, K::point, 0, {"", "", ""});
}

}  // namespace
