#include "settings/default_data.h"

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/load_factors.h"
#include "analysis/record_files.h"
#include "analysis/services.h"
#include "common/cp1252.h"
#include "common/safe_file.h"
#include "platform/safe_save.h"

namespace {

constexpr const char* read_error_text = "Error occurred trying to Use open Vexo_defaultdata  , please retry.";
constexpr const char* write_error_text = "Error occurred trying to Use write Vexo_defaultdata  , please retry.";

constexpr int lang_offset = 0;
constexpr int annex_offset = 3;
constexpr int psi0_q1_offset = 6;
constexpr int psi0_q2_offset = 8;
constexpr int class_swe_offset = 10;
constexpr int class_nor_offset = 12;
constexpr int class_fin_offset = 14;
constexpr int class_den_offset = 16;
constexpr int user_lf_offset = 18;

// The twelve user factors in the record's order.
std::array<float*, 12> User_factor_fields() {
    auto& u = user_lf;
    return {&u.lfE_bruk_a,  &u.lfE_bruk_b,  &u.lfE_brudd_a,  &u.lfE_brudd_b,  &u.lfN_bruk_a,    &u.lfN_bruk_b,
            &u.lfN_brudd_a, &u.lfN_brudd_b, &u.lfN_2_bruk_a, &u.lfN_2_bruk_b, &u.lfN_2_brudd_a, &u.lfN_2_brudd_b};
}

void Put_int16(Default_record_bytes& bytes, int offset, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    bytes[static_cast<size_t>(offset)] = static_cast<unsigned char>(bits & 0xFF);
    bytes[static_cast<size_t>(offset + 1)] = static_cast<unsigned char>(bits >> 8);
}

void Put_float(Default_record_bytes& bytes, int offset, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(offset + i)] = static_cast<unsigned char>(bits >> (8 * i));
}

// A code of three characters as its three bytes: cut or padded with blanks.
void Put_code(Default_record_bytes& bytes, int offset, const std::string& utf8) {
    std::string code = utf8_to_cp1252(utf8);
    code.resize(3, ' ');
    for (int i = 0; i < 3; ++i) bytes[static_cast<size_t>(offset + i)] = static_cast<unsigned char>(code[i]);
}

// Readers of the bytes a file gave; a field the bytes do not reach keeps the
// cleared record's value and reports false.
struct Field_reader {
    const unsigned char* bytes;
    int size;

    bool Has(int offset, int length) const { return offset + length <= size; }

    bool Int16(int offset, int16_t& out) const {
        if (!Has(offset, 2)) return false;
        const auto bits = static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
        out = static_cast<int16_t>(bits);
        return true;
    }
    bool Float(int offset, float& out) const {
        if (!Has(offset, 4)) return false;
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
        std::memcpy(&out, &bits, sizeof out);
        return true;
    }
    bool Code(int offset, std::string& out) const {
        if (!Has(offset, 3)) return false;
        out = cp1252_to_utf8(std::string(reinterpret_cast<const char*>(bytes + offset), 3));
        return true;
    }
};

bool In_range(int16_t value, int16_t low, int16_t high) { return value >= low && value <= high; }

// The setup window refuses a factor of 0.01 or less (compared as floats).
bool Is_usable_factor(float value) { return std::isfinite(value) && value > 0.01f; }

void Warn(const char* text) { services->Message_box(text, "", msgbox::ok_only + msgbox::exclamation); }

}  // namespace

std::string Default_data_path() { return data_folder + default_file_name; }

Defaultdata_record Default_record_from_model() {
    Defaultdata_record rec;
    rec.lang = lang.str();
    rec.annex = annex.str();
    rec.psi0_index_q1 = psi0_index_q1;
    rec.psi0_index_q2 = psi0_index_q2;
    rec.class_swe = class_swe;
    rec.class_nor = class_nor;
    rec.class_fin = class_fin;
    rec.class_den = class_den;
    const auto fields = User_factor_fields();
    for (size_t i = 0; i < fields.size(); ++i) rec.user_lf[i] = *fields[i];
    return rec;
}

Default_record_bytes Pack_default_record(const Defaultdata_record& rec) {
    Default_record_bytes bytes{};
    Put_code(bytes, lang_offset, rec.lang);
    Put_code(bytes, annex_offset, rec.annex);
    Put_int16(bytes, psi0_q1_offset, rec.psi0_index_q1);
    Put_int16(bytes, psi0_q2_offset, rec.psi0_index_q2);
    Put_int16(bytes, class_swe_offset, rec.class_swe);
    Put_int16(bytes, class_nor_offset, rec.class_nor);
    Put_int16(bytes, class_fin_offset, rec.class_fin);
    Put_int16(bytes, class_den_offset, rec.class_den);
    for (size_t i = 0; i < rec.user_lf.size(); ++i)
        Put_float(bytes, user_lf_offset + 4 * static_cast<int>(i), rec.user_lf[i]);
    return bytes;
}

