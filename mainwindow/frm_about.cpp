/*
 * Builds and runs the modal about box. The constructor creates the labels, places them in twips,
 * installs itself as event filter on every control and on the window, and then calls Form_Load,
 * which draws the picture and fills in the texts by language and annex. From then on eventFilter
 * drives everything: mouse moves switch the underlining of the links, and left clicks either close
 * the box or open a link. The displayed lines go by way of the global `about_lines`, which keeps
 * them after the box has closed.
 */
#include "mainwindow/frm_about.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QScreen>

#include "analysis/data_model.h"
#include "platform/dialogs.h"
#include "platform/open_document.h"
#include "platform/run_guarded.h"
#include "platform/style.h"
#include "platform/twips.h"

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Red is in the high byte: 0x1F4E79 gives red 31, green 78 and blue 121. Bits above the low 24 are
// ignored.
QColor Colour_of(int32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The program's picture: a beam over two spans on three supports, with its
// moment line below.
QPixmap Program_picture(int size, const QColor& colour) {
    QPixmap picture(size, size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // All positions are fractions of the size, so the drawing scales. At 96 pixels the beam lies
    // at y 36.48 and the supports at x 9.6, 48 and 86.4.
    const double s = size;
    const double beam_y = 0.38 * s;
    const double x0 = 0.1 * s, x1 = 0.5 * s, x2 = 0.9 * s;
    p.setPen(QPen(colour, s / 24.0));
    p.drawLine(QPointF(x0, beam_y), QPointF(x2, beam_y));
    p.setPen(QPen(colour, 1.0));
    p.setBrush(colour);
    for (double x : {x0, x1, x2}) {
        // A triangle with its tip just under the beam and its base below: at 96 pixels the tip is
        // 2.4 and the base 12 under the beam line.
        const QPointF tri[] = {
            {x, beam_y + s / 40.0}, {x - s / 14.0, beam_y + s / 8.0}, {x + s / 14.0, beam_y + s / 8.0}};
        p.drawPolygon(tri, 3);
    }
    // Sagging in the spans, hogging over the inner support.
    QPainterPath moment;
    const double axis = 0.72 * s;
    moment.moveTo(x0, axis);
    // y grows downwards, so control points at 0.9 pull the curve below the axis at 0.72, while the
    // shared end point at 0.58 lies above it and forms the peak over the inner support.
    moment.cubicTo(0.2 * s, 0.9 * s, 0.36 * s, 0.9 * s, x1, 0.58 * s);
    moment.cubicTo(0.64 * s, 0.9 * s, 0.8 * s, 0.9 * s, x2, axis);
    // The brush is still set from the supports; left on, it would fill the area of the moment
    // curve.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 0, 0), s / 48.0));
    p.drawPath(moment);
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(QPointF(x0, axis), QPointF(x2, axis));
    return picture;
}

QLabel* Add_label(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without tracking, Qt reports moves only while a button is held, and the links would not be
    // underlined on hovering. The parent owns the label and deletes it.
    label->setMouseTracking(true);
    return label;
}

void Set_underline(QLabel* label, bool on) {
    QFont font = label->font();
    // Moves arrive in quick succession, so an unchanged state returns before the font is set
    // again.
    if (font.underline() == on) return;
    font.setUnderline(on);
    label->setFont(font);
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    setMouseTracking(true);

    Picture5 = Add_label(this, "Picture5");
    ab1 = Add_label(this, "ab1");
    ab2 = Add_label(this, "ab2");
    ab3 = Add_label(this, "ab3");
    ab4 = Add_label(this, "ab4");
    ab5 = Add_label(this, "ab5");
    ab6 = Add_label(this, "ab6");
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setMouseTracking(true);
    Line1 = line;

    // Design geometry, twips.
    layout_.Place(this, 0, 0, 6000, 3360);
    // Must come before Form_Load, which draws the picture to the width this label has by then.
    layout_.Place(Picture5, 240, 240, 1440, 1440);
    layout_.Place(ab1, 1920, 240, 3840, 420);
    layout_.Place(ab2, 1920, 780, 3840, 285);
    layout_.Place(ab3, 1920, 1140, 3840, 285);
    layout_.Place(Line1, 240, 1920, 5520, 30);
    layout_.Place(ab4, 240, 2130, 5520, 285);
    layout_.Place(ab5, 240, 2490, 5520, 285);
    layout_.Place(ab6, 240, 2850, 5520, 285);
    ab1->setFont(Program_font(QStringLiteral("Arial"), 12, true));
    ab5->setCursor(Qt::PointingHandCursor);
    ab6->setCursor(Qt::PointingHandCursor);
    // The design gives the links their addresses.
    ab5->setText(QString::fromLatin1(about_web_host));
    ab6->setText(QString::fromLatin1(about_mail_address));

    // The window is in the list too, because moves over its free area are what clear the
    // underlining.
    for (QWidget* w : {static_cast<QWidget*>(Picture5), static_cast<QWidget*>(ab1), static_cast<QWidget*>(ab2),
                       static_cast<QWidget*>(ab3), static_cast<QWidget*>(ab4), static_cast<QWidget*>(ab5),
                       static_cast<QWidget*>(ab6), Line1, static_cast<QWidget*>(this)})
        w->installEventFilter(this);

    // Comes last, since it needs the labels to exist and the window to have its final size for
    // centring.
    Form_Load();
}

void frmAbout::Form_Load() {
    // 1. Centred on the screen.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // This is the whole screen, including any task bar. Adding the area's left and top keeps
        // the box on its own screen when several are in use: a 400 pixel wide box on a 1920 pixel
        // screen starting at 0 goes to x 760.
        const QRect area = s->geometry();
        move(area.left() + area.width() / 2 - width() / 2, area.top() + area.height() / 2 - height() / 2);
    }
    // 2. The colour of the title and the links.
    const QColor colour = Colour_of(about_colour);
    for (QLabel* label : {ab1, ab5, ab6}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    Picture5->setPixmap(Program_picture(Picture5->width(), colour));

    // 3. The lines by language.
    const bool norwegian = Is_norwegian();
    // With user factors no national annex applies, so the description leaves out "NA".
    const bool user = annex == "Use";
    setWindowTitle(norwegian ? QStringLiteral("Om Vexo EC3") : QStringLiteral("About Vexo EC3"));
    about_lines.about_title = program_title;
    about_lines.about_version = (norwegian ? "Versjon:  " : "Version:  ") + version_text;
    if (user)
        about_lines.about_text = norwegian ? "Bjelkeprogram ifølge EC3" : "Beam program according to EC";
    else
        about_lines.about_text = norwegian ? "Bjelkeprogram ifølge EC3 + NA " : "Beam program according to EC3 + NA ";
    about_lines.about_copyright = about_copyright_line;

    // 4. The captions.
    ab1->setText(Text(about_lines.about_title));
    ab2->setText(Text(about_lines.about_version));
    ab3->setText(Text(about_lines.about_text));
    ab4->setText(Text(about_lines.about_copyright));
}

// The last two arguments have no effect; the result is what Open_document reports.
bool frmAbout::ShellExec(const QString& path, int window_style, const QString& operation) {
    (void)window_style;
    (void)operation;
    return Open_document(path);
}

void frmAbout::Open_link(const QString& address) {
    bool opened = false;
    try {
        // An exception counts as a refusal, so both kinds of failure lead to the one message
        // below.
        opened = ShellExec(address, 1, QStringLiteral("open"));
    } catch (...) {
        opened = false;
    }
    // The same text for both links and both languages; the window stays.
    if (!opened)
        Message_box(QStringLiteral(" There was an error when trying to open a default browser "), QString(),
                    msgbox::ok_only + msgbox::exclamation);
}

// The labels show the bare addresses; the scheme added here tells the desktop whether to use the
// browser or the mail program.
void frmAbout::ab5_Click() { Open_link(QStringLiteral("http://") + QString::fromLatin1(about_web_host)); }
void frmAbout::ab6_Click() { Open_link(QStringLiteral("mailto:") + QString::fromLatin1(about_mail_address)); }
void frmAbout::ab5_MouseMove() { Set_underline(ab5, true); }
void frmAbout::ab6_MouseMove() { Set_underline(ab6, true); }
void frmAbout::Form_MouseMove() {
    Set_underline(ab5, false);
    Set_underline(ab6, false);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // Each control handles its own moves: moving from a link onto
        // another label leaves the link underlined until the mouse reaches
        // the window's free area.
        if (watched == ab5)
            Run_guarded([this] { ab5_MouseMove(); });
        else if (watched == ab6)
            Run_guarded([this] { ab6_MouseMove(); });
        else if (watched == this)
            Run_guarded([this] { Form_MouseMove(); });
        // Labels ignore mouse moves, and Qt passes ignored ones on to the parent. Consuming them
        // here keeps a move over a link from reaching the window, where Form_MouseMove would
        // remove the underline at once. The window's own moves continue as usual.
        return watched != this;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched != this) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // Only a left release inside the control counts as a click, so pressing and then dragging
        // off cancels it. The casts rely on the filter being installed on widgets alone.
        if (mouse->button() != Qt::LeftButton || !widget->rect().contains(mouse->position().toPoint())) return false;
        // ab4 and Line1 are not listed here or below, so a click on them falls through to the
        // default handling and the box stays open.
        if (watched == Picture5 || watched == ab1 || watched == ab2 || watched == ab3) {
            Run_guarded([this] { accept(); });
            return true;
        }
        if (watched == ab5) {
            Run_guarded([this] { ab5_Click(); });
            return true;
        }
        if (watched == ab6) {
            Run_guarded([this] { ab6_Click(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Show_about_box() {
    // Lives on the stack: exec returns only once the box is closed, and the box is destroyed right
    // after.
    frmAbout box;
    box.exec();
}
