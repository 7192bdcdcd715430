#pragma once
// The checks of the section and material boxes of the main window: each
// reads its box, stores the number into the project data, refuses a number
// no section or material can have (with a message and the focus back in the
// box) and, on acceptance, turns the box white and rewrites it in its format.
//
// A box whose text the user has not changed since the program last wrote it
// keeps the stored value: leaving it only tests and reformats that value.
//
// A refusal raises section_input_error (analysis/data_model.h), which keeps
// the analysis from running. It is lowered when the box's value is accepted,
// when the program writes the box's text (the box then shows a value of the
// project again), and when the box is hidden (another section type, or the
// self weight switched off); a refused number that stays stored is caught by
// the section check of the recalculation on its own.

#include <array>
#include <cstdint>

#include "analysis/data_model.h"
#include "analysis/sections.h"

class frmMain;
class Picture_box;
class Text_box;
struct Section_fault;

// The span the section boxes edit: cur_span kept within the section arrays.
int16_t Edited_span();

// One section type as the window shows it: its tab of
// sstab_fratverrsnittstype (the index in Section_types() and in
// Section_type_table()), the type itself (code, dimensions, same-section
// flag), its sketch and input panel, the format its boxes are filled with.
struct Section_type_row {
    const Section_type& core;
    Picture_box* frmMain::*sketch;
    Picture_box* frmMain::*panel;
    const char* fill_format;  // "0.0", or "0.000E+00" for the general section
    // The rows of Dimension_boxes() that belong to the type: the types' boxes
    // follow one another in the order of the tabs, dimension_count each.
    int16_t first_box;
    int16_t box_count;
};
const std::array<Section_type_row, section_type_count>& Section_types();

// One dimension box and its check.
struct Dimension_box_row {
    Text_box* frmMain::*box;
    int16_t tab;      // its section type
    const char* eng;  // the refusal message by language
    const char* nor;
    const char* pattern;   // the format of an accepted value
    bool rewrite_refused;  // a refused value is coloured and rewritten too
};
// The 24 dimension boxes, by tab and, within a tab, in the order of the
// Enter key.
const std::array<Dimension_box_row, 24>& Dimension_boxes();

// The values of a dimension box: its section type's dimension array.
Section_array& Dimension_values(const Dimension_box_row& row);

// The row of a dimension box, or -1 when the box is none of them.
int Dimension_box_index(const frmMain& form, const Text_box* box);

// Outcome of a check.
enum class Check_outcome { accepted, refused };

// The check of Dimension_boxes()[row], one for all 24 dimension boxes.
Check_outcome Check_dimension(frmMain& form, int row);

// Txt_dens into density: refused at 100 kg/m3 or less; the box is rewritten
// whole ("0") in either case.
Check_outcome Check_density(frmMain& form);
// Txt_emod into emod: refused at 1000 N/mm2 or less; the box turns white in
// either case and is not rewritten (the recalculation shows E).
Check_outcome Check_emod(frmMain& form);

// The check of any of the 26 boxes (nothing for another box). A check that
// fails is reported in a message box and counts as a refusal: the focus goes
// back into the box.
Check_outcome Check_section_box(frmMain& form, Text_box& box);

// Watches the 26 boxes of form so that a standing refusal is lowered when
// the program rewrites or hides the refused box (see above). Called once by
// Connect_section_handlers.
void Watch_section_refusals(frmMain& form);

// The box whose refusal stands (section_input_error raised), or nullptr.
Text_box* Refused_section_box();
// Lowers section_input_error and forgets the refused box (for a procedure
// that replaces the whole project, such as opening a project file).
void Clear_section_refusal();

// The fault the recalculation's section check found, told the user: the box
// at fault turns green and a message says what is wrong (in the language in
// force, with the span when it is not the one the boxes show). The box at
// fault is the one being left when its value takes part in the fault, and
// then it gets the focus back as after a refusal; otherwise the first box of
// the fault (h for flanges that leave no web) is marked and the focus stays.
// A fault of kind none takes the mark of an earlier fault away.
void Report_section_fault(frmMain& form, const Section_fault& fault);

// While it lives, `box` is the section box whose leaving runs the checks and
// the recalculation.
class Leaving_section_box {
public:
    explicit Leaving_section_box(Text_box* box);
    ~Leaving_section_box();
    Leaving_section_box(const Leaving_section_box&) = delete;
    Leaving_section_box& operator=(const Leaving_section_box&) = delete;
};
