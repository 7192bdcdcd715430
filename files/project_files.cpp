/*
 * Opens and saves project files and serves the file and recent-file menus. An open runs through
 * Read_project_file: the bytes are read, unpacked into a Project_record and checked, and only a
 * record that passes is copied into the program's globals and the controls of the main form, after
 * which the calculation runs. A save goes the other way: Save_project_file fills a record from the
 * globals, packs it and hands the bytes to Save_whole_file. The menu functions around these two
 * ask for a path and, once the work succeeded, bring the recent list and the caption up to date.
 * They share current_file, last_dir and record_folder, and data_loading is up while a record is
 * being restored.
 */
#include "files/project_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/load_tables.h"
#include "analysis/main_form.h"
#include "analysis/points.h"
#include "analysis/record_files.h"
#include "analysis/sections.h"
#include "analysis/services.h"
#include "analysis/stiffness.h"
#include "common/cp1252.h"
#include "common/format.h"
#include "common/number_text.h"
#include "files/project_form.h"
#include "files/recent_files.h"
#include "loads/load_boxes.h"
#include "loads/redraw.h"
#include "platform/dialogs.h"
#include "platform/safe_save.h"

namespace {

// White and green have the same value in RGB and in BGR order. Another colour would need a look at
// the order Set_back_colour expects.
constexpr uint32_t white = 0xFFFFFF;
constexpr uint32_t green = 0x00FF00;

void Message(const std::string& text, const std::string& title, int style) {
    services->Message_box(text, title, style);
}

// The folder comes back absolute and without the file name: "/home/a/b.vxc" gives "/home/a". A
// relative path is resolved against the working directory.
std::string Folder_of(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
}

// A load value as its box shows it: "0.00", unless that would read back as
// another value (a position of 1.125 m is no 1.13 m); then the shortest
// text that reads back the same.
std::string Load_value_text(float value) {
    // 2.5 gives "2.50", which reads back as 2.5 and is kept. 1.125 cannot survive two decimals, so
    // the comparison fails and the empty pattern is used.
    std::string text = Format(value, "0.00", Decimal_separator());
    std::string check = text;
    // Text_to_number gets a copy, so nothing it may do to its argument can reach the text that is
    // returned.
    const std::optional<float> back = Text_to_number(check);
    if (back && *back == value) return text;
    return Format(value, "", Decimal_separator());
}

// One table: its boxes (box index = row - 1), then its globals.
void Restore_table(const Project_record& r, Load_group g, Load_kind k) {
    const Record_load_table& t = r.load(g, k);
    // Only rows the table has are written, and a table with no rows touches no box. The boxes must
    // therefore be emptied first, which Open_bjelk does with its three Clear calls.
    for (int i = 1; i <= t.count; ++i) {
        const int box = i - 1;
        const float span = t.span[static_cast<size_t>(i)];
        load_boxes->Set_text(g, k, load_col::span, box, Format(span, "0"));
        // Value columns count from 0 in the record, while their box columns start at 1: value[0]
        // of row 3 goes to column 1, box 2.
        for (int c = 0; c < Record_value_columns(k); ++c)
            load_boxes->Set_text(g, k, c + 1, box,
                                 Load_value_text(t.value[static_cast<size_t>(c)][static_cast<size_t>(i)]));
    }
    Restore_record_table(r, g, k);
}

bool Any_rows(const Project_record& r, Load_group g) {
    for (const Load_kind k : all_load_kinds)
        if (r.load(g, k).count > 0) return true;
    return false;
}

// What the restore cannot take from the file as it stands: whether the
// supports hold the beam, and whether every span length is usable.
void Derive_after_open() {
    // Must run after Open_bjelk, which sets the spans and support types and lowers both unstable
    // and span_input_error. Fewer than two restraints cannot keep a beam from both moving and
    // turning.
    Build_restraints();
    unstable = nres < 2;
    for (int16_t i = 1; i <= nspans; ++i) {
        // A length of zero or below does not refuse the file; its box is marked for the user to
        // correct. Lengths 4, 0 and 5 turn box 1 green. Written this way round, the test would
        // also catch a value that is no number.
        if (ffl_s[static_cast<size_t>(i)] > 0.0f) continue;
        span_input_error = true;
        main_form->Set_back_colour("Txtfelt", i - 1, green);
    }
}

// The parameter nspans is the count from the refused record. It hides the global of the same name,
// which at this point still belongs to the open project.
std::string Reason(const Record_problem& p, int16_t nspans, Unpack_status status, bool english) {
    using K = Record_problem::Kind;
    // The status is looked at before the problem, because a record that could not be unpacked was
    // never checked and its problem says nothing.
    if (status == Unpack_status::past_slot)
        return english ? "The record of the file is longer than 4003 bytes."
                       : "Posten i filen er lengre enn 4003 byte.";
    if (status == Unpack_status::truncated)
        return english ? "The file is shorter than the record it holds." : "Filen er kortere enn posten den holder.";
    const std::string field = " (" + p.field + ").";
    switch (p.kind) {
    case K::span_count:
        return english ? "The file gives " + std::to_string(nspans) + " spans; a beam has 1 to 5."
                       : "Filen oppgir " + std::to_string(nspans) + " felt; en bjelke har 1 til 5.";
    case K::row_count:
        return english ? "A load table holds more rows than it can take" + field
                       : "En lasttabell har flere rader enn den kan ta" + field;
    case K::negative_row_count:
        return english ? "A load table gives a negative number of rows" + field
                       : "En lasttabell oppgir et negativt antall rader" + field;
    case K::not_finite:
        return english ? "A value in the file is no number" + field : "En verdi i filen er ikke et tall" + field;
    case K::unknown_code:
        return english ? "The file holds an unknown code" + field : "Filen har en ukjent kode" + field;
    case K::psi0_index:
        return english ? "A psi0 index lies outside 0 to 8" + field : "En psi0-indeks ligger utenfor 0 til 8" + field;
    case K::class_range:
        return english ? "The class of the annex lies outside its range" + field
                       : "Klassen til tillegget ligger utenfor sitt område" + field;
    case K::none: break;
    }
    // Reached when no kind matched. Open_refusal_message returns before asking for a reason when
    // the status is ok and there is no problem; a new kind needs its own case, or the message ends
    // after its first line.
    return {};
}

// A span count or row count the arrays cannot take: the beam-and-load
// restore's own refusal.
bool Beam_half_refused(Unpack_status status, const Record_problem& p) {
    using K = Record_problem::Kind;
    // Decides both the first line of the refusal and the style of its message box. A file with 7
    // spans is refused here; one with an unknown code gets the incompatible-file text instead.
    return status == Unpack_status::ok &&
           (p.kind == K::span_count || p.kind == K::row_count || p.kind == K::negative_row_count);
}

std::string Incompatible_text() {
    return "Input file not compatible with Vexo " + std::string("Version   ") + version_text;
}

void Set_project_caption() { project_form->Set_caption(Main_window_caption()); }

// The dialog of Open and Save As.
std::string Ask_for_file(File_request::Kind kind, const char* title) {
    File_request request;
    request.kind = kind;
    request.title = QString::fromUtf8(title);
    // An empty file_filter or file_ext falls back to the vxc ending, so the dialog has a filter
    // and a suffix even when these globals were not set.
    request.filter = QString::fromStdString(file_filter.empty() ? std::string("*.vxc") : file_filter);
    request.default_suffix = QString::fromStdString(file_ext.empty() ? std::string("vxc") : file_ext);
    request.initial_folder = QString::fromStdString(Dialog_folder());
    const QString chosen = File_dialog(request, project_form->Dialog_parent());
    if (chosen.isEmpty()) return {};
    // The path is made absolute because Open_file compares it with current_file as plain text.
    // Links are not resolved, so the same file reached through a link counts as another file.
    return QFileInfo(chosen).absoluteFilePath().toStdString();
}

// The Norwegian text is the same for all callers, so only the titles and the English text are
// passed in.
void Cancel_message(const char* english_title, const char* norwegian_title, const char* english_text) {
    if (Is_english())
        Message(english_text, english_title, msgbox::information);
    else
        Message("Avbryt ble trykket", norwegian_title, msgbox::information);
}

void Open_file() {
    const std::string path = Ask_for_file(File_request::Kind::open, "Open");
    if (path.empty()) {
        Cancel_message("Open file", " Åpne fil", "Cancel were pressed   ");
        return;
    }
    // Set before the file is read, so the next dialog starts in this folder even if the file is
    // refused.
    last_dir = Folder_of(path);
    // The file already open is not read again, so edits not yet saved stay as they are.
    if (path == current_file) {
        Message(Is_english() ? " File is allready open" : " Filen er  åpen", "", msgbox::ok_only);
        return;
    }
    if (!Read_project_file(path)) return;
    // Read_project_file has just set current_file to this path. After a failed open neither the
    // list nor the caption is touched.
    Add_recent_file(current_file);
    Show_recent_files();
    Set_project_caption();
}

// Save As, or Save of a project never saved (with the Save texts).
void Save_file_as(bool from_save) {
    const std::string path = Ask_for_file(File_request::Kind::save, "Save As");
    if (path.empty()) {
        if (from_save)
            Cancel_message("Save file", "Lagre fil", "Cancel were pressed");
        else
            Cancel_message("Save As file", "Lagre som fil", "Cancel were pressed");
        return;
    }
    last_dir = Folder_of(path);
    // The project takes its new name only after the file was written. A failed save leaves
    // current_file and record_folder on the old file, and the user has already seen the message.
    if (!Save_project_file(path, true)) return;
    current_file = path;
    record_folder = last_dir;
    Set_project_caption();
    // A path already listed moves to the top instead of being listed twice.
    Add_recent_file(path);
    Show_recent_files();
}

// The project has a file of its own once it was opened or saved under a
// name: the start-up project's "New File" (or "New file") is no file.
bool Never_saved() { return current_file.empty() || current_file == "New File" || current_file == "New file"; }

}  // namespace

