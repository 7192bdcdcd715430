/*
 * Builds the modal setup window and carries its choices straight into the global settings (annex,
 * lang, the psi0 indices, the classes and user_lf). The constructor creates the controls, places
 * them and then connects the handlers; Form_Activate later fills them from the settings by running
 * the same handlers a user's choice runs. Annexes are found by list position, so Annex_list_items
 * and Setup_annexes must keep the same order. A factor entry that fails its check is remembered as
 * the refused box, and saving, OK, Escape and the close box stop there until it is corrected. OK
 * marks the window as unloaded, and mnudefault_Click deletes it after the modal loop has ended.
 */
#include "settings/frm_setup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/load_factors.h"
#include "analysis/main_form.h"
#include "common/format.h"
#include "common/number_text.h"
#include "platform/keys.h"
#include "platform/main_window_size.h"
#include "platform/run_guarded.h"
#include "platform/text_box_filter.h"
#include "platform/twips.h"
#include "platform/twips_layout.h"
#include "settings/default_data.h"
#include "settings/psi0_windows.h"
#include "settings/user_factors.h"

namespace {

// Refers to the window without owning it: the main window is its Qt parent. As a QPointer it turns
// null by itself if the window is destroyed together with that parent.
QPointer<frmSetup> loaded_window;

// The frame that shows an annex's class.
enum class Class_frame { none, norway, nordic };

// One item of the annex list, in list order (the codes of
// Annex_list_items).
struct Setup_annex {
    // Tells which other members may be used. Rows with none hold null pointers, so cls and factor
    // must not be dereferenced before the frame has been checked.
    Class_frame frame;
    int16_t* cls;                // the class of a Swedish, Finnish or Danish annex
    float* factor;               // and its factor
    // Null in the Norwegian row as well; Opt_class_Click reads it only for nordic rows.
    const char* factor_caption;  // Lbl_kfi_sfd_1 once a class is chosen
};

// Row i belongs to item i of Annex_list_items. The rows hold the addresses of the global classes
// and factors, so writing through a row changes the data model itself. A new annex needs an entry
// at the same position in both tables, and user_defined_index must still point at "Use".
const std::array<Setup_annex, 7>& Setup_annexes() {
    static const std::array<Setup_annex, 7> annexes = {{
        {Class_frame::none, nullptr, nullptr, nullptr},        // Euc
        {Class_frame::norway, &class_nor, &kfi_nor, nullptr},  // Nor
        {Class_frame::nordic, &class_swe, &sk_swe, "Sk ="},    // Swe
        {Class_frame::nordic, &class_fin, &kfi_fin, "Kfi ="},  // Fin
        {Class_frame::nordic, &class_den, &kfi_den, "Kfi ="},  // Den
        {Class_frame::none, nullptr, nullptr, nullptr},        // Uk
        {Class_frame::none, nullptr, nullptr, nullptr},        // Use
    }};
    return annexes;
}

constexpr int user_defined_index = 6;

// The list index of the annex in use; a code none of the seven stand for
// gives 0 ("EC").
int Annex_index() {
    const auto& items = Annex_list_items();
    for (size_t i = 0; i < items.size(); ++i)
        if (annex == items[i].code) return static_cast<int>(i);
    // Differs from Annex_row on purpose of use: the list needs something to select, so an unknown
    // code falls back to the first item.
    return 0;
}

// The row of the annex in use, or nullptr.
const Setup_annex* Annex_row() {
    const auto& items = Annex_list_items();
    for (size_t i = 0; i < items.size(); ++i)
        if (annex == items[i].code) return &Setup_annexes()[i];
    // Null means that no class can be looked up, and callers must test for it before reading the
    // row.
    return nullptr;
}

// An option chosen by code runs its Click even when it was chosen already.
void Choose(Option_button* option) {
    // Clearing first makes the next call a real change from false to true, whatever the option
    // showed before.
    option->Set_value(false);
    option->Set_value(true);
}

// The picture of the two picture buttons: a pair of spectacles, 30 x 30.
QIcon Spectacles() {
    QPixmap picture(30, 30);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QRectF(2, 11, 11, 9));
    p.drawEllipse(QRectF(17, 11, 11, 9));
    // Qt counts arc angles in sixteenths of a degree: the arc starts at 30 degrees and spans 120,
    // ending at 150, which is the upper curve between the two lenses.
    p.drawArc(QRectF(12, 12, 6, 6), 30 * 16, 120 * 16);
    p.drawLine(QPointF(2, 14), QPointF(0, 10));
    p.drawLine(QPointF(28, 14), QPointF(30, 10));
    return QIcon(picture);
}

