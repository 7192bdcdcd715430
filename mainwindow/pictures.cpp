/*
 * Paints the two flags onto transparent images of the size the caller asks for. Each drawing
 * starts from a blank image, lays its colours from back to front in proportion to that size, and
 * ends with a thin grey frame. Nothing is cached, so every call paints a new image.
 */
#include "mainwindow/pictures.h"

#include <QPainter>

namespace {

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it must be filled before anything is painted over
    // it.
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage Draw_flag_norway(QSize size) {
    QImage image = Blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The field is 22 x 16; the white cross is 4 wide, the blue cross 2 in it.
    const double ux = size.width() / 22.0, uy = size.height() / 16.0;
    // Takes grid units: at 44 x 32 pixels one unit is 2 pixels, so the white upright covers x 12
    // to 20.
    auto rect = [&](double x, double y, double w, double h, const QColor& c) {
        p.fillRect(QRectF(x * ux, y * uy, w * ux, h * uy), c);
    };
    rect(0, 0, 22, 16, QColor(186, 12, 47));
    rect(6, 0, 4, 16, Qt::white);
    rect(0, 6, 22, 4, Qt::white);
    rect(7, 0, 2, 16, QColor(0, 32, 91));
    rect(0, 7, 22, 2, QColor(0, 32, 91));
    p.setPen(QColor(90, 90, 90));
    // drawRect with a one-pixel pen reaches one pixel beyond the given width and height, hence the
    // minus 1.
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return image;
}

QImage Draw_flag_uk(QSize size) {
    QImage image = Blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = size.width(), h = size.height();
    const QColor blue(1, 33, 105), red(200, 16, 46);
    p.fillRect(QRectF(0, 0, w, h), blue);
    p.setClipRect(QRectF(0, 0, w, h));
    // Diagonals: white, with a thinner red one on them.
    p.setPen(QPen(Qt::white, h * 0.2));
    p.drawLine(QPointF(0, 0), QPointF(w, h));
    p.drawLine(QPointF(0, h), QPointF(w, 0));
    p.setPen(QPen(red, h * 0.07));
    p.drawLine(QPointF(0, 0), QPointF(w, h));
    p.drawLine(QPointF(0, h), QPointF(w, 0));
    // The upright cross: white, with the red cross in it.
    p.setPen(Qt::NoPen);
    // The bars are sized by the height: at h = 100 the white one is 34 wide and the red one 20,
    // leaving 7 of white on each side.
    p.fillRect(QRectF(w / 2 - h * 0.17, 0, h * 0.34, h), Qt::white);
    p.fillRect(QRectF(0, h / 2 - h * 0.17, w, h * 0.34), Qt::white);
    p.fillRect(QRectF(w / 2 - h * 0.1, 0, h * 0.2, h), red);
    p.fillRect(QRectF(0, h / 2 - h * 0.1, w, h * 0.2), red);
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return image;
}
