// Every control the program names on the main window exists: the start-up,
// an open of a project with every table full, the analysis under each annex
// and language, the setup window's choices and a new project run without
// the warning about an unknown control name, which fails a window test
// (tests/support/ui/unknown_controls.h).

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <fstream>
#include <memory>
#include <string>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/load_factors.h"
#include "analysis/project_record.h"
#include "analysis/record_files.h"
#include "analysis/services.h"
#include "files/project_files.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/new_project.h"
#include "mainwindow/program_services.h"
#include "mainwindow/startup.h"
#include "platform/dialogs.h"
#include "platform/style.h"
#include "platform/text_box_filter.h"
#include "settings/frm_setup.h"
#include "tests/support/core/record_bytes.h"
#include "tests/support/core/worst_case_beam.h"
#include "tests/support/ui/unknown_controls.h"

namespace {

class Control_names : public ::testing::Test {
protected:
    void SetUp() override {
        saved_services_ = services;
        Apply_program_style(*qApp);
        data_loading = false;
        Focus_events::Set_loading_flag(&data_loading);
        form_ = std::make_unique<frmMain>();
        Form_Load(*form_, program_services_);
        QApplication::processEvents();
        record_folder = temp_.path;
    }
    void TearDown() override {
        if (frmSetup* w = Loaded_setup_window()) w->hide();
        form_.reset();
        services = saved_services_;
        record_folder.clear();
        last_dir.clear();
        Focus_events::Set_loading_flag(nullptr);
    }

    // The heaviest beam the input allows, written as a project file.
    std::string Full_project_file() {
        Worst_case_beam(false);
        lang = "Eng";
        Project_record record;
        EXPECT_EQ(Fill_project_record(record), Fill_status::ok);
        const auto bytes = Pack_project_record(record);
        EXPECT_TRUE(bytes.has_value());
        const std::string path = temp_.File("full.vxc");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (bytes) out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        return path;
    }

    void Open(const std::string& path) {
        files_.answers.push_back(QString::fromStdString(path));
        int16_t action = 1;
        File_menu(action);
        QApplication::processEvents();
    }

    test_records::Temp_folder temp_;
    Message_capture messages_;
    File_capture files_;
    Program_services program_services_;
    std::unique_ptr<frmMain> form_;
    Services* saved_services_ = nullptr;
};

TEST_F(Control_names, EveryNameTheProgramUsesIsAControlOfTheMainWindow) {
    // The start-up ran in SetUp; now a full project is opened.
    Open(Full_project_file());
    ASSERT_TRUE(messages_.messages.empty()) << messages_.messages.front().text.toStdString();
    ASSERT_EQ(nspans, 5);
    EXPECT_EQ(antN_2_t, trapezoid_rows) << "the project was opened with its tables full";

    // The analysis and its panels under every annex, in both languages.
    for (const char* language : {"Eng", "Nor"})
        for (const Annex_list_item& a : Annex_list_items()) {
            SCOPED_TRACE(std::string(a.code) + " " + language);
            lang = language;
            annex = a.code;
            Run_calculation();
        }

    // Each annex chosen in the setup window, and its OK.
    lang = "Eng";
    annex = "Euc";
    frmSetup& setup = Load_setup_window(*form_);
    setup.Form_Activate();
    for (int i = 0; i < static_cast<int>(Annex_list_items().size()); ++i) setup.Select_index(*setup.Comb_country, i);
    setup.Select_index(*setup.Comb_country, 1);  // Norway shows the language buttons at OK
    setup.Cmd_ok_Click();
    QApplication::processEvents();

    // A new project.
    New_project(*form_);
    Run_calculation();
    EXPECT_EQ(nspans, 2);
}

TEST_F(Control_names, AMisspeltNameFailsTheTest) {
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        main_form->Set_visible("Fra_langauge", -1, true);
        main_form->Set_text("Lbl_psi0_1_2", 4, "0.7");
    }
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("Fra_langauge(-1)"), std::string::npos);
    EXPECT_NE(std::string(failures.GetTestPartResult(1).message()).find("Lbl_psi0_1_2(4)"), std::string::npos);
}

}  // namespace
