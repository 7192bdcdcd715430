// The windows sized from the main window take its outer size, frame
// included, and give their own frame that size: on a desktop with a window
// manager neither comes out larger by its title bar and borders. The
// offscreen platform draws no frame, so the test stands one in.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "analysis/data_model.h"
#include "mainwindow/frm_main.h"
#include "platform/main_window_size.h"
#include "platform/style.h"
#include "platform/twips.h"
#include "settings/frm_setup.h"
#include "settings/psi0_windows.h"
#include "tests/support/core/case_name.h"
#include "tests/support/core/reset_model.h"
#include "views/frm_result_grid.h"
#include "views/frm_section_props.h"
#include "views/load_schemes.h"

namespace {

// Title bar and borders as a window manager might draw them.
const QSize frame(12, 34);

struct Sized_window_case {
    const char* name;
    double width, height;  // fractions of the main window's outer size
    std::function<std::unique_ptr<QWidget>(frmMain&)> open;
    bool nominal = false;  // of the main window's nominal size instead
};

const Sized_window_case sized_cases[] = {
    {"result grid", 0.6, 1 / 2.2, [](frmMain& m) { return std::make_unique<Result_grid_window>(&m); }},
    {"section properties", 0.45, 0.25, [](frmMain& m) { return std::make_unique<Section_props_window>(&m); }},
    {"total load scheme", 0.4, 0.4, [](frmMain& m) { return std::make_unique<Total_load_scheme_window>(&m); }},
    {"pattern scheme of four spans", 0.4, 0.75,
     [](frmMain& m) {
         auto w = std::make_unique<Load_pattern_scheme_window>(&m);
         w->Form_Activate();
         return w;
     }},
    {"setup", 0.38, 0.4,
     [](frmMain& m) {
         delete Loaded_setup_window();
         frmSetup& w = Load_setup_window(m);
         return std::unique_ptr<QWidget>(&w);
     },
     true},
    {"psi0 of the Norwegian annex", Psi0_window_kind_of("Nor")->w, Psi0_window_kind_of("Nor")->h,
     [](frmMain& m) {
         return std::make_unique<Psi0_window>(*Psi0_window_kind_of("Nor"), m.Outer_width(), m.Outer_height(), &m);
     }},
};

class Window_outer_size : public ::testing::TestWithParam<Sized_window_case> {
protected:
    void SetUp() override {
        reset_data_model();
        nspans = 4;
        nnodes = 5;
        lang = "Eng";
        Apply_program_style(*qApp);
        Set_window_frame_extra(frame);
    }
    void TearDown() override {
        Set_window_frame_extra(std::nullopt);
        Set_load_window_owner(nullptr);
        reset_data_model();
    }
};

TEST_P(Window_outer_size, IsItsFractionOfTheMainWindowsOuterSize) {
    const Sized_window_case& c = GetParam();
    frmMain main;
    Set_load_window_owner(&main);
    main.show();
    // Inner size so that the outer size is the nominal 1024 x 720 pixels.
    main.resize(QSize(1024, 720) - frame);
    QApplication::processEvents();
    ASSERT_EQ(main.size(), QSize(1024, 720) - frame);
    EXPECT_NEAR(main.Outer_width(), 15360, 1);
    EXPECT_NEAR(main.Outer_height(), 10800, 1);

    std::unique_ptr<QWidget> window = c.open(main);
    const QSize outer = window->size() + frame;
    EXPECT_NEAR(outer.width(), c.width * 1024, 1.0);
    EXPECT_NEAR(outer.height(), c.height * 720, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Window_outer_size, ::testing::ValuesIn(sized_cases), test_cases::Case_name);

TEST(Window_frame, TheMainWindowsFrameOnceShown) {
    Set_window_frame_extra(std::nullopt);
    frmMain main;
    Set_load_window_owner(&main);
    EXPECT_EQ(Window_frame_extra(), QSize(0, 0));
    main.show();
    QApplication::processEvents();
    EXPECT_EQ(Window_frame_extra(), main.frameGeometry().size() - main.size());
    Set_load_window_owner(nullptr);
}

// Under a window manager (QT_QPA_PLATFORM=xcb on a display with one) the
// real frames: each window's outer size is its fraction of the main
// window's, and the screen is saved for looking at. Skipped elsewhere.
TEST(Window_frame, UnderAWindowManagerTheOuterSizesAreTheFractions) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "no window manager on this platform";
    Set_window_frame_extra(std::nullopt);
    reset_data_model();
    nspans = 4;
    nnodes = 5;
    frmMain main;
    Set_load_window_owner(&main);
    main.move(0, 0);
    main.show();
    auto settle = [] {
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(25);
        }
    };
    settle();
    const QSize main_outer = main.frameGeometry().size();
    std::printf("main window %dx%d, outer %dx%d\n", main.width(), main.height(), main_outer.width(),
                main_outer.height());
    for (const Sized_window_case& c : sized_cases) {
        std::unique_ptr<QWidget> window = c.open(main);
        window->move(40, 40);
        window->show();
        settle();
        const QSize outer = window->frameGeometry().size();
        std::printf("%s: %dx%d, outer %dx%d\n", c.name, window->width(), window->height(), outer.width(),
                    outer.height());
        const QSize from = c.nominal ? QSize(1024, 720) : main_outer;
        EXPECT_NEAR(outer.width(), c.width * from.width(), 2.0) << c.name;
        EXPECT_NEAR(outer.height(), c.height * from.height(), 2.0) << c.name;
        if (const char* folder = std::getenv("VEXO_TEST_OUTPUT")) {
            const QString file = QDir(QString::fromLocal8Bit(folder))
                                     .filePath("window_manager_" + QString(c.name).replace(' ', '_') + ".png");
            QGuiApplication::primaryScreen()->grabWindow(0).save(file, "PNG");
        }
        window->hide();
    }
    Set_load_window_owner(nullptr);
    reset_data_model();
}

}  // namespace
