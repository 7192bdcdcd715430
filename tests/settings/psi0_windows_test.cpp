// The psi0 category windows: the rows, texts and values of each annex, the
// layout from the main window's size, the Norwegian window's language and
// which window the setup window's psi0 button brings up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/main_form.h"
#include "platform/style.h"
#include "settings/psi0_windows.h"
#include "tests/support/ui/picture_checks.h"

namespace {

// A main window of a given outer size (twips).
struct Sized_main_form : Main_form {
    // Starting size, 1024 x 720 pixels at 15 twips a pixel. The members are plain and writable so
    // that a test can resize the main window between two openings; the overrides read them at the
    // moment of the call.
    double width = 15360, height = 10800;
    double Outer_width() const override { return width; }
    double Outer_height() const override { return height; }
};

// Puts the program's globals into a known state around each test. main_form points at the
// fixture's own sized while a test runs, so Show_psi0_window measures a main window whose size the
// test controls.
class Psi0_windows_test : public ::testing::Test {
protected:
    void SetUp() override {
        Apply_program_style(*qApp);
        lang = "Eng";
        annex = "Euc";
        saved_form = main_form;
        main_form = &sized;
    }
    void TearDown() override {
        // The global must stop pointing at sized before the fixture is destroyed, or it would be
        // left dangling for the next test. The language and annex go back to fixed values, not to
        // what they were before SetUp.
        main_form = saved_form;
        lang = "Eng";
        annex = "Euc";
    }

    static const Psi0_window_kind& Kind(const char* code) {
        const Psi0_window_kind* kind = Psi0_window_kind_of(code);
        EXPECT_NE(kind, nullptr) << code;
        return *kind;
    }

    // findChild searches the whole tree below the window, so labels nested in the frame and its
    // picture box are found as well. Names match by case: the Swedish wind row is "lbl_w", the
    // Eurocode one "Lbl_w". A missing label records a failure and comes back null, without ending
    // the test.
    static QLabel* Label(const Psi0_window& w, const char* name) {
        auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }

