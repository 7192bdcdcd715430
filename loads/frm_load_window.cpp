#include "loads/frm_load_window.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/services.h"
#include "loads/clearing.h"
#include "loads/load_sketches.h"
#include "loads/messages.h"
#include "loads/redraw.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/main_window_size.h"
#include "platform/picture_box.h"
#include "platform/run_guarded.h"
#include "platform/style.h"
#include "platform/text_box_filter.h"
#include "platform/twips.h"
#include "platform/twips_layout.h"

namespace {

std::array<QPointer<Load_window>, 3> windows;

// The window whose OK runs the reading now.
QPointer<Load_window> window_taking_rows;

// The groups are read G, Q1, Q2.
bool Read_before(Load_group a, Load_group b) { return static_cast<int>(a) < static_cast<int>(b); }

// The windows open one title bar apart, down and to the right in the order
// G, Q1, Q2, so that none hides another whole.
constexpr int cascade_step_twips = 450;

// --- geometry in twips ---------------------------------------------------------
// Left and Width of the heads and boxes of each column, fixed.
struct Column_place {
    double left, width;
};
constexpr Column_place uniform_columns[2] = {{120, 855}, {960, 1935}};
constexpr Column_place trapezoid_columns[5] = {{120, 735}, {840, 735}, {1560, 735}, {2280, 735}, {3000, 735}};
constexpr Column_place moment_columns[3] = {{240, 855}, {1080, 855}, {1920, 975}};
constexpr Column_place point_columns[3] = {{240, 855}, {1080, 855}, {1920, 975}};

constexpr double head_height = 360;
constexpr double box_height = 375;
constexpr double box_pitch = 355;
constexpr double uniform_box_height = 322;
constexpr double uniform_box_pitch = 300;
// The G window's q2 head is wider than its column.
constexpr double g_wide_head_width = 855;
constexpr double ok_width = 855, ok_height = 495;
constexpr double clear_width = 2040, clear_height = 495;
// Room under the last row of a frame, for the frame's own border.
constexpr double frame_bottom_margin = 30;

// --- the kinds in the window ------------------------------------------------------
// What a window adds to a kind's rows and columns (load_kind_sizes): its
// frame, sketch and heads, and where they stand. Indexed by Load_kind.
struct Frame_place {
    double width, height, left, top;  // fractions of the window's width and height
};
struct Sketch_place {
    double left, top, width, height;  // fractions of the frame's width and design height
};
struct Rows_place {
    double head_top;  // fraction of the frame's design height
    double gap;       // between the heads and the first row
    double pitch, height;
};
struct Load_kind_row {
    Load_kind kind;
    QGroupBox* Load_window::*frame;
    Frame_place frame_place;
    Picture_box* Load_window::*sketch;  // none in the uniform frame
    Sketch_place sketch_place;
    std::array<QLabel * Load_window::*, 5> heads;  // one a column
    const Column_place* columns;
    int g_wide_head;  // the column whose head in the G window is g_wide_head_width, or -1
    Rows_place rows;
};
using W = Load_window;
// clang-format off
constexpr Load_kind_row load_kind_rows[4] = {
    {Load_kind::uniform, &W::Fra_jevn, {0.4, 0.22, 0.02, 0.17}, nullptr, {},
     {&W::Lblf_j, &W::Lblq_j},
     uniform_columns, -1, {0.1, 4, uniform_box_pitch, uniform_box_height}},
    {Load_kind::trapezoid, &W::Fra_trap, {0.5, 0.55, 0.02, 0.4}, &W::Pictrapes, {0.03, 0.05, 0.92, 0.2},
     {&W::Lblf_t, &W::Lblq1_t, &W::Lblq2_t, &W::lbla1_t, &W::lblb1_t},
     trapezoid_columns, load_col::q2, {0.27, 0, box_pitch, box_height}},
    {Load_kind::point, &W::Fra_punkt, {0.4, 0.55, 0.55, 0.4}, &W::Picpunkt, {0.06, 0.05, 0.85, 0.2},
     {&W::Lblf_p, &W::Lblp_p, &W::lblc_p},
     point_columns, -1, {0.27, 0, box_pitch, box_height}},
    {Load_kind::moment, &W::Fra_mom, {0.4, 0.37, 0.55, 0.022}, &W::Picmom, {0.06, 0.06, 0.85, 0.2},
     {&W::Lblf_m, &W::Lblm_m, &W::Lbld_m},
     moment_columns, -1, {0.28, 0, box_pitch, box_height}},
};
// clang-format on
constexpr bool Rows_in_kind_order() {
    for (size_t k = 0; k < std::size(load_kind_rows); ++k)
        if (static_cast<size_t>(load_kind_rows[k].kind) != k) return false;
    return true;
}
static_assert(Rows_in_kind_order());

const Load_kind_row& Kind_row(Load_kind kind) { return load_kind_rows[static_cast<size_t>(kind)]; }

// The installed boxes once the windows exist.
struct Window_load_boxes : Load_boxes {
    std::string Text(Load_group group, Load_kind kind, int column, int row) const override {
        const Text_box* box = Load_window_of(group).Box(kind, column, row);
        return box ? box->text().toStdString() : std::string();
    }
    void Set_text(Load_group group, Load_kind kind, int column, int row, const std::string& text) override {
        if (Text_box* box = Load_window_of(group).Box(kind, column, row)) box->Set_text(QString::fromStdString(text));
    }
    void Set_back_colour(Load_group group, Load_kind kind, int column, int row, uint32_t rgb) override {
        if (Text_box* box = Load_window_of(group).Box(kind, column, row)) box->Set_back_colour(QColor::fromRgb(rgb));
    }
    void Set_focus(Load_group group, Load_kind kind, int column, int row) override {
        Text_box* box = Load_window_of(group).Box(kind, column, row);
        if (!box) return;
        box->setFocus(Qt::OtherFocusReason);
        // As on any focus: a window not active yet raises no focus event for
        // it, and the correction typed must replace the refused text.
        box->selectAll();
    }
    void Show_window(Load_group group) override {
        // The OK of a window whose rows this reading has taken (its group is
        // read before the refused one) closes it, so that it does not cover
        // the window that holds the refused row.
        if (Load_window* taking = window_taking_rows.data();
            taking && taking->Group() != group && Read_before(taking->Group(), group)) {
            const Focus_events::Quiet quiet;
            taking->hide();
        }
        Load_window_of(group).Show_for_correction();
    }
    void Show_message_over(Load_group group, const std::function<void()>& show) override {
        const Message_owner owner(&Load_window_of(group));
        show();
    }
};
Window_load_boxes window_load_boxes;

}  // namespace