QComboBox* New_list(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    return list;
}

QLabel* New_label(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(name);
    return label;
}

QGroupBox* New_frame(QWidget* parent, const char* name, const char* caption = "") {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(name);
    return frame;
}

Command_button* New_button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new Command_button(parent, name);
    button->setText(QString::fromUtf8(caption));
    // Enter in a box never presses a button of the window.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

// --- loading ----------------------------------------------------------------------

frmSetup::frmSetup(QWidget& owner) : QDialog(&owner) {
    setObjectName("frmSetup");
    setWindowTitle("Setup");
    loaded_window = this;
    // The order matters: Layout dereferences the controls made here, and the handlers are
    // connected last, so that filling the lists cannot reach them.
    Create_controls();
    Layout();
    Connect_handlers();
}

frmSetup::~frmSetup() {
    // After OK a newer window may already be registered while this one waits to be deleted; its
    // registration must not be wiped.
    if (loaded_window == this) loaded_window = nullptr;
}

void frmSetup::Create_controls() {
    Fra_loadcomb = New_frame(this, "Fra_loadcomb", "EN 1990-1-1 + NA  (Loadfactors/Loadcombination)");
    Comb_country = New_list(Fra_loadcomb, "Comb_country");

    // Fra_faktorer and Fra_user_load are siblings that share one rectangle in Layout;
    // Show_annex_frames shows one and hides the other.
    Fra_faktorer = New_frame(Fra_loadcomb, "Fra_faktorer");
    Fra_psi0 = New_frame(Fra_faktorer, "Fra_psi0", "psi0 values");
    Lbl_psi0_1 = New_label(Fra_psi0, "Lbl_psi0_1", "Q1 :");
    Comb_psi0_1 = New_list(Fra_psi0, "Comb_psi0_1");
    Lbl_psi0_2 = New_label(Fra_psi0, "Lbl_psi0_2", "Q2 :");
    Comb_psi0_2 = New_list(Fra_psi0, "Comb_psi0_2");
    Cmd_psi0 = New_button(Fra_psi0, "Cmd_psi0", "");
    Cmd_psi0->setIcon(Spectacles());

    Fra_sik_class = New_frame(Fra_faktorer, "Fra_sik_class", "Safety class");
    for (int16_t c = 1; c <= 3; ++c) {
        Opt_class[static_cast<size_t>(c)] = new Option_button(Fra_sik_class, QStringLiteral("Opt_class%1").arg(c));
        Opt_class[static_cast<size_t>(c)]->setText(QString::number(c));
    }
    Lbl_kfi_sfd_1 = New_label(Fra_sik_class, "Lbl_kfi_sfd_1", "Kfi=");
    Lbl_kfi_sfd_2 = New_label(Fra_sik_class, "Lbl_kfi_sfd_2", "");

    Fra_class_nor = New_frame(Fra_faktorer, "Fra_class_nor", "Reliability class");
    Opt_class_nor_1 = new Option_button(Fra_class_nor, "Opt_class_nor_1");
    Opt_class_nor_1->setText("1");
    Opt_class_nor_2_4 = new Option_button(Fra_class_nor, "Opt_class_nor_2_4");
    Opt_class_nor_2_4->setText("2 - 4");
    Lbl_kfi_1 = New_label(Fra_class_nor, "Lbl_kfi_1", "Kfi=");
    Lbl_kfi_2 = New_label(Fra_class_nor, "Lbl_kfi_2", "");

    Fra_user_load = New_frame(Fra_loadcomb, "Fra_user_load", "User defined loadfactors");
    Fra_uls_a = New_frame(Fra_user_load, "Fra_uls_a", "Loadfactors (a)");
    Fra_uls_b = New_frame(Fra_user_load, "Fra_uls_b", "Loadfactors (b)");
    Cmd_user = New_button(Fra_user_load, "Cmd_user", "");
    Cmd_user->setIcon(Spectacles());
    const std::array<QGroupBox*, 2> uls = {Fra_uls_a, Fra_uls_b};
    const char* suffix[2] = {"a", "b"};
    for (size_t f = 0; f < 2; ++f) {
        const std::string s = suffix[f];
        // The names keep their designed case (Lbl_uls_a but lbl_uls_b).
        Lbl_uls[f] = New_label(uls[f], (f == 0 ? "Lbl_uls_" + s : "lbl_uls_" + s).c_str(), "ULS");
        Lbl_sls[f] = New_label(uls[f], ("lbl_sls_" + s).c_str(), "  SLS");
        Lbl_g[f] = New_label(uls[f], ("Lbl_g_" + s).c_str(), "(G) =");
        Lbl_q1[f] = New_label(uls[f], ("lbl_Q1_" + s).c_str(), "(Q1) =");
        Lbl_q2[f] = New_label(uls[f], ("lbl_Q2_" + s).c_str(), "(Q2) =");
    }
    const auto& boxes = User_factor_boxes();
    // Index i links three things throughout the class: the row in User_factor_boxes, the box
    // Txtlf[i] and, through the row's factor member, the value in user_lf. Txtlf has twelve
    // places, so the table must not have more rows.
    for (size_t i = 0; i < boxes.size(); ++i)
        Txtlf[i] = new Text_box(uls[static_cast<size_t>(boxes[i].frame)], boxes[i].name);

    Cmd_save = New_button(this, "Cmd_save", "Save to file");
    Cmd_ok = New_button(this, "Cmd_ok", "OK");
}

