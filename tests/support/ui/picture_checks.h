#pragma once
// Small checks of a grabbed picture: a colour near another, how many pixels
// of a rectangle have a colour, and how many lines of text of a colour a
// rectangle holds.

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>

namespace test_pictures {

// Every channel within `tolerance` of the target's.
inline bool Near(const QColor& c, const QColor& target, int tolerance) {
    return std::abs(c.red() - target.red()) <= tolerance && std::abs(c.green() - target.green()) <= tolerance &&
           std::abs(c.blue() - target.blue()) <= tolerance;
}

// Text pixels: dark in every channel.
inline bool Dark(const QColor& c) { return c.red() < 110 && c.green() < 110 && c.blue() < 110; }

// Blue text pixels: clearly more blue than red and green.
inline bool Bluish(const QColor& c) { return c.blue() > 120 && c.blue() - c.red() > 80 && c.blue() - c.green() > 60; }

// Red pixels: clearly more red than green and blue.
inline bool Reddish(const QColor& c) { return c.red() > 120 && c.red() - c.green() > 80 && c.red() - c.blue() > 80; }

template <class Test>
int Count(const QImage& image, QRect area, Test test) {
    area = area.intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// Lines are runs of pixel rows with such a pixel; a gap of fewer than three
// empty rows (the one above an underscore) stays inside its line.
template <class Test>
int Text_lines(const QImage& image, QRect area, Test test) {
    area = area.intersected(image.rect());
    int lines = 0;
    int empty_rows = 3;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool any = false;
        for (int x = area.left(); x <= area.right() && !any; ++x) any = test(image.pixelColor(x, y));
        if (any && empty_rows >= 3) ++lines;
        empty_rows = any ? 0 : empty_rows + 1;
    }
    return lines;
}

}  // namespace test_pictures