// --- the windows -----------------------------------------------------------------

void Create_load_windows() {
    bool created = false;
    for (Load_group group : {Load_group::G, Load_group::Q1, Load_group::Q2}) {
        QPointer<Load_window>& window = windows[static_cast<size_t>(group)];
        if (window) continue;
        window = new Load_window(group, Owner_main_window());
        created = true;
    }
    if (created) load_boxes = &window_load_boxes;
}

Load_boxes& Load_window_boxes() { return window_load_boxes; }

Load_window& Load_window_of(Load_group group) {
    Create_load_windows();
    return *windows[static_cast<size_t>(group)];
}

Load_window* Existing_load_window(Load_group group) { return windows[static_cast<size_t>(group)].data(); }

Load_window& frm_V_egenlast() { return Load_window_of(Load_group::G); }
Load_window& frm_V_nyttelast() { return Load_window_of(Load_group::Q1); }
Load_window& frm_V_nyttelast_2() { return Load_window_of(Load_group::Q2); }

Load_window::Load_window(Load_group group, QWidget* owner) : QDialog(owner), group_(group) {
    Build();
    Form_Load();
}

Load_window::~Load_window() = default;

Text_box* Load_window::Box(Load_kind kind, int column, int row) const {
    if (column < 0 || column >= Load_box_columns(kind) || row < 0 || row >= Load_box_rows(kind)) return nullptr;
    return boxes_[static_cast<size_t>(kind)][static_cast<size_t>(column)][static_cast<size_t>(row)];
}

