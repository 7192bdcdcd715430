// The G, Q1 and Q2 buttons and pictures of the main window, after the
// program's own start-up: which load window comes up modal, which one is
// hidden first, and when they do nothing.

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "loads/frm_load_window.h"
#include "tests/mainwindow/beam_input_fixture.h"

namespace {

// What the application looked like while a load window was up.
struct Load_window_view {
    bool looked = false;
    QWidget* modal = nullptr;  // the active modal window
    Qt::WindowModality modality = Qt::NonModal;
    bool g_visible = false;
    bool q1_visible = false;
    bool q2_visible = false;
    bool hidden_by_ok = false;  // OK closed the window
    std::string modal_name;     // object name of the active modal window
};

class Load_buttons_test : public Beam_input_test {
protected:
    void SetUp() override {
        Beam_input_test::SetUp();
        if (HasFatalFailure()) return;
        // The window binds the buttons and pictures itself when it is made.
        Hide_load_windows();
        messages.messages.clear();
    }
    void TearDown() override {
        Hide_load_windows();
        Beam_input_test::TearDown();
    }

    static void Hide_load_windows() {
        for (Load_group g : {Load_group::G, Load_group::Q1, Load_group::Q2}) {
            Load_window& w = Load_window_of(g);
            w.hide();
            w.setWindowModality(Qt::NonModal);
        }
        Settle();
    }

    // Makes the main window the active one again after a load window was up,
    // so that its boxes get their focus events. The offscreen platform
    // ignores a request to activate a window it still counts as its focus
    // window: another window is activated in between.
    void Activate_main() {
        Hide_load_windows();
        // Kept for the whole run: a widget must not outlive the application.
        static QWidget* const bystander = new QWidget;
        bystander->resize(10, 10);
        bystander->show();
        bystander->activateWindow();
        for (int i = 0; i < 200 && QApplication::activeWindow() != bystander; ++i) QApplication::processEvents();
        bystander->hide();
        form->activateWindow();
        for (int i = 0; i < 200 && QApplication::activeWindow() != form.get(); ++i) QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), form.get());
        Settle();
    }

    // On the next turn of the event loop (inside a modal showing, or after
    // the click when none came up) records what is shown, then closes the
    // modal window: by its OK when press_ok, else by hiding it. Every load
    // window is hidden afterwards, so that a test never blocks.
    void Look_next_turn(bool press_ok) {
        view = {};
        QTimer::singleShot(0, form.get(), [this, press_ok] {
            view.looked = true;
            view.modal = QApplication::activeModalWidget();
            if (view.modal) view.modality = view.modal->windowModality();
            if (view.modal) view.modal_name = view.modal->objectName().toStdString();
            view.g_visible = frm_V_egenlast().isVisible();
            view.q1_visible = frm_V_nyttelast().isVisible();
            view.q2_visible = frm_V_nyttelast_2().isVisible();
            auto* window = qobject_cast<Load_window*>(view.modal);
            if (window && press_ok) {
                window->Cmdok->click();
                view.hidden_by_ok = !window->isVisible();
            }
            if (view.modal && view.modal->isVisible()) view.modal->hide();
            // A showing that failed to block still ends here.
            for (Load_group g : {Load_group::G, Load_group::Q1, Load_group::Q2}) Load_window_of(g).hide();
        });
    }

    void Click_button(Command_button* button, bool press_ok = false) {
        ASSERT_NE(button, nullptr);
        Look_next_turn(press_ok);
        button->click();
        Settle();
        EXPECT_TRUE(view.looked);
    }

    void Click_picture(Picture_box* picture, bool press_ok = false) {
        ASSERT_NE(picture, nullptr);
        Look_next_turn(press_ok);
        const QPointF at(picture->width() / 2.0, picture->height() / 2.0);
        const QPointF global = picture->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &release);
        Settle();
        EXPECT_TRUE(view.looked);
    }

    // The six controls: the button and the picture of each group.
    struct Control_case {
        const char* name;
        bool picture;
        Load_group opens;
        Load_group hides;
    };
    static constexpr Control_case controls[] = {
        {"Cmdegenlast", false, Load_group::G, Load_group::Q1},
        {"Picegenlast", true, Load_group::G, Load_group::Q1},
        {"Cmdnyttelast", false, Load_group::Q1, Load_group::G},
        {"Picnyttelast", true, Load_group::Q1, Load_group::G},
        {"Cmdnyttelast_2", false, Load_group::Q2, Load_group::G},
        {"Picnyttelast_2", true, Load_group::Q2, Load_group::G},
    };

    void Click(const Control_case& c, bool press_ok = false) {
        QObject* control = form->Control(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        if (c.picture)
            Click_picture(qobject_cast<Picture_box*>(control), press_ok);
        else
            Click_button(qobject_cast<Command_button*>(control), press_ok);
    }

    bool Visible(Load_group g) const {
        switch (g) {
        case Load_group::G: return view.g_visible;
        case Load_group::Q1: return view.q1_visible;
        case Load_group::Q2: break;
        }
        return view.q2_visible;
    }

    Load_window_view view;
};

