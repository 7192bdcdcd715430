#pragma once
// Load factors of the annexes: the psi0 values, the class factor of each
// Nordic annex and the nine factors lf (G, Q1, Q2 each for the serviceability
// combination, 6.10a and 6.10b), with the labels of the annex panels.

#include <array>
#include <cstdint>
#include <string_view>

// The seven annexes in the order of the setup window's annex list: the code
// the data model holds (annex) and the list's item.
struct Annex_list_item {
    const char* code;
    const char* item;
};
const std::array<Annex_list_item, 7>& Annex_list_items();
// True for the code of one of the seven annexes.
bool Is_annex_code(std::string_view code);

// Not run for the annex "Use" (the user's factors apply then). An annex code
// that is none of the known ones gets the recommended ("Euc") factors, so the
// table is never left at zero.
void Set_load_factors();

// The psi0 value of category index 0..8 (0.2 .. 1.0); false outside the range.
bool Psi0_of_index(int16_t index, float& psi0);

// The class factor of class `cls` of an annex that has classes: "Nor" 1, 2
// (0.9, 1.0), "Swe" 1..3 (0.83, 0.91, 1.0), "Fin" and "Den" 1..3 (0.9, 1.0,
// 1.1). false, with factor unchanged, for another annex or class.
bool Class_factor_of(std::string_view annex_code, int16_t cls, float& factor);
