/*
 * Keeps a drawing in an off-screen image and copies it to the widget at each paint event. Device
 * hands out that image after fitting it to the inner size, and Drawn requests the repaint.
 * Finish_painting runs before the image is replaced, refilled or copied out, since a painter may
 * be kept open on it.
 */
#include "platform/picture_box.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/run_guarded.h"

namespace {
constexpr int dots_per_metre_96_dpi = 3780;  // 96 dots per inch, the nominal screen
}

Picture_box::Picture_box(QWidget* parent, const QString& name) : QFrame(parent) {
    setObjectName(name);
    Set_border(true);
    Set_device(&image_);
    Set_keep_painter(true);
    Set_fore_color(palette().color(QPalette::WindowText));
    Set_back_color(palette().color(QPalette::Window));
    Set_font_name(font().family());
    // pointSizeF() is -1 for a font sized in pixels; the canvas size is then left alone.
    if (font().pointSizeF() > 0) Set_font_size(font().pointSizeF());
}

void Picture_box::Set_border(bool border) {
    if (border) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    update();
}

QSize Picture_box::Device_size() const {
    if (size() != inner_size_for_) {
        inner_size_ = contentsRect().size();
        inner_size_for_ = size();
    }
    return inner_size_;
}

// The body runs before image_ is destroyed, and a painter must not outlive its device.
Picture_box::~Picture_box() { Finish_painting(); }

void Picture_box::Fit_image() {
    const QSize size = Size_now();
    if (image_.size() == size && !image_.isNull()) return;
    Finish_painting();
    // With no inner area the drawing is dropped and Device returns nullptr; when the box grows
    // again only picture_ is put back.
    if (size.isEmpty()) {
        image_ = QImage();
        return;
    }
    QImage fitted(size, QImage::Format_RGB32);
    fitted.setDotsPerMeterX(dots_per_metre_96_dpi);
    fitted.setDotsPerMeterY(dots_per_metre_96_dpi);
    // Growing from 100 to 120 pixels wide leaves a 20-pixel strip in this colour; shrinking cuts
    // the drawing for good.
    fitted.fill(Back_color());
    QPainter painter(&fitted);
    if (!image_.isNull())
        painter.drawImage(0, 0, image_);
    else if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
    // Ended before the assignment, because copying a QImage that is still being painted on makes a
    // deep copy.
    painter.end();
    image_ = fitted;
}

QPaintDevice* Picture_box::Device() {
    Fit_image();
    return image_.isNull() ? nullptr : &image_;
}

const QImage& Picture_box::Image() {
    Finish_painting();
    Fit_image();
    return image_;
}

void Picture_box::Clear_device() {
    Finish_painting();
    Fit_image();
    if (image_.isNull()) return;
    image_.fill(Back_color());
    if (!picture_.isNull()) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture_);
    }
    update();
}

void Picture_box::Set_picture(const QImage& picture) {
    Finish_painting();
    picture_ = picture;
    Clear_device();
}

void Picture_box::Drawn() {
    // One request stands for every call until the box is painted: the whole
    // box is marked for painting already. A box not shown asks anew.
    if (update_requested_) return;
    update();
    // Qt ignores update() on a hidden widget, so no paint event would come to clear a flag set
    // here.
    update_requested_ = isVisible();
}

void Picture_box::hideEvent(QHideEvent* event) {
    update_requested_ = false;
    QFrame::hideEvent(event);
}

void Picture_box::paintEvent(QPaintEvent* event) {
    update_requested_ = false;
    QFrame::paintEvent(event);
    Finish_painting();
    Fit_image();
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image_);
}

void Picture_box::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // The pressed box keeps the mouse until release, so dragging off it before letting go raises
    // no Click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Run_guarded(Click);
}

void Picture_box::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // QSize() is -1 x -1, which matches no widget size, so the next Device_size call works the
    // inner size out again.
    if (event->type() == QEvent::ContentsRectChange) inner_size_for_ = QSize();
    if (event->type() == QEvent::FontChange) {
        Set_font_name(font().family());
        if (font().pointSizeF() > 0) Set_font_size(font().pointSizeF());
        Set_font_bold(font().bold());
    }
}