TEST_F(Load_buttons_test, EachButtonAndPictureOpensItsWindowModalAfterHidingTheOtherOne) {
    const std::vector<std::string> g_row = Row(Load_group::G, Load_kind::uniform, 0);
    const std::vector<std::string> q1_row = Row(Load_group::Q1, Load_kind::uniform, 0);
    for (const Control_case& c : controls) {
        SCOPED_TRACE(c.name);
        // The window to hide stands open beside the main window.
        Load_window_of(c.hides).Show_for_correction();
        Settle();
        ASSERT_TRUE(Load_window_of(c.hides).isVisible());

        Click(c, /*press_ok=*/true);

        Load_window& opened = Load_window_of(c.opens);
        EXPECT_EQ(view.modal, &opened);
        EXPECT_EQ(view.modality, Qt::ApplicationModal);
        EXPECT_TRUE(Visible(c.opens));
        EXPECT_FALSE(Visible(c.hides));
        // OK of a correct input ends the showing; the handler has returned
        // with the window hidden and no longer blocking.
        EXPECT_TRUE(view.hidden_by_ok);
        EXPECT_FALSE(opened.isVisible());
        EXPECT_EQ(opened.windowModality(), Qt::NonModal);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(messages.messages.empty());
        Hide_load_windows();
    }
    // The start-up loads came through the OKs unchanged.
    EXPECT_EQ(Row(Load_group::G, Load_kind::uniform, 0), g_row);
    EXPECT_EQ(Row(Load_group::Q1, Load_kind::uniform, 0), q1_row);
}

TEST_F(Load_buttons_test, AMissingSpanLengthMakesThemDoNothingUntilAValidLengthIsEntered) {
    Type(form->Txtfelt[1], "");
    Leave();
    ASSERT_TRUE(span_input_error);
    ASSERT_EQ(Message_texts(), (std::vector<std::string>{"Length of span is missing"}));
    messages.messages.clear();

    for (const Control_case& c : controls) {
        SCOPED_TRACE(c.name);
        // Nothing hidden either.
        Load_window_of(c.hides).Show_for_correction();
        Settle();
        Click(c);
        EXPECT_EQ(view.modal, nullptr);
        EXPECT_FALSE(Visible(c.opens));
        EXPECT_TRUE(Visible(c.hides));
        Hide_load_windows();
    }
    EXPECT_TRUE(messages.messages.empty());

    Activate_main();
    Type(form->Txtfelt[1], "4");
    Leave();
    ASSERT_FALSE(span_input_error);
    Click_picture(form->Picnyttelast);
    EXPECT_EQ(view.modal, &frm_V_nyttelast());
}

TEST_F(Load_buttons_test, AWindowLeftOpenByAReadingErrorGivesWayOrComesBackModal) {
    struct Case {
        const char* control;
        Load_group opens;
    };
    const Case cases[] = {
        {"Picnyttelast", Load_group::Q1},  // G hidden, Q1 modal
        {"Cmdegenlast", Load_group::G},    // G itself, now modal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // A uniform G load on a span the beam does not have, then a
        // recalculation: the reading stops at G and leaves its window open.
        Set_row(Load_group::G, Load_kind::uniform, 2, {"7", "1"});
        Type(form->Txtfelt[0], c.opens == Load_group::G ? "6" : "5.5");
        Leave();
        // The row refused (whatever the flag, which the box the refusal's
        // move of the focus leaves decides).
        ASSERT_TRUE(Is_green(frm_V_egenlast().Box(Load_kind::uniform, load_col::span, 2)));
        ASSERT_FALSE(messages.messages.empty());
        messages.messages.clear();
        ASSERT_TRUE(frm_V_egenlast().isVisible());
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);

        const Control_case* control = nullptr;
        for (const Control_case& k : controls)
            if (std::string(k.name) == c.control) control = &k;
        ASSERT_NE(control, nullptr);
        Click(*control);

        EXPECT_EQ(view.modal, &Load_window_of(c.opens));
        EXPECT_EQ(view.modality, Qt::ApplicationModal);
        EXPECT_TRUE(Visible(c.opens));
        if (c.opens != Load_group::G) {
            EXPECT_FALSE(view.g_visible);
        }
        EXPECT_FALSE(Load_window_of(c.opens).isVisible());

        Set_row(Load_group::G, Load_kind::uniform, 2, {"", ""});
        Activate_main();
    }
}

}  // namespace

namespace {

// The result grid and the scheme of the load mode come up modal: the
// total-load scheme in mode 1, the pattern scheme in mode 2; the scheme
// button is disabled with one span.
TEST_F(Load_buttons_test, ResultButtonsOpenTheirWindows) {
    Click_button(form->Cmd_grid_krefter);
    EXPECT_EQ(view.modal_name, "frm_V_grid_mom_Shear_disp_comb");
    EXPECT_EQ(view.modality, Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The start-up beam: two spans, mode 1; the load reading enables the button.
    ASSERT_EQ(load_mode, 1);
    ASSERT_TRUE(form->Cmd_loadcomb2->isEnabled());
    Click_button(form->Cmd_loadcomb2);
    EXPECT_EQ(view.modal_name, "frm_V_comb1");
    EXPECT_EQ(view.modality, Qt::ApplicationModal);

    form->Opt_loadcomb2->click();
    Settle();
    ASSERT_EQ(load_mode, 2);
    Click_button(form->Cmd_loadcomb2);
    EXPECT_EQ(view.modal_name, "frm_V_comb2");
    EXPECT_EQ(view.modality, Qt::ApplicationModal);

    Choose_spans(1);
    EXPECT_FALSE(form->Cmd_loadcomb2->isEnabled());
    // Only the message of the start-up rows that went with span 2.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text.toStdString().rfind("Loads that no longer lie on the beam", 0), 0u);
}

}  // namespace
