/*
 * Builds and opens the modal table of psi0 values for the annex in force. Show_psi0_window looks
 * up the annex's description, which Make_kinds put together from the shared rows A to G and the
 * annex's own rows, and opens nothing when there is none. The constructor creates a pair of labels
 * per row, Form_Load places them and fills in the values, and Form_Activate adds the texts that
 * can depend on the language. The widgets in `rows` and the descriptions in kind_.rows are matched
 * by index, so both must keep the same length and order. Lengths are in twips.
 */
#include "settings/psi0_windows.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <array>
#include <cstddef>

#include "analysis/data_model.h"
#include "analysis/main_form.h"
#include "platform/main_window_size.h"
#include "platform/run_guarded.h"
#include "platform/style.h"

namespace {

// Fixed sizes in twips (1440 to the inch), unlike the window, frame and picture box, which scale
// with the main window. The value labels keep this height even beside a taller text label.
constexpr double value_label_width = 855;
constexpr double value_label_height = 300;
constexpr double ok_height = 495;

// Categories A to G: the same labels and texts in every window; the values
// per annex in the order Euc, Swe, Nor, Fin, Den, Uk.
struct Category {
    const char* text_label;
    const char* value_label;
    const char* english;
    const char* norwegian;
    // Display text, shown as it stands. The index is the `column` passed to Rows, so a further
    // annex needs a value at the same position in every category.
    std::array<const char*, 6> value;
    // Height of the text label, which also decides where the next row starts: B lies 300 + 100 =
    // 400 below A, but G lies 345 + 100 = 445 below F.
    double height;
};

const std::array<Category, 7>& Categories() {
    static const char* const v0_5 = "psi0 = 0.5";
    static const char* const v0_6 = "psi0 = 0.6";
    static const char* const v0_7 = "psi0 = 0.7";
    static const char* const v0_8 = "psi0 = 0.8";
    static const char* const v1_0 = "psi0 = 1.0";
    // Only the Danish column, index 4, departs from the others: A has 0.5 against 0.7, for
    // example, and E has 0.8 against 1.0.
    static const std::array<Category, 7> rows = {{
        {"Lbl_a",
         "Lbl_a_psi0",
         "A : Domestic, residential areas",
         "A : Boliger",
         {v0_7, v0_7, v0_7, v0_7, v0_5, v0_7},
         300},
        {"Lbl_b", "Lbl_b_psi0", "B : Office areas", "B : Kontorer", {v0_7, v0_7, v0_7, v0_7, v0_6, v0_7}, 300},
        {"Lbl_c",
         "Lbl_c_psi0",
         "C : Congregation areas",
         "C : Forsamlingslokaler",
         {v0_7, v0_7, v0_7, v0_7, v0_6, v0_7},
         300},
        {"Lbl_d", "Lbl_d_psi0", "D : Shopping areas", "D : Butikker", {v0_7, v0_7, v0_7, v0_7, v0_6, v0_7}, 300},
        {"Lbl_e", "Lbl_e_psi0", "E : Storage areas", "E : Lager", {v1_0, v1_0, v1_0, v1_0, v0_8, v1_0}, 300},
        {"Lbl_f",
         "Lbl_f_psi0",
         "F : Traffic areas, vechicle weight < 30kN",
         "F : Trafikk arealer, kjøretøyvekt < 30kN",
         {v0_7, v0_7, v0_7, v0_7, v0_6, v0_7},
         345},
        {"Lbl_g",
         "Lbl_g_psi0",
         "G : Traffic areas, vechicle weight > 30kN",
         "G :  Trafikk arealer, kjøretøyvekt > 30kN",
         {v0_7, v0_7, v0_7, v0_7, v0_6, v0_7},
         300},
    }};
    return rows;
}

// The rows A to G of the window in column `column` of Categories(), with
// Norwegian texts when the window has them, then the window's own rows.
std::vector<Psi0_row> Rows(std::size_t column, bool norwegian, std::vector<Psi0_row> after_g) {
    std::vector<Psi0_row> rows;
    // `column` is not checked and must be 0 to 5. A null Norwegian text marks the row as English
    // only, which Form_Activate tests for. The gap of 100 given to A has no effect, since
    // Form_Load places the first row without one.
    for (const Category& c : Categories())
        rows.push_back({c.text_label, c.value_label, c.english, norwegian ? c.norwegian : nullptr, c.value[column],
                        c.height, 100});
    rows.insert(rows.end(), after_g.begin(), after_g.end());
    return rows;
}

// The optional arguments come last, so the order differs from Psi0_row, where `norwegian` follows
// `english`. A row with a Norwegian text must therefore spell out height and gap, as the Nor rows
// do with 300, 100.
Psi0_row Row(const char* text_label, const char* value_label, const char* english, const char* value,
             double height = 300, double gap_above = 100, const char* norwegian = nullptr) {
    return {text_label, value_label, english, norwegian, value, height, gap_above};
}

// The initialisers are positional: the four factors stand in the order w, h, p, t, and swapping
// two of them still compiles. The first argument of Rows must be the annex's column in
// Categories(). In each window p + t = 0.97, so the picture box ends inside the frame.
std::vector<Psi0_window_kind> Make_kinds() {
    const char* const imposed = "Imposed loads in buildings category,  psi0 values";
    std::vector<Psi0_window_kind> kinds;
    // One window a row: annex, name, window and picture factors, OK and its
    // width, narrow rows; the captions, English then Norwegian; the rows.
    // clang-format off
    kinds.push_back({"Euc", "frm_V_build_cat_ec", 0.4, 0.54, 0.9, 0.07, "Cmd_ok", 855, false,
                     "Recommended values of psi0 factors , Eurocode", imposed, nullptr, nullptr,
                     Rows(0, false,
                          {Row("Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow , altitude H > 1000 m a.s.l", "psi0 = 0.7"),
                           Row("Lbl_h2", "Lbl_h2_psi0", "H, Roof : Snow, altitude H =< 1000 m a.s.l", "psi0 = 0.5"),
                           Row("Lbl_w", "Lbl_w_psi0", "Wind loads", "psi0 = 0.6")})});
    kinds.push_back({"Swe", "frm_V_build_cat_sw", 0.4, 0.52, 0.9, 0.07, "Cmd_ok", 855, false,
                     "Recommended values of psi0 factors, Sweden", imposed, nullptr, nullptr,
                     Rows(1, false,
                          {Row("Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow ", "psi0 = 0.7"),
                           Row("lbl_w", "lbl_w_psi0", "Wind loads", "psi0 = 0.6")})});
    kinds.push_back({"Nor", "frm_V_build_cat_no", 0.4, 0.52, 0.9, 0.07, "Cmd_ok", 855, false,
                     "Recommended values of psi0 factors, Norway", imposed,
                     "Anbefalte verdier for psi0 faktorer, Norge", "Nyttelastkategorier for bygninger,  psi0 verdier",
                     Rows(2, true,
                          {Row("Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow ", "psi0 = 0.7", 300, 100, "H, Tak : Snø "),
                           Row("Lbl_w", "Lbl_w_psi0", "Wind load", "psi0 = 0.6", 300, 100, "Vind laster")})});
    kinds.push_back({"Fin", "frm_V_build_cat_fin", 0.4, 0.54, 0.9, 0.07, "Cmd_ok", 855, true,
                     "Recommended values of psi0 factors, Finland", imposed, nullptr, nullptr,
                     Rows(3, false,
                          {Row("Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow (see EN 1991-1-3)", "psi0 = 0.7"),
                           Row("Lbl_h2", "Lbl_h2_psi0", "H, Roof : Ice loads", "psi0 = 0.7"),
                           Row("Lbl_w", "Lbl_w_psi0", "Wind loads", "psi0 = 0.6")})});
    // Twelve rows against nine or ten in the other windows, two of them 420 high; the larger
    // height factor, 0.7, gives them room.
    kinds.push_back({"Den", "frm_V_build_cat_den", 0.5, 0.7, 0.92, 0.05, "Comd_ok", 735, false,
                     "Recommended values of psi0 factors, Denmark ", imposed, nullptr, nullptr,
                     Rows(4, false,
                          {Row("Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow , for combination with loads category E",
                               "psi0 = 0.6", 420, 200),
                           Row("Lbl_h2", "Lbl_h2_psi0", "H, Roof : Snow , for combination with wind", "psi0 = 0.0"),
                           Row("Lbl_h3", "Lbl_h3_psi0", "H, Roof : Snow, otherwise", "psi0 = 0.3"),
                           Row("Lbl_w1", "Lbl_w1_psi0", "Wind loads: for combination with loads category E",
                               "psi0 = 0.6", 420),
                           Row("lbl_w2", "Lbl_w2_psi0", "Wind loads: Otherwise", "psi0 = 0.3", 300, 200)})});
    // The code ends in a blank, and the lookup compares whole strings: "Uk" without the blank
    // finds no window.
    kinds.push_back({"Uk ", "frm_V_build_cat_uk", 0.4, 0.54, 0.9, 0.07, "Cmd_ok", 855, false,
                     "Recommended values of psi0 factors, UK", imposed, nullptr, nullptr,
                     Rows(5, false,
                          {Row("Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow , altitude H > 1000 m a.s.l", "psi0 = 0.7"),
                           Row("Lbl_h2", "Lbl_h2_psi0", "H, Roof : Snow, altitude H =< 1000 m a.s.l", "psi0 = 0.5"),
                           Row("Lbl_w", "Lbl_w_psi0", "Wind loads", "psi0 = 0.5")})});
    // clang-format on
    return kinds;
}

// For texts shown to the user, which are UTF-8 because the Norwegian ones contain letters such as
// ø. A null pointer gives an empty string. Object names are plain ASCII and go through fromLatin1
// instead.
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// A row label: white, in the window-text colour, text from the top left,
// wrapping at word boundaries inside its fixed height.
QLabel* Row_label(QWidget* parent, const char* name, bool wraps) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // A QLabel does not fill its background by default; without this the Window colour set below
    // would not be painted.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wraps);
    return label;
}

}  // namespace

