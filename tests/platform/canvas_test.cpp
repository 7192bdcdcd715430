#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>

#include "platform/canvas.h"
#include "platform/picture_box.h"
#include "platform/style.h"

namespace {

// A borderless 200 x 100 picture with the scale the program's pictures use.
struct Picture : ::testing::Test {
    Picture_box pic{nullptr, "Pic"};
    static constexpr int W = 200, H = 100;
    void SetUp() override {
        Apply_program_style(*qApp);
        pic.Set_border(false);
        pic.resize(W, H);
        pic.Set_back_color(Qt::white);
        pic.Cls();
        Set_scale(pic, 0, 100, 100, 0);
    }
    QColor At(int x, int y) { return pic.Image().pixelColor(x, y); }
    // Rows (or columns) of the image that hold anything but white.
    struct Ink {
        int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
        bool any() const { return right >= 0; }
    };
    Ink Ink_in(QRect area) {
        Ink ink;
        const QImage& img = pic.Image();
        for (int y = std::max(0, area.top()); y <= std::min(img.height() - 1, area.bottom()); ++y)
            for (int x = std::max(0, area.left()); x <= std::min(img.width() - 1, area.right()); ++x)
                if (img.pixelColor(x, y) != QColor(Qt::white)) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                }
        return ink;
    }
};

TEST_F(Picture, SetScaleGivesTheCornersAndAYUpScale) {
    EXPECT_EQ(pic.Scale_left(), 0);
    EXPECT_EQ(pic.Scale_top(), 100);
    EXPECT_EQ(pic.Scale_width(), 100);
    EXPECT_EQ(pic.Scale_height(), -100);
    EXPECT_EQ(pic.To_device(0, 0), QPointF(0, H));
    EXPECT_EQ(pic.To_device(100, 100), QPointF(W, 0));
    EXPECT_EQ(pic.To_device(25, 55), QPointF(0.25 * W, H - 0.55 * H));
}

TEST_F(Picture, TheOriginIsTheBottomLeftPixelAndTheFarCornerTheTopRight) {
    pic.Line(0, 0, 0, 0, Qt::red);
    pic.Line(100, 100, 100, 100, Qt::blue);
    EXPECT_EQ(At(0, H - 1), QColor(Qt::red));
    EXPECT_EQ(At(W - 1, 0), QColor(Qt::blue));
}

TEST_F(Picture, ALineLeavesTheCurrentPositionAtItsEndAndIsRecorded) {
    pic.Set_draw_width(2);
    pic.Line(10, 50, 90, 50, QColor(0, 0, 250));
    EXPECT_DOUBLE_EQ(pic.Current_x(), 90);
    EXPECT_DOUBLE_EQ(pic.Current_y(), 50);
    ASSERT_EQ(pic.Calls().size(), 1u);
    const Draw_call& c = pic.Calls()[0];
    EXPECT_EQ(c.kind, Draw_call::Kind::line);
    EXPECT_EQ(c.p1, QPointF(10, 50));
    EXPECT_EQ(c.p2, QPointF(90, 50));
    EXPECT_EQ(c.colour, QColor(0, 0, 250));
    EXPECT_EQ(c.width, 2);
    EXPECT_FALSE(c.pixels);
    EXPECT_EQ(At(100, 50), QColor(0, 0, 250));
    pic.Line_to(90, 10);
    EXPECT_EQ(pic.Calls().back().p1, QPointF(90, 50));
}

TEST_F(Picture, ThePixelModeIsTheDeviceAndKeepsTheCurrentPosition) {
    pic.Set_current(25, 55);
    pic.Set_scale_mode(Scale_mode::pixels);
    EXPECT_EQ(pic.Scale_width(), W);
    EXPECT_EQ(pic.Scale_height(), H);
    EXPECT_DOUBLE_EQ(pic.Current_x(), W / 100.0 * 25);
    EXPECT_DOUBLE_EQ(pic.Current_y(), H - H / 100.0 * 55);
    pic.Line(10, 20, 10, 20, Qt::red);
    EXPECT_TRUE(pic.Calls().back().pixels);
    EXPECT_EQ(At(10, 20), QColor(Qt::red));
    pic.Set_scale(0, 100, 100, 0);
    EXPECT_EQ(pic.Scale_mode_now(), Scale_mode::user);
    EXPECT_DOUBLE_EQ(pic.Current_x(), 5);
    EXPECT_DOUBLE_EQ(pic.Current_y(), 80);
}