    // Declared in the fixture so that it outlives every use of main_form within a test.
    Sized_main_form sized;
    Main_form* saved_form = nullptr;
};

// One row as the annexes give it: text label, value label, English text,
// value caption.
struct Row {
    // The fields are filled in this order by brace initialisation, so reordering them would
    // silently swap texts, as all four have the same type. They point at string literals, which
    // need no owner.
    const char* text_label;
    const char* value_label;
    const char* english;
    const char* value;
};

// What a window must show for one annex: window is its object name, caption its title and frame
// the title of the group box. The order of rows matters, because it is the expected order from top
// to bottom.
struct Window_case {
    const char* annex;
    const char* window;
    const char* caption;
    const char* frame;
    std::vector<Row> rows;
};

// Categories A to G with the values a, b = c = d = f = g, e of an annex.
std::vector<Row> A_to_g(const char* a, const char* bcdfg, const char* e) {
    // The texts are compared character by character with the labels, so their spelling and blanks
    // have to match the window's. For Denmark the call gives A 0.5, E 0.8 and the other five 0.6.
    return {{"Lbl_a", "Lbl_a_psi0", "A : Domestic, residential areas", a},
            {"Lbl_b", "Lbl_b_psi0", "B : Office areas", bcdfg},
            {"Lbl_c", "Lbl_c_psi0", "C : Congregation areas", bcdfg},
            {"Lbl_d", "Lbl_d_psi0", "D : Shopping areas", bcdfg},
            {"Lbl_e", "Lbl_e_psi0", "E : Storage areas", e},
            {"Lbl_f", "Lbl_f_psi0", "F : Traffic areas, vechicle weight < 30kN", bcdfg},
            {"Lbl_g", "Lbl_g_psi0", "G : Traffic areas, vechicle weight > 30kN", bcdfg}};
}

// Takes rows by value and extends that copy, so the caller's list stays as it was. Window_cases
// relies on this, passing the same standard list for five annexes.
std::vector<Row> Plus(std::vector<Row> rows, const std::vector<Row>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// The two blanks before psi0 belong to the title and are part of the comparison.
const char* const imposed = "Imposed loads in buildings category,  psi0 values";

// The expected content, written out independently of the window's own tables. Blanks at the end of
// a text or code count: the British code is "Uk " with a blank, and the Danish caption ends in
// one. Label names differ in case too, as in the Danish pair lbl_w2 and Lbl_w2_psi0.
std::vector<Window_case> Window_cases() {
    const auto standard = A_to_g("psi0 = 0.7", "psi0 = 0.7", "psi0 = 1.0");
    return {
        {"Euc", "frm_V_build_cat_ec", "Recommended values of psi0 factors , Eurocode", imposed,
         Plus(standard, {{"Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow , altitude H > 1000 m a.s.l", "psi0 = 0.7"},
                         {"Lbl_h2", "Lbl_h2_psi0", "H, Roof : Snow, altitude H =< 1000 m a.s.l", "psi0 = 0.5"},
                         {"Lbl_w", "Lbl_w_psi0", "Wind loads", "psi0 = 0.6"}})},
        {"Swe", "frm_V_build_cat_sw", "Recommended values of psi0 factors, Sweden", imposed,
         Plus(standard, {{"Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow ", "psi0 = 0.7"},
                         {"lbl_w", "lbl_w_psi0", "Wind loads", "psi0 = 0.6"}})},
        {"Nor", "frm_V_build_cat_no", "Recommended values of psi0 factors, Norway", imposed,
         Plus(standard, {{"Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow ", "psi0 = 0.7"},
                         {"Lbl_w", "Lbl_w_psi0", "Wind load", "psi0 = 0.6"}})},
        {"Fin", "frm_V_build_cat_fin", "Recommended values of psi0 factors, Finland", imposed,
         Plus(standard, {{"Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow (see EN 1991-1-3)", "psi0 = 0.7"},
                         {"Lbl_h2", "Lbl_h2_psi0", "H, Roof : Ice loads", "psi0 = 0.7"},
                         {"Lbl_w", "Lbl_w_psi0", "Wind loads", "psi0 = 0.6"}})},
        {"Den", "frm_V_build_cat_den", "Recommended values of psi0 factors, Denmark ", imposed,
         Plus(A_to_g("psi0 = 0.5", "psi0 = 0.6", "psi0 = 0.8"),
              {{"Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow , for combination with loads category E", "psi0 = 0.6"},
               {"Lbl_h2", "Lbl_h2_psi0", "H, Roof : Snow , for combination with wind", "psi0 = 0.0"},
               {"Lbl_h3", "Lbl_h3_psi0", "H, Roof : Snow, otherwise", "psi0 = 0.3"},
               {"Lbl_w1", "Lbl_w1_psi0", "Wind loads: for combination with loads category E", "psi0 = 0.6"},
               {"lbl_w2", "Lbl_w2_psi0", "Wind loads: Otherwise", "psi0 = 0.3"}})},
        {"Uk ", "frm_V_build_cat_uk", "Recommended values of psi0 factors, UK", imposed,
         Plus(standard, {{"Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow , altitude H > 1000 m a.s.l", "psi0 = 0.7"},
                         {"Lbl_h2", "Lbl_h2_psi0", "H, Roof : Snow, altitude H =< 1000 m a.s.l", "psi0 = 0.5"},
                         {"Lbl_w", "Lbl_w_psi0", "Wind loads", "psi0 = 0.5"}})},
    };
}

TEST_F(Psi0_windows_test, EveryWindowShowsItsAnnexRowsInOrderWhateverTheSettings) {
    // Settings far from the annexes' values: the windows must not follow them.
    psi0_index_q1 = 0;
    psi0_index_q2 = 8;
    class_swe = 1;
    class_den = 3;
    equation = "610b";
    for (const char* language : {"Eng", "Nor"}) {
        lang = language;
        // The cases are rerun under both languages: with lang "Nor" the five windows other than
        // the Norwegian one must still show the English texts.
        for (const Window_case& c : Window_cases()) {
            SCOPED_TRACE(std::string(c.annex) + " " + language);
            Psi0_window w(Kind(c.annex), 15360, 10800);
            // The texts are checked after activation, since that is when the current language is
            // applied.
            w.Form_Activate();
            EXPECT_EQ(w.objectName(), c.window);
            if (std::string(c.annex) == "Nor" && Is_norwegian()) continue;  // its Norwegian set, below
            EXPECT_EQ(w.windowTitle().toStdString(), c.caption);
            EXPECT_EQ(w.Fra_build_cat->title().toStdString(), c.frame);
            // The loop below looks up the expected rows by name and would not notice an additional
            // one; comparing the counts does.
            ASSERT_EQ(w.rows.size(), c.rows.size());
            // Below any real position, so the first row passes the strict comparison even at top
            // 0.
            double previous_top = -1;
            for (std::size_t i = 0; i < c.rows.size(); ++i) {
                QLabel* text = Label(w, c.rows[i].text_label);
                QLabel* value = Label(w, c.rows[i].value_label);
                // Ends the test on a missing label, because the lines below dereference both
                // pointers.
                ASSERT_TRUE(text && value);
                EXPECT_EQ(text->text().toStdString(), c.rows[i].english) << c.rows[i].text_label;
                EXPECT_EQ(value->text().toStdString(), c.rows[i].value) << c.rows[i].value_label;
                // Positions are relative to the parent, so the comparisons of tops that follow
                // depend on the labels sharing the picture box.
                EXPECT_EQ(text->parentWidget(), w.Pic_build_cat);
                EXPECT_GT(w.Twips(text).top, previous_top) << "rows top to bottom";
                EXPECT_EQ(w.Twips(value).top, w.Twips(text).top);
                previous_top = w.Twips(text).top;
            }
        }
    }
}

TEST_F(Psi0_windows_test, OnlyTheNorwegianWindowSpeaksNorwegianAndOnlyWhenLangIsNor) {
    lang = "Nor";
    Psi0_window w(Kind("Nor"), 15360, 10800);
    w.Form_Activate();
    EXPECT_EQ(w.windowTitle().toStdString(), "Anbefalte verdier for psi0 faktorer, Norge");
    EXPECT_EQ(w.Fra_build_cat->title().toStdString(), "Nyttelastkategorier for bygninger,  psi0 verdier");
    // toStdString gives UTF-8, so the literals with ø must be stored as UTF-8 to match. The blanks
    // are exact here too: G has two after its colon and the snow row ends with one.
    const std::vector<std::pair<const char*, const char*>> norwegian = {
        {"Lbl_a", "A : Boliger"},
        {"Lbl_b", "B : Kontorer"},
        {"Lbl_c", "C : Forsamlingslokaler"},
        {"Lbl_d", "D : Butikker"},
        {"Lbl_e", "E : Lager"},
        {"Lbl_f", "F : Trafikk arealer, kjøretøyvekt < 30kN"},
        {"Lbl_g", "G :  Trafikk arealer, kjøretøyvekt > 30kN"},
        {"Lbl_h1", "H, Tak : Snø "},
        {"Lbl_w", "Vind laster"}};
    for (const auto& [name, text] : norwegian) EXPECT_EQ(Label(w, name)->text().toStdString(), text) << name;

    // Back to English on the next activation.
    lang = "Eng";
    // The same window object is activated again, which shows that activation rewrites the texts
    // and that the language is not fixed at construction.
    w.Form_Activate();
    EXPECT_EQ(w.windowTitle().toStdString(), "Recommended values of psi0 factors, Norway");
    EXPECT_EQ(Label(w, "Lbl_w")->text().toStdString(), "Wind load");
    EXPECT_EQ(Label(w, "Lbl_h1")->text().toStdString(), "H, Roof : Snow ");
}

TEST_F(Psi0_windows_test, LayoutFromTheMainWindowSize) {
    // A 15000 x 10000 main window.
    {
        // The Swedish window is 0.4 x 0.52 of the main window: 0.4 * 15000 = 6000 and 0.52 * 10000
        // = 5200. The frame is 0.92 x 0.78 of that, 5520 x 4056, placed at 0.02 and 0.03 of it,
        // 120 and 156.
        Psi0_window w(Kind("Swe"), 15000, 10000);
        const Twips_rect win = w.Twips(&w);
        EXPECT_DOUBLE_EQ(win.width, 6000);
        EXPECT_DOUBLE_EQ(win.height, 5200);
        const Twips_rect frame = w.Twips(w.Fra_build_cat);
        EXPECT_DOUBLE_EQ(frame.width, 5520);
        EXPECT_DOUBLE_EQ(frame.height, 4056);
        EXPECT_DOUBLE_EQ(frame.left, 120);
        EXPECT_DOUBLE_EQ(frame.top, 156);
        // The picture box and the first row.
        const Twips_rect pic = w.Twips(w.Pic_build_cat);
        EXPECT_DOUBLE_EQ(pic.width, 0.9 * 5520);
        EXPECT_DOUBLE_EQ(pic.left, 0.05 * 5520);
        // 0.07 * 4056 = 283.92 twips is not a whole number of pixels, so the check needs Twips to
        // return the unrounded layout value and not one converted back from pixels.
        EXPECT_DOUBLE_EQ(pic.top, 0.07 * 4056);
        // A share of the frame's height, although the label lies in the picture box and its top
        // counts from there: 202.8 twips.
        EXPECT_DOUBLE_EQ(w.Twips(Label(w, "Lbl_a")).top, 0.05 * 4056);
        EXPECT_DOUBLE_EQ(w.Twips(Label(w, "Lbl_a")).width, 0.7 * 0.9 * 5520);
        EXPECT_DOUBLE_EQ(w.Twips(Label(w, "Lbl_a_psi0")).left, 0.7 * 5520);
        // Rows 400 apart, but 445 below F, whose label is 345 high.
        const char* const names[] = {"Lbl_a", "Lbl_b", "Lbl_c", "Lbl_d", "Lbl_e", "Lbl_f", "Lbl_g", "Lbl_h1", "lbl_w"};
        // Starts at 1 because each step is measured from the row before. With seven steps of 400
        // and one of 445, the last row lies 3245 below the first.
        for (int i = 1; i < 9; ++i) {
            const double step = w.Twips(Label(w, names[i])).top - w.Twips(Label(w, names[i - 1])).top;
            EXPECT_DOUBLE_EQ(step, std::string(names[i - 1]) == "Lbl_f" ? 445 : 400) << names[i];
        }
        // OK 100 under the frame, at 0.4 of its width.
        const Twips_rect ok = w.Twips(w.ok);
        EXPECT_EQ(w.ok->objectName(), "Cmd_ok");
        EXPECT_DOUBLE_EQ(ok.top, 156 + 4056 + 100);
        // The button is a child of the window, yet its left is taken from the frame's width
        // without adding the frame's own left of 120: 2208 twips.
        EXPECT_DOUBLE_EQ(ok.left, 0.4 * 5520);
        EXPECT_DOUBLE_EQ(ok.width, 855);
    }
    {
        // The Danish window has its own proportions, 0.5 x 0.7 of the main window, to hold twelve
        // rows. Its row steps, button name and button width differ from the Swedish ones as well.
        Psi0_window w(Kind("Den"), 15000, 10000);
        EXPECT_DOUBLE_EQ(w.Twips(&w).width, 7500);
        EXPECT_DOUBLE_EQ(w.Twips(&w).height, 7000);
        EXPECT_DOUBLE_EQ(w.Twips(w.Pic_build_cat).height, 0.92 * 0.78 * 7000);
        // Captures this block's w by reference, so it is usable only while that window exists.
        const auto top = [&](const char* name) { return w.Twips(Label(w, name)).top; };
        EXPECT_DOUBLE_EQ(top("Lbl_h1") - top("Lbl_g"), 500);
        EXPECT_DOUBLE_EQ(top("Lbl_h2") - top("Lbl_h1"), 520);
        EXPECT_DOUBLE_EQ(top("lbl_w2") - top("Lbl_w1"), 620);
        EXPECT_DOUBLE_EQ(top("Lbl_g") - top("Lbl_f"), 445);
        EXPECT_EQ(w.ok->objectName(), "Comd_ok");
        EXPECT_DOUBLE_EQ(w.Twips(w.ok).width, 735);
    }
    // Every window: F is 445 above the next row; a small window keeps the
    // value labels 855 wide, reaching past the picture box.
    for (const Psi0_window_kind& kind : Psi0_window_kinds()) {
        SCOPED_TRACE(kind.window_name);
        // At this size the Swedish frame is 0.92 * 2400 = 2208 wide and its picture box 1987.2.
        // The value labels start at 0.7 * 2208 = 1545.6 and end at 2400.6, past the box, because
        // their width does not shrink with the window.
        Psi0_window w(kind, 6000, 4000);
        EXPECT_DOUBLE_EQ(w.Twips(Label(w, "Lbl_g")).top - w.Twips(Label(w, "Lbl_f")).top, 445);
        const Twips_rect value = w.Twips(Label(w, "Lbl_a_psi0"));
        EXPECT_DOUBLE_EQ(value.width, 855);
        EXPECT_DOUBLE_EQ(value.height, 300);
        EXPECT_GT(value.left + value.width, w.Twips(w.Pic_build_cat).width);
    }
}

TEST_F(Psi0_windows_test, TheFinnishRowsUseTheNarrowFont) {
    Psi0_window fin(Kind("Fin"), 15360, 10800);
    // The expected family passes through Font_family too, so the comparison follows whatever
    // family that function gives for the name. The fonts are checked without an activation, so
    // they must be set at construction.
    EXPECT_EQ(Label(fin, "Lbl_a")->font().family(), Font_family("Arial Narrow"));
    EXPECT_EQ(fin.ok->font().family(), Font_family("Arial"));
    Psi0_window euc(Kind("Euc"), 15360, 10800);
    EXPECT_EQ(Label(euc, "Lbl_a")->font().family(), Font_family("Arial"));
    EXPECT_DOUBLE_EQ(Label(euc, "Lbl_a")->font().pointSizeF(), 9);
}

// What came up while Show_psi0_window ran.
struct Shown {
    // Tells "the timer ran and found no psi0 window" from "the timer never ran"; without it an
    // empty name would prove nothing.
    bool looked = false;
    QString name;
    Twips_rect size;
    QWidget* owner = nullptr;
};

// Show_psi0_window blocks while its window is up, so the inspection is queued beforehand and runs
// inside the window's own event loop. It notes what is showing, then clicks OK, which lets the
// call return.
Shown Show_and_close() {
    Shown shown;
    QTimer::singleShot(0, qApp, [&shown] {
        shown.looked = true;
        // Null when no modal window is up or when it is of another type; name then stays empty.
        auto* w = qobject_cast<Psi0_window*>(QApplication::activeModalWidget());
        if (!w) return;
        shown.name = w->objectName();
        shown.size = w->Twips(w);
        shown.owner = w->parentWidget();
        // Comes last, after the window has been read, since the click closes it.
        w->ok->click();
    });
    Show_psi0_window();
    // If no window opened, no event loop has run yet and the timer is still pending. It has to
    // fire here, while shown, which it holds by reference, still exists.
    QApplication::processEvents();
    return shown;
}

TEST_F(Psi0_windows_test, TheButtonOpensTheWindowOfTheAnnexSizedFromTheMainWindowAsItIsNow) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Euc", "frm_V_build_cat_ec"},  {"Swe", "frm_V_build_cat_sw"},  {"Nor", "frm_V_build_cat_no"},
        {"Fin", "frm_V_build_cat_fin"}, {"Den", "frm_V_build_cat_den"}, {"Uk ", "frm_V_build_cat_uk"}};
    for (const auto& [code, name] : cases) {
        annex = code;
        const Shown shown = Show_and_close();
        EXPECT_TRUE(shown.looked);
        EXPECT_EQ(shown.name.toStdString(), name) << code;
    }
    // A resized main window sizes the next opening.
    annex = "Swe";
    // main_form points at sized, so these values are what the next opening reads: 0.4 * 15000 =
    // 6000, and later 0.4 * 20000 = 8000 with the height left alone.
    sized.width = 15000;
    sized.height = 10000;
    Shown shown = Show_and_close();
    EXPECT_DOUBLE_EQ(shown.size.width, 6000);
    EXPECT_DOUBLE_EQ(shown.size.height, 5200);
    sized.width = 20000;
    shown = Show_and_close();
    EXPECT_DOUBLE_EQ(shown.size.width, 8000);
}