// Open_file and Save_file_as set last_dir. Until one of them has a chosen path, an empty last_dir
// leads to the documents folder.
std::string Dialog_folder() {
    if (!last_dir.empty()) return last_dir;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

// An empty result means the file is accepted, and Read_project_file relies on that. Only "Eng"
// gives an English reason and any other language a Norwegian one; the first line is the same in
// both.
std::string Open_refusal_message(Unpack_status status, const Record_problem& problem, int16_t spans,
                                 const std::string& language) {
    if (status == Unpack_status::ok && problem.ok()) return {};
    const bool english = language == "Eng";
    const std::string head = Beam_half_refused(status, problem)
                                 ? "Error occurred trying to Use Open_bjelk  , please retry."
                                 : Incompatible_text();
    return head + "\n" + Reason(problem, spans, status, english);
}

// Expects a record that Check_project_record passed: spans and rows index the arrays here without
// another test. It raises data_loading and leaves it up, because Open_vorn and the calculation
// follow; Read_project_file lowers it on return.
void Open_bjelk(const Project_record& r) {
    // 1.-3. Texts and language.
    data_loading = true;
    project_name = cp1252_to_utf8(r.project_name);
    project_id = cp1252_to_utf8(r.project_id);
    // The boxes without the padding, so that typing goes on after the text;
    // the next save pads it to its 60 characters again.
    main_form->Set_text("txtprosjekt", -1, project_name.without_trailing_blanks());
    main_form->Set_text("txtid", -1, project_id.without_trailing_blanks());
    // The project's own language takes over from here on. A text that is neither English nor
    // Norwegian leaves the captions as they were.
    lang = cp1252_to_utf8(r.lang);
    if (Is_english())
        services->Set_main_captions_eng();
    else if (Is_norwegian())
        services->Set_main_captions_nor();

    // 4.-8. Spans and their boxes.
    nspans = r.nspans;
    // Option and box indexes count from 0, spans from 1: a beam of 3 spans selects option 2, has 4
    // nodes and shows boxes 0 to 2.
    main_form->Set_value("Optfelt", nspans - 1, true);
    nnodes = static_cast<int16_t>(nspans + 1);
    nsup = static_cast<int16_t>(nspans + 1);
    // All boxes are reset, not just those in use, so no length or green mark of a project with
    // more spans is left behind.
    for (int i = 0; i < max_spans; ++i) {
        main_form->Set_enabled("Txtfelt", i, true);
        main_form->Set_text("Txtfelt", i, "");
        main_form->Set_back_colour("Txtfelt", i, white);
        main_form->Set_visible("Txtfelt", i, i < nspans);
    }
    for (int16_t i = 1; i <= nspans; ++i) {
        ffl_s[static_cast<size_t>(i)] = r.ffl_s[static_cast<size_t>(i)];
        main_form->Set_text("Txtfelt", i - 1, Format(ffl_s[static_cast<size_t>(i)], "0.000", Decimal_separator()));
    }
    // Lowered after the length boxes are filled. Derive_after_open raises span_input_error again
    // if a length is not above zero.
    span_input_error = false;
    geometry_error = false;
    // The file's values replace whatever a box held that its check refused.
    section_input_error = false;

    // 9.-11. Point sets and supports.
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxbase_s, 50, xbase_s);
    Init_span_points(nxplot_s, 10, xplot_s);
    nsupvenstre_s = cp1252_to_utf8(r.nsupvenstre_s);
    nsuphoyre_s = cp1252_to_utf8(r.nsuphoyre_s);
    // The file stores only the two end supports. Every node between them gets 'R': nodes 2 and 3
    // for 3 spans, none for a single span, where the loop does not run.
    sup_type[1] = nsupvenstre_s;
    sup_type[static_cast<size_t>(nnodes)] = nsuphoyre_s;
    for (int16_t node = 2; node <= nnodes - 1; ++node) sup_type[static_cast<size_t>(node)].assign(1, 'R');
    unstable = false;

    // 12. The beam sketch.
    float margin = 3.0f;
    services->Set_span_draw_widths(margin);
    project_form->Position_span_controls();
    services->Clear_picture("Picfelt");
    float sketch_margin = 10.0f;
    float sketch_top = 90.0f;
    services->Plot_beam_geometry("Picfelt", sketch_margin, sketch_top);
    services->Set_scale("Picfelt", 0.0f, 100.0f, 100.0f, 0.0f);

    // 13.-17. Codes and classes.
    annex = cp1252_to_utf8(r.annex);
    equation = cp1252_to_utf8(r.equation);
    // Any text other than "610a" selects the second option, just as any load_mode other than 1
    // selects the second load combination below.
    main_form->Set_value(equation == "610a" ? "Opt_610a" : "Opt_610b", -1, true);
    load_mode = r.load_mode;
    main_form->Set_value(load_mode == 1 ? "Opt_loadcomb1" : "Opt_loadcomb2", -1, true);
    psi0_index_q1 = r.psi0_index_q1;
    psi0_index_q2 = r.psi0_index_q2;
    // Only the class of the file's own annex is taken over. The classes of the other annexes keep
    // the values they had before the open.
    if (annex == "Swe")
        class_swe = r.class_swe;
    else if (annex == "Nor")
        class_nor = r.class_nor;
    else if (annex == "Den")
        class_den = r.class_den;
    else if (annex == "Fin")
        class_fin = r.class_fin;

    // 18.-20. The load windows emptied, the self weight, the factors and the tables.
    services->Clear_permanent_loads();
    services->Clear_q1_loads();
    services->Clear_q2_loads();
    // The record stores "on" as -1. Any other number, 1 included, counts as off. Open_vorn reads
    // this switch to decide on the density.
    self_weight_on = r.self_weight_on == -1;
    main_form->Set_value("Check_profilvekt", -1, self_weight_on);
    for (const Load_group g : all_load_groups) {
        Restore_record_factors(r, g);
        for (const Load_kind k : all_load_kinds) Restore_table(r, g, k);
    }

    // 21. The rows pass through the load readers, which refuse a row on a
    // span outside the beam with its own message. One reading: a second
    // would only repeat such a message.
    if (!Any_rows(r, Load_group::G) && !Any_rows(r, Load_group::Q1) && !Any_rows(r, Load_group::Q2) &&
        !self_weight_on) {
        // Without a single load row and without self weight there is nothing to calculate, so the
        // flag goes up and the pictures are not redrawn.
        load_input_error = true;
    } else {
        // Lowered before the redraw and not after it, so that a flag raised while the rows are
        // read would stay up.
        load_input_error = false;
        services->Redraw_load_pictures();
    }

    // 22.-23. Load buttons and the combination controls.
    main_form->Set_enabled("Cmdegenlast", -1, true);
    main_form->Set_enabled("Cmdnyttelast", -1, true);
    // The load combination can be chosen only with Q1 rows. With two or more spans both options
    // are open; with one span only the first is.
    if (!Any_rows(r, Load_group::Q1)) {
        main_form->Set_enabled("Opt_loadcomb1", -1, false);
        main_form->Set_enabled("Opt_loadcomb2", -1, false);
        main_form->Set_enabled("Cmd_loadcomb2", -1, false);
    } else {
        // Set from the record a second time, so the file's choice stands whatever the load steps
        // in between did to it.
        load_mode = r.load_mode;
        main_form->Set_value(load_mode == 1 ? "Opt_loadcomb1" : "Opt_loadcomb2", -1, true);
        if (nspans >= 2) {
            main_form->Set_enabled("Opt_loadcomb1", -1, true);
            main_form->Set_enabled("Opt_loadcomb2", -1, true);
            main_form->Set_enabled("Cmd_loadcomb2", -1, load_mode != 1);
        } else {
            // Enabled before it is given the focus, since a disabled control cannot take it. The
            // second option is disabled only after the focus has moved.
            main_form->Set_enabled("Opt_loadcomb1", -1, true);
            main_form->Set_focus("Opt_loadcomb1", -1);
            main_form->Set_enabled("Opt_loadcomb2", -1, false);
            main_form->Set_enabled("Cmd_loadcomb2", -1, false);
        }
    }
}