const std::vector<Psi0_window_kind>& Psi0_window_kinds() {
    // Built on the first call and kept until the program ends. Psi0_window_kind_of hands out
    // pointers into this vector, so its elements must stay where they are.
    static const std::vector<Psi0_window_kind> kinds = Make_kinds();
    return kinds;
}

const Psi0_window_kind* Psi0_window_kind_of(std::string_view annex_code) {
    for (const Psi0_window_kind& kind : Psi0_window_kinds())
        if (annex_code == kind.annex) return &kind;
    return nullptr;
}

// Keeps a reference to `kind`, not a copy, so the description must outlive the window; the entries
// of Psi0_window_kinds() do. After construction the row texts and both titles are still empty
// until Form_Activate runs.
Psi0_window::Psi0_window(const Psi0_window_kind& kind, double main_width, double main_height, QWidget* owner)
    : QDialog(owner), kind_(kind) {
    setObjectName(QString::fromLatin1(kind.window_name));
    setModal(true);
    setFont(Program_font(QStringLiteral("Arial"), 9));

    Fra_build_cat = new QGroupBox(this);
    Fra_build_cat->setObjectName(QStringLiteral("Fra_build_cat"));
    Pic_build_cat = new QWidget(Fra_build_cat);
    Pic_build_cat->setObjectName(QStringLiteral("Pic_build_cat"));
    Pic_build_cat->setAutoFillBackground(true);
    QPalette white = Pic_build_cat->palette();
    white.setColor(QPalette::Window, Qt::white);
    Pic_build_cat->setPalette(white);
    // Set on the picture box, the font passes down to the row labels, which are its children; the
    // frame title and the OK button keep Arial.
    if (kind.narrow_rows) Pic_build_cat->setFont(Program_font(QStringLiteral("Arial Narrow"), 9));

    for (const Psi0_row& row : kind.rows)
        rows.push_back(
            {Row_label(Pic_build_cat, row.text_label, true), Row_label(Pic_build_cat, row.value_label, false)});

    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QString::fromLatin1(kind.ok_name));
    ok->setAutoDefault(false);
    ok->setDefault(true);
    // OK unloads the window; the close box does the same.
    connect(ok, &QPushButton::clicked, this, [this] { Run_guarded([this] { accept(); }); });

    // Comes last because it places every widget made above and walks the filled `rows`.
    Form_Load(main_width, main_height);
}