TEST_F(Psi0_windows_test, TheSetupWindowOwnsThePsi0Window) {
    annex = "Den";
    QDialog setup;
    Shown shown;
    // Two nested timers, one for each modal loop. The outer one fires inside setup.exec(), so the
    // psi0 window is requested while the dialog is the active modal window; the inner one, queued
    // just before, fires inside the psi0 window's loop.
    QTimer::singleShot(0, qApp, [&] {
        QTimer::singleShot(0, qApp, [&] {
            auto* w = qobject_cast<Psi0_window*>(QApplication::activeModalWidget());
            if (w) {
                shown.owner = w->parentWidget();
                w->ok->click();
            }
            // Runs whether or not a psi0 window was found, since otherwise setup.exec() would
            // never return and the test would hang.
            setup.reject();
        });
        Show_psi0_window();
    });
    setup.exec();
    EXPECT_EQ(shown.owner, &setup);
}

TEST_F(Psi0_windows_test, UserFactorsAndUnknownCodesOpenNothing) {
    for (const char* code : {"Use", "Xyz"}) {
        annex = code;
        const Shown shown = Show_and_close();
        // The timer must have run for the empty name below to mean that nothing opened.
        EXPECT_TRUE(shown.looked);
        EXPECT_TRUE(shown.name.isEmpty()) << code;
    }
}