// Must follow Open_bjelk, whose language, nspans and self_weight_on decide the captions, the span
// options and the density box here.
void Open_vorn(const Project_record& r) {
    // 1.-5. Captions, material, density and E.
    if (Is_english())
        services->Set_section_captions_eng();
    else if (Is_norwegian())
        services->Set_section_captions_nor();
    material_name = cp1252_to_utf8(r.material_name);
    // The density is taken from the file only when self weight counts. Otherwise the global keeps
    // its former value and its box and label are hidden.
    if (self_weight_on) {
        density = r.density;
        main_form->Set_visible("Txt_dens", -1, true);
        main_form->Set_visible("Lbl_dens", -1, true);
    } else {
        main_form->Set_visible("Txt_dens", -1, false);
        main_form->Set_visible("Lbl_dens", -1, false);
    }
    emod = r.e_modulus;
    // Each name is padded with blanks to seven characters, and the padding is part of the
    // comparison. An unknown name leaves the material option as it was.
    if (material_name == "Steel  ")
        main_form->Set_value("Opt_steel", -1, true);
    else if (material_name == "Alu    ")
        main_form->Set_value("Opt_alu", -1, true);
    else if (material_name == "Wood   ")
        main_form->Set_value("Opt_wood", -1, true);
    else if (material_name == "Betong ")
        main_form->Set_value("Opt_betong", -1, true);

    // 6.-9. The section of the stored type and the same-section choice.
    section_type = cp1252_to_utf8(r.section_type);
    // Has to come before Record_same_section, which gets only the tab and so must take its answer
    // from the restored section data. A section type without a tab gives a negative number, and
    // the steps that need a tab are skipped.
    Restore_record_section(r);
    const int tab = Record_section_tab(section_type.str());
    if (tab >= 0) {
        const bool same = Record_same_section(tab);
        // Option 0 means one section for all spans, option 1 a section for each. The span options
        // can be used only in the second case.
        main_form->Set_value("Opttverrsnitt", same ? 0 : 1, true);
        for (int i = 0; i < nspans; ++i) {
            main_form->Set_visible("Opt_feltnr_prop", i, true);
            main_form->Set_enabled("Opt_feltnr_prop", i, !same);
        }
    }
    Enable_section_choice();

    // 10.-11. The tab and the span options.
    if (tab >= 0) project_form->Set_section_tab(tab);
    // All are hidden first, so that options from a project with more spans disappear.
    for (int i = 0; i < max_spans; ++i) main_form->Set_visible("Opt_feltnr_prop", i, false);
    for (int i = 0; i < nspans; ++i) main_form->Set_visible("Opt_feltnr_prop", i, true);

    // 12. The pictures and boxes of the tab shown, with span 1.
    const int shown = project_form->Section_tab();
    // The tab is asked back from the form, because for an unknown section type none was set and
    // the one already shown stays. Outside 0 to 5 there are no pictures or boxes to fill.
    if (shown < 0 || shown > 5) return;
    main_form->Set_value("Opt_feltnr_prop", 0, true);
    // The boxes show span 1 and the span option 1 is selected: the next edit
    // of a box must reach span 1 too, not the span of the project before.
    cur_span = 1;
    const std::string own = Record_section_picture(shown);
    for (int t = 0; t <= 5; ++t) {
        const std::string name = Record_section_picture(t);
        const bool visible = t == shown;
        // The rectangle's tab leaves the general section's sketch alone.
        if (!(shown == 0 && name == "generell")) main_form->Set_visible("Pic_" + name, -1, visible);
        main_form->Set_visible("Pic_" + name + "_tot", -1, visible);
    }
    // Tab 5 needs the exponent: 0.00002 would show as "0.0" in the plain pattern but as 2.000E-05
    // in this one.
    const char* pattern = shown == 5 ? "0.000E+00" : "0.0";
    for (const Record_section_box& box : Record_section_boxes(shown, 1))
        main_form->Set_text(box.name, -1, Format(box.value, pattern, Decimal_separator()));
}

