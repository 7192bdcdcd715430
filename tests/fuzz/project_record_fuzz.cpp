// Fuzz entry of the project-file reader: any bytes as the start of a
// project file. The record is unpacked and checked as an open does; a
// record that passes is packed again (it must fit its slot and read back
// the same), put into the data model and analysed, so that nothing the
// check lets through can break the arrays or the analysis.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/points.h"
#include "analysis/project_record.h"
#include "common/cp1252.h"

namespace {

// The data-model side of the restore (the windows' side needs Qt).
void Apply(const Project_record& r) {
    project_name = cp1252_to_utf8(r.project_name);
    project_id = cp1252_to_utf8(r.project_id);
    lang = cp1252_to_utf8(r.lang);
    nspans = r.nspans;
    nnodes = static_cast<int16_t>(nspans + 1);
    nsup = static_cast<int16_t>(nspans + 1);
    for (int i = 1; i <= nspans; ++i) ffl_s[static_cast<size_t>(i)] = r.ffl_s[static_cast<size_t>(i)];
    nsupvenstre_s = cp1252_to_utf8(r.nsupvenstre_s);
    nsuphoyre_s = cp1252_to_utf8(r.nsuphoyre_s);
    sup_type[1] = nsupvenstre_s;
    sup_type[static_cast<size_t>(nnodes)] = nsuphoyre_s;
    for (int node = 2; node <= nnodes - 1; ++node) sup_type[static_cast<size_t>(node)].assign(1, 'R');
    annex = cp1252_to_utf8(r.annex);
    equation = cp1252_to_utf8(r.equation);
    load_mode = r.load_mode;
    psi0_index_q1 = r.psi0_index_q1;
    psi0_index_q2 = r.psi0_index_q2;
    class_nor = r.class_nor;
    class_swe = r.class_swe;
    class_fin = r.class_fin;
    class_den = r.class_den;
    self_weight_on = r.self_weight_on == -1;
    if (self_weight_on) density = r.density;
    for (const Load_group g : all_load_groups) {
        Restore_record_factors(r, g);
        for (const Load_kind k : all_load_kinds) Restore_record_table(r, g, k);
    }
    material_name = cp1252_to_utf8(r.material_name);
    emod = r.e_modulus;
    section_type = cp1252_to_utf8(r.section_type);
    Restore_record_section(r);
    span_input_error = false;
    for (int i = 1; i <= nspans; ++i)
        if (!(ffl_s[static_cast<size_t>(i)] > 0.0f)) span_input_error = true;
    load_input_error = false;
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Project_record record;
    if (Unpack_project_record(data, size, record) != Unpack_status::ok) return 0;
    if (!Check_project_record(record).ok()) return 0;

    const auto packed = Pack_project_record(record);
    if (!packed) std::abort();  // a record read from a slot always fits it
    Project_record again;
    if (Unpack_project_record(packed->data(), packed->size(), again) != Unpack_status::ok) std::abort();
    // What was read back packs to the same bytes.
    const auto twice = Pack_project_record(again);
    if (!twice || *twice != *packed) std::abort();

    Apply(record);
    Run_calculation();
    return 0;
}