// Prefers the rectangle Place recorded over the pixel geometry. Sizes derived from it in Layout
// therefore do not pick up pixel rounding at each nesting level. A control that was never placed
// is converted from its pixels, and a null pointer gives an empty rectangle.
Twips_rect frmSetup::Twips(const QWidget* control) const {
    const auto it = twips_.find(control);
    if (it != twips_.end()) return it->second;
    if (!control) return {};
    const QRect g = control->geometry();
    return {Pixels_to_twips(g.x()), Pixels_to_twips(g.y()), Pixels_to_twips(g.width()), Pixels_to_twips(g.height())};
}

void frmSetup::Place(QWidget* control, double left, double top, double width, double height) {
    // Recorded before anything is resized, because Layout computes later controls from this entry
    // and showEvent reads the window's own entry again.
    twips_[control] = {left, top, width, height};
    // For the window itself just the outer size is applied; left and top are recorded but do not
    // move it.
    if (control == this) {
        Resize_outer(*this, width, height);
        return;
    }
    Place_in_twips(control, {left, top, width, height});
}

// Most sizes are fractions of a control placed earlier, so a parent must be placed before its
// children and a reference control before those aligned to it. For example, Fra_loadcomb is 0.95 x
// 0.38 = 0.361 of the nominal main width, and Fra_faktorer is 0.95 of that, about 0.343.
void frmSetup::Layout() {
    auto W = [this](const QWidget* c) { return Twips(c).width; };
    auto H = [this](const QWidget* c) { return Twips(c).height; };
    auto L = [this](const QWidget* c) { return Twips(c).left; };
    auto T = [this](const QWidget* c) { return Twips(c).top; };
    auto R = [this](const QWidget* c) { return Twips(c).left + Twips(c).width; };

    // The main window is laid out once at its nominal size and keeps that
    // layout when resized; the setup window is sized from the same.
    Place(this, 0, 0, 0.38 * nominal_main_width, 0.4 * nominal_main_height);
    const QWidget* w = this;
    Place(Fra_loadcomb, 0.02 * W(w), 0.02 * H(w), 0.95 * W(w), 0.65 * H(w));
    Place(Comb_country, 360, 0.1 * H(Fra_loadcomb), 3135, 345);
    for (QGroupBox* f : {Fra_faktorer, Fra_user_load})
        Place(f, 0.02 * W(Fra_loadcomb), 0.25 * H(Fra_loadcomb), 0.95 * W(Fra_loadcomb), 0.7 * H(Fra_loadcomb));

    Place(Fra_psi0, 0.02 * W(Fra_faktorer), 0.1 * H(Fra_faktorer), 0.5 * W(Fra_faktorer), 0.85 * H(Fra_faktorer));
    Place(Lbl_psi0_1, 0.01 * W(Fra_psi0), 0.17 * H(Fra_psi0), 0.4 * W(Fra_psi0), 375);
    Place(Comb_psi0_1, R(Lbl_psi0_1) + 150, T(Lbl_psi0_1), 0.43 * W(Fra_psi0), 345);
    Place(Lbl_psi0_2, L(Lbl_psi0_1), 0.45 * H(Fra_psi0), 735, 375);
    Place(Comb_psi0_2, L(Comb_psi0_1), T(Lbl_psi0_2), W(Comb_psi0_1), 345);
    Place(Cmd_psi0, 0.35 * W(Fra_psi0), 0.72 * H(Fra_psi0), 555, 315);

    // The two class frames lie on top of each other as well; Comb_country_Click sees to it that at
    // most one of them is visible.
    for (QGroupBox* f : {Fra_sik_class, Fra_class_nor})
        Place(f, R(Fra_psi0) + 50, T(Fra_psi0), 0.3 * W(Fra_faktorer), H(Fra_psi0));
    // Entry 0 is a filler, so that the class number can be used as the index, as in Opt_class.
    const double option_left[4] = {0, 0.08, 0.4, 0.7};
    for (size_t c = 1; c <= 3; ++c)
        Place(Opt_class[c], option_left[c] * W(Fra_sik_class), 0.3 * H(Fra_sik_class), 375, 255);
    Place(Lbl_kfi_sfd_1, 0.1 * W(Fra_sik_class), 0.65 * H(Fra_sik_class), 375, 285);
    Place(Lbl_kfi_sfd_2, 0.45 * W(Fra_sik_class), T(Lbl_kfi_sfd_1) - 50, 495, 285);
    Place(Opt_class_nor_1, 0.3 * W(Fra_class_nor), 240, 375, 255);
    Place(Opt_class_nor_2_4, L(Opt_class_nor_1), 0.45 * H(Fra_class_nor), 975, 255);
    Place(Lbl_kfi_1, 0.1 * W(Fra_class_nor), 0.75 * H(Fra_class_nor), 375, 285);
    Place(Lbl_kfi_2, 0.45 * W(Fra_class_nor), T(Lbl_kfi_1) - 50, 495, 285);

    Place(Fra_uls_a, 0.02 * W(Fra_user_load), 0.1 * H(Fra_user_load), 0.4 * W(Fra_user_load), 0.8 * H(Fra_user_load));
    Place(Fra_uls_b, R(Fra_uls_a) + 50, T(Fra_uls_a), W(Fra_uls_a), H(Fra_uls_a));
    Place(Cmd_user, 0.85 * W(Fra_user_load), 0.45 * H(Fra_user_load), 615, 420);

    // The grid of each factor frame: headings, row labels, ULS and SLS boxes.
    const std::array<QGroupBox*, 2> uls = {Fra_uls_a, Fra_uls_b};
    for (size_t f = 0; f < 2; ++f) {
        const QGroupBox* frame = uls[f];
        Place(Lbl_uls[f], 0.35 * W(frame), 0.15 * H(frame), 495, 255);
        Place(Lbl_sls[f], 0.66 * W(frame), T(Lbl_uls[f]), 495, 255);
        Place(Lbl_g[f], 0.02 * W(frame), 0.3 * H(frame), 570, 255);
        Place(Lbl_q1[f], L(Lbl_g[f]), 0.52 * H(frame), 570, 255);
        Place(Lbl_q2[f], L(Lbl_g[f]), 0.735 * H(frame), 570, 255);
    }
    const auto& boxes = User_factor_boxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto f = static_cast<size_t>(boxes[i].frame);
        // Row 0 is G, row 1 is Q1 and any other row is Q2; the box takes its top from that label,
        // so moving a label moves its boxes too.
        const QLabel* row_label = boxes[i].row == 0 ? Lbl_g[f] : boxes[i].row == 1 ? Lbl_q1[f] : Lbl_q2[f];
        const double left = boxes[i].uls ? 0.3 * W(uls[f]) : L(Lbl_sls[f]) - 35;
        Place(Txtlf[i], left, T(row_label), 525, 285);
    }

    Place(Cmd_save, 0.4 * W(w), 0.8 * H(w), 1215, 375);
    Place(Cmd_ok, 0.7 * W(w), T(Cmd_save), 945, 375);

    // The three lists, the annex list first; nothing is selected.
    Fill_annex_list(*Comb_country);
    for (QComboBox* list : {Comb_psi0_1, Comb_psi0_2}) {
        const QSignalBlocker quiet(list);
        list->clear();
        // The position in this list is what psi0_index_q1 and psi0_index_q2 store, and what the
        // default-data file keeps: 0 is "0.2", 5 is "0.7", 8 is "1.0". Reordering or inserting
        // items would change the meaning of saved settings, and the 0..8 check in Form_Activate
        // depends on the count.
        for (const char* item : {"0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}) list->addItem(item);
        // A combo box selects its first item by itself when it is filled from empty, so the
        // selection has to be taken back afterwards.
        list->setCurrentIndex(-1);
    }
}

void frmSetup::Connect_handlers() {
    auto on_choice = [this](QComboBox* list, void (frmSetup::*handler)()) {
        // activated is sent for a user's choice, also when the same item is picked again, but not
        // for setCurrentIndex. That is why Select_index has to call the handlers itself.
        connect(list, &QComboBox::activated, this, [this, handler] { Run_guarded([&] { (this->*handler)(); }); });
    };
    on_choice(Comb_country, &frmSetup::Comb_country_Click);
    on_choice(Comb_psi0_1, &frmSetup::Comb_psi0_1_Click);
    on_choice(Comb_psi0_2, &frmSetup::Comb_psi0_2_Click);

    Opt_class_nor_1->Click = [this] { Opt_class_nor_1_Click(); };
    Opt_class_nor_2_4->Click = [this] { Opt_class_nor_2_4_Click(); };
    // c is captured by value, so each option keeps its own class number after the loop has ended.
    for (int16_t c = 1; c <= 3; ++c) Opt_class[static_cast<size_t>(c)]->Click = [this, c] { Opt_class_Click(c); };

    Cmd_psi0->Click = [this] { Cmd_psi0_Click(); };
    Cmd_user->Click = [this] { Cmd_user_Click(); };
    Cmd_save->Click = [this] { Cmd_save_Click(); };
    Cmd_ok->Click = [this] { Cmd_ok_Click(); };

    const auto& boxes = User_factor_boxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        Text_box* box = Txtlf[i];
        box->GotFocus = [box] { Factor_box_got_focus(*box); };
        // TxtlfN_2_bruk_b too: Enter there neither moves on nor presses a button.
        box->KeyPress = [box](int16_t& key) { Factor_box_keypress(box, key); };
        box->LostFocus = [this, i] { Factor_box_left(i); };
    }
}

