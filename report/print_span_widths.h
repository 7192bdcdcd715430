#pragma once
// The printed beam: 170 units long from the left margin whatever the span
// lengths. Span i takes span_print_width(i) of it and a metre of beam is
// pr_scale_x units. The report driver sets both at the start of every report;
// the beam sketch, the envelope diagrams and the load plots read them.

#include "analysis/data_model.h"

inline Span_array<float> span_print_width{};  // spans 1..5, report x units
inline float pr_scale_x = 0.0f;               // report x units per metre