TEST_F(Picture, TextHangsUprightFromTheCurrentPositionAndPrintMovesOneLineDown) {
    pic.Set_font_name("arial");
    pic.Set_font_size(20);
    pic.Set_fore_color(Qt::black);
    pic.Set_current(20, 80);  // device (40, 20)
    pic.Print("T");
    const Ink ink = Ink_in(QRect(0, 0, W, H));
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.top, 20);
    EXPECT_GE(ink.left, 40);
    // A "T" is wide at the top and narrow at the bottom: upright, not mirrored.
    const Ink top_row = Ink_in(QRect(0, ink.top, W, 1));
    const Ink bottom_row = Ink_in(QRect(0, ink.bottom, W, 1));
    EXPECT_GT(top_row.right - top_row.left, 3 * (bottom_row.right - bottom_row.left));
    // The next line starts at the left edge, one text line lower.
    EXPECT_DOUBLE_EQ(pic.Current_x(), 0);
    EXPECT_NEAR(pic.Current_y(), 80 - pic.Text_height(), 1e-9);
    EXPECT_GT(pic.Text_height(), 0);
    const Draw_call& c = pic.Calls().back();
    EXPECT_EQ(c.kind, Draw_call::Kind::text);
    EXPECT_EQ(c.text, "T");
    EXPECT_EQ(c.p1, QPointF(20, 80));
    EXPECT_EQ(c.font_name, "arial");
    EXPECT_EQ(c.font_size, 20);
}

TEST_F(Picture, PrintWithoutANewLineStaysOnTheLine) {
    pic.Set_current(10, 90);
    pic.Print("ab", false);
    EXPECT_NEAR(pic.Current_x(), 10 + pic.Text_width("ab"), 1e-9);
    EXPECT_DOUBLE_EQ(pic.Current_y(), 90);
    pic.Print("");  // an empty text still moves to the next line
    EXPECT_LT(pic.Current_y(), 90);
}

TEST_F(Picture, TextWidthIsInUserUnits) {
    pic.Set_font_name("Arial");
    pic.Set_font_size(8);
    const double wide = pic.Text_width("0.000");
    pic.resize(W / 2, H);  // the same text covers twice the share of a narrower picture
    EXPECT_NEAR(pic.Text_width("0.000"), 2 * wide, 0.05 * wide);
    EXPECT_GT(wide, 0);
}

// A text measured again after the font changed has the new font's width;
// text written without a new line ends where its measured width says.
TEST_F(Picture, TextWidthFollowsTheFont) {
    pic.Set_font_name("Arial");
    pic.Set_font_size(8);
    const double small = pic.Text_width("12.5");
    pic.Set_font_size(16);
    EXPECT_NEAR(pic.Text_width("12.5"), 2 * small, 0.15 * small);
    pic.Set_font_bold(true);
    const double bold = pic.Text_width("12.5");
    EXPECT_GT(bold, pic.Text_width("1"));
    // Digits keep their advance in bold; letters widen. Measured in turn,
    // regular and bold, a word has the width of each font.
    pic.Set_font_bold(false);
    const double regular_word = pic.Text_width("kNm");
    pic.Set_font_bold(true);
    const double bold_word = pic.Text_width("kNm");
    const double widening = QFontMetricsF(Program_font("Arial", 16, true), &pic.Image()).horizontalAdvance("kNm") /
                            QFontMetricsF(Program_font("Arial", 16), &pic.Image()).horizontalAdvance("kNm");
    ASSERT_GT(widening, 1.03);
    EXPECT_NEAR(bold_word / regular_word, widening, 0.01);
    pic.Set_font_bold(false);
    pic.Set_font_size(8);
    EXPECT_DOUBLE_EQ(pic.Text_width("12.5"), small);
    pic.Set_current(10, 50);
    pic.Print("12.5", false);
    EXPECT_NEAR(pic.Current_x(), 10 + small, 1e-9);
}

