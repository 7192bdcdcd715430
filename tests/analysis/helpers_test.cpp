// The magnitude maxima that scale the diagrams, and the warning for a typed
// text that is no number.

#include <gtest/gtest.h>

#include <array>

#include "analysis/data_model.h"
#include "analysis/helpers.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"

namespace {

TEST(Max_abs, ValueOverAList) {
    struct Case {
        std::array<float, 4> a;  // a[0] unused
        int16_t n;
        float want;
    };
    const Case cases[] = {
        {{99.0f, -7.5f, 3.0f, 0.0f}, 2, 7.5f},  {{99.0f, 0.0f, 0.0f, 0.0f}, 2, 0.0f},
        {{99.0f, 1.0f, -2.0f, 4.5f}, 3, 4.5f},  {{99.0f, 1.0f, -2.0f, 4.5f}, 0, 0.0f},  // n < 1
        {{99.0f, 1.0f, -2.0f, 4.5f}, 50, 4.5f},                                         // n cut to the array
    };
    for (const auto& c : cases) {
        float result = -1.0f;
        Max_abs_value(c.a, result, c.n);
        EXPECT_EQ(result, c.want) << "n = " << c.n;
    }
}

TEST(Max_abs, AllPointsCountsOnlyTheSpansAndTheirPoints) {
    reset_data_model();
    nspans = 2;
    nxtot_s[1] = 3;
    nxtot_s[2] = 2;
    Point_array<float> env{};
    env[1][1] = 2.0f;
    env[1][3] = 5.0f;
    env[2][2] = -12.5f;  // a hogging support moment: its magnitude
    env[2][3] = 40.0f;   // beyond the count of span 2
    env[3][1] = -80.0f;  // beyond nspans
    float result = 0.0f;
    Max_abs_all_points(env, result);
    EXPECT_EQ(result, 12.5f);
}

TEST(Input_error, TypeMismatchWarnsByLanguageOtherErrorsNot) {
    Scoped_fakes fakes;
    reset_data_model();
    lang = "Eng";
    Input_error_message();
    lang = "Nor";
    Input_error_message(type_mismatch_error);
    Input_error_message(11);  // division by zero: nothing
    Input_error_message(6);   // overflow: nothing
    const auto& m = fakes.services_fake.messages;
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].text, "Input string mismatch ");
    EXPECT_EQ(m[0].style, 48);
    EXPECT_EQ(m[0].title, "");
    EXPECT_EQ(m[1].text, "Ikke akseptabel karakter ");
}

}  // namespace
