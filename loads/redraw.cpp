#include "loads/redraw.h"

#include <QApplication>
#include <QWidget>
#include <array>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "analysis/main_form.h"
#include "analysis/services.h"
#include "loads/frm_load_window.h"
#include "loads/frm_load_window_tables.h"
#include "loads/readers.h"
#include "platform/picture_box.h"
#include "views/load_diagrams.h"

namespace {

// The pictures a reading in a Load_pictures_drawn_once scope left to draw:
// cleared, and drawn after a good reading.
struct Held_picture {
    bool clear = false;
    bool draw = false;
};
std::array<Held_picture, 3> held{};
bool hold_next = false;  // the next reading marks its pictures
bool holding = false;    // the reading under way marks its pictures
int open_scopes = 0;
int readings_under_way = 0;

Held_picture& Held(Load_group group) { return held[static_cast<size_t>(group)]; }

void Clear_load_picture(Load_group group) {
    if (holding) {
        Held(group) = {true, false};
        return;
    }
    // A picture cleared and drawn afresh needs nothing of an earlier reading.
    Held(group) = {};
    services->Clear_picture(Load_picture_name(group));
}

void Draw_group_picture(Load_group group) {
    if (holding)
        Held(group).draw = true;
    else
        draw_load_picture(group, Load_picture_name(group));
}

bool Group_has_rows(Load_group group) {
    const Group_tables tables = Tables_of(group);
    for (Load_kind kind : all_load_kinds)
        if (tables.Count(kind) > 0) return true;
    return false;
}

// A picture of the main window, found by its object name among the
// program's top-level windows.
Picture_box* Find_main_picture(const std::string& name) {
    const QString object_name = QString::fromStdString(name);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<Load_window*>(window)) continue;
        if (window->objectName() == object_name)
            if (auto* picture = qobject_cast<Picture_box*>(window)) return picture;
        if (auto* picture = window->findChild<Picture_box*>(object_name)) return picture;
    }
    return nullptr;
}

void Hide_window(Load_group group) {
    if (Load_window* window = Existing_load_window(group)) window->hide();
}

// A refused row of any group: its reader has cleared every result (diagrams,
// stress table, grid) before its message, and shown the window.
void Refused(Load_group group) { load_boxes->Show_window(group); }

// The Q1 and Q2 entries: read, sort, hide the window, offer the modes,
// decide emptiness and draw.
void Readplot_variable(Load_group group, bool& no_load) {
    Read_load_group(group);
    if (load_input_error) return;
    Hide_window(group);
    if (Group_has_rows(group)) {
        if (nspans < 2) {
            main_form->Set_enabled("Opt_loadcomb1", -1, true);
            main_form->Set_enabled("Opt_loadcomb2", -1, false);
            main_form->Set_enabled("Cmd_loadcomb2", -1, false);
        } else {
            main_form->Set_enabled("Opt_loadcomb1", -1, true);
            main_form->Set_enabled("Opt_loadcomb2", -1, true);
            main_form->Set_enabled("Cmd_loadcomb2", -1, true);
        }
        no_load = false;
        if (geometry_error || span_input_error) return;
        load_input_error = false;
        Draw_group_picture(group);
    } else {
        no_load = true;
    }
}

}  // namespace

const char* Load_picture_name(Load_group group) {
    switch (group) {
    case Load_group::G: return "Picegenlast";
    case Load_group::Q1: return "Picnyttelast";
    case Load_group::Q2: break;
    }
    return "Picnyttelast_2";
}

void Draw_load_picture_default(Load_group group, const std::string& picture) {
    if (Picture_box* canvas = Find_main_picture(picture)) Draw_load_picture(group, *canvas);
}

void Readplot_permanent_loads() {
    load_input_error = false;
    Read_load_group(Load_group::G);
    if (load_input_error) return;
    if (!Group_has_rows(Load_group::G) && !self_weight_on) {
        no_load_g = true;
        return;
    }
    no_load_g = false;
    if (geometry_error || span_input_error) return;
    load_input_error = false;
    Draw_group_picture(Load_group::G);
}

void Readplot_q1_loads() { Readplot_variable(Load_group::Q1, no_load_q1); }

void Readplot_q2_loads() { Readplot_variable(Load_group::Q2, no_load_q2); }

Load_pictures_drawn_once::Load_pictures_drawn_once() {
    ++open_scopes;
    hold_next = true;
}

Load_pictures_drawn_once::~Load_pictures_drawn_once() {
    hold_next = false;
    // A scope within another leaves the marks to the outer one.
    if (--open_scopes > 0) return;
    for (Load_group group : all_load_groups) {
        const Held_picture picture = Held(group);
        Held(group) = {};
        if (picture.clear) services->Clear_picture(Load_picture_name(group));
        if (picture.draw) draw_load_picture(group, Load_picture_name(group));
    }
}

void Load_pictures_at_refusal(Load_group refused) {
    if (readings_under_way == 0) return;
    for (Load_group group : all_load_groups) {
        const Held_picture picture = Held(group);
        Held(group) = {};
        if (static_cast<int>(group) < static_cast<int>(refused)) {
            if (picture.clear) services->Clear_picture(Load_picture_name(group));
            if (picture.draw) draw_load_picture(group, Load_picture_name(group));
        } else if (group != refused || picture.clear) {
            // The refused group was cleared before its reading unless that
            // was held; the groups after it are not read this time.
            services->Clear_picture(Load_picture_name(group));
        }
    }
}

void Redraw_load_pictures() {
    // Only this reading marks its pictures: a recalculation it starts itself
    // (the mode option below) draws them.
    struct Marking {
        bool outer = holding;
        Marking() {
            holding = hold_next;
            hold_next = false;
            ++readings_under_way;
        }
        ~Marking() {
            holding = outer;
            --readings_under_way;
        }
    } marking;

    for (int s = 1; s <= 5; ++s) span_loaded[static_cast<size_t>(s)] = false;

    Clear_load_picture(Load_group::G);
    Readplot_permanent_loads();
    if (load_input_error) {
        Refused(Load_group::G);
        return;
    }
    Clear_load_picture(Load_group::Q1);
    Readplot_q1_loads();
    if (load_input_error) {
        Refused(Load_group::Q1);
        return;
    }
    Clear_load_picture(Load_group::Q2);
    Readplot_q2_loads();
    if (load_input_error) {
        Refused(Load_group::Q2);
        return;
    }

    // Mode 2 pattern-loads Q1: without a Q1 load, or on one span, only mode 1
    // is meaningful. Selecting the option recalculates when it was not
    // selected; selected already, it runs nothing, so this nests one level.
    if (no_load_q1 || nspans < 2) {
        load_mode = 1;
        main_form->Set_value("Opt_loadcomb1", -1, true);
        if (no_load_q1) {
            main_form->Set_enabled("Opt_loadcomb1", -1, false);
            main_form->Set_enabled("Opt_loadcomb2", -1, false);
        }
    }

    if (no_load_g && no_load_q1 && no_load_q2) {
        services->Clear_picture("Picresult");
        services->Clear_picture("Picdisp");
        no_loads = true;
    } else {
        no_loads = false;
    }
}