// A picture writes a text, again and again, pixel for pixel as the painter
// writes it.
TEST_F(Picture, TextLooksAsThePainterWritesIt) {
    pic.Set_font_name("Arial");
    pic.Set_font_size(8);
    pic.Set_fore_color(Qt::blue);
    const QString texts[] = {"12.5", "-3173.1", "x = 4.150", "= L / 5897", "Eq. 6.10a:", "Å ø"};
    for (int turn = 0; turn < 2; ++turn) {
        pic.Cls();
        QImage expected(pic.Image().size(), QImage::Format_RGB32);
        expected.setDotsPerMeterX(3780);
        expected.setDotsPerMeterY(3780);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setFont(Program_font("Arial", 8));
        painter.setPen(Qt::blue);
        const QFontMetricsF metrics(painter.font(), &expected);
        double y = 2;
        for (const QString& text : texts) {
            pic.Set_scale_mode(Scale_mode::pixels);
            pic.Set_current(3, y);
            pic.Print(text);
            painter.drawText(QPointF(3, y + metrics.ascent()), text);
            y += 15;
        }
        painter.end();
        EXPECT_TRUE(pic.Image() == expected) << "turn " << turn;
    }
}

TEST(Picture_box, MeasuresTextBeforeAnythingIsDrawn) {
    Picture_box fresh;
    fresh.Set_border(false);
    fresh.resize(200, 100);
    fresh.Set_scale(0, 100, 100, 0);
    fresh.Set_font_name("Arial");
    fresh.Set_font_size(8);
    const double before = fresh.Text_width("5.000");
    fresh.Cls();
    EXPECT_GT(before, 0);
    EXPECT_DOUBLE_EQ(fresh.Text_width("5.000"), before);
}

// The inner size is kept between drawing calls: it follows every resize,
// shown or not, and a border put on or taken off.
TEST(Picture_box, TheInnerSizeFollowsTheSizeAndTheBorder) {
    Picture_box box;
    box.Set_border(false);
    box.resize(200, 100);
    box.Set_scale(0, 100, 100, 0);
    EXPECT_EQ(box.To_device(100, 0), QPointF(200, 100));
    box.Set_border(true);  // a 2-pixel frame on every side
    EXPECT_EQ(box.To_device(100, 0), QPointF(196, 96));
    box.resize(300, 50);
    EXPECT_EQ(box.To_device(100, 0), QPointF(296, 46));
    box.setGeometry(0, 0, 120, 80);
    EXPECT_EQ(box.To_device(100, 0), QPointF(116, 76));
    box.Set_border(false);
    EXPECT_EQ(box.To_device(100, 0), QPointF(120, 80));
    box.setContentsMargins(5, 5, 5, 5);
    EXPECT_EQ(box.To_device(100, 0), QPointF(110, 70));
    box.show();
    box.resize(60, 40);
    EXPECT_EQ(box.To_device(100, 0), QPointF(50, 30));
    EXPECT_EQ(box.Image().size(), QSize(50, 30));
}

TEST_F(Picture, ACircleIsTrueWithItsRadiusAlongX) {
    pic.Circle(50, 50, 10, Qt::black);  // 10 units of 200 px per 100 = 20 px
    const Ink ink = Ink_in(QRect(0, 0, W, H));
    EXPECT_NEAR(ink.right - ink.left, 40, 2);
    EXPECT_NEAR(ink.bottom - ink.top, 40, 2);
    EXPECT_DOUBLE_EQ(pic.Current_x(), 50);
    EXPECT_DOUBLE_EQ(pic.Current_y(), 50);
}

