#pragma once
// The picture of the drawing tests: a white 500 x height pixel image at
// 96 dpi with a Canvas on it in the user scale (0, 100)-(100, 0), so that the
// user point (x, y) is the pixel (5 x, height - height / 100 * y).

#include <QImage>

#include "platform/canvas.h"

namespace test_pictures {

struct Image_canvas {
    QImage image;
    Canvas canvas;
    explicit Image_canvas(int height = 100) : image(500, height, QImage::Format_RGB32), canvas(&image) {
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        Set_scale(canvas, 0, 100, 100, 0);
    }
};

}  // namespace test_pictures