void frmSetup::Factor_box_left(size_t i) {
    Text_box* box = Txtlf[i];
    // The box's row selects the member of user_lf that the check receives together with the box.
    const bool accepted = Check_factor_text(user_lf.*(User_factor_boxes()[i].factor), *box);
    // Accepting a different box does not lift the refusal; the refused box itself must pass.
    if (accepted && refused_box_ == box) refused_box_ = nullptr;
    if (!accepted) {
        refused_box_ = box;
        // The text is kept so that Take_over_focused_box can tell an untouched refused entry from
        // one that has been edited since.
        refused_text_ = box->text();
    }
}

// Escape or a key can close or save while a box still has the focus, so its LostFocus has not run
// yet and the check is made here. If the text equals the refused one, the check is skipped and the
// focus simply returns to the box; if it was changed, it is checked anew. True means that the
// caller must stop.
bool frmSetup::Take_over_focused_box() {
    for (size_t i = 0; i < Txtlf.size(); ++i)
        // A refused entry that was just reported is not reported again.
        if (Txtlf[i]->hasFocus() && Txtlf[i]->isModified() &&
            !(Txtlf[i] == refused_box_ && Txtlf[i]->text() == refused_text_))
            Factor_box_left(i);
    return Back_to_refused_box();
}

Text_box* frmSetup::Factor_box(const std::string& name) const {
    const auto& boxes = User_factor_boxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        if (name == boxes[i].name) return Txtlf[i];
    return nullptr;
}

