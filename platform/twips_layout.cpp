/*
 * Turns twips rectangles into widget geometry and keeps the unrounded rectangle per widget
 * pointer, so a later partial placement starts from exact numbers, not pixels.
 */
#include "platform/twips_layout.h"

#include <QWidget>
#include <cmath>

QRect Place_in_twips(QWidget* control, const Twips_rect& r) {
    const int x = Twips_to_pixels(r.left);
    const int y = Twips_to_pixels(r.top);
    // With left 20 and width 20 twips the edges round to 1 and 3, so the width is 2; a neighbour
    // starting at 40 twips also gets x 3.
    const QRect g(x, y, Twips_to_pixels(r.left + r.width) - x, Twips_to_pixels(r.top + r.height) - y);
    control->setGeometry(g);
    return g;
}

void Twips_layout::Place(QWidget* control, double left, double top, double width, double height) {
    if (!control) return;
    Twips_rect r = Twips(control);
    if (!std::isnan(left)) r.left = left;
    if (!std::isnan(top)) r.top = top;
    if (!std::isnan(width)) r.width = width;
    if (!std::isnan(height)) r.height = height;
    rects_[control] = r;
    if (control->isWindow()) {
        control->resize(Twips_to_pixels(r.width), Twips_to_pixels(r.height));
        return;
    }
    Place_in_twips(control, r);
}

Twips_rect Twips_layout::Twips(const QWidget* control) const {
    const auto it = rects_.find(control);
    return it == rects_.end() ? Twips_rect{} : it->second;
}
