/*
 * Checks the section dimensions, the density and the E-modulus, stores what was typed and
 * remembers the box whose refusal stands. Check_section_box picks the check for a box; that check
 * reads the text, stores the number, judges it, and either refuses it with a message and the focus
 * put back or accepts it. Report_section_fault marks and reports the faults that a recalculation
 * finds. Both work through the box pointers kept below, and refused_box counts only while
 * section_input_error is raised.
 */
#include "mainwindow/section_checks.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/helpers.h"
#include "analysis/input_limits.h"
#include "analysis/sections.h"
#include "analysis/services.h"
#include "common/format.h"
#include "common/number_text.h"
#include "mainwindow/frm_main.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

namespace {

const QColor white(255, 255, 255);

// The tube's wall thicker than half the diameter, when the wall's box is
// left and when the recalculation finds it.
constexpr const char* tube_wall_eng = "Thickness t > d /2 ";
constexpr const char* tube_wall_nor = "Tykkelse t > d /2";

// The box whose refusal stands.
QPointer<Text_box> refused_box;
// The box the section check of the recalculation marked, and the box being
// left while its check and the recalculation run.
QPointer<Text_box> fault_box;
// A QPointer turns null when its box is destroyed, so a closed form leaves no dangling pointer
// here.
QPointer<Text_box> leaving_box;
// The fault last reported: told once, unless the user leaves a box of it.
Section_fault reported_fault;
// True while a check runs: the check's own rewrite of its box is not the
// program replacing a refused text.
bool checking = false;

// Lowers the flag on every way out of a check, exceptions included. Two of these must not be
// nested, since the end of the inner one would lower the flag for the outer one.
struct Checking {
    Checking() { checking = true; }
    ~Checking() { checking = false; }
    Checking(const Checking&) = delete;
    Checking& operator=(const Checking&) = delete;
};

// The refusal stands, and nothing computed from the value as it was stays on
// screen: called before the refusal's message.
void Refuse(Text_box* box) {
    // Only one refusal can stand; a new one takes the place of the earlier box.
    refused_box = box;
    Refuse_input(section_input_error);
}

void Accept(Text_box* box) {
    // Accepting one box does not lift the refusal of another: if the height stands refused and the
    // width is then accepted, the height's refusal remains.
    if (refused_box == box) Clear_section_refusal();
}

void Warn(const char* text) { services->Message_box(text, "", msgbox::exclamation); }

// The number the box stands for: the typed text when the user changed it
// since the program wrote it, otherwise nothing (the stored value holds).
// A text that is no number or a value above its limit is reported and
// refused.
enum class Reading { typed, unchanged, refused };
Reading Read_box(Text_box* box, float& value, Limited_quantity quantity) {
    // The display is rounded, so an untouched text must not be read back: a stored 12.34 shown as
    // 12.3 stays 12.34.
    if (!box->isModified()) return Reading::unchanged;
    std::string text = box->text().toStdString();
    const Typed_value read = Read_typed_value(text, quantity);
    if (!read.value) {
        Refuse(box);
        Typed_refusal_message(read.refusal, quantity);
        box->Focus_back();
        return Reading::refused;
    }
    value = *read.value;
    return Reading::typed;
}

void Show_accepted(Text_box* box, const std::string& text) {
    box->Set_back_colour(white);
    box->Set_text(QString::fromStdString(text));
    // Marks the text as the program's own, so that the next Read_box takes the stored value.
    box->setModified(false);
}

// Watches the boxes for the program writing the refused box's text, and for
// the refused box being hidden.
class Refusal_watch : public QObject {
public:
    explicit Refusal_watch(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The user cannot reach a hidden box to correct it, so its refusal ends when it is hidden,
        // for example by a change of tab.
        if ((event->type() == QEvent::Hide || event->type() == QEvent::HideToParent) && refused_box &&
            watched == refused_box.data())
            Clear_section_refusal();
        // False lets the event go on to the box; the filter only observes.
        return false;
    }
};

void Watch(Refusal_watch* watch, Text_box* box) {
    if (!box) return;
    box->installEventFilter(watch);
    // The connection ends when either the box or the watch is destroyed, so the captured box
    // pointer is valid whenever the lambda runs.
    QObject::connect(box, &QLineEdit::textChanged, watch, [box] {
        // Typing marks the box modified; a write by the program does not.
        if (!checking && refused_box == box && !box->isModified()) Clear_section_refusal();
    });
}

}  // namespace