// --- captions ----------------------------------------------------------------------

void frmSetup::Set_setup_captions() {
    struct Caption {
        QWidget* control;
        const char* eng;
        const char* nor;  // nullptr: not set in Norwegian
    };
    // A null Norwegian text leaves the caption as it stands, so Fra_sik_class keeps its English
    // title.
    const Caption captions[] = {
        {this, "Setup", "Setup"},
        {Fra_loadcomb, "EN 1990-1-1 + NA  (Loadfactors/Loadcombination)",
         "EN 1990-1-1 + NA  (Lastfaktorer/Lastkombinasjoner)"},
        {Cmd_save, "Save to file", "Lagre på fil"},
        {Fra_psi0, "psi0 values", "psi0 verdier"},
        {Lbl_psi0_1, "Q1 :", "Q1 :"},
        {Lbl_psi0_2, "Q2 :", "Q2 :"},
        {Fra_user_load, "User defined loadfactors", "Bruker definerte lastfaktorer"},
        {Fra_uls_a, "Loadfactors (a)", "Lastfaktorer (a)"},
        {Fra_uls_b, "Loadfactors (b)", "Lastfaktorer (b)"},
        {Fra_sik_class, "Safety class", nullptr},
        {Fra_class_nor, "Reliability class", "Pålitighets klasse"},
    };
    const bool eng = Is_english();
    for (const Caption& c : captions) {
        const char* text = eng ? c.eng : c.nor;
        if (!text) continue;
        // The literals hold letters outside ASCII, such as those in "Lagre på fil", and must be
        // read as UTF-8.
        const QString caption = QString::fromUtf8(text);
        // The window is tested first because its caption is the window title; the other kinds are
        // told apart by cast, since a group box has a title where labels and buttons have a text.
        if (c.control == this)
            setWindowTitle(caption);
        else if (auto* frame = qobject_cast<QGroupBox*>(c.control))
            frame->setTitle(caption);
        else if (auto* label = qobject_cast<QLabel*>(c.control))
            label->setText(caption);
        else if (auto* button = qobject_cast<QAbstractButton*>(c.control))
            button->setText(caption);
    }
}