void Load_window::Build() {
    const bool g = group_ == Load_group::G;
    setObjectName(g ? "frm_V_egenlast" : group_ == Load_group::Q1 ? "frm_V_nyttelast" : "frm_V_nyttelast_2");
    setModal(false);
    const QFont font = Program_font("Arial", 9);

    auto frame = [&](const char* name) {
        auto* f = new QGroupBox(this);
        f->setObjectName(name);
        f->setFont(font);
        return f;
    };
    Fra_jevn = frame("Fra_jevn");
    Fra_trap = frame("Fra_trap");
    Fra_mom = frame("Fra_mom");
    Fra_punkt = frame("Fra_punkt");

    auto head = [&](QGroupBox* parent, const char* name, const char* caption) {
        auto* label = new QLabel(QString::fromUtf8(caption), parent);
        label->setObjectName(name);
        label->setFont(font);
        label->setAutoFillBackground(true);
        label->setFocusPolicy(Qt::NoFocus);
        return label;
    };
    // The value heads never change; the span heads follow the language.
    Lblf_j = head(Fra_jevn, "Lblf_j", "");
    Lblq_j = head(Fra_jevn, "Lblq_j", g ? "q " : " q");
    Lblf_t = head(Fra_trap, "Lblf_t", "");
    Lblq1_t = head(Fra_trap, "Lblq1_t", "q1");
    Lblq2_t = head(Fra_trap, "Lblq2_t", "q2");
    lbla1_t = head(Fra_trap, "lbla1_t", " x1");
    lblb1_t = head(Fra_trap, "lblb1_t", g ? "x2" : " x2");
    Lblf_m = head(Fra_mom, "Lblf_m", "");
    Lblm_m = head(Fra_mom, "Lblm_m", g ? " M " : " M");
    Lbld_m = head(Fra_mom, "Lbld_m", g ? " x " : " x");
    Lblf_p = head(Fra_punkt, "Lblf_p", "");
    Lblp_p = head(Fra_punkt, "Lblp_p", g ? " P" : " P ");
    lblc_p = head(Fra_punkt, "lblc_p", g ? " x " : " x");

    auto picture = [&](QGroupBox* parent, const char* name) {
        auto* p = new Picture_box(parent, name);
        p->setFocusPolicy(Qt::NoFocus);
        QPalette palette = p->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        p->setPalette(palette);
        p->setAutoFillBackground(true);
        p->Set_back_color(palette.color(QPalette::Base));
        p->Set_fore_color(palette.color(QPalette::WindowText));
        return p;
    };
    Pictrapes = picture(Fra_trap, "Pictrapes");
    Picpunkt = picture(Fra_punkt, "Picpunkt");
    Picmom = picture(Fra_mom, "Picmom");

    for (Load_kind kind : load_kinds_enter_order) {
        for (int column = 0; column < Load_box_columns(kind); ++column) {
            const QString name = QString::fromStdString(Load_box_name(group_, kind, column));
            for (int row = 0; row < Load_box_rows(kind); ++row) {
                auto* box = new Text_box(this->*Kind_row(kind).frame, name);
                box->setProperty("index", row);
                box->setFont(font);
                box->setFocusPolicy(Qt::StrongFocus);
                boxes_[static_cast<size_t>(kind)][static_cast<size_t>(column)][static_cast<size_t>(row)] = box;
            }
        }
        Bind_span_boxes(kind);
        Bind_value_boxes(kind);
    }

    Cmdok = new QPushButton(QStringLiteral("OK"), this);
    Cmdok->setObjectName(g ? "Cmdok_e" : "Cmdok_n");
    Cmd_last_clear = new QPushButton(this);
    Cmd_last_clear->setObjectName(g ? "cmd_e_last_clear" : "cmd_n_last_clear");
    for (QPushButton* button : {Cmdok, Cmd_last_clear}) {
        button->setFont(font);
        // No button is the dialog's default: an Enter that a box did not
        // take must never press one, least of all "Remove all loads".
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    connect(Cmdok, &QPushButton::clicked, this, [this] { Run_guarded([this] { Cmdok_Click(); }); });
    connect(Cmd_last_clear, &QPushButton::clicked, this, [this] { Run_guarded([this] { Cmd_last_clear_Click(); }); });
}

void Load_window::Form_Load() {
    double mw = 0, mh = 0;
    Main_window_size_twips(mw, mh);
    const double w = 0.51 * mw;
    const double h = 0.9 * mh;
    resize(Twips_to_pixels(w), Twips_to_pixels(h));

    double window_height = h;
    for (const Load_kind_row& k : load_kind_rows) {
        const Frame_place& f = k.frame_place;
        const double fw = f.width * w;
        const double design_fh = f.height * h;
        const double head_top = k.rows.head_top * design_fh;
        const int rows = Load_box_rows(k.kind);
        // The frame holds its last row whole: at the start-up size the tenth
        // trapezoidal and point rows would reach past the frame's lower edge.
        const double rows_bottom = head_top + head_height + k.rows.gap + k.rows.pitch * (rows - 1) + k.rows.height;
        const double fh = std::max(design_fh, rows_bottom + frame_bottom_margin);
        Place_in_twips(this->*k.frame, {f.left * w, f.top * h, fw, fh});
        window_height = std::max(window_height, f.top * h + fh + frame_bottom_margin);

        // The sketch picture.
        if (k.sketch) {
            const Sketch_place& p = k.sketch_place;
            Place_in_twips(this->*k.sketch, {p.left * fw, p.top * design_fh, p.width * fw, p.height * design_fh});
        }

        // The heads stand on one line; the rows start right under them.
        for (int column = 0; column < Load_box_columns(k.kind); ++column) {
            const Column_place& place = k.columns[column];
            const double head_width =
                column == k.g_wide_head && group_ == Load_group::G ? g_wide_head_width : place.width;
            Place_in_twips(this->*k.heads[static_cast<size_t>(column)],
                           {place.left, head_top, head_width, head_height});
            for (int row = 0; row < rows; ++row) {
                const double top = head_top + head_height + k.rows.gap + k.rows.pitch * row;
                Place_in_twips(Box(k.kind, column, row), {place.left, top, place.width, k.rows.height});
            }
        }
    }

    if (window_height > h) resize(Twips_to_pixels(w), Twips_to_pixels(window_height));

    const double ok_left = 0.1 * w, ok_top = 0.05 * h;
    Place_in_twips(Cmdok, {ok_left, ok_top, ok_width, ok_height});
    const double gap = group_ == Load_group::Q1 ? 100 : 200;
    Place_in_twips(Cmd_last_clear, {ok_left + ok_width + gap, ok_top, clear_width, clear_height});

    for (Picture_box* picture : {Pictrapes, Picpunkt, Picmom}) Set_scale(*picture, 0, 100, 100, 0);

    // Tab order: the uniform, trapezoidal, moment and point rows, row by row
    // and left to right, then "Remove all loads" and OK.
    QWidget* previous = nullptr;
    auto chain = [&](QWidget* next) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    };
    for (Load_kind kind : load_kinds_enter_order)
        for (int row = 0; row < Load_box_rows(kind); ++row)
            for (int column = 0; column < Load_box_columns(kind); ++column) chain(Box(kind, column, row));
    chain(Cmd_last_clear);
    chain(Cmdok);
}