// Every refusal returns before the first project value is overwritten, so a bad file leaves the
// open project in place. The caller need not report a false result, since each one has shown its
// message.
bool Read_project_file(const std::string& path) {
    // Lowers data_loading on every way out. As the first local object it is destroyed last, so the
    // flag is still up while the later ones are cleaned up.
    struct Loading_ends {
        ~Loading_ends() { data_loading = false; }
    } loading_ends;

    const QString name = QString::fromStdString(path);
    // Read before the restore changes the language: a message about the file appears in the
    // language of the project still open.
    const bool english = Is_english();
    const QFileInfo info(name);
    // A folder with the given name is refused here too, with the same message as a missing file.
    if (!info.exists() || !info.isFile()) {
        Message((english ? "Cannot find file : -" : "Følgende fil finnes ikke : -") + path, "Open file",
                msgbox::exclamation);
        return false;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        Message((english ? "Cannot read file : -" : "Kan ikke lese filen : -") + path, "Open file",
                msgbox::exclamation);
        return false;
    }
    // Nothing past the slot belongs to the record.
    const QByteArray bytes = file.read(project_slot_len);
    // A failed read returns fewer bytes or none, just like a short file. Asking for the error
    // first keeps a disk problem from being reported as a truncated record.
    if (file.error() != QFileDevice::NoError) {
        Message((english ? "Cannot read file : -" : "Kan ikke lese filen : -") + path, "Open file",
                msgbox::exclamation);
        return false;
    }
    file.close();

    Project_record record;
    const Unpack_status status = Unpack_project_record(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                       static_cast<size_t>(bytes.size()), record);
    // The values are checked only if the record was unpacked. Otherwise an empty problem is passed
    // on and the status alone gives the reason.
    const Record_problem problem = status == Unpack_status::ok ? Check_project_record(record) : Record_problem{};
    const std::string refusal = Open_refusal_message(status, problem, record.nspans, lang.str());
    if (!refusal.empty()) {
        Message(refusal, "", Beam_half_refused(status, problem) ? msgbox::exclamation : msgbox::ok_only);
        return false;
    }

    // The record passed: from here the open cannot fail.
    current_file = path;
    record_folder = Folder_of(path);
    project_form->Forget_refused_input();
    // The restore reads the loads; the analysis draws them.
    const Load_pictures_drawn_once drawn_once;
    // The order matters: Open_vorn uses what Open_bjelk set, Derive_after_open needs the restored
    // spans and supports, and the calculation needs all of it. The drawing guard above lives until
    // the function returns and so covers all four calls.
    Open_bjelk(record);
    Open_vorn(record);
    Derive_after_open();
    Run_calculation();
    return true;
}

