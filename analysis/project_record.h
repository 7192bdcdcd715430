#pragma once
// The project file (*.vxc): one packed record in slot 1 of a file of
// 4003-byte slots, holding the whole input of a project. Little endian, no
// gaps, texts in Windows-1252, flags as int16 -1/0. The record has no magic
// number and no version: files engineers already have must open unchanged,
// so the layout is kept byte for byte. Its usual length is 3993 bytes (the
// two support codes of one character, the four reserved strings empty); a
// longer code moves every later field.
//
// Here: the record in memory, its packing and unpacking, the check of a
// record read from a file, and its filling from the data model. Putting a
// record back into the data model and the windows is the project files'
// part (files/project_files.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/load_tables.h"

inline constexpr int project_slot_len = 4003;
inline constexpr int project_record_len = 3993;  // with one-character support codes

// One load table as the record holds it: the row count, and element i of
// the span and value columns for row i (element 0 unused). G and Q1 store
// their span numbers as float32, Q2 as int16; both are floats here.
struct Record_load_table {
    int16_t count = 0;
    std::array<float, 11> span{};
    std::array<std::array<float, 11>, 4> value{};  // the kind's value columns in row order
};

// The 24 section-dimension arrays in file order (element i = span i).
enum class Record_dim : int {
    d_tube,
    t_tube,
    b1_te,
    h_te,
    tf_te,
    tw_te,
    b1_firk,
    h_firk,
    b1_h,
    b2_h,
    h_h,
    tf1_h,
    tf2_h,
    tw_h,
    b1_box,
    b2_box,
    h_box,
    tf1_box,
    tf2_box,
    tw_box,
    a_gen,
    iyy_gen,
    wyy_gen,
    azz_gen,
};
inline constexpr int record_dim_count = 24;
// The six same-section flags in file order.
enum class Record_same : int { firk, tube, te, h, box, gen };

struct Project_record {
    // Texts hold their bytes in Windows-1252, exactly as long as their field
    // (60, 60, 3, 3, 4, 7, 8); the support codes and the reserved strings are
    // variable-length.
    std::string project_name = std::string(60, ' ');
    std::string project_id = std::string(60, ' ');
    std::string lang = std::string(3, '\0');
    int16_t nspans = 0;
    std::array<float, 11> ffl_s{};
    std::string nsupvenstre_s;
    std::string nsuphoyre_s;
    std::string annex = std::string(3, '\0');
    int16_t load_mode = 0;
    std::string equation = std::string(4, '\0');
    int16_t psi0_index_q1 = 0;
    int16_t psi0_index_q2 = 0;
    int16_t class_nor = 0;
    int16_t class_swe = 0;
    int16_t class_fin = 0;
    int16_t class_den = 0;
    int16_t self_weight_on = 0;  // -1 on
    float density = 0.0f;
    std::array<float, 9> lf{};        // lf_g_sls .. lf_q2_610b
    std::array<float, 12> user_lf{};  // lfE_bruk_a .. lfN_2_brudd_b
    // [group G, Q1, Q2][kind uniform, trapezoid, point, moment]
    std::array<std::array<Record_load_table, 4>, 3> loads{};
    Record_load_table& load(Load_group g, Load_kind k) { return loads[Index(g)][Index(k)]; }
    const Record_load_table& load(Load_group g, Load_kind k) const { return loads[Index(g)][Index(k)]; }
    std::array<std::string, 4> reserved_s{};  // the four reserved strings
    std::string material_name = std::string(7, '\0');
    double e_modulus = 0.0;
    std::array<std::array<float, 11>, record_dim_count> dims{};
    std::array<int16_t, 6> same_all{};  // -1 one section for all spans
    std::string section_type = std::string(8, '\0');

    std::array<float, 11>& dim(Record_dim d) { return dims[static_cast<size_t>(d)]; }
    const std::array<float, 11>& dim(Record_dim d) const { return dims[static_cast<size_t>(d)]; }

private:
    static size_t Index(Load_group g) { return static_cast<size_t>(g); }
    static size_t Index(Load_kind k) { return static_cast<size_t>(k); }
};

