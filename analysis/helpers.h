#pragma once
// Small numeric helpers that scale the diagrams, and the warning for a typed
// text that is no number.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "analysis/data_model.h"

// Largest work list of magnitudes: 5 spans x 211 points.
inline constexpr int16_t max_abs_values = 1055;

// result := the largest |a[i]|, i = 1..n (n at most 1055); 0 when n < 1.
// `a` is indexed from 1: a[0] is not read.
void Max_abs_value(const float* a, float& result, int16_t n);
// The same on an array indexed from 1; n is cut to the array's size.
template <size_t N>
void Max_abs_value(const std::array<float, N>& a, float& result, int16_t n) {
    Max_abs_value(a.data(), result, static_cast<int16_t>(std::min<size_t>(n < 0 ? 0 : n, N - 1)));
}

// result := the largest |a[s][p]| over s = 1..nspans, p = 1..nxtot_s[s].
void Max_abs_all_points(const Point_array<float>& a, float& result);

// The type-mismatch error of a conversion of typed text.
inline constexpr int type_mismatch_error = 13;

// Shows "Input string mismatch " / "Ikke akseptabel karakter " (by lang) with
// the exclamation icon when error_number is the type-mismatch error; any
// other error shows nothing.
void Input_error_message(int error_number = type_mismatch_error);
