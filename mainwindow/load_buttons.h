#pragma once
// The load buttons and load pictures of the main window. The button and the
// picture of a load group open that group's load window modal, after hiding
// the one other load window that could stand in its way:
//
//   G   (Cmdegenlast, Picegenlast)        hides Q1, opens frm_V_egenlast
//   Q1  (Cmdnyttelast, Picnyttelast)      hides G,  opens frm_V_nyttelast
//   Q2  (Cmdnyttelast_2, Picnyttelast_2)  hides G,  opens frm_V_nyttelast_2
//
// While a span length is missing or wrong (span_input_error) they open
// nothing and say nothing. Each returns when its window has hidden itself
// (its OK re-reads the loads and recalculates). A window the load redraw
// left visible after a reading error comes back modal.

class frmMain;

// Binds the six handlers below to the Click of the three buttons and the
// three pictures, and the three result-window buttons.
void Connect_load_buttons(frmMain& form);

void Cmdegenlast_Click(frmMain& form);
void Picegenlast_Click(frmMain& form);
void Cmdnyttelast_Click(frmMain& form);
void Picnyttelast_Click(frmMain& form);
void Cmdnyttelast_2_Click(frmMain& form);
void Picnyttelast_2_Click(frmMain& form);

// The result windows: the grid of results along the beam (modal), the
// load-combination scheme of load_mode (modal), the section values
// (without blocking, owned by the main window).
void Cmd_grid_krefter_Click(frmMain& form);
void Cmd_loadcomb2_Click(frmMain& form);
void Cmd_tverrsnitt_Click(frmMain& form);
