#include "analysis/project_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/data_model.h"
#include "analysis/load_factors.h"
#include "analysis/load_tables.h"
#include "analysis/sections.h"
#include "common/cp1252.h"

namespace {

// ---- layout ---------------------------------------------------------------------
// One walk over the fields in file order serves both directions, so the
// packer and the unpacker cannot disagree about an offset.

struct Writer {
    std::vector<unsigned char> bytes;

    void raw(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), p, p + n);
    }
    void u16(uint16_t v) {
        bytes.push_back(static_cast<unsigned char>(v & 0xFF));
        bytes.push_back(static_cast<unsigned char>(v >> 8));
    }
    void i16(const int16_t& v) { u16(static_cast<uint16_t>(v)); }
    void f32(const float& v) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(bits >> (8 * i)));
    }
    void f64(const double& v) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, 8);
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<unsigned char>(bits >> (8 * i)));
    }
    // A fixed text: cut or padded with blanks to n bytes.
    void text(const std::string& s, size_t n) {
        std::string t = s.substr(0, n);
        t.resize(n, ' ');
        raw(t.data(), n);
    }
    void var(const std::string& s) {
        const size_t n = s.size() > 0xFFFF ? 0xFFFF : s.size();
        u16(static_cast<uint16_t>(n));
        raw(s.data(), n);
    }
    void skip(size_t n) { bytes.insert(bytes.end(), n, 0); }
    // Span numbers of Q2 rows, stored as int16.
    void span16(const float& v) { i16(static_cast<int16_t>(Record_span_number(v))); }
};

struct Reader {
    const unsigned char* data;
    size_t size;
    size_t at = 0;
    Unpack_status status = Unpack_status::ok;

    bool take(size_t n) {
        if (status != Unpack_status::ok) return false;
        // Longer strings push the fields after them past the slot.
        if (at + n > static_cast<size_t>(project_slot_len)) {
            status = Unpack_status::past_slot;
            return false;
        }
        if (at + n > size) {
            status = Unpack_status::truncated;
            return false;
        }
        at += n;
        return true;
    }
    const unsigned char* here(size_t n) { return take(n) ? data + at - n : nullptr; }
    uint16_t get_u16() {
        const unsigned char* p = here(2);
        return p ? static_cast<uint16_t>(p[0] | (p[1] << 8)) : 0;
    }
    void i16(int16_t& v) { v = static_cast<int16_t>(get_u16()); }
    void f32(float& v) {
        const unsigned char* p = here(4);
        uint32_t bits = 0;
        if (p)
            for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(p[i]) << (8 * i);
        std::memcpy(&v, &bits, 4);
    }
    void f64(double& v) {
        const unsigned char* p = here(8);
        uint64_t bits = 0;
        if (p)
            for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(p[i]) << (8 * i);
        std::memcpy(&v, &bits, 8);
    }
    void text(std::string& s, size_t n) {
        const unsigned char* p = here(n);
        s = p ? std::string(reinterpret_cast<const char*>(p), n) : std::string(n, '\0');
    }
    void var(std::string& s) {
        const uint16_t n = get_u16();
        if (status != Unpack_status::ok) return;
        const unsigned char* p = here(n);
        s = p ? std::string(reinterpret_cast<const char*>(p), n) : std::string();
    }
    void skip(size_t n) { take(n); }
    void span16(float& v) {
        int16_t s = 0;
        i16(s);
        v = s;
    }
};

