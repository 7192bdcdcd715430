#pragma once
// The window's own pictures, drawn in code: the flags of the language
// buttons. The section sketches and icons are in views/section_sketch.h.

#include <QImage>
#include <QSize>

QImage Draw_flag_uk(QSize size);
QImage Draw_flag_norway(QSize size);