// Makes cur_span usable as an index into the section arrays: 0 becomes 1, and anything above
// max_spans becomes max_spans.
int16_t Edited_span() { return static_cast<int16_t>(std::clamp<int>(cur_span, 1, max_spans)); }

// --- tables --------------------------------------------------------------------

const std::array<Section_type_row, section_type_count>& Section_types() {
    const auto& t = Section_type_table();
    // The first of a type's boxes follows the boxes of the types before it.
    const auto first = [&t](size_t type) {
        // Adds up the boxes of the earlier types. With two boxes each for types 0 and 1, as in
        // Dimension_boxes, type 2 starts at row 4.
        int16_t boxes = 0;
        for (size_t k = 0; k < type; ++k) boxes = static_cast<int16_t>(boxes + t[k].dimension_count);
        return boxes;
    };
    // Built on the first call. The rows must keep the order of Section_type_table, because the
    // same tab number indexes both.
    static const std::array<Section_type_row, section_type_count> rows = {{
        {t[0], &frmMain::Pic_firk, &frmMain::Pic_firk_tot, "0.0", first(0), t[0].dimension_count},
        {t[1], &frmMain::Pic_tube, &frmMain::Pic_tube_tot, "0.0", first(1), t[1].dimension_count},
        {t[2], &frmMain::Pic_te, &frmMain::Pic_te_tot, "0.0", first(2), t[2].dimension_count},
        {t[3], &frmMain::Pic_h, &frmMain::Pic_h_tot, "0.0", first(3), t[3].dimension_count},
        {t[4], &frmMain::Pic_box, &frmMain::Pic_box_tot, "0.0", first(4), t[4].dimension_count},
        {t[5], &frmMain::Pic_generell, &frmMain::Pic_generell_tot, "0.000E+00", first(5), t[5].dimension_count},
    }};
    return rows;
}

const std::array<Dimension_box_row, 24>& Dimension_boxes() {
    using F = frmMain;
    // The rows are grouped by tab and, within a tab, follow the order of the type's dimension
    // arrays. Dimension_values finds the array by position alone, so a row moved elsewhere would
    // read and write another dimension. The last flag has a refused value rewritten in the row's
    // number format.
    static const std::array<Dimension_box_row, 24> rows = {{
        {&F::Txt_b1_firk, 0, "b value is missing or 0 mm ", "b mangler eller 0 mm", "0.0", false},
        {&F::Txt_h_firk, 0, "h value is missing or 0 mm ", "h mangler eller 0 mm", "0.0", false},
        {&F::Txt_d_tube, 1, "Diameter value is missing or 0 mm ", "Diameter mangler eller 0 mm", "0.0", false},
        {&F::Txt_t_tube, 1, "Wallthickness is missing or 0 mm ", "Veggtykkelse mangler eller 0 mm", "0.0", false},
        {&F::Txt_b1_te, 2, "b value is missing or 0 mm ", "b mangler eller 0 mm", "0.0", false},
        {&F::Txt_h_te, 2, "h value is missing or 0 mm ", "h mangler eller 0 mm", "0.0", false},
        {&F::Txt_tf_te, 2, "tf value is missing or 0 mm ", "tf mangler eller 0 mm", "0.0", false},
        {&F::Txt_tw_te, 2, "tw value is missing or 0 mm ", "tw mangler eller 0 mm", "0.0", false},
        {&F::Txt_b1_h, 3, "b1 value is missing or 0 mm ", "b1 mangler eller 0 mm", "0.0", false},
        {&F::Txt_b2_h, 3, "b2 value is missing or 0 mm ", "b2 mangler eller 0 mm", "0.0", false},
        {&F::Txt_h_h, 3, "h value is missing or 0 mm ", "h mangler eller 0 mm", "0.0", false},
        {&F::Txt_tf1_h, 3, "tf1 value is missing or 0 mm ", "tf1 mangler eller 0 mm", "0.0", false},
        {&F::Txt_tf2_h, 3, "tf2 value is missing or 0 mm ", "tf2 mangler eller 0 mm", "0.0", false},
        {&F::Txt_tw_h, 3, "tw value is missing or 0 mm ", "tw mangler eller 0 mm", "0.0", false},
        {&F::Txt_b1_box, 4, "b1 value is missing or 0 mm ", "b1 mangler eller 0 mm", "0.0", false},
        {&F::Txt_b2_box, 4, "b2 value is missing or 0 mm ", "b2 mangler eller 0 mm", "0.0", false},
        {&F::Txt_h_box, 4, "h value is missing or 0 mm ", "h mangler eller 0 mm", "0.0", false},
        {&F::Txt_tf1_box, 4, "tf11 value is missing or 0 mm ", "tf1 mangler eller 0 mm", "0.0", false},
        {&F::Txt_tf2_box, 4, "tf2 value is missing or 0 mm ", "tf2 mangler eller 0 mm", "0.0", false},
        {&F::Txt_tw_box, 4, "tw value is missing or 0 mm ", "tw mangler eller 0 mm", "0.0", false},
        {&F::Txt_iyy_generell, 5, "Iyy value is missing or 0 mm4 ", "Iyy mangler eller 0 mm4", "0.00E+00", false},
        {&F::Txt_wyy_generell, 5, "Wyy value is missing or 0 mm3 ", "Wyy mangler eller 0 mm3", "0.000E+00", true},
        {&F::Txt_azz_generell, 5, "Azz value is missing or 0 mm3 ", "Azz mangler eller 0 mm3", "0.000E+00", true},
        {&F::Txt_a_generell, 5, "Area value is missing or 0 mm3 ", "Areal mangler eller 0 mm3", "0.000E+00", true},
    }};
    return rows;
}

