#pragma once
// A picture box: a widget that keeps its drawing (a retained image of its
// inner size) and is drawn on through the Canvas interface, in a user scale
// or in pixels.
//
//   Picture_box* pic = new Picture_box(parent, "Picfelt");
//   pic->Set_scale(0, 100, 100, 0);     // x 0..100 left to right, y 0..100 bottom to top
//   pic->Line(10, 50, 90, 50);          // recorded in pic->Calls() and painted
//
// The drawing persists until Cls. When the widget is resized the scale stays
// and the image grows or shrinks with it, keeping what was drawn at its
// top-left. Its font and fore colour start as the widget's own font and text
// colour; the back colour as the widget's background.

#include <QFrame>
#include <QImage>
#include <functional>

#include "platform/canvas.h"

class Picture_box : public QFrame, public Canvas {
    Q_OBJECT
public:
    explicit Picture_box(QWidget* parent = nullptr, const QString& name = {});
    ~Picture_box() override;

    // The drawing as it stands (the inner size of the box).
    const QImage& Image();

    // A fixed picture shown under the drawing at the top-left corner (the
    // sketch of a section type); Cls keeps it.
    void Set_picture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    // With a border the inner size is the widget less a 2-pixel frame.
    void Set_border(bool border);

    // Left mouse button released over the box.
    std::function<void()> Click;

protected:
    QPaintDevice* Device() override;
    QSize Device_size() const override;
    void Drawn() override;
    void hideEvent(QHideEvent* event) override;
    void Clear_device() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Fit_image();

    QImage image_;
    // The inner size, asked for every point drawn: worked out again only
    // when the box's size or its margins changed (the size it was worked out
    // for; none yet, or margins changed since).
    mutable QSize inner_size_;
    mutable QSize inner_size_for_;
    bool update_requested_ = false;  // an update is pending since the last paint
    QImage picture_;
};