// Reports its own failures and leaves current_file alone; Save_file_as changes the name after
// success. The save_as flag only picks the wording of the messages.
bool Save_project_file(const std::string& path, bool save_as) {
    // The project texts come from their boxes, typed text included.
    project_name = main_form->Text("txtprosjekt", -1);
    project_id = main_form->Text("txtid", -1);
    Project_record record;
    // The record is filled from the globals, so the two texts must have been fetched from their
    // boxes by now.
    const Fill_status filled = Fill_project_record(record);
    if (filled != Fill_status::ok) {
        const bool beam = filled == Fill_status::beam_half_failed;
        const char* text = beam ? (save_as ? "Error occurred trying to Use SaveAs_bjelk  , please retry."
                                           : "Error occurred trying to Use Save_bjelk  , please retry.")
                                : (save_as ? "Error occurred trying to Use SaveAs_vorn  , please retry."
                                           : "Error occurred trying to Use Save Vorn data  , please retry.");
        Message(text, "", msgbox::exclamation);
        return false;
    }
    const char* failed = save_as ? "Error encountered while trying to saveasfile rutine"
                                 : "Error encountered while trying to Savefile rutine.";
    const auto bytes = Pack_project_record(record);
    // Pack_project_record gives no value when the record does not fit its 4003 bytes. The old file
    // has not been touched at that point.
    if (!bytes) {
        Message(std::string(failed) + "\n" +
                    (Is_english() ? "The file " + path + " could not be written: the record is longer than 4003 bytes."
                                  : "Filen " + path + " kunne ikke skrives: posten er lengre enn 4003 byte."),
                "", msgbox::ok_only);
        return false;
    }
    // The length is passed along because the record may hold zero bytes, which would otherwise end
    // the text early.
    const QByteArray data(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
    const File_write_result result = Save_whole_file(QString::fromStdString(path), data);
    // Only a complete record replaces the old file.
    if (!result.ok())
        Message(std::string(failed) + "\n" + File_write_failure_line(result, path, Is_english()), "", msgbox::ok_only);
    return result.ok();
}

void File_menu(int16_t& action) {
    // Comes before the action because a save takes its values from the globals: whatever the form
    // still has to hand over must be there by then.
    project_form->Take_over_edited_box();
    switch (action) {
    case 1: Open_file(); break;
    case 2:
        // A project without a file of its own needs a name first, so Save turns into Save As.
        // Otherwise the current file is overwritten, and list and caption stay as they are.
        if (Never_saved())
            Save_file_as(true);
        else
            Save_project_file(current_file, false);
        break;
    case 3: Save_file_as(false); break;
    default: break;
    }
    data_loading = false;
}

void Open_recent_file(int16_t& k) {
    project_form->Take_over_edited_box();
    const std::string path = project_form->Recent_entry_path(k);
    // An entry without a path is ignored without a message.
    if (path.empty()) return;
    main_form->Set_focus("txtprosjekt", -1);
    if (path == current_file) {
        Message(" File er allerede open", "", msgbox::ok_only);
        return;
    }
    // If the file is gone or refused, the entry keeps its place in the list. Only a successful
    // open moves it, by its path and its index k.
    if (!Read_project_file(path)) return;
    Promote_recent_file(path, k);
    Show_recent_files();
    Set_project_caption();
}

void mnufileitem_Click(int16_t index) {
    // Taken before the action runs, because an open or a Save As sets a new caption.
    saved_caption = project_form->Caption();
    File_menu(index);
}

void mnurecentfile_Click(int16_t index) {
    saved_caption = project_form->Caption();
    Open_recent_file(index);
}
