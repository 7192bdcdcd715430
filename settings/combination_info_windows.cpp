/*
 * Builds and shows a modal window for the current annex from a table of design rectangles (twips)
 * and texts. Show_combination_info_window finds the table row, the constructor creates the
 * controls from it, and Form_Load then corrects their places. Form_Load comes last because it
 * reads back the sizes of the frame and labels. Texts that depend on the language stay empty until
 * Form_Activate, which runs before the window is shown and again when it becomes active.
 */
#include "settings/combination_info_windows.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <cmath>

#include "analysis/data_model.h"
#include "analysis/main_form.h"
#include "platform/run_guarded.h"

namespace {

// Shared by the expression rows of the annex windows and the table cells of the user window, so a
// change here affects both. A row label starting at 120 ends at 855, short of the expressions at
// 960.
constexpr double row_label_width = 735;
constexpr double row_height = 375;
// Left edge of the 6.10b and 6.14b expressions. The 6.10a expression takes its left edge from the
// table row, but its width is still computed from this value.
constexpr double expr_left = 960;
// An expression reaches to this far before the right edge of its frame.
constexpr double expr_right_margin = 240;

// Wording that several rows share. The UK row spells out its own first line, with a blank at the
// end, so an edit here does not reach it.
const char* const following = "The following combinations of basic loads and loadfactors";
const char* const establish_og = "are used to establish design situasjon 6.10a og 6.10b";
// Used by the Euc, Nor, Swe, Den and Uk rows; the Fin and Use rows carry their own expression.
const char* const sls_expr = "G + Q1 + psi0_2*Q2";

// The rows are filled by position, so their values must follow the member order of
// Combination_info_kind. Neighbouring members often have the same type, and two swapped rectangles
// or texts would still compile. The texts are string literals, so the stored pointers stay valid
// for the whole run.
std::vector<Combination_info_kind> Make_kinds() {
    std::vector<Combination_info_kind> k;
    // One window a row, a line each for: annex, name, user, client width and
    // height; Frame3, Frame1, ULS, SLS; OK, Label9, Label10; 6.10a label left,
    // 6.10a expression left and top, 6.14b label left; the three expressions;
    // the English caption and two lines, then the Norwegian ones.
    // clang-format off
    k.push_back({"Euc", "frm_V_loadcomb_ec", false, 5412, 5796,
                 {120, 120, 5175, 5415}, {240, 1320, 4695, 3135}, {120, 240, 4335, 1335}, {120, 1800, 4335, 975},
                 {2040, 4680, 855, 495}, {360, 240, 4215, 375}, {360, 240, 4215, 975},
                 120, 960, 240, 120,
                 "1.35*G + 1.5*psi0_1*Q1 +1.5*psi0_2*Q2",
                 "0.85*1.35*G + 1.5*Q1 +1.5*psi0_2*Q2",
                 sls_expr,
                 "Loadcombination 6.10a og 6.10.b - EC",
                 following,
                 "are used to establish design situasjon 6.10a og 6.10.b",
                 nullptr, nullptr, nullptr});
    // The one annex row with Norwegian texts. The left edge 135 of Frame3 is just a starting
    // value: Form_Load moves it to 0.019 * 6504, about 124.
    k.push_back({"Nor", "frm_V_loadcomb_no", false, 6504, 5484,
                 {135, 0, 6300, 5295}, {120, 1080, 6075, 2895}, {120, 240, 5790, 1335}, {120, 1800, 4935, 855},
                 {2400, 4440, 855, 495}, {360, 240, 4455, 255}, {480, 480, 5145, 255},
                 120, 945, 270, 120,
                 " Kfi*1.35*G + Kfi*1.5*psi0_1*Q1 + Kfi*1.5*psi0_2*Q2",
                 " Kfi*0.89*1.35*G +  Kfi*1.5*Q1 +1.5*psi0_2*Q2",
                 sls_expr,
                 "Design situation 6.10a og 6.10.b - Norway",
                 following,
                 "are used to establish design situation 6.10a and 6.10b",
                 "Design situasjon 6.10a og 6.10.b - Norge",
                 "Følgende kombinasjoner av basis laster og lastfaktorer",
                 "er brukt for å etablere design situasjon 6.10a og 6.10b"});
    // Form_Load leaves Frame3 of this window at the rectangle given here, but it does move Label9
    // and Label10, so their left and top values do not last.
    k.push_back({"Swe", "frm_V_loadcomb_sw", false, 6888, 5556,
                 {0, 0, 6810, 5415}, {120, 1200, 6585, 2895}, {120, 240, 6300, 1335}, {120, 1800, 4815, 855},
                 {2280, 4440, 855, 495}, {360, 240, 5652, 252}, {360, 720, 4620, 255},
                 90, 960, 240, 120,
                 "Sk*1.35*G",
                 "Sk*0.89*1.35*G +Sk*1.5*Q1 +Sk*1.5*psi0_2*Q2",
                 sls_expr,
                 "Loadcombination 6.10a og 6.10b - Sweden",
                 following,
                 establish_og,
                 nullptr, nullptr, nullptr});
    // The nullptr caption at the end makes Form_Activate use the English texts in every language,
    // so the two nullptr lines after it are never read.
    k.push_back({"Den", "frm_V_loadcomb_den", false, 5520, 5172,
                 {45, 0, 5415, 5055}, {240, 960, 5055, 2895}, {120, 240, 4695, 1335}, {120, 1800, 4695, 855},
                 {2160, 4320, 855, 495}, {240, 360, 4812, 252}, {180, 765, 5100, 255},
                 120, 960, 240, 120,
                 "Kfi*1.2*G ",
                 "Kfi*1.0*G +Kfi*1.5*Q1 + Kfi*1.5*psi0_2*Q2",
                 sls_expr,
                 "Loadcombination 6.10a og 6.10b - Denmark",
                 following,
                 establish_og,
                 nullptr, nullptr, nullptr});
    // The code is three characters long including its final blank. The lookup compares whole
    // strings, so "Uk" without the blank finds no window.
    k.push_back({"Uk ", "frm_V_loadcomb_uk", false, 6012, 5112,
                 {90, 0, 5850, 4935}, {240, 960, 5460, 2895}, {120, 240, 5145, 1335}, {120, 1800, 4335, 855},
                 {2340, 4095, 855, 495}, {360, 240, 4575, 250}, {480, 480, 4800, 255},
                 120, 960, 240, 135,
                 "1.35*G + 1.5*psi0_1*Q1 +1.5*psi0_2*Q2",
                 "0.925*1.35*G + 1.5*Q1 +1.5*psi0_2*Q2",
                 sls_expr,
                 "Loadcombination 6.10a og 6.10b - United Kingdom",
                 "The following combinations of basic loads and loadfactors ",
                 establish_og,
                 nullptr, nullptr, nullptr});
    // Frame3 starts at 0 but ends at 0.019 * 5640, about 107, once Form_Load has run.
    k.push_back({"Fin", "frm_V_loadcomb_fin", false, 5640, 5676,
                 {0, 0, 5550, 5415}, {240, 1080, 5145, 2895}, {120, 240, 4875, 1335}, {120, 1800, 4695, 855},
                 {2160, 4320, 855, 495}, {360, 240, 4215, 250}, {360, 600, 4710, 255},
                 120, 960, 240, 120,
                 "Kfi*1.35*G ",
                 "Kfi*1.15*G + Kfi*1.5*Q1 + Kfi*1.5*psi0_2*Q2",
                 "G + V1 + psi0_2*Q2",
                 "Loadcombination 6.10a og 6.10b - Finland",
                 following,
                 "are used to establish design situasjon 6.10a and 6.10b",
                 nullptr, nullptr, nullptr});
    // The user window: Frame3, its ULS and SLS frames, OK and the first two
    // explanation lines; the rest is its own (Create_user_controls).
    k.push_back({"Use", "frm_V_loadcomb_user", true, 5748, 5016,
                 {120, 0, 5535, 4815}, {}, {120, 1440, 3495, 2055}, {120, 3600, 3495, 855},
                 {4080, 3360, 855, 495}, {120, 360, 5175, 255}, {120, 720, 5175, 255},
                 120, 120, 360, 120,
                 nullptr,
                 nullptr,
                 "LF_sls*G + LF_sls*Q1 +LF_sls*Q2",
                 "Design situation a og b",
                 "For loadcombination a and b , the user must define the loadfactors",
                 "in the load form for permanent load G and the two variable",
                 "Design situasjon a og b - User defined",
                 "For lastkombinasjon a og b må brukeren definere lastfaktorer i",
                 "lastformene for permanent last G og de to variable "});
    // clang-format on
    return k;
}

// The further texts of the user window: English, Norwegian.
struct Two_texts {
    const char* english;
    const char* norwegian;
};
// Ends the sentence that runs through Label9 and Label10 of the user row, so the three texts have
// to be edited together in both languages.
const Two_texts user_label11 = {"loads Q1 and Q2", "laster Q1 og Q2"};
const Two_texts user_label17 = {"LF_uls og LF_sls represent user defined loadfactors for repektive ULS og SLS. ",
                                "LF_uls og LF_sls representerer valgte lastfakatorer for repektive ULS og SLS. "};
// The leading blanks push the heading to the right within its label, which is left-aligned.
const Two_texts user_loads_heading = {"      Loads", "      Laster"};
const Two_texts user_combination_heading = {"Load-    combination ", "Last-    kombinasjon"};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Changes a copy of the label's own palette, so its other colours stay as they were; WindowText is
// the role a QLabel draws its text in.
void Make_blue(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
}

// The parent owns the new frame. It has no geometry yet, so the caller has to place it.
QGroupBox* Add_frame(QWidget* parent, const char* name, const char* caption) {
    auto* frame = new QGroupBox(Text(caption), parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

}  // namespace

// The table is built on the first call and not changed afterwards. Windows keep references to its
// rows and Combination_info_kind_of returns pointers into it, so the vector must not grow or be
// rebuilt later.
const std::vector<Combination_info_kind>& Combination_info_kinds() {
    static const std::vector<Combination_info_kind> kinds = Make_kinds();
    return kinds;
}

// Returns nullptr for a code without a window, which callers have to test.
const Combination_info_kind* Combination_info_kind_of(std::string_view annex_code) {
    for (const Combination_info_kind& kind : Combination_info_kinds())
        if (annex_code == kind.annex) return &kind;
    return nullptr;
}

// kind is kept by reference and must outlive the window; a row of Combination_info_kinds does.
Combination_info_window::Combination_info_window(const Combination_info_kind& kind, double main_width, QWidget* owner)
    : QDialog(owner), kind_(kind) {
    setObjectName(QString::fromLatin1(kind.window_name));
    setModal(true);
    layout_.Place(this, 0, 0, kind.client_width, kind.client_height);

    Frame3 = Add_frame(this, "Frame3", "");
    layout_.Place(Frame3, kind.frame3);
    if (kind.user)
        Create_user_controls();
    else
        Create_annex_controls();

    Command1 = new QPushButton(QStringLiteral("OK"), Frame3);
    Command1->setObjectName(QStringLiteral("Command1"));
    // OK is made the dialog's default button explicitly, so Enter closes the window.
    Command1->setAutoDefault(false);
    Command1->setDefault(true);
    layout_.Place(Command1, kind.ok);
    // OK unloads the window; the close box does the same.
    connect(Command1, &QPushButton::clicked, this, [this] { Run_guarded([this] { accept(); }); });

    // Needs all controls in place, since it moves them and computes from their sizes.
    Form_Load(main_width);
}

// A null text gives an empty label, used where Form_Activate sets the wording later. The rectangle
// is relative to parent, which also owns the label.
QLabel* Combination_info_window::Add_label(QWidget* parent, const char* name, const char* text, const Twips_rect& r) {
    auto* label = new QLabel(text ? Text(text) : QString(), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout_.Place(label, r);
    return label;
}

// The frames are nested: Frame3 holds the two explanation labels and Frame1, which holds the ULS
// and SLS frames. Each rectangle therefore counts from the frame around it. The members of the
// user window stay nullptr.
void Combination_info_window::Create_annex_controls() {
    const Combination_info_kind& k = kind_;
    Label9 = Add_label(Frame3, "Label9", nullptr, k.label9);
    Label10 = Add_label(Frame3, "Label10", nullptr, k.label10);
    Make_blue(Label9);
    Make_blue(Label10);

    Frame1 = Add_frame(Frame3, "Frame1", "");
    layout_.Place(Frame1, k.frame1);
    Fra_uls = Add_frame(Frame1, "Fra_uls", "ULS");
    layout_.Place(Fra_uls, k.uls);
    Fra_sls = Add_frame(Frame1, "Fra_sls", "SLS (Characteristic combination)");
    layout_.Place(Fra_sls, k.sls);

    // In the Euc window this gives 4335 - 960 - 240 = 3135. The Norwegian 6.10a expression starts
    // at 945 with the same formula, so it ends 255 before the frame's right edge instead of 240.
    const double uls_expr_w = k.uls.width - expr_left - expr_right_margin;
    const double sls_expr_w = k.sls.width - expr_left - expr_right_margin;
    Lbl_610a = Add_label(Fra_uls, "Lbl_610a", "6.10a :", {k.label_610a_left, 240, row_label_width, row_height});
    Lbl_610a_expr =
        Add_label(Fra_uls, "Lbl_610a_expr", k.expr_610a, {k.expr_610a_left, k.expr_610a_top, uls_expr_w, row_height});
    Lbl_610b = Add_label(Fra_uls, "Lbl_610b", "6.10b :", {120, 720, row_label_width, row_height});
    Lbl_610b_expr = Add_label(Fra_uls, "Lbl_610b_expr", k.expr_610b, {expr_left, 720, uls_expr_w, row_height});
    Lbl_614b = Add_label(Fra_sls, "Lbl_614b", "6.14b :", {k.label_614b_left, 360, row_label_width, row_height});
    Lbl_614b_expr = Add_label(Fra_sls, "Lbl_614b_expr", k.expr_614b, {expr_left, 360, sls_expr_w, row_height});
}

// There is no Frame1 here: the ULS and SLS frames sit directly in Frame3. Frame1, Lbl_614b and the
// 6.10 labels stay nullptr, so code shared with the annex windows must not touch them for this
// kind.
void Combination_info_window::Create_user_controls() {
    const Combination_info_kind& k = kind_;
    Label9 = Add_label(Frame3, "Label9", nullptr, k.label9);
    Label10 = Add_label(Frame3, "Label10", nullptr, k.label10);
    Label11 = Add_label(Frame3, "Label11", nullptr, {120, 1080, 5175, 255});
    Label17 = Add_label(Frame3, "Label17", nullptr, {3720, 1560, 1695, 1215});
    // The text is one long sentence in a narrow box to the right of the ULS frame, which ends at
    // 120 + 3495 = 3615; without wrapping it would be cut off.
    Label17->setWordWrap(true);
    for (QLabel* label : {Label9, Label10, Label11, Label17}) Make_blue(label);

    Fra_uls = Add_frame(Frame3, "Fra_uls", "ULS");
    layout_.Place(Fra_uls, k.uls);
    Fra_sls = Add_frame(Frame3, "Fra_sls", "SLS ");
    layout_.Place(Fra_sls, k.sls);
    // Reuses the annex windows' member, but under the object name Lbl_sls_expr, which a search by
    // name has to use.
    Lbl_614b_expr = Add_label(Fra_sls, "Lbl_sls_expr", k.expr_614b, {120, 360, 3135, 375});

    // The table of the ULS frame: headings, the load columns and the two rows.
    Lbl_combination_heading = Add_label(Fra_uls, "Lbl_combination_heading", nullptr, {120, 360, 975, 735});
    Lbl_combination_heading->setWordWrap(true);
    Lbl_loads_heading = Add_label(Fra_uls, "Lbl_loads_heading", nullptr, {1080, 360, 2175, 375});
    // Left edges of the G, Q1 and Q2 columns, 720 apart; the headings and both factor rows use
    // them.
    const double columns[] = {1080, 1800, 2520};
    const char* const loads[] = {"      G", "    Q1", "    Q2"};
    const char* const row_a[] = {"LF_uls_a", "LF_uls_a", "LF_uls_a"};
    const char* const row_b[] = {"LF_uls_b ", "LF_uls_b", "LF_uls_b"};
    // Object names count from 1: c = 0 creates Lbl_load_1, Lbl_uls_a_1 and Lbl_uls_b_1 at x =
    // 1080. No member keeps these labels, as their texts are the same in both languages.
    for (int c = 0; c < 3; ++c) {
        const QByteArray n = QByteArray::number(c + 1);
        Add_label(Fra_uls, ("Lbl_load_" + n).constData(), loads[c], {columns[c], 720, row_label_width, row_height});
        Add_label(Fra_uls, ("Lbl_uls_a_" + n).constData(), row_a[c], {columns[c], 1080, row_label_width, row_height});
        Add_label(Fra_uls, ("Lbl_uls_b_" + n).constData(), row_b[c], {columns[c], 1440, row_label_width, row_height});
    }
    // The tops 1080 and 1440 match those of the factor cells above, which keeps each row on one
    // line.
    Add_label(Fra_uls, "Lbl_uls_a", "       a :", {120, 1080, 975, row_height});
    Add_label(Fra_uls, "Lbl_uls_b", "       b :", {120, 1440, 975, row_height});
}

// Works from the outside in: window width, then Frame3, then the labels placed by fractions of
// Frame3. Changing that order would compute the labels from the design size.
void Combination_info_window::Form_Load(double main_width) {
    const Combination_info_kind& k = kind_;
    const bool sized_from_main = k.user || k.annex == std::string_view("Euc");
    double win_w = k.client_width;
    if (sized_from_main) {
        // With a main window 15000 wide, the user window becomes 5850 and the Euc window 5550
        // wide; the height stays as designed.
        win_w = (k.user ? 0.39 : 0.37) * main_width;
        layout_.Place(this, 0, 0, win_w, k.client_height);
    }
    // The Swedish, Danish and UK windows keep Frame3 where it is.
    const bool moves_frame3 =
        sized_from_main || k.annex == std::string_view("Nor") || k.annex == std::string_view("Fin");
    // NAN marks a value that the call leaves alone, so here just the left edge changes. A Euc
    // window 5550 wide gets it at about 105.
    if (moves_frame3) layout_.Place(Frame3, 0.019 * win_w, NAN, NAN, NAN);
    if (sized_from_main) layout_.Place(Frame3, NAN, NAN, 0.95 * win_w, NAN);

    // Read back after the moves above, so the Euc and user windows use their new frame width
    // rather than the one in the table.
    const Twips_rect f3 = layout_.Twips(Frame3);
    const double left = 0.05 * f3.width;
    const double top9 = 0.05 * f3.height;
    layout_.Place(Label9, left, top9, NAN, NAN);
    if (k.user) {
        // The three lines are stacked with 15 twips between them, each top following from the
        // height of the label before. With a frame height of 4815 they start at about 241, 511 and
        // 781.
        const double top10 = top9 + layout_.Twips(Label9).height + 15;
        layout_.Place(Label10, left, top10, NAN, NAN);
        layout_.Place(Label11, left, top10 + layout_.Twips(Label10).height + 15, NAN, NAN);
        // The user window stops here, as it has no Lbl_614b to move.
        return;
    }
    // The annex windows put Label10 directly below Label9, without the gap of 15.
    layout_.Place(Label10, left, top9 + layout_.Twips(Label9).height, NAN, NAN);
    if (k.annex == std::string_view("Euc")) {
        // Lifts the 6.14b line from its design top of 360 to about 271 (0.05 * 5415). Label and
        // expression get the same top so that they stay on one line. The fraction is of Frame3's
        // height, although both lie in the SLS frame.
        layout_.Place(Lbl_614b, NAN, 0.05 * f3.height, NAN, NAN);
        layout_.Place(Lbl_614b_expr, NAN, 0.05 * f3.height, NAN, NAN);
    }
}

void Combination_info_window::Form_Activate() {
    const Combination_info_kind& k = kind_;
    // The Norwegian caption decides for all three texts, so a row that has one must also fill
    // label9_no and label10_no.
    const bool norwegian = k.caption_no && Is_norwegian();
    setWindowTitle(Text(norwegian ? k.caption_no : k.caption));
    Label9->setText(Text(norwegian ? k.label9_no : k.label9_text));
    Label10->setText(Text(norwegian ? k.label10_no : k.label10_text));
    // Label11, Label17 and the two headings exist in the user window alone; for an annex window
    // they are nullptr.
    if (!k.user) return;
    const auto pick = [norwegian](const Two_texts& t) { return Text(norwegian ? t.norwegian : t.english); };
    Label11->setText(pick(user_label11));
    Label17->setText(pick(user_label17));
    Lbl_loads_heading->setText(pick(user_loads_heading));
    Lbl_combination_heading->setText(pick(user_combination_heading));
}

// Qt sends ActivationChange on losing activation as well as on gaining it; isActiveWindow lets
// just the second through, so the texts follow a language changed in the meantime.
void Combination_info_window::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Run_guarded([this] { Form_Activate(); });
}

void Show_combination_info_window() {
    // The pointer leads into the static table, not into the annex string, so it stays valid while
    // the window is open.
    const Combination_info_kind* kind = Combination_info_kind_of(annex.str());
    if (!kind) return;
    // The main window's width is read once here, so main_form must be set by now.
    Combination_info_window window(*kind, main_form->Outer_width());
    // Fills the texts before the window first appears, without relying on the activation event;
    // running it twice does no harm because it just sets texts.
    window.Form_Activate();
    // Blocks until the window is closed, after which the local window and its controls are
    // destroyed. The result is ignored, as there is nothing to confirm.
    window.exec();
}