template <class Io, class R>
void Walk(Io& io, R& r) {
    io.text(r.project_name, 60);
    io.text(r.project_id, 60);
    io.text(r.lang, 3);
    io.i16(r.nspans);
    for (auto& v : r.ffl_s) io.f32(v);
    io.var(r.nsupvenstre_s);
    io.var(r.nsuphoyre_s);
    io.skip(22);   // reserved_1
    io.skip(352);  // reserved_2
    io.text(r.annex, 3);
    io.i16(r.load_mode);
    io.text(r.equation, 4);
    io.i16(r.psi0_index_q1);
    io.i16(r.psi0_index_q2);
    io.i16(r.class_nor);
    io.i16(r.class_swe);
    io.i16(r.class_fin);
    io.i16(r.class_den);
    io.i16(r.self_weight_on);
    io.f32(r.density);
    io.skip(44);  // reserved_3
    for (auto& v : r.lf) io.f32(v);
    for (auto& v : r.user_lf) io.f32(v);
    for (const Load_group g : all_load_groups) {
        for (const Load_kind k : all_load_kinds) {
            auto& t = r.load(g, k);
            const int n = Record_elements(g, k);
            for (int i = 0; i < n; ++i) {
                if (g == Load_group::Q2)
                    io.span16(t.span[static_cast<size_t>(i)]);
                else
                    io.f32(t.span[static_cast<size_t>(i)]);
            }
            for (int c = 0; c < Record_value_columns(k); ++c)
                for (int i = 0; i < n; ++i) io.f32(t.value[static_cast<size_t>(c)][static_cast<size_t>(i)]);
            io.i16(t.count);
        }
    }
    io.var(r.reserved_s[0]);
    io.var(r.reserved_s[1]);
    io.skip(96);  // reserved_4
    io.text(r.material_name, 7);
    io.f64(r.e_modulus);
    for (auto& d : r.dims)
        for (auto& v : d) io.f32(v);
    for (auto& f : r.same_all) io.i16(f);
    io.skip(416);  // reserved_5
    io.text(r.section_type, 8);
    io.var(r.reserved_s[2]);
    io.var(r.reserved_s[3]);
    io.skip(96);  // reserved_6
}

// ---- the data model's side -------------------------------------------------------

// One load table of the data model: its count and its columns (element i = row i).
struct Model_table {
    int16_t* count;
    int16_t* span;
    std::array<float*, 4> value;
};

Model_table Model_table_of(Load_group g, Load_kind k) {
    const Load_group_tables t = Group_load_tables(g);
    switch (k) {
    case Load_kind::uniform: return {&t.uniform.count, t.uniform.felt.data(), {t.uniform.q.data()}};
    case Load_kind::trapezoid: {
        const Trapezoid_table& z = t.trapezoid;
        return {&z.count, z.felt.data(), {z.q1.data(), z.q2.data(), z.a.data(), z.b.data()}};
    }
    case Load_kind::point: return {&t.point.count, t.point.felt.data(), {t.point.p.data(), t.point.c.data()}};
    case Load_kind::moment: break;
    }
    return {&t.moment.count, t.moment.felt.data(), {t.moment.m.data(), t.moment.d.data()}};
}

// The record's side of each section type, in the order of the section-type
// table (the order of the tabs): for each dimension in the table's order its
// record array and its input box, and the type's same-section field.
struct Record_section_layout {
    const char* picture;
    std::array<Record_dim, 6> dims;
    std::array<const char*, 6> boxes;
    Record_same same;
};

const std::array<Record_section_layout, section_type_count>& Record_section_layouts() {
    using D = Record_dim;
    static const std::array<Record_section_layout, section_type_count> layouts = {{
        {"firk", {D::b1_firk, D::h_firk}, {"Txt_b1_firk", "Txt_h_firk"}, Record_same::firk},
        {"tube", {D::d_tube, D::t_tube}, {"Txt_d_tube", "Txt_t_tube"}, Record_same::tube},
        {"te",
         {D::b1_te, D::h_te, D::tf_te, D::tw_te},
         {"Txt_b1_te", "Txt_h_te", "Txt_tf_te", "Txt_tw_te"},
         Record_same::te},
        {"h",
         {D::b1_h, D::b2_h, D::h_h, D::tf1_h, D::tf2_h, D::tw_h},
         {"Txt_b1_h", "Txt_b2_h", "Txt_h_h", "Txt_tf1_h", "Txt_tf2_h", "Txt_tw_h"},
         Record_same::h},
        {"box",
         {D::b1_box, D::b2_box, D::h_box, D::tf1_box, D::tf2_box, D::tw_box},
         {"Txt_b1_box", "Txt_b2_box", "Txt_h_box", "Txt_tf1_box", "Txt_tf2_box", "Txt_tw_box"},
         Record_same::box},
        {"generell",
         {D::iyy_gen, D::wyy_gen, D::azz_gen, D::a_gen},
         {"Txt_iyy_generell", "Txt_wyy_generell", "Txt_azz_generell", "Txt_a_generell"},
         Record_same::gen},
    }};
    return layouts;
}

// A section type with its record side; index -1 for an unknown code.
struct Record_section_type {
    int tab = -1;
    const Section_type* type = nullptr;
    const Record_section_layout* layout = nullptr;
    explicit operator bool() const { return type != nullptr; }
};