Text_box* Load_window::Next_frame_first(Load_kind kind) const {
    const auto* at = std::find(std::begin(load_kinds_enter_order), std::end(load_kinds_enter_order), kind);
    if (at == std::end(load_kinds_enter_order) || at + 1 == std::end(load_kinds_enter_order)) return nullptr;
    return Box(*(at + 1), load_col::span, 0);
}

// --- commands -------------------------------------------------------------------

void Load_window::Cmdok_Click() {
    switch (group_) {
    case Load_group::G: Compact_permanent_load_rows(); break;
    case Load_group::Q1: Compact_q1_load_rows(); break;
    case Load_group::Q2: Compact_q2_load_rows(); break;
    }
    if (group_ == Load_group::G) services->Clear_picture("Picresult");
    services->Clear_picture("Picegenlast");
    services->Clear_picture("Picnyttelast");

    overlap_found = false;
    double_uniform = false;
    load_input_error = false;
    const Load_pictures_drawn_once drawn_once;
    {
        const QPointer<Load_window> outer = window_taking_rows;
        window_taking_rows = this;
        Redraw_load_pictures();
        window_taking_rows = outer;
    }

    // A refused row keeps the window open for its correction.
    if (load_input_error) return;
    hide();
    if (!data_loading && !load_input_error) Run_calculation();
}

