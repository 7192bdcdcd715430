#pragma once
// The built-in design-code defaults, set at start-up before the default-data
// file is read, so that a missing or unreadable file still leaves a usable
// language, annex, psi0 categories, classes and user factors.
void Set_builtin_defaults();
