#include "analysis/record_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <span>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/services.h"
#include "common/safe_file.h"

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

// The bytes of a record file from offset to its end (none when it is
// missing or shorter, or a link stands at its name: the file a link names is
// never read). Kept between runs: a record file is rewritten after every
// analysis. A file that is no regular file gives none, and its writer says so.
const std::vector<unsigned char>& Old_bytes_from(const std::string& path, long offset) {
    static std::vector<unsigned char> bytes;
    Read_file_bytes(path, File_kind::record, static_cast<size_t>(offset), SIZE_MAX, bytes);
    return bytes;
}

// A failed write waits here to be reported once the analysis has drawn;
// after the report the same file in the same folder is not reported again
// until a write of it has succeeded.
struct Record_file_state {
    explicit Record_file_state(const char* file) : name(file) {}
    const char* name;
    bool pending = false;
    bool reported = false;
    std::string folder;  // where the reported failure happened
    std::string path;
    File_write_result result;
};
Record_file_state record_states[] = {Record_file_state(result_file_name), Record_file_state(geometry_file_name)};

Record_file_state& State_of(const char* name) {
    return std::strcmp(name, result_file_name) == 0 ? record_states[0] : record_states[1];
}

bool Note_outcome(const char* name, const std::string& path, const File_write_result& result) {
    Record_file_state& state = State_of(name);
    if (result.ok()) {
        state.pending = false;
        state.reported = false;
        return true;
    }
    if (state.reported && state.folder == record_folder) return false;
    state.pending = true;
    state.folder = record_folder;
    state.path = path;
    state.result = result;
    return false;
}

// Replaces a record file with the pieces, creating the folder when missing.
bool Replace_record_file(const char* name, std::initializer_list<std::span<const unsigned char>> pieces) {
    const std::string path = Record_file_path(name);
    if (path.empty()) return false;
    File_write_result result = Make_folder(record_folder);
    if (result.ok()) result = Write_file_whole(path, pieces, File_kind::record);
    return Note_outcome(name, path, result);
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

// Each writer replaces its file once: the new record or records, and the
// bytes of the old file around them.
bool Write_result_record(int16_t k) {
    if (k < 1 || k > max_slot) return false;
    const std::string path = Record_file_path(result_file_name);
    if (path.empty()) return false;
    static Result_record rec;  // 28 kB: kept off the stack
    Pack_result_record(rec);
    // The other slots as the old file holds them, cleared where it is shorter.
    const size_t at = static_cast<size_t>(k - 1) * result_rec_len;
    static std::vector<unsigned char> bytes;
    bytes = Old_bytes_from(path, 0);
    if (bytes.size() < at + rec.size()) bytes.resize(at + rec.size(), 0);
    std::copy(rec.begin(), rec.end(), bytes.begin() + static_cast<long>(at));
    return Replace_record_file(result_file_name, {bytes});
}

bool Write_result_records(const Result_record* records, int16_t count) {
    static_assert(sizeof(Result_record) == result_rec_len, "records lie one after the other");
    if (records == nullptr || count < 1 || count > max_slot) return false;
    const std::string path = Record_file_path(result_file_name);
    if (path.empty()) return false;
    const long size = static_cast<long>(count) * result_rec_len;
    const std::vector<unsigned char>& after = Old_bytes_from(path, size);
    return Replace_record_file(result_file_name, {{records->data(), static_cast<size_t>(size)}, after});
}

bool Write_geometry_record() {
    const std::string path = Record_file_path(geometry_file_name);
    if (path.empty()) return false;
    Geometry_record rec{};
    // The spans beyond the current count keep what an earlier run wrote; a
    // new or short file leaves the rest cleared.
    const std::vector<unsigned char>& old = Old_bytes_from(path, 0);
    std::copy_n(old.begin(), std::min(old.size(), rec.size()), rec.begin());
    const std::vector<unsigned char> after = old.size() > rec.size()
                                                 ? std::vector<unsigned char>(old.begin() + geometry_rec_len, old.end())
                                                 : std::vector<unsigned char>();
    Pack_geometry_record(rec);
    return Replace_record_file(geometry_file_name, {rec, after});
}

void Report_record_file_failures() {
    std::string lines;
    int failed = 0;
    for (Record_file_state& state : record_states) {
        if (!state.pending) continue;
        state.pending = false;
        state.reported = true;
        lines += "\n" + File_write_failure_line(state.result, state.path, Is_english());
        ++failed;
    }
    if (failed == 0) return;
    std::string head;
    if (Is_english())
        head = failed == 1 ? "The analysis is complete, but a file of its results could not be written."
                           : "The analysis is complete, but the files of its results could not be written.";
    else
        head = failed == 1 ? "Beregningen er fullført, men en fil med resultatene kunne ikke skrives."
                           : "Beregningen er fullført, men filene med resultatene kunne ikke skrives.";
    services->Message_box(head + lines, "", msgbox::ok_only + msgbox::exclamation);
}

void Forget_record_file_failures() {
    for (Record_file_state& state : record_states) {
        state.pending = false;
        state.reported = false;
        state.folder.clear();
    }
}
