#pragma once
// The sketches of the six section types, drawn in code: the section panel
// of the main window and the printed section table show them, the tabs of
// the section types carry their outlines as icons.

#include <QImage>
#include <QSize>

#include "analysis/sections.h"  // Section_shape

// A sketch of the section in size pixels, with the names of its dimensions
// (b, h, d, t, b1, tf1, ...) as the input boxes beside it name them; the
// general section is drawn without names. The background is transparent.
QImage Draw_section_sketch(Section_shape shape, QSize size);

// The outline of the section alone, filled, for a tab of the size given.
QImage Draw_section_icon(Section_shape shape, QSize size);
