#include "analysis/record_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "analysis/data_model.h"

namespace {

constexpr int comb_block = 9328;  // one float (0 To 10, 0 To 211) array
constexpr int reaction_v_offset = 3 * comb_block;
constexpr int reaction_m_offset = reaction_v_offset + 28;
constexpr int geometry_xl_offset = 70;
constexpr int max_slot = 17;

template <size_t N>
void Put_float(std::array<unsigned char, N>& rec, int offset, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) rec[static_cast<size_t>(offset + i)] = static_cast<unsigned char>(bits >> (8 * i));
}

template <size_t N>
void Put_int16(std::array<unsigned char, N>& rec, int offset, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    rec[static_cast<size_t>(offset)] = static_cast<unsigned char>(bits & 0xFF);
    rec[static_cast<size_t>(offset + 1)] = static_cast<unsigned char>(bits >> 8);
}

// Element (s, p) of a (0 To 10, 0 To 211) array, the span index running fastest.
constexpr int Cell(int s, int p) { return 4 * (s + 11 * p); }

int Points_of(int s) { return std::clamp<int>(nxtot_s[static_cast<size_t>(s)], 0, max_points); }

// Opens a record file for update, creating it when missing; null when the
// folder is not set or the file cannot be opened.
std::FILE* Open_record_file(const char* name) {
    const std::string path = Record_file_path(name);
    if (path.empty()) return nullptr;
    std::error_code ec;
    if (!std::filesystem::exists(record_folder, ec)) std::filesystem::create_directories(record_folder, ec);
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f) f = std::fopen(path.c_str(), "w+b");
    return f;
}

bool Write_slot(std::FILE* f, long offset, const unsigned char* data, size_t size) {
    bool ok = std::fseek(f, offset, SEEK_SET) == 0 && std::fwrite(data, 1, size, f) == size;
    ok = std::fflush(f) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

std::string Record_file_path(const char* name) {
    if (record_folder.empty()) return {};
    std::string path = record_folder;
    if (path.back() != '/') path += '/';
    return path + name;
}

void Pack_result_record(Result_record& rec) {
    rec.fill(0);
    for (int s = 1; s <= Span_count(); ++s) {
        const int n = Points_of(s);
        for (int p = 1; p <= n; ++p) {
            Put_float(rec, Cell(s, p), comb_v[s][p]);
            Put_float(rec, comb_block + Cell(s, p), comb_m[s][p]);
            Put_float(rec, 2 * comb_block + Cell(s, p), comb_defl[s][p]);
        }
    }
    const int supports = std::clamp<int>(nsup, 0, 6);
    for (int j = 1; j <= supports; ++j) {
        Put_float(rec, reaction_v_offset + 4 * j, comb_reaction_v[j]);
        Put_float(rec, reaction_m_offset + 4 * j, comb_reaction_m[j]);
    }
}

void Pack_geometry_record(Geometry_record& rec) {
    Put_int16(rec, 0, nspans);
    Put_int16(rec, 2, n_arrangements);
    for (int i = 1; i <= Span_count(); ++i) {
        Put_float(rec, 4 + 4 * i, ffl_s[i]);
        Put_int16(rec, 48 + 2 * i, nxtot_s[i]);
        const int n = Points_of(i);
        for (int p = 1; p <= n; ++p) Put_float(rec, geometry_xl_offset + Cell(i, p), xl_s[i][p]);
    }
}

bool Write_result_record(int16_t k) {
    if (k < 1 || k > max_slot) return false;
    std::FILE* f = Open_record_file(result_file_name);
    if (!f) return false;
    static Result_record rec;  // 28 kB: kept off the stack
    Pack_result_record(rec);
    return Write_slot(f, static_cast<long>(k - 1) * result_rec_len, rec.data(), rec.size());
}

bool Write_result_records(const Result_record* records, int16_t count) {
    static_assert(sizeof(Result_record) == result_rec_len, "records lie one after the other");
    if (records == nullptr || count < 1 || count > max_slot) return false;
    std::FILE* f = Open_record_file(result_file_name);
    if (!f) return false;
    return Write_slot(f, 0, records->data(), static_cast<size_t>(count) * result_rec_len);
}

bool Write_geometry_record() {
    std::FILE* f = Open_record_file(geometry_file_name);
    if (!f) return false;
    Geometry_record rec{};
    // The spans beyond the current count keep what an earlier run wrote.
    if (std::fseek(f, 0, SEEK_SET) == 0) {
        const size_t got = std::fread(rec.data(), 1, rec.size(), f);
        (void)got;  // a new or short file leaves the rest cleared
    }
    Pack_geometry_record(rec);
    return Write_slot(f, 0, rec.data(), rec.size());
}
