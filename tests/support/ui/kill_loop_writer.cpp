// The writer of the kill loop (tests/support/kill_loop.sh): the program
// started offscreen as main() starts it, saving the default data, the
// project or the printed PDF report, or analysing into the record files,
// over and over until the script kills it with -9. Disabled: only the script
// runs it.
//   VEXO_KILL_DIR     the folder to work in (out/ holds the file written)
//   VEXO_KILL_WRITER  default, project, pdf or records
//   VEXO_KILL_ONCE    set: one write, then stop
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <memory>
#include <string>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/record_files.h"
#include "files/project_files.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/program_services.h"
#include "mainwindow/startup.h"
#include "platform/dialogs.h"
#include "report/print_menu.h"
#include "settings/default_data.h"
#include "tests/support/core/worst_case_beam.h"

namespace {

void Touch(const QString& path) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.close();
}

TEST(Kill_loop, DISABLED_WritesUntilKilled) {
    const char* dir = std::getenv("VEXO_KILL_DIR");
    const char* writer_env = std::getenv("VEXO_KILL_WRITER");
    ASSERT_TRUE(dir && writer_env) << "run by tests/support/kill_loop.sh";
    const std::string writer = writer_env;
    const bool once = std::getenv("VEXO_KILL_ONCE") != nullptr;
    const QString base = QString::fromLocal8Bit(dir);
    const QString out = base + "/out";
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(QDir().mkpath(base + "/ref"));

    Message_capture messages;
    Program_services program_services;
    auto form = std::make_unique<frmMain>();
    Form_Load(*form, program_services);
    record_folder = (base + "/records").toStdString();
    data_folder = (out + "/").toStdString();

    // Two contents that alternate, so that a file left by a kill is either
    // one of them whole or wrong.
    int records_round = 0;
    const auto set_content = [&](int round) {
        records_round = round;
        if (writer == "default") {
            annex = round % 2 == 0 ? "Swe" : "Nor";
        } else if (writer == "project") {
            main_form->Set_text("txtprosjekt", -1, round % 2 == 0 ? "Project A" : "Project B");
        }
    };
    const auto write = [&](const QString& folder) {
        if (writer == "default") {
            data_folder = (folder + "/").toStdString();
            return Save_default_data();
        }
        if (writer == "project") return Save_project_file((folder + "/project.vxc").toStdString(), false);
        if (writer == "records") {
            // The heaviest beam, spread and concentrated by turns: "Resultater"
            // holds 17 slots of one or the other.
            Worst_case_beam(records_round % 2 == 1);
            record_folder = folder.toStdString();
            messages.messages.clear();
            Run_calculation();
            return messages.messages.empty();
        }
        Printer_capture dialog;
        dialog.answers = {true};
        dialog.output_file = folder + "/report.pdf";
        messages.messages.clear();
        mnumax2_Click(nullptr);
        return messages.messages.empty();
    };
    if (!QFile::exists(base + "/ref/ready")) {
        for (int round = 0; round < 2; ++round) {
            const QString ref = base + "/ref/" + QString::number(round);
            ASSERT_TRUE(QDir().mkpath(ref));
            set_content(round);
            ASSERT_TRUE(write(ref));
        }
        Touch(base + "/ref/ready");
    }
    for (int round = 0;; ++round) {
        set_content(round);
        ASSERT_TRUE(write(out)) << (messages.messages.empty() ? "" : messages.messages[0].text.toStdString());
        if (round == 0) Touch(base + "/started");
        if (once) break;
    }
}

}  // namespace