Record_section_type Section_type_of(const std::string& code) {
    const auto& table = Section_type_table();
    for (int i = 0; i < section_type_count; ++i)
        if (code == table[static_cast<size_t>(i)].code)
            return {i, &table[static_cast<size_t>(i)], &Record_section_layouts()[static_cast<size_t>(i)]};
    return {};
}

Record_section_type Section_type_at(int tab) {
    if (tab < 0 || tab >= section_type_count) return {};
    return {tab, &Section_type_table()[static_cast<size_t>(tab)], &Record_section_layouts()[static_cast<size_t>(tab)]};
}

// f(record array, data-model array, box) for each dimension of a type.
template <class F>
void For_each_dimension(const Record_section_type& t, F&& f) {
    for (int d = 0; d < t.type->dimension_count; ++d)
        f(t.layout->dims[static_cast<size_t>(d)], *t.type->dimensions[static_cast<size_t>(d)],
          t.layout->boxes[static_cast<size_t>(d)]);
}

std::string To_record_text(const std::string& utf8) { return utf8_to_cp1252(utf8); }

bool Finite(float v) { return std::isfinite(v); }

bool One_of(const std::string& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}

// The record's names of the row counts, [group][kind].
const char* const count_names[3][4] = {
    {"antE_j", "antE_t", "antE_p", "antE_m"},
    {"antN_j", "antN_t", "antN_p", "antN_m"},
    {"antN_2_j", "antN_2_t", "antN_2_p", "antN_2_m"},
};

const char* Count_name(Load_group g, Load_kind k) {
    return count_names[static_cast<size_t>(g)][static_cast<size_t>(k)];
}

}  // namespace

int Record_elements(Load_group group, Load_kind kind) {
    if (group != Load_group::Q2) return 11;
    static constexpr int q2[4] = {6, 11, 11, 7};
    return q2[static_cast<size_t>(kind)];
}

int Record_value_columns(Load_kind kind) { return load_kind_sizes[static_cast<size_t>(kind)].columns - 1; }

int16_t Record_row_capacity(Load_kind kind) { return load_kind_sizes[static_cast<size_t>(kind)].rows; }

int16_t Record_span_number(float stored) {
    if (!(stored >= -32768.5f && stored <= 32767.5f)) return 0;
    const float r = std::nearbyint(stored);
    if (r < -32768.0f || r > 32767.0f) return 0;
    return static_cast<int16_t>(r);
}

std::optional<std::vector<unsigned char>> Pack_project_record(const Project_record& record) {
    Writer w;
    w.bytes.reserve(project_record_len);
    Walk(w, record);
    if (w.bytes.size() > static_cast<size_t>(project_slot_len)) return std::nullopt;
    return std::move(w.bytes);
}

Unpack_status Unpack_project_record(const unsigned char* bytes, size_t size, Project_record& record) {
    record = Project_record{};
    Reader r{bytes, size};
    Walk(r, record);
    return r.status;
}