TEST_F(Picture, AnArcRunsCounterClockwiseOverTheTopInEitherScale) {
    // From 0.3 to 3 radians: the upper half, whatever the sign of the scale.
    pic.Arc(50, 50, 10, 0.3, 3.0);
    Ink ink = Ink_in(QRect(0, 0, W, H));
    ASSERT_TRUE(ink.any());
    EXPECT_LT(ink.bottom, 50);
    pic.Cls();
    pic.Set_scale_mode(Scale_mode::pixels);
    pic.Arc(100, 50, 15, 0, 3.14);
    ink = Ink_in(QRect(0, 0, W, H));
    ASSERT_TRUE(ink.any());
    EXPECT_LE(ink.bottom, 51);
    EXPECT_NEAR(ink.top, 35, 1);
    EXPECT_EQ(pic.Calls().back().kind, Draw_call::Kind::arc);
}

TEST_F(Picture, AnArcPastZeroGoesTheLongWayRound) {
    pic.Arc(50, 50, 10, 6.0, 0.5);  // a short arc on the right-hand side
    const Ink ink = Ink_in(QRect(0, 0, W, H));
    EXPECT_GT(ink.left, 100 + 10);
}

TEST_F(Picture, APolygonInPixelsFillsByTheWindingRule) {
    // A five-pointed star drawn in one stroke: its centre is covered twice,
    // filled by the winding rule and left empty by the odd-even rule.
    std::vector<QPoint> star;
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 4 * M_PI / 5;
        star.emplace_back(static_cast<int>(std::lround(100 + 40 * std::cos(a))),
                          static_cast<int>(std::lround(50 + 40 * std::sin(a))));
    }
    pic.Set_fill_style(Fill_style::solid);
    pic.Set_fill_color(Qb_colour(8));
    pic.Polygon(star);
    EXPECT_EQ(At(100, 52), Qb_colour(8));
    pic.Cls();
    pic.Polygon(star, Qt::OddEvenFill);
    EXPECT_EQ(At(100, 52), QColor(Qt::white));
    ASSERT_EQ(pic.Calls().size(), 1u);
    EXPECT_EQ(pic.Calls()[0].polygon, star);
    EXPECT_TRUE(pic.Calls()[0].filled);
}

TEST_F(Picture, BoxesOutlineFillByTheFillStyleOrFillWithTheLineColour) {
    pic.Line_box(10, 90, 30, 60, Qt::black);  // transparent: the inside stays white
    EXPECT_EQ(At(40, 25), QColor(Qt::white));
    EXPECT_EQ(At(20, 10), QColor(Qt::black));
    pic.Set_fill_style(Fill_style::solid);
    pic.Set_fill_color(QColor(192, 192, 192));
    pic.Line_box(40, 90, 60, 60, Qt::black);
    EXPECT_EQ(At(100, 25), QColor(192, 192, 192));
    pic.Line_box_filled(70, 90, 90, 60, Qt::green);
    EXPECT_EQ(At(160, 25), QColor(Qt::green));
    EXPECT_DOUBLE_EQ(pic.Current_x(), 90);
    EXPECT_DOUBLE_EQ(pic.Current_y(), 60);
    EXPECT_EQ(pic.Calls().back().kind, Draw_call::Kind::filled_box);
}

TEST_F(Picture, ClsClearsTheImageAndTheRecordAndGoesToTheOrigin) {
    pic.Line(0, 50, 100, 50, Qt::black);
    const int before = pic.Cls_count();
    pic.Cls();
    EXPECT_EQ(pic.Cls_count(), before + 1);
    EXPECT_TRUE(pic.Calls().empty());
    EXPECT_FALSE(Ink_in(QRect(0, 0, W, H)).any());
    EXPECT_DOUBLE_EQ(pic.Current_x(), 0);
    EXPECT_DOUBLE_EQ(pic.Current_y(), 0);
}

