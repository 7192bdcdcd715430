#pragma once
// The default-data file "Vexo_EC_Default.dat" in data_folder: one 66-byte
// record with the design-code settings the program starts with (language,
// annex, psi0 categories of Q1 and Q2, the classes of Sweden, Norway,
// Finland and Denmark, and the twelve user factors).
//
// The record is packed byte by byte, little endian, with no gaps; the two
// codes are three Windows-1252 bytes each:
//   0 lang (3)  3 annex (3)  6 psi0_index_q1  8 psi0_index_q2  10 class_swe
//   12 class_nor  14 class_fin  16 class_den (int16 each)
//   18..65 the twelve user factors (float32 each, in the order of user_lf)

#include <array>
#include <cstdint>
#include <string>

inline constexpr const char* default_file_name = "Vexo_EC_Default.dat";
inline constexpr int default_rec_len = 66;

using Default_record_bytes = std::array<unsigned char, default_rec_len>;

// The record as the file holds it (the codes as their three bytes).
struct Defaultdata_record {
    std::string lang = "   ";
    std::string annex = "   ";
    int16_t psi0_index_q1 = 0;
    int16_t psi0_index_q2 = 0;
    int16_t class_swe = 0;
    int16_t class_nor = 0;
    int16_t class_fin = 0;
    int16_t class_den = 0;
    // lfE_bruk_a, lfE_bruk_b, lfE_brudd_a, lfE_brudd_b, then lfN_, lfN_2_.
    std::array<float, 12> user_lf{};
};

// The record from the data model, and its bytes.
Defaultdata_record Default_record_from_model();
Default_record_bytes Pack_default_record(const Defaultdata_record& rec);
// The record from the first `size` bytes of a file (fields the bytes do not
// reach stay as in a cleared record).
Defaultdata_record Unpack_default_record(const unsigned char* bytes, int size);

// data_folder followed by the file name.
std::string Default_data_path();

// Reads record 1 into the data model (lang, annex, the psi0 indices, the
// classes, user_lf). The built-in defaults must be in place before: a
// missing file leaves them as they are and says nothing. A file shorter than
// the record, a field out of its range (a code none of the known ones, an
// index outside 0..8, a class outside its range, a factor not above 0.01)
// or a file that cannot be read shows one warning, takes the fields that are
// whole and valid and keeps the value in memory for every other field.
// The file is only ever opened for reading.
void Load_default_data();

// Writes the data model's settings as record 1, creating data_folder and the
// file when missing and keeping any bytes of a longer file after the record.
// The file is replaced whole (a temporary file renamed over it), so a save
// that fails leaves the old file as it was.
// The folder of the file dialogs (last_dir) stays as it was. A failure shows
// the warning of writing with a second line naming the file and the reason.
// Returns whether the record was written.
bool Save_default_data();
