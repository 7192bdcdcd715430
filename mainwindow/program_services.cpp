/*
 * Forwards service calls to the free functions that do the work. The picture calls arrive with an
 * object name, which is looked up in the current main window at each call; with no window, or no
 * picture box of that name, the call does nothing. Reference arguments are handed on as
 * references, so whatever the free function writes to them reaches the caller.
 */
#include "mainwindow/program_services.h"

#include "files/project_files.h"
#include "files/recent_files.h"
#include "loads/clearing.h"
#include "loads/messages.h"
#include "loads/redraw.h"
#include "mainwindow/frm_main.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "settings/default_data.h"
#include "views/beam_sketch.h"
#include "views/envelope_diagrams.h"
#include "views/frm_section_props.h"

namespace {

// A picture of the main window by its object name, or nullptr.
Picture_box* Picture(const std::string& name) {
    frmMain* form = frmMain::Instance();
    // dynamic_cast gives nullptr for a widget of another class as well as for a null one, so the
    // callers need a single null test.
    return form ? dynamic_cast<Picture_box*>(form->Control_widget(name)) : nullptr;
}

}  // namespace

int Program_services::Message_box(const std::string& text, const std::string& title, int style) {
    // The leading :: picks the free function. Without it the name would resolve to this member,
    // which would call itself without end.
    return ::Message_box(text, title, style);
}

void Program_services::Show_message_eng(int16_t& number) { ::Show_message_eng(number); }
void Program_services::Show_message_nor(int16_t& number) { ::Show_message_nor(number); }

void Program_services::Clear_picture(const std::string& picture) {
    if (Picture_box* box = Picture(picture)) box->Cls();
}

void Program_services::Set_scale(const std::string& picture, float x1, float y1, float x2, float y2) {
    if (Picture_box* box = Picture(picture)) box->Set_scale(x1, y1, x2, y2);
}

void Program_services::Redraw_load_pictures() { ::Redraw_load_pictures(); }
void Program_services::Clear_permanent_loads() { ::Clear_permanent_loads(); }
void Program_services::Clear_q1_loads() { ::Clear_q1_loads(); }
void Program_services::Clear_q2_loads() { ::Clear_q2_loads(); }
void Program_services::Compact_permanent_load_rows() { ::Compact_permanent_load_rows(); }
void Program_services::Compact_q1_load_rows() { ::Compact_q1_load_rows(); }

void Program_services::Plot_max_results(const std::string& moment_picture, const std::string& deflection_picture) {
    Picture_box* moments = Picture(moment_picture);
    Picture_box* deflections = Picture(deflection_picture);
    // The two diagrams are drawn together or not at all, because the plot takes both boxes by
    // reference.
    if (moments && deflections) ::Plot_max_results(*moments, *deflections);
}

void Program_services::Plot_beam_geometry(const std::string& picture, float& margin, float& top) {
    // When the picture is not found, margin and top keep the values the caller gave them.
    if (Picture_box* box = Picture(picture)) ::Plot_beam_geometry(*box, margin, top);
}

void Program_services::Set_section_prop_label(const std::string& name, int index, const std::string& text) {
    ::Set_section_prop_label(frmMain::Instance(), name, index, text);
}

void Program_services::Load_default_data() { ::Load_default_data(); }

void Program_services::Show_recent_files() { ::Show_recent_files(); }

void Program_services::File_menu(int16_t& action) { ::File_menu(action); }
void Program_services::Open_recent_file(int16_t& k) { ::Open_recent_file(k); }

void Program_services::Set_span_draw_widths(float& margin) { ::Set_span_draw_widths(margin); }

// The printed report is not there yet.
void Program_services::Print_report() {}