void Load_window::Cmd_last_clear_Click() {
    switch (group_) {
    case Load_group::G: Clear_permanent_loads(); break;
    case Load_group::Q1: Clear_q1_loads(); break;
    case Load_group::Q2: Clear_q2_loads(); break;
    }
}

void Load_window::Form_Activate() {
    const bool eng = Is_english();
    switch (group_) {
    case Load_group::G: eng ? Set_g_dialog_captions_eng() : Set_g_dialog_captions_nor(); break;
    case Load_group::Q1: eng ? Set_q1_dialog_captions_eng() : Set_q1_dialog_captions_nor(); break;
    case Load_group::Q2: eng ? Set_q2_dialog_captions_eng() : Set_q2_dialog_captions_nor(); break;
    }
    // The sketches are constant: drawn afresh they show the same picture.
    Picmom->Cls();
    Draw_moment_sketch(*Picmom);
    Set_scale(*Picmom, 0, 100, 100, 0);
    Pictrapes->Cls();
    Draw_trapezoid_sketch(*Pictrapes);
    Set_scale(*Pictrapes, 0, 100, 100, 0);
    Picpunkt->Cls();
    Draw_point_load_sketch(*Picpunkt);
    Set_scale(*Picpunkt, 0, 100, 100, 0);
}

void Load_window::Place_at_first_show() {
    if (placed_) return;
    placed_ = true;
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QRect over = owner && owner->isVisible() ? owner->frameGeometry() : area;
    const int step = Twips_to_pixels(cascade_step_twips) * static_cast<int>(group_);
    QPoint at = over.center() - QPoint(width() / 2, height() / 2) + QPoint(step, step);
    if (area.isValid()) {
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(at);
}

void Load_window::Show_modal() {
    if (isVisible()) hide();
    Place_at_first_show();
    setWindowModality(Qt::ApplicationModal);
    exec();
    setWindowModality(Qt::NonModal);
}

void Load_window::Show_for_correction() {
    if (!isVisible()) {
        // Under a modal load window a window shown without blocking would
        // take no input: it comes on top of it, modal itself.
        QWidget* modal = QApplication::activeModalWidget();
        setWindowModality(modal && modal != this ? Qt::ApplicationModal : Qt::NonModal);
        Place_at_first_show();
        show();
        // Its captions and sketches as the activation sets them: the message
        // of the refused row comes up before the window is activated.
        Form_Activate();
    }
    // Open already, maybe behind another window: it comes to the front.
    raise();
    activateWindow();
}

void Load_window::reject() {
    Run_guarded([this] {
        // As a click on OK: the box being edited is left first. A box that
        // refuses its entry has said so and keeps the focus; the rows are
        // not read again over it (one refusal, one message).
        const int shown = Message_boxes_shown();
        Cmdok->setFocus(Qt::OtherFocusReason);
        Focus_events::Flush();
        if (Message_boxes_shown() != shown || focusWidget() != Cmdok) return;
        if (isVisible()) Cmdok_Click();
    });
}

bool Load_window::event(QEvent* e) {
    const bool result = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) Run_guarded([this] { Form_Activate(); });
    return result;
}

void Load_window::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
            if (focusWidget() == Cmdok) Cmdok->click();
        }
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// --- navigation -------------------------------------------------------------------

