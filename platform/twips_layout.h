#pragma once
// Places the controls of a window in twips and remembers the unrounded
// rectangles, so that chained layout rules (one control below another) and
// tests read the window's own numbers rather than rounded pixels.

#include <map>

#include "platform/twips.h"

class QWidget;

class Twips_layout {
public:
    // Sets a control's twips rectangle and its pixel geometry; a NaN part
    // keeps the value the control has. Edges are rounded, not sizes, so that
    // neighbours stay flush. A window (a top-level widget) is only resized:
    // where it opens is the window system's business.
    void Place(QWidget* control, double left, double top, double width, double height);
    void Place(QWidget* control, const Twips_rect& r) { Place(control, r.left, r.top, r.width, r.height); }

    // The rectangle given to a control (zero for one never placed).
    Twips_rect Twips(const QWidget* control) const;

private:
    std::map<const QWidget*, Twips_rect> rects_;
};
