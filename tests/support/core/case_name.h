#pragma once
// Names the instances of a parameterised test after their case: the case's
// `name` with every character but letters and digits made '_'.

#include <cctype>
#include <string>

namespace test_cases {

inline constexpr auto Case_name = [](const auto& info) {
    std::string s = info.param.name;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
};

}  // namespace test_cases