Record_problem Check_project_record(const Project_record& r) {
    using K = Record_problem::Kind;
    if (r.nspans < 1 || r.nspans > max_spans) return {K::span_count, "nspans"};
    for (const Load_group g : all_load_groups)
        for (const Load_kind k : all_load_kinds) {
            const int16_t n = r.load(g, k).count;
            if (n < 0) return {K::negative_row_count, Count_name(g, k)};
            if (n > Record_row_capacity(k)) return {K::row_count, Count_name(g, k)};
        }
    if (!One_of(r.lang, {"Eng", "Nor"})) return {K::unknown_code, "lang"};
    for (const std::string* code : {&r.nsupvenstre_s, &r.nsuphoyre_s})
        if (!One_of(*code, {"F", "R", "I"}))
            return {K::unknown_code, code == &r.nsupvenstre_s ? "nsupvenstre_s" : "nsuphoyre_s"};
    if (!Is_annex_code(r.annex)) return {K::unknown_code, "annex"};
    if (r.load_mode != 1 && r.load_mode != 2) return {K::unknown_code, "load_mode"};
    if (!One_of(r.equation, {"610a", "610b"})) return {K::unknown_code, "equation"};
    if (!One_of(r.material_name, {"Steel  ", "Alu    ", "Wood   ", "Betong "}))
        return {K::unknown_code, "material_name"};
    const Record_section_type type = Section_type_of(r.section_type);
    if (!type) return {K::unknown_code, "section_type"};
    if (r.psi0_index_q1 < 0 || r.psi0_index_q1 > 8) return {K::psi0_index, "psi0_index_q1"};
    if (r.psi0_index_q2 < 0 || r.psi0_index_q2 > 8) return {K::psi0_index, "psi0_index_q2"};
    if (r.annex == "Nor" && (r.class_nor < 1 || r.class_nor > 2)) return {K::class_range, "class_nor"};
    if (r.annex == "Swe" && (r.class_swe < 1 || r.class_swe > 3)) return {K::class_range, "class_swe"};
    if (r.annex == "Fin" && (r.class_fin < 1 || r.class_fin > 3)) return {K::class_range, "class_fin"};
    if (r.annex == "Den" && (r.class_den < 1 || r.class_den > 3)) return {K::class_range, "class_den"};

    for (int i = 1; i <= r.nspans; ++i)
        if (!Finite(r.ffl_s[static_cast<size_t>(i)])) return {K::not_finite, "ffl_s"};
    if (r.self_weight_on == -1 && !Finite(r.density)) return {K::not_finite, "density"};
    for (float v : r.lf)
        if (!Finite(v)) return {K::not_finite, "lf"};
    for (float v : r.user_lf)
        if (!Finite(v)) return {K::not_finite, "user_lf"};
    for (const Load_group g : all_load_groups)
        for (const Load_kind k : all_load_kinds) {
            const Record_load_table& t = r.load(g, k);
            for (int i = 1; i <= t.count; ++i) {
                bool ok = Finite(t.span[static_cast<size_t>(i)]);
                for (int c = 0; c < Record_value_columns(k); ++c)
                    ok = ok && Finite(t.value[static_cast<size_t>(c)][static_cast<size_t>(i)]);
                if (!ok) return {K::not_finite, Count_name(g, k)};
            }
        }
    if (!std::isfinite(r.e_modulus)) return {K::not_finite, "e_modulus"};
    Record_problem problem;
    For_each_dimension(type, [&](Record_dim dim, const Section_array&, const char* box) {
        for (int i = 1; i <= r.nspans; ++i)
            if (problem.ok() && !Finite(r.dim(dim)[static_cast<size_t>(i)])) problem = {K::not_finite, box + 4};
    });
    return problem;
}

Fill_status Fill_project_record(Project_record& r) {
    // The beam and its loads.
    if (nspans < 0 || nspans > max_spans) return Fill_status::beam_half_failed;
    r.project_name = To_record_text(project_name.str());
    r.project_id = To_record_text(project_id.str());
    r.lang = To_record_text(lang.str());
    r.nspans = nspans;
    for (int i = 1; i <= nspans; ++i) r.ffl_s[static_cast<size_t>(i)] = ffl_s[static_cast<size_t>(i)];
    if (nspans >= 2)
        for (int node = 2; node <= nnodes - 1 && node <= max_spans; ++node)
            sup_type[static_cast<size_t>(node)].assign(1, 'R');
    r.nsupvenstre_s = To_record_text(nsupvenstre_s);
    r.nsuphoyre_s = To_record_text(nsuphoyre_s);
    r.annex = To_record_text(annex.str());
    r.load_mode = load_mode;
    r.equation = To_record_text(equation.str());
    r.psi0_index_q1 = psi0_index_q1;
    r.psi0_index_q2 = psi0_index_q2;
    r.class_nor = class_nor;
    r.class_swe = class_swe;
    r.class_fin = class_fin;
    r.class_den = class_den;
    r.self_weight_on = self_weight_on ? -1 : 0;
    r.lf = {lf.lf_g_sls,   lf.lf_g_610a, lf.lf_g_610b,  lf.lf_q1_sls, lf.lf_q1_610a,
            lf.lf_q1_610b, lf.lf_q2_sls, lf.lf_q2_610a, lf.lf_q2_610b};
    const User_load_factors& u = user_lf;
    r.user_lf = {u.lfE_bruk_a,  u.lfE_bruk_b,  u.lfE_brudd_a,  u.lfE_brudd_b,  u.lfN_bruk_a,    u.lfN_bruk_b,
                 u.lfN_brudd_a, u.lfN_brudd_b, u.lfN_2_bruk_a, u.lfN_2_bruk_b, u.lfN_2_brudd_a, u.lfN_2_brudd_b};
    for (const Load_group g : all_load_groups)
        for (const Load_kind k : all_load_kinds) {
            const Model_table m = Model_table_of(g, k);
            Record_load_table& t = r.load(g, k);
            if (*m.count > Record_row_capacity(k)) return Fill_status::beam_half_failed;
            t.count = *m.count;
            for (int i = 1; i <= *m.count; ++i) {
                t.span[static_cast<size_t>(i)] = m.span[i];
                for (int c = 0; c < Record_value_columns(k); ++c)
                    t.value[static_cast<size_t>(c)][static_cast<size_t>(i)] = m.value[static_cast<size_t>(c)][i];
            }
        }

    // The material and the section of the current type.
    r.material_name = To_record_text(material_name.str());
    r.e_modulus = emod;
    r.density = density;
    r.section_type = To_record_text(section_type.str());
    if (const Record_section_type type = Section_type_of(section_type.str())) {
        For_each_dimension(type, [&](Record_dim dim, const Section_array& array, const char*) {
            for (int i = 1; i <= nspans; ++i) r.dim(dim)[static_cast<size_t>(i)] = array[static_cast<size_t>(i)];
        });
        r.same_all[static_cast<size_t>(type.layout->same)] = *type.type->same_all ? -1 : 0;
    }
    return Fill_status::ok;
}