void Load_box_keypress(Text_box* box, QWidget* next_in_row, QWidget* next_row_first, QWidget* next_frame_first,
                       QWidget* closing_button, int16_t& key, const std::string& code) {
    if (!Is_enter_or_tab(key)) return;
    const bool empty = box && box->text().isEmpty();
    QWidget* target = nullptr;
    if (code == "fb_linje")
        target = empty ? next_frame_first : next_in_row;
    else if (code == "mb_linje")
        target = next_in_row;
    else if (code == "sb_linje")
        target = next_row_first;
    else if (code == "sb_frame")
        target = next_frame_first;
    else if (code == "fb_slast")
        target = empty ? closing_button : next_in_row;
    else if (code == "sb_slast")
        target = closing_button;
    if (target) target->setFocus(Qt::TabFocusReason);
    key = 0;
}

// --- captions --------------------------------------------------------------------

namespace {

struct Load_window_captions {
    const char* window;
    const char* clear;
    const char* moment;
    const char* uniform;
    const char* trapezoid;
    const char* point;
    const char* span;
};

void Set_captions(Load_group group, const Load_window_captions& c) {
    Load_window& w = Load_window_of(group);
    w.setWindowTitle(QString::fromUtf8(c.window));
    w.Cmd_last_clear->setText(QString::fromUtf8(c.clear));
    w.Fra_mom->setTitle(QString::fromUtf8(c.moment));
    w.Lblf_m->setText(QString::fromUtf8(c.span));
    w.Fra_jevn->setTitle(QString::fromUtf8(c.uniform));
    w.Lblf_j->setText(QString::fromUtf8(c.span));
    w.Fra_trap->setTitle(QString::fromUtf8(c.trapezoid));
    w.Lblf_t->setText(QString::fromUtf8(c.span));
    w.Fra_punkt->setTitle(QString::fromUtf8(c.point));
    w.Lblf_p->setText(QString::fromUtf8(c.span));
}

constexpr const char* eng_moment = "Moment loads (kNm, m)";
constexpr const char* eng_uniform = "Uniform loads (kN/m)";
constexpr const char* eng_trapezoid = "Trapezoidal loads (kN/m, m)";
constexpr const char* eng_point = "Point loads (kN, m)";

}  // namespace

void Set_g_dialog_captions_eng() {
    Set_captions(Load_group::G, {"Permanent loads (G)", "Remove all loads", eng_moment, eng_uniform, eng_trapezoid,
                                 eng_point, " Span"});
}
void Set_q1_dialog_captions_eng() {
    Set_captions(Load_group::Q1, {"Variable loads (Q1)", "Remove all loads", eng_moment, eng_uniform, eng_trapezoid,
                                  eng_point, " Span"});
}
void Set_q2_dialog_captions_eng() {
    Set_captions(Load_group::Q2, {"Variable loads (Q2)", "Remove all loads", eng_moment, eng_uniform, eng_trapezoid,
                                  eng_point, " Span"});
}
void Set_g_dialog_captions_nor() {
    Set_captions(Load_group::G,
                 {"Permanente laster (G)", "Fjern alle laster", "Moment laster (kNm, m)", "Jevn fordelte laster (kN/m)",
                  "Trapes laster (kN/m)", "Punkt laster (kN, m)", " Felt"});
}
void Set_q1_dialog_captions_nor() {
    Set_captions(Load_group::Q1,
                 {"Variabel last (Q1)", "Fjern alle laster", "Moment laster (kNm ,m)", "Jevn fordelte laster kN/m)",
                  "Trapes laster (kN/m)", "Punkt laster (kN, m)", " Felt"});
}
void Set_q2_dialog_captions_nor() {
    Set_captions(Load_group::Q2,
                 {"Variabel last (Q2)", "Fjern alle laster", "Moment laster (kNm ,m)", "Jevn fordelte laster kN/m)",
                  "Trapes laster (kN/m)", "Punkt laster (kN, m)", " Felt"});
}