Section_array& Dimension_values(const Dimension_box_row& row) {
    const Section_type_row& type = Section_types()[static_cast<size_t>(row.tab)];
    // The distance from the tab's first row is the dimension's index: Txt_tw_te is row 7 and its
    // tab starts at row 4, which gives dimensions[3]. The row must be an element of
    // Dimension_boxes itself, since a copy has another address.
    const auto index = static_cast<size_t>(&row - &Dimension_boxes()[static_cast<size_t>(type.first_box)]);
    return *type.core.dimensions[index];
}

// Gives -1 for a box that has no row and for nullptr. The null test keeps a null box from matching
// a form member that is null as well.
int Dimension_box_index(const frmMain& form, const Text_box* box) {
    const auto& rows = Dimension_boxes();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (box && form.*(rows[i].box) == box) return i;
    return -1;
}

// --- checks --------------------------------------------------------------------

Check_outcome Check_dimension(frmMain& form, int row) {
    // at() throws for a row outside the table; Check_section_box turns that exception into a
    // refusal.
    const Dimension_box_row& r = Dimension_boxes().at(static_cast<size_t>(row));
    Text_box* box = form.*(r.box);
    Section_array& values = Dimension_values(r);
    const int s = Edited_span();
    const Checking guard;

    float typed = 0.0f;
    // The general type takes Iyy, Wyy, Azz and the area directly, so its boxes are read under a
    // limit of their own, not the one for lengths in millimetres.
    const Limited_quantity quantity = Section_types()[static_cast<size_t>(r.tab)].core.shape == Section_shape::general
                                          ? Limited_quantity::section_value
                                          : Limited_quantity::section_dimension;
    switch (Read_box(box, typed, quantity)) {
    case Reading::refused: return Check_outcome::refused;
    case Reading::typed:
        // Stored before it is judged, because Tube_wall_too_thick is given only the span and not
        // the number. A refused zero or too thick wall therefore stays stored.
        values[s] = typed;
        if (*Section_types()[r.tab].core.same_all)
            for (int k = 1; k <= Span_count(); ++k) values[k] = values[s];
        break;
    // The stored value is still judged below, so an untouched box that stands for zero is refused
    // too.
    case Reading::unchanged: break;
    }

    const auto show = [&] { Show_accepted(box, Format(values[s], r.pattern, Decimal_separator())); };
    // Zero, negative numbers and anything else below 1e-9 count as not given.
    if (static_cast<double>(values[s]) < 1e-9) {
        Refuse(box);
        Warn(Is_english() ? r.eng : r.nor);
        box->Focus_back();
        // Done for Wyy, Azz and the area. The guard is still up, so the text change does not lift
        // the refusal just set.
        if (r.rewrite_refused) show();
        return Check_outcome::refused;
    }
    // The address tells that this row is the wall thickness. With d = 100 a wall of 60 is refused,
    // as 60 > 50. A diameter made too small for its wall is not judged here; that is left to the
    // tube_wall fault of the recalculation.
    if (&values == &t_tube && Tube_wall_too_thick(static_cast<int16_t>(s))) {
        Refuse(box);
        Warn(Is_english() ? tube_wall_eng : tube_wall_nor);
        box->Focus_back();
        return Check_outcome::refused;
    }
    show();
    Accept(box);
    return Check_outcome::accepted;
}

