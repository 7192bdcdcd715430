#pragma once
// Places the controls of a window in twips and remembers the unrounded
// rectangles, so that chained layout rules (one control below another) and
// tests read the window's own numbers rather than rounded pixels.

#include <QRect>
#include <map>

#include "platform/twips.h"

class QWidget;

// Puts a control (not a window) at a rectangle given in twips, relative to
// its container, and returns the pixel rectangle it got. The edges are
// rounded to whole pixels, not the sizes, so that controls that share an edge
// in twips share it on screen.
QRect Place_in_twips(QWidget* control, const Twips_rect& r);

class Twips_layout {
public:
    // Sets a control's twips rectangle and its pixel geometry; a NaN part
    // keeps the value the control has. A control is placed by
    // Place_in_twips; a window (a top-level widget) is only resized: where
    // it opens is the window system's business.
    void Place(QWidget* control, double left, double top, double width, double height);
    void Place(QWidget* control, const Twips_rect& r) { Place(control, r.left, r.top, r.width, r.height); }

    // The rectangle given to a control (zero for one never placed).
    Twips_rect Twips(const QWidget* control) const;

private:
    std::map<const QWidget*, Twips_rect> rects_;
};
