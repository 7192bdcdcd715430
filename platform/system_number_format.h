#pragma once
// The number format of the system, as the boxes show numbers before the
// program's own detected separator is set.

// '.' when the system writes 1.1 as "1.1", ',' otherwise.
char System_decimal_separator();