// --- choices -----------------------------------------------------------------------

void frmSetup::Select_index(QComboBox& list, int index) {
    {
        // Silent just while the index changes; the matching handler is then called once, directly.
        const QSignalBlocker quiet(&list);
        list.setCurrentIndex(index);
    }
    // With nothing selected the handler would store -1 as a psi0 index, so the stored value is
    // left alone instead.
    if (list.currentIndex() < 0) return;
    if (&list == Comb_country)
        Comb_country_Click();
    else if (&list == Comb_psi0_1)
        Comb_psi0_1_Click();
    else if (&list == Comb_psi0_2)
        Comb_psi0_2_Click();
}

void frmSetup::Show_annex_frames() {
    // Hiding a frame that contains the focus makes Qt move the focus elsewhere; the guard covers
    // both visibility changes.
    const Focus_events::Quiet quiet;
    const bool user = annex == "Use";
    Fra_user_load->setVisible(user);
    Fra_faktorer->setVisible(!user);
}

// Brings the options in line with the stored class. A valid class goes through Choose and thus
// through the option's Click: with "Swe" and class_swe 2, Opt_class[2] is chosen and
// Opt_class_Click(2) renews sk_swe, the labels and the results. Any other class clears the
// options, and the stored value stays.
void frmSetup::Select_class_option() {
    const Setup_annex* row = Annex_row();
    if (!row) return;
    if (row->frame == Class_frame::norway) {
        if (class_nor == 1)
            Choose(Opt_class_nor_1);
        else if (class_nor == 2)
            Choose(Opt_class_nor_2_4);
        else {
            Opt_class_nor_1->Set_value(false);
            Opt_class_nor_2_4->Set_value(false);
        }
    } else if (row->frame == Class_frame::nordic) {
        // Nordic rows always have a class pointer, so no null check is needed here.
        const int16_t cls = *row->cls;
        // Also keeps the class within the used places 1..3 of Opt_class.
        if (cls >= 1 && cls <= 3)
            Choose(Opt_class[static_cast<size_t>(cls)]);
        else
            for (size_t c = 1; c <= 3; ++c) Opt_class[c]->Set_value(false);
    }
}

