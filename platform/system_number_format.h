#pragma once
// The number format of the system: what the program's decimal separator is
// detected from, and what the boxes use before it is detected.

#include <string>

// The number 1.1 as the system formats it with one decimal ("1.1", "1,1").
std::string System_formatted_1_1();

// '.' when the system writes 1.1 as "1.1", ',' otherwise.
char System_decimal_separator();
