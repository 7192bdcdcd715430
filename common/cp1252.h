#pragma once
// Windows-1252, the code page of the texts in the program's binary files.
#include <string>
#include <string_view>

// UTF-8 to one byte per character. A character the code page lacks, and every
// byte of a malformed UTF-8 sequence, becomes '?'.
std::string utf8_to_cp1252(std::string_view utf8);

// One byte per character to UTF-8. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 etc., and back again,
// so every byte string survives the round trip.
std::string cp1252_to_utf8(std::string_view cp1252);