Check_outcome Check_density(frmMain& form) {
    Text_box* box = form.Txt_dens;
    const Checking guard;
    float typed = 0.0f;
    switch (Read_box(box, typed, Limited_quantity::density)) {
    case Reading::refused: return Check_outcome::refused;
    case Reading::typed: density = typed; break;
    case Reading::unchanged: break;
    }
    // Only the display is rounded, and the stored number is what gets judged: 100.4 shows as 100
    // and is accepted.
    box->Set_text(QString::fromStdString(Format(density, "0", Decimal_separator())));
    box->setModified(false);
    // The negated comparison refuses exactly 100 and also a NaN, which a plain <= test would let
    // through.
    if (!(density > 100.0f)) {
        Refuse(box);
        Warn(" Densitet =< 100.0 ");
        box->Focus_back();
        return Check_outcome::refused;
    }
    box->Set_back_colour(white);
    Accept(box);
    return Check_outcome::accepted;
}

Check_outcome Check_emod(frmMain& form) {
    Text_box* box = form.Txt_emod;
    const Checking guard;
    float typed = 0.0f;
    switch (Read_box(box, typed, Limited_quantity::e_modulus)) {
    case Reading::refused: return Check_outcome::refused;
    case Reading::typed: emod = static_cast<double>(typed); break;
    case Reading::unchanged: break;
    }
    // Exactly 1000 is refused, and so is a NaN.
    const bool refused = !(emod > 1000.0);
    if (refused) {
        Refuse(box);
        Warn("  E-modulus <=1000");
        box->Focus_back();
    }
    // The green goes whether or not the value is refused. An accepted text is neither reformatted
    // nor marked unmodified here, so the next check reads it again.
    box->Set_back_colour(white);
    if (refused) return Check_outcome::refused;
    Accept(box);
    return Check_outcome::accepted;
}

Check_outcome Check_section_box(frmMain& form, Text_box& box) {
    try {
        if (&box == form.Txt_emod) return Check_emod(form);
        if (&box == form.Txt_dens) return Check_density(form);
        const int row = Dimension_box_index(form, &box);
        // A box that none of the checks knows is accepted, so any text box of the form can be
        // passed in.
        return row >= 0 ? Check_dimension(form, row) : Check_outcome::accepted;
    } catch (const std::exception& error) {
        // An exception counts as a refusal, so a check that broke off cannot pass for an accepted
        // value. Unwinding has already lowered the checking flag.
        Refuse(&box);
        Message_box(QString::fromUtf8(error.what()), QString(), msgbox::critical);
        box.Focus_back();
        return Check_outcome::refused;
    }
}

// --- the standing refusal --------------------------------------------------------