Defaultdata_record Unpack_default_record(const unsigned char* bytes, int size) {
    Defaultdata_record rec;
    rec.lang = std::string(3, '\0');
    rec.annex = std::string(3, '\0');
    const Field_reader in{bytes, size < 0 ? 0 : size};
    in.Code(lang_offset, rec.lang);
    in.Code(annex_offset, rec.annex);
    in.Int16(psi0_q1_offset, rec.psi0_index_q1);
    in.Int16(psi0_q2_offset, rec.psi0_index_q2);
    in.Int16(class_swe_offset, rec.class_swe);
    in.Int16(class_nor_offset, rec.class_nor);
    in.Int16(class_fin_offset, rec.class_fin);
    in.Int16(class_den_offset, rec.class_den);
    for (size_t i = 0; i < rec.user_lf.size(); ++i) in.Float(user_lf_offset + 4 * static_cast<int>(i), rec.user_lf[i]);
    return rec;
}

void Load_default_data() {
    // Opened without waiting: a FIFO in the file's place cannot hold up the start.
    const std::string path = Default_data_path();
    std::vector<unsigned char> data;
    const File_write_result read = Read_file_bytes(path, File_kind::named_by_user, 0, default_rec_len, data);
    // No file yet: the built-in defaults stand, as on a first start.
    if (read.failed == File_write_result::Step::read && read.error == ENOENT) return;
    if (read.failed == File_write_result::Step::not_regular) {
        Warn((std::string(read_error_text) + "\n" + File_read_failure_line(read, path, Is_english())).c_str());
        return;
    }
    if (!read.ok()) {
        Warn(read_error_text);
        return;
    }

    const Field_reader in{data.data(), static_cast<int>(data.size())};
    bool all_good = in.Has(0, default_rec_len);

    // Each field is taken when the file holds it whole and it is valid; the
    // value in memory (the built-in default) stays for every other field.
    std::string code;
    if (in.Code(lang_offset, code) && (code == "Eng" || code == "Nor"))
        lang = code;
    else
        all_good = false;
    if (in.Code(annex_offset, code) && Is_annex_code(code))
        annex = code;
    else
        all_good = false;

    auto take_int = [&](int offset, int16_t& field, int16_t low, int16_t high) {
        int16_t value = 0;
        if (in.Int16(offset, value) && In_range(value, low, high))
            field = value;
        else
            all_good = false;
    };
    take_int(psi0_q1_offset, psi0_index_q1, 0, 8);
    take_int(psi0_q2_offset, psi0_index_q2, 0, 8);
    take_int(class_swe_offset, class_swe, 1, 3);
    take_int(class_nor_offset, class_nor, 1, 2);
    take_int(class_fin_offset, class_fin, 1, 3);
    take_int(class_den_offset, class_den, 1, 3);

    const auto factors = User_factor_fields();
    for (size_t i = 0; i < factors.size(); ++i) {
        float value = 0.0f;
        if (in.Float(user_lf_offset + 4 * static_cast<int>(i), value) && Is_usable_factor(value))
            *factors[i] = value;
        else
            all_good = false;
    }

    if (!all_good) Warn(read_error_text);
}

bool Save_default_data() {
    const Default_record_bytes bytes = Pack_default_record(Default_record_from_model());
    const QString folder = QString::fromStdString(data_folder);
    const QString path = QString::fromStdString(Default_data_path());
    const QByteArray head(reinterpret_cast<const char*>(bytes.data()), default_rec_len);

    // Whatever a longer file holds after the record is kept: the new record
    // and the old file's later bytes replace the old file in one piece, so a
    // failed save leaves it whole.
    File_write_result result = Make_save_folder(folder);
    if (folder.isEmpty()) {
        result.failed = File_write_result::Step::folder;
        result.error = ENOENT;
    }
    // The old file is read as its writer will find it: through a link, and
    // only when it is a regular file (a FIFO is refused, never waited on).
    QByteArray tail;
    if (result.ok()) {
        std::vector<unsigned char> old_tail;
        const File_write_result read =
            Read_file_bytes(path.toStdString(), File_kind::named_by_user, default_rec_len, SIZE_MAX, old_tail);
        if (!read.ok() && !(read.failed == File_write_result::Step::read && read.error == ENOENT))
            result = read;
        else
            tail = QByteArray(reinterpret_cast<const char*>(old_tail.data()), static_cast<qsizetype>(old_tail.size()));
    }
    if (result.ok()) result = Save_whole_file(path, head, tail);
    if (!result.ok()) {
        const std::string line = Save_failure_line(result, path, Is_english()).toStdString();
        services->Message_box(std::string(write_error_text) + "\n" + line, "", msgbox::ok_only + msgbox::exclamation);
    }
    return result.ok();
}