TEST_F(Picture, TheDrawingIsKeptAndTheScaleStaysWhenThePictureGrows) {
    pic.Line(0, 100, 10, 100, Qt::red);  // along the top edge
    pic.resize(2 * W, 2 * H);
    EXPECT_EQ(pic.Image().size(), QSize(2 * W, 2 * H));
    EXPECT_EQ(At(5, 0), QColor(Qt::red));
    EXPECT_EQ(pic.To_device(100, 0), QPointF(2 * W, 2 * H));
}

// The box draws through one painter kept open on its image: what is read,
// shown or copied is always the drawing as it stands, a copy taken earlier
// never changes, and no call's pen, brush or font reaches the next call.
TEST_F(Picture, EveryReadingShowsTheDrawingAsItStandsAndACopyStaysAsTaken) {
    pic.Line(0, 50, 100, 50, Qt::red);
    const QImage taken = pic.Image();
    pic.Line(50, 0, 50, 100, Qt::blue);
    EXPECT_EQ(taken.pixelColor(100, 20), QColor(Qt::white));
    EXPECT_EQ(At(100, 20), QColor(Qt::blue));
    EXPECT_EQ(pic.grab().toImage().pixelColor(100, 20), QColor(Qt::blue));

    // A solid box, text and a wide pen, then a transparent box in the
    // default width: outline only, one pixel wide.
    pic.Set_fill_style(Fill_style::solid);
    pic.Set_fill_color(Qt::green);
    pic.Line_box(5, 95, 20, 80, Qt::black);
    pic.Set_current(5, 70);
    pic.Print("M");
    pic.Set_draw_width(5);
    pic.Line(70, 95, 90, 95, Qt::black);
    pic.Set_draw_width(1);
    pic.Set_fill_style(Fill_style::transparent);
    pic.Line_box(70, 40, 90, 10, Qt::black);
    EXPECT_EQ(At(160, 75), QColor(Qt::white));  // inside the last box
    EXPECT_EQ(At(160, 88), QColor(Qt::white));  // two pixels inside its 1-pixel bottom edge
    EXPECT_EQ(At(160, 90), QColor(Qt::black));

    // Grown, then drawn on: the drawing is kept and the new line is there.
    pic.resize(2 * W, 2 * H);
    pic.Line(0, 0, 100, 100, Qt::magenta);
    EXPECT_EQ(pic.Image().size(), QSize(2 * W, 2 * H));
    EXPECT_EQ(At(100, 50), QColor(Qt::blue));
    EXPECT_EQ(At(2 * W - 1, 0), QColor(Qt::magenta));
}

TEST(Canvas_colours, TableAndNumbers) {
    EXPECT_EQ(Qb_colour(0), QColor(0, 0, 0));
    EXPECT_EQ(Qb_colour(8), QColor(128, 128, 128));
    EXPECT_EQ(Qb_colour(15), QColor(255, 255, 255));
    EXPECT_EQ(Colour_from_number(65280), QColor(0, 255, 0));
    EXPECT_EQ(Colour_from_number(16777215), QColor(255, 255, 255));
    EXPECT_EQ(Colour_number(QColor(1, 2, 3)), 65536u * 3 + 256 * 2 + 1);
}

TEST(Canvas_on_a_page, DrawsThroughTheCallersPainterInPageUnits) {
    QTemporaryDir dir;
    const QString file = dir.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QPainter painter(&printer);
    Canvas page(&printer, &painter);
    page.Set_scale(0, 290, 200, 0);
    const QSize size(printer.width(), printer.height());
    EXPECT_EQ(page.To_device(200, 0), QPointF(size.width(), size.height()));
    page.Set_current(15, 280);
    page.Print("Vexo EC");
    EXPECT_LT(page.Current_y(), 280);
    EXPECT_GT(page.Text_width("Vexo EC"), 0);
    page.Line(15, 270, 185, 270);
    page.New_page();
    page.Circle(100, 150, 4);
    painter.end();
    EXPECT_EQ(page.Calls().size(), 4u);
    EXPECT_EQ(page.Calls()[2].kind, Draw_call::Kind::new_page);
    EXPECT_GT(QFile(file).size(), 0);
}

}  // namespace
