#pragma once
// For the tests that read the record files back: a temporary folder to write
// them into (removed with its contents afterwards), and little-endian values
// at a byte offset of a file's bytes.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace test_records {

struct Temp_folder {
    std::string path;
    Temp_folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexo_records_XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Temp_folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    Temp_folder(const Temp_folder&) = delete;
    Temp_folder& operator=(const Temp_folder&) = delete;

    std::string File(const char* name) const { return path + "/" + name; }
    std::vector<unsigned char> Read(const char* name) const {
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

inline float Float_at(const std::vector<unsigned char>& b, size_t offset) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(b.at(offset + i)) << (8 * i);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

inline int16_t Int16_at(const std::vector<unsigned char>& b, size_t offset) {
    return static_cast<int16_t>(b.at(offset) | (b.at(offset + 1) << 8));
}

}  // namespace test_records