// The Danish window from a main window of 15360 x 10800 twips: 0.5 and 0.7
// of it, 7680 x 7560 twips (512 x 504 pixels); the frame at 0.02, 0.03 of
// the window, 0.92 x 0.78 of it (471 x 393 pixels at 10, 15); the white
// picture box at 0.05, 0.05 of the frame, 0.9 x 0.92 of it (424 x 362 at
// 34, 35); the twelve value labels at 0.7 of the frame's width inside it
// (x 364, 57 wide); OK (735 x 495) at 0.4 of the frame's width, 100 twips
// under the frame (188, 415); nothing under OK.
TEST_F(Psi0_windows_test, GrabOfTheDanishWindow) {
    using namespace test_pictures;
    Psi0_window w(Kind("Den"), 15360, 10800);
    w.Form_Activate();
    w.show();
    QApplication::processEvents();
    const QImage picture = w.grab().toImage();
    const QByteArray out = qgetenv("VEXO_TEST_OUTPUT");
    // The picture is written only when the variable names a folder; the checks below work on the
    // image in memory either way.
    if (!out.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(out));
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(out) + "/psi0_window_den.png"));
    }
    w.close();

    // Stops here on another size, since the pixel positions below hold only for 512 x 504, which
    // is 7680 x 7560 twips at 15 a pixel.
    ASSERT_EQ(picture.size(), QSize(512, 504));
    const QColor white(Qt::white);
    // Two pixels inside the picture box, which covers x 34 to 457 and y 35 to 396, so that its
    // edge is not sampled.
    for (const QPoint& corner : {QPoint(36, 37), QPoint(455, 37), QPoint(36, 394), QPoint(455, 394)})
        EXPECT_EQ(picture.pixelColor(corner), white) << corner.x() << ", " << corner.y();
    // Inside the frame but outside the picture box: the window's colour.
    for (const QPoint& beside : {QPoint(22, 200), QPoint(470, 200)})
        EXPECT_NE(picture.pixelColor(beside), white) << beside.x() << ", " << beside.y();
    // The strip covers just the value labels, so the count is one line per row: seven categories
    // and five snow and wind rows.
    EXPECT_EQ(Text_lines(picture, QRect(364, 35, 57, 362), Dark), 12);
    EXPECT_EQ(Text_lines(picture, QRect(188, 415, 49, 33), Dark), 1);
    // Sampled in the lower right corner, clear of the button. OK ends at y 448, so the strip from
    // 452 to the bottom edge must match this colour, within a tolerance of 12.
    const QColor background = picture.pixelColor(500, 495);
    EXPECT_EQ(Count(picture, QRect(0, 452, 512, 52), [&](const QColor& c) { return !Near(c, background, 12); }), 0);
}

}  // namespace