void frmSetup::Comb_country_Click() {
    // While data is being loaded the handler must not overwrite annex and lang; the list then
    // shows the item without storing it.
    if (data_loading) return;
    const int index = Comb_country->currentIndex();
    if (index < 0 || index >= static_cast<int>(Setup_annexes().size())) return;
    const Setup_annex& row = Setup_annexes()[static_cast<size_t>(index)];
    const char* code = Annex_list_items()[static_cast<size_t>(index)].code;

    if (index == user_defined_index) {
        // The class frames and the captions stay as they are until the next
        // activation.
        annex = code;
        lang = "Eng";
    } else if (row.frame == Class_frame::norway) {
        // Must come before Select_class_option, which finds its row through annex.
        annex = code;
        {
            const Focus_events::Quiet quiet;
            Fra_class_nor->setVisible(true);
        }
        Select_class_option();
        {
            const Focus_events::Quiet quiet;
            Fra_sik_class->setVisible(false);
        }
        // Set before the captions are renewed, since these follow the language in use. Norwegian
        // can stay in force with this annex; the other branches set English.
        lang = Is_norwegian() ? "Nor" : "Eng";
        Set_setup_captions();
    } else {
        annex = code;
        lang = "Eng";
        Set_setup_captions();
        const bool nordic = row.frame == Class_frame::nordic;
        {
            const Focus_events::Quiet quiet;
            Fra_class_nor->setVisible(false);
            Fra_sik_class->setVisible(nordic);
        }
        // The class option comes after annex is set, because Opt_class_Click writes to the class
        // of whichever annex is in use.
        if (nordic) Select_class_option();
    }

    // Away from the user factors a refused entry no longer stands in the
    // way: its box shows the stored factor again, which never took it.
    if (!(annex == "Use")) Drop_refused_entry();
    Show_annex_frames();
    // Needed even though a chosen class option has already run the analysis: annexes without a
    // class, and classes out of range, run no option handler.
    Run_calculation();
}

void frmSetup::Comb_psi0_1_Click() {
    // Stores the list position, not the psi0 value shown.
    psi0_index_q1 = static_cast<int16_t>(Comb_psi0_1->currentIndex());
    Run_calculation();
}

void frmSetup::Comb_psi0_2_Click() {
    psi0_index_q2 = static_cast<int16_t>(Comb_psi0_2->currentIndex());
    Run_calculation();
}

// The class is stored first, then its factor is fetched and shown, and the analysis comes last so
// that it works with the new factor.
void frmSetup::Opt_class_nor_1_Click() {
    class_nor = 1;
    Class_factor_of("Nor", class_nor, kfi_nor);
    Lbl_kfi_2->setText(QString::fromStdString(Format(kfi_nor, "0.00", Decimal_separator())));
    Run_calculation();
}

void frmSetup::Opt_class_nor_2_4_Click() {
    // The value 2 stands for the whole group "2 - 4"; Select_class_option maps it back to this
    // option.
    class_nor = 2;
    Class_factor_of("Nor", class_nor, kfi_nor);
    Lbl_kfi_2->setText(QString::fromStdString(Format(kfi_nor, "0.00", Decimal_separator())));
    Run_calculation();
}

void frmSetup::Opt_class_Click(int16_t cls) {
    // The options act by the annex in use; with an annex without these
    // classes they only run the analysis.
    const Setup_annex* row = Annex_row();
    // Writes through the row's pointers: with annex "Den" and class 3, class_den becomes 3,
    // kfi_den is renewed and the label reads "Kfi =". With "Swe" the same steps act on class_swe
    // and sk_swe, and the label reads "Sk =".
    if (row && row->frame == Class_frame::nordic) {
        *row->cls = cls;
        Class_factor_of(annex.str(), cls, *row->factor);
        Lbl_kfi_sfd_1->setText(QString::fromUtf8(row->factor_caption));
        Lbl_kfi_sfd_2->setText(QString::fromStdString(Format(*row->factor, "0.00", Decimal_separator())));
    }
    Run_calculation();
}

// --- activation ----------------------------------------------------------------------

void frmSetup::showEvent(QShowEvent* event) {
    const Twips_rect outer = Twips(this);
    Resize_outer(*this, outer.width, outer.height);
    QDialog::showEvent(event);
}

void frmSetup::Form_Activate() {
    Set_setup_captions();
    // Runs Comb_country_Click, which stores the selected item's code. A code that is not in the
    // list is thereby replaced by that of the first item, unless data is being loaded.
    Select_index(*Comb_country, Annex_index());
    // An index outside the nine items selects nothing and stores nothing.
    auto psi0_item = [](int16_t index) { return index >= 0 && index <= 8 ? index : -1; };
    Select_index(*Comb_psi0_1, psi0_item(psi0_index_q1));
    Select_index(*Comb_psi0_2, psi0_item(psi0_index_q2));
    // Comb_country_Click returns early while data is loading, so the class option and the frames
    // are brought up to date here in any case.
    Select_class_option();
    Show_annex_frames();

    // The boxes show the stored factors, over any entry not yet checked.
    const auto& boxes = User_factor_boxes();
    // Shows two decimals; user_lf itself is not changed by this.
    for (size_t i = 0; i < boxes.size(); ++i)
        Txtlf[i]->Set_text(QString::fromStdString(Format(user_lf.*(boxes[i].factor), "0.00", Decimal_separator())));

    Run_calculation();
}