void Psi0_window::Form_Load(double main_width, double main_height) {
    const Psi0_window_kind& k = kind_;
    // 1. The window.
    const double win_w = main_width * k.w;
    const double win_h = main_height * k.h;
    layout_.Place(this, 0, 0, win_w, win_h);
    Resize_outer(*this, win_w, win_h);
    // 2. The frame.
    const double fra_w = 0.92 * win_w;
    // The frame ends at 0.03 + 0.78 = 0.81 of the window height. The remaining 0.19 must hold the
    // gap of 100 and the button of 495, which takes a window at least about 3130 twips high.
    const double fra_h = 0.78 * win_h;
    const double fra_top = 0.03 * win_h;
    layout_.Place(Fra_build_cat, 0.02 * win_w, fra_top, fra_w, fra_h);
    // 3. The picture box that holds the rows.
    const double pic_w = 0.9 * fra_w;
    layout_.Place(Pic_build_cat, 0.05 * fra_w, k.t * fra_h, pic_w, k.p * fra_h);
    // 4.-5. The rows, each below the one above; the value labels keep their
    // own width, so in a small window they can reach past the picture box.
    const double text_left = 0.02 * fra_w;
    const double text_w = 0.7 * pic_w;
    // The text ends at 0.02 + 0.7 * 0.9 = 0.65 of the frame width and the value starts at 0.7, so
    // the two do not overlap. The value stays inside the picture box, 0.9 wide, as long as 0.2 *
    // fra_w is at least 855, that is from a frame width of 4275.
    const double value_left = 0.7 * fra_w;
    double top = 0.05 * fra_h;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Psi0_row& row = k.rows[i];
        // The step is the height of the row above plus this row's own gap. In the Danish window H1
        // starts 300 + 200 = 500 below G, and H2 starts 420 + 100 = 520 below H1.
        if (i > 0) top += k.rows[i - 1].height + row.gap_above;
        layout_.Place(rows[i].text, text_left, top, text_w, row.height);
        layout_.Place(rows[i].value, value_left, top, value_label_width, value_label_height);
        // The values read the same in both languages, so they are set once here and not in
        // Form_Activate.
        rows[i].value->setText(Text(row.value));
    }
    // 6. The OK button under the frame.
    layout_.Place(ok, 0.4 * fra_w, fra_top + fra_h + 100, k.ok_width, ok_height);
}

