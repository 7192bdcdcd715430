/*
 * Takes the end-support choices, stores each code in the end's own string and in sup_type at the
 * end node, and derives the rest from there. Both setters take the same path: code first, then
 * restraints, stability check and sketch. The check reads nres, so the restraints have to be
 * rebuilt before it.
 */
#include "analysis/supports.h"

#include <string>

#include "analysis/data_model.h"
#include "analysis/services.h"
#include "analysis/stiffness.h"

namespace {

// Sets the end code chosen in the list (0 free, 1 roller, 2 fixed); any other
// index keeps the code as it was.
void set_code(std::string& code, int16_t index) {
    switch (index) {
    case 0: code = "F"; break;
    case 1: code = "R"; break;
    case 2: code = "I"; break;
    default: break;
    }
}

// Restraints, stability warning and beam sketch after an end-code change.
void after_support_change() {
    Build_restraints();
    // A beam in bending can shift and rotate as a rigid body, so it takes two restraints to hold
    // it.
    if (nres >= 2) {
        unstable = false;
    } else {
        if (Is_english())
            services->Message_box("Number of restraints are insufficient,the beam is unstable", "Support conditions",
                                  msgbox::exclamation);
        else
            services->Message_box("Det er beskrevet for lite nullforskyvninger, bjelken er ustabil",
                                  "Oppleggsbetingelser", msgbox::exclamation);
        unstable = true;
        // Results drawn for the earlier, stable beam must not stay on screen.
        services->Clear_picture("Picresult");
        services->Clear_picture("Picdisp");
    }
    Redraw_beam_sketch();
}

}  // namespace

void Redraw_beam_sketch() {
    services->Clear_picture("Picfelt");
    plot_x0 = 10.0f;
    plot_beam_y0 = 90.0f;
    services->Plot_beam_geometry("Picfelt", plot_x0, plot_beam_y0);
    services->Set_scale("Picfelt", 0.0f, 100.0f, 100.0f, 0.0f);
}

void Set_left_support(int16_t& Index) {
    sup_type[1] = "";
    set_code(nsupvenstre_s, Index);
    sup_type[1] = nsupvenstre_s;
    after_support_change();
}

void Set_right_support(int16_t& Index) {
    const bool node_ok = nnodes >= 1 && nnodes <= 6;
    // The node count is the index into sup_type, so it is checked first; outside 1..6 only
    // nsuphoyre_s takes the code.
    if (node_ok) sup_type[nnodes] = "";
    set_code(nsuphoyre_s, Index);
    if (node_ok) sup_type[nnodes] = nsuphoyre_s;
    after_support_change();
}
