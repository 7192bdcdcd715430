#pragma once
// Whether a picture of the program shows nothing: every pixel of its
// retained image is the same colour.

#include <QImage>

#include "platform/picture_box.h"

inline bool Blank(Picture_box* picture) {
    const QImage& image = picture->Image();
    if (image.isNull()) return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) return false;
    return true;
}