void Psi0_window::Form_Activate() {
    // Only the Norwegian window has a second text set; it follows `lang`.
    const bool norwegian = kind_.caption_no && Is_norwegian();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Psi0_row& row = kind_.rows[i];
        rows[i].text->setText(Text(norwegian && row.norwegian ? row.norwegian : row.english));
    }
    // caption_no alone switches the window to Norwegian, so a kind that sets it must set
    // frame_caption_no too; a null there would leave the frame without a title. Rows differ: one
    // without a Norwegian text falls back to English.
    setWindowTitle(Text(norwegian ? kind_.caption_no : kind_.caption));
    Fra_build_cat->setTitle(Text(norwegian ? kind_.frame_caption_no : kind_.frame_caption));
}

void Psi0_window::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Qt sends ActivationChange when activation is lost as well, hence the isActiveWindow() test.
    // Each return to the window sets the texts afresh and so picks up a changed language.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Run_guarded([this] { Form_Activate(); });
}

void Show_psi0_window() {
    const Psi0_window_kind* kind = Psi0_window_kind_of(annex.str());
    // Leaves before main_form is used. For an annex that has a window main_form must exist, since
    // its outer size scales the dialog.
    if (!kind) return;
    // The setup window is the modal window that is up; it owns the psi0
    // window, which opens centred over it.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    Psi0_window window(*kind, main_form->Outer_width(), main_form->Outer_height(), owner);
    // Puts the texts in place before the window is first shown; the activation that follows sets
    // the same ones again. exec() returns only once the window is closed, so the local object
    // lives as long as it is needed.
    window.Form_Activate();
    window.exec();
}
