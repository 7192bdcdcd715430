#pragma once
// Window geometry is given in twips (1440 to the inch). At the nominal
// 96 dots per inch a logical pixel is 15 twips; Qt scales logical pixels to
// the screen itself.

#include <cmath>

constexpr double twips_per_pixel = 15.0;

// Twips to logical pixels, unrounded.
constexpr double Twips_to_pixels_f(double twips) { return twips / twips_per_pixel; }

// Twips to whole logical pixels, to the nearest pixel.
inline int Twips_to_pixels(double twips) { return static_cast<int>(std::lround(twips / twips_per_pixel)); }

constexpr double Pixels_to_twips(double pixels) { return pixels * twips_per_pixel; }

// A control's place and size in twips, relative to its container, as the
// layout computed it (unrounded).
struct Twips_rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
