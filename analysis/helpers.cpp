/*
 * Finds the largest magnitude in arrays indexed from 1, for one list or over the points in use of
 * the spans, and shows the warning for mistyped text.
 */
#include "analysis/helpers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/services.h"
#include "common/number_text.h"

void Max_abs_value(const float* a, float& result, int16_t n) {
    result = 0.0f;
    if (a == nullptr) return;
    const int count = std::min<int>(n, max_abs_values);
    // A NaN is passed over, since std::max keeps result when the comparison fails; an infinity is
    // kept.
    for (int i = 1; i <= count; ++i) result = std::max(result, std::fabs(a[i]));
}

void Max_abs_all_points(const Point_array<float>& a, float& result) {
    result = 0.0f;
    const int ns = Span_count();
    for (int s = 1; s <= ns; ++s) {
        const int np = std::clamp<int>(nxtot_s[s], 0, max_points);
        for (int p = 1; p <= np; ++p) result = std::max(result, std::fabs(a[s][p]));
    }
}

void Input_error_message(int error_number) {
    if (error_number != type_mismatch_error) return;
    // An empty title gives the program's default caption.
    services->Message_box(Input_error_text(lang.str()), "", msgbox::exclamation);
}