void Watch_section_refusals(frmMain& form) {
    const QString name = QStringLiteral("section_refusal_watch");
    // The named child shows that the form is already watched, so a second call connects no box
    // twice. The form owns the watch.
    if (form.findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
    auto* watch = new Refusal_watch(&form);
    watch->setObjectName(name);
    for (const Dimension_box_row& r : Dimension_boxes()) Watch(watch, form.*(r.box));
    Watch(watch, form.Txt_emod);
    Watch(watch, form.Txt_dens);
}

// The flag decides: while it is down, a box still remembered is not returned. With the flag up,
// nullptr means that the refused box has been destroyed or that none was recorded.
Text_box* Refused_section_box() { return section_input_error ? refused_box.data() : nullptr; }

void Clear_section_refusal() {
    refused_box = nullptr;
    section_input_error = false;
    // With the last fault forgotten, Report_section_fault tells the same fault anew if the
    // recalculation finds it again.
    reported_fault = Section_fault{};
}

// --- faults the recalculation finds ------------------------------------------------

namespace {

struct Fault_report {
    std::vector<Text_box*> boxes;  // taking part in the fault, the one to mark first
    std::string eng, nor;
};

// Turns a fault into the boxes to mark and the text in both languages. The list stays empty for
// kind none and for an array that no row uses, and Report_section_fault then gives no message.
Fault_report Report_of(frmMain& form, const Section_fault& fault) {
    using K = Section_fault_kind;
    Fault_report r;
    switch (fault.kind) {
    case K::none: break;
    case K::dimension:
        for (const Dimension_box_row& row : Dimension_boxes())
            if (&Dimension_values(row) == fault.values) {
                r.boxes = {form.*(row.box)};
                r.eng = row.eng;
                r.nor = row.nor;
                break;
            }
        break;
    case K::tube_wall:
        // The wall's box comes first and is marked, unless the user is just leaving the diameter's
        // box.
        r.boxes = {form.Txt_t_tube, form.Txt_d_tube};
        r.eng = tube_wall_eng;
        r.nor = tube_wall_nor;
        break;
    case K::no_web: {
        // The type in use decides which boxes share the blame. A T section loses its web to one
        // flange, as with h = 100 and tf = 100; the others lose it to two, as with tf1 = 60 and
        // tf2 = 40.
        const Section_type* type = Current_section_type();
        if (type && type->shape == Section_shape::te) {
            r.boxes = {form.Txt_h_te, form.Txt_tf_te};
            r.eng = "The flange leaves no web: tf >= h ";
            r.nor = "Flensen gir ikke plass til steg: tf >= h";
        } else {
            const bool h = type && type->shape == Section_shape::h;
            r.boxes = h ? std::vector<Text_box*>{form.Txt_h_h, form.Txt_tf1_h, form.Txt_tf2_h}
                        : std::vector<Text_box*>{form.Txt_h_box, form.Txt_tf1_box, form.Txt_tf2_box};
            r.eng = "The flanges leave no web: tf1 + tf2 >= h ";
            r.nor = "Flensene gir ikke plass til steg: tf1 + tf2 >= h";
        }
        break;
    }
    case K::values:
        // No single dimension is at fault, so the first box of the type in use is marked. With no
        // type in use the list stays empty.
        for (const Section_type_row& type : Section_types())
            if (&type.core == Current_section_type())
                r.boxes = {form.*(Dimension_boxes()[static_cast<size_t>(type.first_box)].box)};
        r.eng = "The section values are not positive: check the dimensions ";
        r.nor = "Tverrsnittsverdiene er ikke positive: kontroller dimensjonene";
        break;
    case K::emod:
        r.boxes = {form.Txt_emod};
        r.eng = r.nor = "  E-modulus <=1000";
        break;
    case K::density:
        r.boxes = {form.Txt_dens};
        r.eng = r.nor = " Densitet =< 100.0 ";
        break;
    }
    return r;
}

// Whether the boxes show the section of the span at fault.
bool Shown_span(int16_t span) {
    // Spans count from 1, so a lower number names no span and the message needs no span prefix.
    if (span < 1) return true;
    // One section for all spans: the boxes show the values of every span, whichever is being
    // edited.
    if (const Section_type* type = Current_section_type(); type && *type->same_all) return true;
    return span == Edited_span();
}

}  // namespace

void Report_section_fault(frmMain& form, const Section_fault& fault) {
    // An earlier mark goes; the box keeps green only while it has the focus.
    if (fault_box && QApplication::focusWidget() != fault_box.data()) fault_box->Set_back_colour(white);
    fault_box = nullptr;

    const Fault_report r = Report_of(form, fault);
    // Must be worked out before reported_fault is overwritten. A report of kind none is remembered
    // as well, so a fault that was corrected and then comes back is told again.
    const bool again =
        fault.kind == reported_fault.kind && fault.span == reported_fault.span && fault.values == reported_fault.values;
    reported_fault = fault;
    if (r.boxes.empty()) return;
    Text_box* box = r.boxes.front();
    bool refused = false;
    // The box being left goes before the first one: when tf1 + tf2 >= h is found on leaving
    // Txt_tf2_h, that box is marked and not Txt_h_h. The fault is then told even if it was told
    // before.
    for (Text_box* b : r.boxes)
        if (b && b == leaving_box.data()) {
            box = b;
            refused = true;
        }
    if (!box) return;
    // Several recalculations of one change (a tab, the span it selects)
    // tell the user once.
    if (again && !refused) {
        fault_box = box;
        box->Set_back_colour(QColor(0, 255, 0));
        return;
    }

    // Remembered so that the next report can take the mark away. Unlike Refuse, this leaves
    // refused_box and section_input_error as they are.
    fault_box = box;
    box->Set_back_colour(QColor(0, 255, 0));
    std::string text = Is_english() ? r.eng : r.nor;
    // With span 3 at fault while span 1 is being edited, the text starts with the words Span 3,
    // since the boxes on screen show other values.
    if (!Shown_span(fault.span)) text = (Is_english() ? "Span " : "Felt ") + std::to_string(fault.span) + ": " + text;
    Warn(text.c_str());
    // A fault found through some other change leaves the focus where it is.
    if (refused) box->Focus_back();
}

// Must live through both the check of the box and the recalculation it starts, or
// Report_section_fault cannot tell which box is being left. There is a single slot, which the
// destructor empties, so these objects must not be nested.
Leaving_section_box::Leaving_section_box(Text_box* box) { leaving_box = box; }
Leaving_section_box::~Leaving_section_box() { leaving_box = nullptr; }