void Restore_record_table(const Project_record& r, Load_group g, Load_kind k) {
    const Model_table m = Model_table_of(g, k);
    const Record_load_table& t = r.load(g, k);
    *m.count = t.count;
    const int16_t n = std::min<int16_t>(t.count, Record_row_capacity(k));
    for (int i = 1; i <= n; ++i) {
        m.span[i] = Record_span_number(t.span[static_cast<size_t>(i)]);
        for (int c = 0; c < Record_value_columns(k); ++c)
            m.value[static_cast<size_t>(c)][i] = t.value[static_cast<size_t>(c)][static_cast<size_t>(i)];
    }
}

void Restore_record_factors(const Project_record& r, Load_group group) {
    float* annex_factors[3][3] = {{&lf.lf_g_sls, &lf.lf_g_610a, &lf.lf_g_610b},
                                  {&lf.lf_q1_sls, &lf.lf_q1_610a, &lf.lf_q1_610b},
                                  {&lf.lf_q2_sls, &lf.lf_q2_610a, &lf.lf_q2_610b}};
    User_load_factors& u = user_lf;
    float* user_factors[3][4] = {{&u.lfE_bruk_a, &u.lfE_bruk_b, &u.lfE_brudd_a, &u.lfE_brudd_b},
                                 {&u.lfN_bruk_a, &u.lfN_bruk_b, &u.lfN_brudd_a, &u.lfN_brudd_b},
                                 {&u.lfN_2_bruk_a, &u.lfN_2_bruk_b, &u.lfN_2_brudd_a, &u.lfN_2_brudd_b}};
    const auto g = static_cast<size_t>(group);
    for (size_t i = 0; i < 3; ++i) *annex_factors[g][i] = r.lf[3 * g + i];
    for (size_t i = 0; i < 4; ++i) *user_factors[g][i] = r.user_lf[4 * g + i];
}

void Restore_record_section(const Project_record& r) {
    const Record_section_type type = Section_type_of(r.section_type);
    if (!type) return;
    const int n = std::clamp<int>(r.nspans, 0, max_spans);
    For_each_dimension(type, [&](Record_dim dim, Section_array& array, const char*) {
        for (int i = 1; i <= n; ++i) array[static_cast<size_t>(i)] = r.dim(dim)[static_cast<size_t>(i)];
    });
    *type.type->same_all = r.same_all[static_cast<size_t>(type.layout->same)] == -1;
}

int Record_section_tab(const std::string& code) { return Section_type_of(code).tab; }

const char* Record_section_picture(int tab) {
    const Record_section_type type = Section_type_at(tab);
    return type ? type.layout->picture : "";
}

std::vector<Record_section_box> Record_section_boxes(int tab, int16_t span) {
    std::vector<Record_section_box> boxes;
    const Record_section_type type = Section_type_at(tab);
    if (!type || span < 0 || span > max_spans) return boxes;
    For_each_dimension(type, [&](Record_dim, const Section_array& array, const char* box) {
        boxes.push_back({box, array[static_cast<size_t>(span)]});
    });
    return boxes;
}

bool Record_same_section(int tab) {
    const Record_section_type type = Section_type_at(tab);
    return type && *type.type->same_all;
}
