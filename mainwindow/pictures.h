#pragma once
// The window's own pictures, drawn in code: the flags of the language
// buttons, the sketches of the six section types with their dimension names,
// and the small section icons of the section-type tabs.

#include <QImage>
#include <QSize>

#include "analysis/sections.h"  // Section_shape

QImage Draw_flag_uk(QSize size);
QImage Draw_flag_norway(QSize size);

// A sketch of the section in size pixels, with the names of its dimensions
// (b, h, d, t, b1, tf1, ...) as the input boxes beside it name them; the
// general section is drawn without names. The background is transparent.
QImage Draw_section_sketch(Section_shape shape, QSize size);

// The outline of the section alone, filled, for a tab of the size given.
QImage Draw_section_icon(Section_shape shape, QSize size);