// --- buttons -----------------------------------------------------------------------

void frmSetup::Drop_refused_entry() {
    if (!refused_box_) return;
    const auto& boxes = User_factor_boxes();
    // refused_box_ is a bare pointer, so the search recovers its index and with it the stored
    // factor to show.
    for (size_t i = 0; i < boxes.size(); ++i)
        if (Txtlf[i] == refused_box_)
            refused_box_->Set_text(
                QString::fromStdString(Format(user_lf.*(boxes[i].factor), "0.00", Decimal_separator())));
    refused_box_->Set_back_colour(QColor(255, 255, 255));
    refused_box_ = nullptr;
    load_input_error = false;
}

bool frmSetup::Back_to_refused_box() {
    if (!refused_box_) return false;
    refused_box_->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmSetup::Cmd_psi0_Click() {
    Show_psi0_window();
    // Back from a psi0 window the setup window is activated again.
    if (!(annex == "Use")) Form_Activate();
}

void frmSetup::Cmd_user_Click() {
    // Must come first: Form_Activate at the end writes the stored factors over the boxes and would
    // wipe the refused entry.
    if (Back_to_refused_box()) return;
    frm_V_info_ULS example(this);
    // Filled before exec, which does not return until the example window is closed.
    example.Form_Activate();
    example.exec();
    Form_Activate();
}

bool frmSetup::Cmd_save_Click() {
    // A refused factor is never written as a default.
    if (Take_over_focused_box()) return false;
    return Save_default_data();
}

void frmSetup::Cmd_ok_Click() {
    // reject leads here too, so Escape and the close box cannot get past a refused entry.
    if (Take_over_focused_box()) return;
    if (annex == "Nor") {
        main_form->Set_visible("Fra_language", -1, true);
        main_form->Set_visible("Cmd_eng", -1, true);
        main_form->Set_visible("Cmd_nor", -1, true);
    }
    Run_calculation();

    // Unloaded: the next "&Setup" loads the window anew.
    unloaded_ = true;
    // From here on Load_setup_window creates a new window, even though this one still exists until
    // its caller deletes it.
    if (loaded_window == this) loaded_window = nullptr;
    const Focus_events::Quiet quiet;
    // Ends the modal loop directly; calling QDialog's reject slot instead would lead back into
    // this method.
    done(QDialog::Accepted);
}

// QDialog sends both Escape and the close box through reject. When Cmd_ok_Click returns early the
// window is still visible, and QDialog then ignores the close.
void frmSetup::reject() { Cmd_ok_Click(); }

void frmSetup::Show_modal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    // Runs before exec, because exec blocks until the window closes.
    Form_Activate();
    // exec shows a hidden dialog again, so it is skipped if the window was already closed during
    // activation.
    if (!unloaded_ && isVisible()) exec();
}

// --- the window of the program ---------------------------------------------------------

frmSetup* Loaded_setup_window() { return loaded_window.data(); }

frmSetup& Load_setup_window(QWidget& owner) {
    // A window loaded for another owner is not reused, since it would be destroyed with that
    // owner.
    if (loaded_window && loaded_window->parent() == &owner) return *loaded_window;
    // Not a leak: the owner becomes the Qt parent and deletes the window, unless mnudefault_Click
    // does so first. The constructor registers it in loaded_window.
    return *new frmSetup(owner);
}

void mnudefault_Click(QWidget& form) {
    // A guarded pointer, because the window can be destroyed while the modal loop runs, for
    // example along with its parent; it is tested again before use.
    QPointer<frmSetup> window = &Load_setup_window(form);
    window->Show_modal();
    // Deleted only after OK has unloaded it; otherwise it stays loaded for the next call.
    if (window && window->Unloaded()) delete window.data();
}

void Fill_annex_list(QComboBox& list) {
    const QSignalBlocker quiet(&list);
    list.clear();
    // Keeps the table's order, because the list position is later used as the index into
    // Annex_list_items and Setup_annexes.
    for (const Annex_list_item& a : Annex_list_items()) list.addItem(QString::fromUtf8(a.item));
    list.setCurrentIndex(-1);  // filling chooses nothing
}
