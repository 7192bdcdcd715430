#pragma once
// The program's version as the about box and the report show it.
inline constexpr const char* vexo_version_text = "1.3.1";