// Elements the record stores per column of a table: 11 for every G and Q1
// column; Q2 has 6 (uniform), 11, 11 and 7 (moment).
int Record_elements(Load_group group, Load_kind kind);
// Value columns of a kind: uniform 1 (q), trapezoid 4 (q1, q2, x1, x2),
// point 2 (P, x), moment 2 (M, x).
int Record_value_columns(Load_kind kind);
// Row capacity of a kind: 5, 10, 10, 6.
int16_t Record_row_capacity(Load_kind kind);

// The packed bytes of a record (usually 3993); nullopt when its strings
// would carry it past the 4003-byte slot.
std::optional<std::vector<unsigned char>> Pack_project_record(const Project_record& record);

enum class Unpack_status {
    ok,
    past_slot,  // the strings would carry the record past the 4003-byte slot
    truncated,  // the file ends before the record it holds
};
// Reads the record at the start of bytes. Bytes after the record's last
// field, within the slot or past it, are never looked at.
Unpack_status Unpack_project_record(const unsigned char* bytes, size_t size, Project_record& record);

// What keeps a record read from a file from being opened: anything that
// would break the arrays, the slot or the analysis. A load row whose span
// lies outside the beam is no such thing: the load readers refuse that row.
struct Record_problem {
    enum class Kind {
        none,
        span_count,          // nspans outside 1..5
        row_count,           // a row count above the table's capacity
        negative_row_count,  // a row count below 0
        not_finite,          // a number that is NaN or infinite
        unknown_code,        // language, support, annex, combination, equation, material or section type
        psi0_index,          // a psi0 index outside 0..8
        class_range,         // the class of the record's own annex outside its range
    };
    Kind kind = Kind::none;
    std::string field;  // the record's name of the field ("ffl_s", "antE_t", ...)
    bool ok() const { return kind == Kind::none; }
};
// Looks only at what the restore takes: the spans 1..nspans, the rows
// 1..count, the dimensions of the record's own section type, the density
// only with the self weight, the class only of the record's own annex.
Record_problem Check_project_record(const Project_record& record);

enum class Fill_status {
    ok,
    beam_half_failed,     // a span count or row count the record cannot hold
    section_half_failed,  // a span count the section arrays cannot hold
};
// Fills a cleared record from the data model: the beam-and-load half, then
// the material-and-section half. The project texts are taken from
// project_name and project_id (the caller puts the boxes' texts there
// first); the interior supports of the data model become rollers ("R").
// Only the arrays and the same-section flag of the current section type are
// filled; rows beyond a table's count and spans beyond nspans stay 0.
Fill_status Fill_project_record(Project_record& record);

// ---- putting a record back into the data model (the windows are the
// caller's part) ----------------------------------------------------------------

// The table's row count, then for rows 1..count its span numbers (G and Q1
// rounded with Record_span_number) and values.
void Restore_record_table(const Project_record& record, Load_group group, Load_kind kind);
// The factors of a group: its three annex factors (lf) and its four user
// factors (user_lf).
void Restore_record_factors(const Project_record& record, Load_group group);
// For spans 1..nspans the arrays of the record's section type, and that
// type's same-section flag; the other types' arrays keep their values.
void Restore_record_section(const Project_record& record);

// The section types in the order of their tabs: "Firk    " 0, "Tube    " 1,
// "Te      " 2, "H       " 3, "Box     " 4, "Generell" 5; -1 for another code.
int Record_section_tab(const std::string& code);
// The name part of the type's pictures and boxes: "firk", "tube", "te",
// "h", "box", "generell" (Pic_firk, Pic_firk_tot).
const char* Record_section_picture(int tab);
// The dimension boxes of a tab in panel order with the data model's value of
// a span (Txt_b1_h ..., Txt_iyy_generell ...).
struct Record_section_box {
    std::string name;
    float value = 0.0f;
};
std::vector<Record_section_box> Record_section_boxes(int tab, int16_t span);
// The data model's same-section flag of a tab's type.
bool Record_same_section(int tab);

// The stored float span number of a G or Q1 row as the 16-bit span number
// of the tables: rounded to the nearest whole number (ties to even); a value
// beyond the 16-bit range gives 0, which names no span.
int16_t Record_span_number(float stored);
