// The program's start-up as main() runs it: the main window with the
// start-up project, analysed once, and the end of the program when the
// window closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <memory>
#include <string>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "analysis/record_files.h"
#include "common/number_text.h"
#include "files/recent_files.h"
#include "loads/frm_load_window.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/new_project.h"
#include "mainwindow/program_services.h"
#include "mainwindow/section_defaults.h"
#include "mainwindow/startup.h"
#include "platform/command_controls.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/settings_store.h"
#include "settings/default_data.h"

namespace {

// The program's services, counting the analyses that got past their input
// checks (each reads the loads once) and the ones that drew their results.
struct Startup_counting_services : Program_services {
    // An analysis that stops after its input checks raises this counter but not result_plots, so
    // the two together show how far a run got.
    int load_readings = 0;
    int result_plots = 0;
    // Both languages share this counter, so a check for zero holds whichever language the start-up
    // settles on.
    int numbered_messages = 0;
    // Each override counts first and then calls the base, so the program under test still does its
    // ordinary work.
    void Redraw_load_pictures() override {
        ++load_readings;
        Program_services::Redraw_load_pictures();
    }
    void Plot_max_results(const std::string& m, const std::string& d) override {
        ++result_plots;
        Program_services::Plot_max_results(m, d);
    }
    void Show_message_eng(int16_t& n) override {
        ++numbered_messages;
        Program_services::Show_message_eng(n);
    }
    void Show_message_nor(int16_t& n) override {
        ++numbered_messages;
        Program_services::Show_message_nor(n);
    }
};

QString Text_of(const Text_box* box) { return box ? box->text() : QStringLiteral("<none>"); }

QString Load_box_text(Load_group group, Load_kind kind, int column, int row) {
    const Text_box* box = Load_window_of(group).Box(kind, column, row);
    return box ? box->text() : QStringLiteral("<none>");
}

// The program keeps its state in globals that outlive a test, so SetUp clears what would colour
// the next start-up. It does not call Start(): a test first writes its settings, default file or
// locale, because the start-up reads them once.
class Program_start : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before anything can replace it. TearDown puts it back, since counting_ dies with
        // the fixture and a global left pointing at it would dangle.
        saved_services_ = services;
        // What an earlier test may have left raised; a fresh process has none.
        geometry_error = false;
        span_input_error = false;
        unstable = false;
        // The recent-file test writes to this same store and does not tidy up after itself. The
        // trailing blank belongs to the key and must match the one used when saving.
        for (int n = 1; n <= 4; ++n) Delete_setting("VEXO-VORN ", "Recent Files", Recent_file_key(n));
        QFile::remove(QString::fromStdString(Program_data_folder() + default_file_name));
        // Load windows an earlier test left open.
        for (Load_group g : {Load_group::G, Load_group::Q1, Load_group::Q2})
            if (Load_window* w = Existing_load_window(g)) w->hide();
    }
    void TearDown() override {
        // The window is destroyed first, while the services it was started with are still in
        // place.
        form_.reset();
        // The default locale is process-wide. Left at Norwegian, it would make the next start-up
        // write "5,000" where the other tests expect "5.000".
        QLocale::setDefault(QLocale::system());
        decimal_comma = false;
        services = saved_services_;
        QFile::remove(QString::fromStdString(Program_data_folder() + default_file_name));
    }

    // main(): the window made, then its start-up.
    frmMain& Start() {
        // The new window is built before the assignment destroys the old one, so on a second
        // Start() both exist for a moment. A reference from the earlier call is then no longer
        // valid, while the counters in counting_ run on.
        form_ = std::make_unique<frmMain>();
        Form_Load(*form_, counting_);
        return *form_;
    }

    // Call this before Start(). An ASSERT that fails in here leaves only this helper; the failure
    // is recorded, but the calling test goes on.
    void Write_default_file(const QByteArray& bytes) {
        const QString folder = QString::fromStdString(Program_data_folder());
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile f(folder + default_file_name);
        // Truncating makes the file hold exactly the given bytes, which matters for the test that
        // writes a file of only three.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    Message_capture messages_;
    Startup_counting_services counting_;
    // Members are destroyed in reverse order, so a window still held here goes before the counting
    // services and the message capture declared above it.
    std::unique_ptr<frmMain> form_;
    Services* saved_services_ = nullptr;
};

TEST_F(Program_start, ShowsTheStartUpProjectInItsBoxes) {
    frmMain& form = Start();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), "Vexo EC : New File");
    EXPECT_EQ(Text_of(form.txtprosjekt), "Project 1");
    EXPECT_EQ(Text_of(form.txtid), "Beam 1");

    // The option buttons count from 0, so index 1 is the choice of two spans. Likewise Txtfelt[2]
    // to Txtfelt[4] below belong to spans 3 to 5.
    EXPECT_TRUE(form.Optfelt[1]->isChecked());
    EXPECT_EQ(Text_of(form.Txtfelt[0]), "5.000");
    EXPECT_EQ(Text_of(form.Txtfelt[1]), "5.000");
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(form.Txtfelt[static_cast<size_t>(i)]->isHidden()) << i;

    // The I-section with its defaults.
    EXPECT_EQ(form.sstab_fratverrsnittstype->Tab(), 3);
    EXPECT_FALSE(form.Pic_h_tot->isHidden());
    EXPECT_TRUE(form.Pic_firk_tot->isHidden());
    EXPECT_TRUE(form.Pic_generell_tot->isHidden());
    EXPECT_EQ(Text_of(form.Txt_b1_h), "300.0");
    EXPECT_EQ(Text_of(form.Txt_b2_h), "200.0");
    EXPECT_EQ(Text_of(form.Txt_h_h), "600.0");
    EXPECT_EQ(Text_of(form.Txt_tf1_h), "25.0");
    EXPECT_EQ(Text_of(form.Txt_tf2_h), "15.0");
    EXPECT_EQ(Text_of(form.Txt_tw_h), "12.0");

    // Steel, without self weight: the density box is hidden but filled.
    EXPECT_TRUE(form.Opt_steel->isChecked());
    EXPECT_FALSE(form.Check_profilvekt->isChecked());
    EXPECT_TRUE(form.Txt_dens->isHidden());
    EXPECT_TRUE(form.Lbl_dens->isHidden());
    EXPECT_EQ(Text_of(form.Txt_dens), "7850");

    EXPECT_TRUE(form.Opt_610a->isChecked());
    EXPECT_TRUE(form.Opt_loadcomb1->isChecked());
    EXPECT_TRUE(form.Opt_feltnr_prop[0]->isChecked());
    EXPECT_TRUE(form.Opttverrsnitt[0]->isChecked());
    for (int k = 2; k <= 4; ++k) EXPECT_TRUE(form.Opt_feltnr_prop[static_cast<size_t>(k)]->isHidden()) << k;
}

TEST_F(Program_start, PutsTheFocusInTheProjectNameBoxWithoutMarkingIt) {
    frmMain& form = Start();
    // Queued events are delivered before the focus is read, because a focus change may still be
    // waiting when the start-up returns.
    QApplication::processEvents();
    Focus_events::Flush();
    // This asks the window for its own focus child, which is known even when the window is not the
    // active one, as can happen in a test run.
    EXPECT_EQ(form.focusWidget(), form.txtprosjekt);
    // Its got-focus handling ran while the program was filling the window.
    EXPECT_NE(form.txtprosjekt->Back_colour(), QColor(0, 255, 0));
}

TEST_F(Program_start, FillsTheLoadWindowsWithGAndQ1) {
    Start();
    using K = Load_kind;
    EXPECT_EQ(Load_box_text(Load_group::G, K::uniform, load_col::span, 0), "1");
    EXPECT_EQ(Load_box_text(Load_group::G, K::uniform, load_col::q, 0), "2.00");
    EXPECT_EQ(Load_box_text(Load_group::G, K::uniform, load_col::span, 1), "2");
    EXPECT_EQ(Load_box_text(Load_group::G, K::uniform, load_col::q, 1), "2.00");
    // An empty third row shows that the start-up project gives G two uniform loads and no more.
    EXPECT_EQ(Load_box_text(Load_group::G, K::uniform, load_col::span, 2), "");
    EXPECT_EQ(Load_box_text(Load_group::Q1, K::uniform, load_col::span, 0), "1");
    EXPECT_EQ(Load_box_text(Load_group::Q1, K::uniform, load_col::q, 0), "4.00");
    EXPECT_EQ(Load_box_text(Load_group::Q1, K::uniform, load_col::span, 1), "2");
    EXPECT_EQ(Load_box_text(Load_group::Q1, K::uniform, load_col::q, 1), "4.00");
    // The span column is looked at in each row of all four tables, so a stray Q2 load of one of
    // these kinds would be noticed.
    for (K kind : {K::uniform, K::trapezoid, K::point, K::moment})
        for (int row = 0; row < Load_box_rows(kind); ++row)
            EXPECT_EQ(Load_box_text(Load_group::Q2, kind, load_col::span, row), "") << int(kind) << " " << row;
    // The windows are there, hidden.
    EXPECT_TRUE(frm_V_egenlast().isHidden());
    EXPECT_TRUE(frm_V_nyttelast().isHidden());
    EXPECT_TRUE(frm_V_nyttelast_2().isHidden());
}

// Filling the boxes could set off recalculations of its own. Exactly one reading and one plot show
// that these were held back and that the single run reached its results.
TEST_F(Program_start, AnalysesTheTwoSpanBeamExactlyOnce) {
    frmMain& form = Start();
    EXPECT_EQ(counting_.load_readings, 1);
    EXPECT_EQ(counting_.result_plots, 1);
    EXPECT_EQ(counting_.numbered_messages, 0);
    EXPECT_TRUE(messages_.messages.empty());
    EXPECT_FALSE(data_loading);

    // Two equal spans L = 5 m under q = 1.35 x 2.0 + 1.5 x 0.7 x 4.0 = 6.9 kN/m
    // (6.10a, recommended values): inner support moment qL^2/8, shear next
    // to it 5qL/8, reactions 3qL/8, 10qL/8, 3qL/8.
    const double q = 6.9, L = 5.0;
    // Point 2 of span 1 and point 1 of span 2 are the same inner support, seen from its left and
    // its right. Both must give 6.9 x 25 / 8 = 21.5625 kNm.
    EXPECT_NEAR(env_m_max[1][2], q * L * L / 8, 1e-3);  // hogging positive
    EXPECT_NEAR(env_m_max[2][1], q * L * L / 8, 1e-3);
    EXPECT_NEAR(mom_max[1], 21.5625, 1e-3);
    // In numbers the reactions are 12.9375, 43.125 and 12.9375 kN. Their sum, 69 kN, is the whole
    // load of 6.9 kN/m over 10 m.
    EXPECT_NEAR(env_reaction_v_max[1], 3 * q * L / 8, 1e-3);
    EXPECT_NEAR(env_reaction_v_max[2], 10 * q * L / 8, 1e-3);
    EXPECT_NEAR(env_reaction_v_max[3], 3 * q * L / 8, 1e-3);
    // The largest shear of each span is at the inner support: -5qL/8 on its
    // left, +5qL/8 on its right.
    EXPECT_NEAR(shear[1], -5 * q * L / 8, 1e-3);
    EXPECT_NEAR(shear[2], 5 * q * L / 8, 1e-3);

    // The labels count from 0, the results from 1. 21.5625 is shown with one decimal and a
    // trailing blank. With L = 5 the moment qL^2/8 and the shear 5qL/8 have the same value, so
    // only the sign sets the first shear label apart.
    EXPECT_EQ(form.Lblmom_max[0]->text(), "21.6 ");
    EXPECT_EQ(form.Lblmom_max[1]->text(), "21.6 ");
    EXPECT_EQ(form.Lblshear[0]->text(), "-21.6 ");
    EXPECT_EQ(form.Lblshear[1]->text(), "21.6 ");
}

TEST_F(Program_start, LeavesTheProjectInTheDataModel) {
    Start();
    EXPECT_EQ(nspans, 2);
    EXPECT_EQ(ffl_s[1], 5.0f);
    EXPECT_EQ(ffl_s[2], 5.0f);
    // There is one node more than there are spans: 2 + 1 = 3, each with its own support.
    EXPECT_EQ(nnodes, 3);
    EXPECT_EQ(nsup, 3);
    for (int node = 1; node <= 3; ++node) EXPECT_EQ(sup_type[static_cast<size_t>(node)], "R") << node;
    EXPECT_EQ(nsupvenstre_s, "R");
    EXPECT_EQ(nsuphoyre_s, "R");
    EXPECT_FALSE(unstable);
    EXPECT_EQ(equation, "610a");
    EXPECT_EQ(load_mode, 1);
    // The expected text is wrapped in the same 60-character type, so both sides have equal width;
    // "Project 1" alone has only 9 characters.
    EXPECT_EQ(project_name, Fixed_text<60>("Project 1"));
    EXPECT_EQ(project_id, Fixed_text<60>("Beam 1"));
    EXPECT_EQ(project_name.str().size(), 60u);
    EXPECT_EQ(current_file, "New File");
    // The trailing blanks are part of the stored text and count in the comparison, as they do for
    // section_type below.
    EXPECT_EQ(material_name, "Steel  ");
    EXPECT_EQ(emod, 210000.0);
    EXPECT_EQ(density, 7850.0f);
    EXPECT_EQ(section_type, "H       ");
    EXPECT_EQ(cur_span, 1);
    EXPECT_EQ(antE_j, 2);
    EXPECT_EQ(antN_j, 2);
    EXPECT_EQ(antN_2_j, 0);
    // Every span of every section type holds its default; element 0 is untouched.
    for (int span = 1; span <= 5; ++span) {
        // The loop goes on to span 5 although the beam has two, because the defaults are filled in
        // for the spans not yet in use as well.
        const auto s = static_cast<size_t>(span);
        EXPECT_EQ(b1_h[s], 300.0f);
        EXPECT_EQ(tw_h[s], 12.0f);
        EXPECT_EQ(h_firk[s], 600.0f);
        EXPECT_EQ(t_tube[s], 10.0f);
        EXPECT_EQ(tf_te[s], 10.0f);
        EXPECT_EQ(tf2_box[s], 15.0f);
        EXPECT_EQ(iyy_generell[s], 4.4e8f);
        EXPECT_EQ(a_generell[s], 8000.0f);
    }
    EXPECT_TRUE(same_all_h && same_all_firk && same_all_tube && same_all_te && same_all_box && same_all_generell);
    EXPECT_EQ(lang, "Eng");
    EXPECT_EQ(version_text, "1.3.1");
    EXPECT_TRUE(defl_comb_1);
    EXPECT_FALSE(defl_comb_2);
    EXPECT_FALSE(defl_comb_3);
    EXPECT_EQ(file_filter, "*.vxc");
    EXPECT_EQ(file_ext, "vxc");
}

// The start-up project and the section defaults on their own, as the start-up
// calls them: services in place and data_loading raised.
class Start_up_parts : public Program_start {
protected:
    // The base runs first, since it must save the real services before they are replaced here. The
    // window is made without Form_Load, so each test calls the part it examines. main_form only
    // points to the window; form_ owns it.
    void SetUp() override {
        Program_start::SetUp();
        form_ = std::make_unique<frmMain>();
        services = &counting_;
        main_form = form_.get();
        data_loading = true;
    }
    void TearDown() override {
        // No Form_Load runs here to lower the flag again, and the language test ends on the code
        // "Xyz". Both globals would carry over into later tests.
        data_loading = false;
        lang = "Eng";
        Program_start::TearDown();
    }
};

TEST_F(Start_up_parts, TheProjectTextsFollowTheLanguage) {
    struct Case {
        const char* lang;
        const char* file;
        const char* name;
        const char* id;
    };
    const Case cases[] = {
        {"Eng", "New File", "Project 1", "Beam 1"},
        {"Nor", "New file", "Prosjekt 1", "Bjelk 1"},
        {"Xyz", "kept", "kept name", "kept id"},  // an unknown code leaves them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // The globals and the boxes are put back to the "kept" texts in each round, because the
        // round before has overwritten them. Only so can the unknown code show that New_project
        // leaves them alone.
        current_file = "kept";
        project_name = "kept name";
        project_id = "kept id";
        form_->txtprosjekt->Set_text("kept name");
        form_->txtid->Set_text("kept id");
        lang = c.lang;
        New_project(*form_);
        EXPECT_EQ(current_file, c.file);
        EXPECT_EQ(project_name, Fixed_text<60>(c.name));
        EXPECT_EQ(project_id, Fixed_text<60>(c.id));
        EXPECT_EQ(form_->txtprosjekt->text(), c.name);
        EXPECT_EQ(form_->txtid->text(), c.id);
    }
}

TEST_F(Start_up_parts, TheSpanOptionsShowOnlyTheSpansTheBeamHas) {
    for (int16_t spans : {1, 2, 5}) {
        SCOPED_TRACE(spans);
        // Each option is shown first, so one found hidden was hidden by the call under test. The
        // round with one span hides four, and the next round needs the second one back.
        for (Option_button* o : form_->Opt_feltnr_prop) o->setVisible(true);
        nspans = spans;
        // With two spans, options 0 and 1 stay visible and 2 to 4 are hidden.
        Init_section_defaults(*form_);
        for (int k = 0; k <= 4; ++k)
            EXPECT_EQ(form_->Opt_feltnr_prop[static_cast<size_t>(k)]->isHidden(), k >= spans) << k;
    }
}

TEST_F(Start_up_parts, FillingTheWindowRunsNoHandlerThatRecalculates) {
    New_project(*form_);
    Init_section_defaults(*form_);
    EXPECT_EQ(counting_.load_readings, 0);
    EXPECT_EQ(counting_.result_plots, 0);
    // Neither part lowers the flag itself; that is left to the caller, so a second part can follow
    // under the same protection.
    EXPECT_TRUE(data_loading);
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(Program_start, PlacesTheSupportButtonsInTheSketch) {
    frmMain& form = Start();
    // The sketch is drawn with the margin 10; the buttons were placed with 3.
    EXPECT_FLOAT_EQ(span_draw_width[1], 16.0f);
    EXPECT_FLOAT_EQ(span_draw_width[2], 16.0f);
    Picture_box& sketch = *form.Picfelt;
    // To_device measures from the sketch's contents area, while a button's position is measured
    // from the sketch's own corner. The offset of the contents area is therefore added.
    const QPointF start = sketch.To_device(3.0, 30.0) + QPointF(sketch.contentsRect().topLeft());
    // 35.6 is 3 + 2 x 16.3. The drawn widths of 16.0 would give 35.0 instead, so the button's
    // place cannot be worked out from span_draw_width after the start-up.
    const QPointF end = sketch.To_device(35.6, 30.0) + QPointF(sketch.contentsRect().topLeft());
    // Widgets sit on whole pixels while the computed point has fractions, hence the tolerance of
    // one pixel.
    EXPECT_NEAR(form.Cmd_start->x(), start.x(), 1.0);
    EXPECT_NEAR(form.Cmd_start->y(), start.y(), 1.0);
    EXPECT_NEAR(form.Cmd_end->x(), end.x(), 1.0);
    EXPECT_NEAR(form.Cmd_end->y(), end.y(), 1.0);
}

// The first Open or Save As starts in the documents folder, or in the home
// folder when there is none; neither the program's folder nor its data
// folder, and no folder is made for it.
TEST_F(Program_start, FileDialogsStartInTheDocumentsFolderOrTheHomeFolder) {
    const QString documents = QDir::home().filePath("Documents");
    // The test depends on a home without this folder. If it were already there, the fallback to
    // the home folder could not be seen.
    ASSERT_FALSE(QFileInfo::exists(documents));
    Start();
    EXPECT_EQ(last_dir, QDir::homePath().toStdString());
    EXPECT_FALSE(QFileInfo::exists(documents));

    // The second start-up in the same process finds the folder, which shows that last_dir is
    // chosen anew each time and not kept from the first.
    ASSERT_TRUE(QDir().mkpath(documents));
    Start();
    EXPECT_EQ(last_dir, documents.toStdString());
    // Removed again because the test of the data folder expects last_dir to be the home folder.
    QDir(documents).removeRecursively();
}

TEST_F(Program_start, KeepsItsFilesInTheUsersDataFolder) {
    Start();
    const std::string data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/Velmarok 2020/Vexo EC/";
    EXPECT_EQ(data_folder, data);
    EXPECT_EQ(record_folder, data_folder);
    EXPECT_EQ(QString::fromStdString(data_folder).startsWith(QDir::homePath() + "/"), true);
    // The home folder itself lies in the temporary folder, so the files written by the tests stay
    // out of a real user's data.
    EXPECT_TRUE(QDir::homePath().startsWith(QDir::tempPath()));
    EXPECT_EQ(app_path, QCoreApplication::applicationDirPath().toStdString());
    EXPECT_EQ(help_path, app_path + "/Help/");
    // The file dialogs start in the home folder: the test home has no
    // documents folder.
    EXPECT_EQ(last_dir, QDir::homePath().toStdString());
    // The first analysis wrote its record files there.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Record_file_path(result_file_name))));
}

TEST_F(Program_start, TakesTheSavedAnnexButAlwaysStartsInEnglish) {
    Defaultdata_record rec;
    rec.lang = "Nor";
    rec.annex = "Swe";
    rec.psi0_index_q1 = 5;
    rec.psi0_index_q2 = 5;
    rec.class_swe = 2;
    rec.class_nor = 1;
    rec.class_fin = 1;
    rec.class_den = 1;
    rec.user_lf.fill(1.2f);
    const Default_record_bytes bytes = Pack_default_record(rec);
    // The length is passed explicitly because the record may hold zero bytes; without it
    // QByteArray would stop at the first of them.
    Write_default_file(QByteArray(reinterpret_cast<const char*>(bytes.data()), default_rec_len));

    frmMain& form = Start();
    EXPECT_TRUE(messages_.messages.empty());
    // The file says "Nor", yet only its other values are taken over. The project name "Project 1"
    // below, not "Prosjekt 1", shows that English also applied when the boxes were filled.
    EXPECT_EQ(lang, "Eng");
    EXPECT_EQ(annex, "Swe");
    EXPECT_EQ(class_swe, 2);
    EXPECT_EQ(user_lf.lfN_2_brudd_b, 1.2f);
    EXPECT_EQ(form.windowTitle(), "Vexo EC+NA/Sweden : New File");
    EXPECT_EQ(Text_of(form.txtprosjekt), "Project 1");
}

TEST_F(Program_start, ADamagedDefaultFileWarnsOnceAndTheStartGoesOn) {
    // Three bytes do not make up a record, so reading the defaults fails and the start-up has to
    // go on with its built-in values.
    Write_default_file(QByteArray("Eng", 3));
    frmMain& form = Start();
    // An ASSERT, because the lines below index the first message and must not run on an empty
    // list.
    ASSERT_EQ(messages_.messages.size(), 1u);
    EXPECT_EQ(messages_.messages[0].text, "Error occurred trying to Use open Vexo_defaultdata  , please retry.");
    EXPECT_EQ(messages_.messages[0].icon, Message_icon::exclamation);
    EXPECT_EQ(annex, "Euc");
    EXPECT_EQ(psi0_index_q1, 5);
    EXPECT_EQ(form.windowTitle(), "Vexo EC : New File");
    EXPECT_EQ(counting_.result_plots, 1);
}

TEST_F(Program_start, WritesNumbersWithTheSystemsDecimalComma) {
    // Set before Start(), since the start-up takes its decimal sign from the default locale.
    QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    frmMain& form = Start();
    EXPECT_TRUE(decimal_comma);
    EXPECT_EQ(Text_of(form.Txtfelt[0]), "5,000");
    EXPECT_EQ(Text_of(form.Txtfelt[1]), "5,000");
    EXPECT_EQ(Text_of(form.Txt_b1_h), "300,0");
    EXPECT_EQ(Text_of(form.Txt_tw_h), "12,0");
    EXPECT_EQ(Load_box_text(Load_group::G, Load_kind::uniform, load_col::q, 0), "2,00");
    EXPECT_EQ(Load_box_text(Load_group::Q1, Load_kind::uniform, load_col::q, 1), "4,00");
    // The comma boxes read back as the same project.
    EXPECT_EQ(counting_.result_plots, 1);
    // The same moment as with decimal points: had "2,00" or "4,00" been misread, q would no longer
    // be 6.9 and this value would change.
    EXPECT_NEAR(mom_max[1], 21.5625, 1e-3);
    EXPECT_EQ(form.Lblmom_max[0]->text(), "21,6 ");
}

TEST_F(Program_start, ShowsTheRecentFilesInTheFileMenu) {
    // Written after SetUp has emptied the list and before Start(), which fills the menu from it.
    Save_setting("VEXO-VORN ", "Recent Files", "RecentFile1", "/work/beams/hall.vxc");
    Save_setting("VEXO-VORN ", "Recent Files", "RecentFile2", "/work/beams/bridge.vxc");
    frmMain& form = Start();
    EXPECT_TRUE(form.mnurecentfile[0]->isVisible());
    EXPECT_TRUE(form.mnurecentfile[1]->isVisible());
    // Stored file n appears in menu entry n with its number in front. Entry 0 only has its
    // visibility checked, and entries 3 and 4 stay hidden because just two files are stored.
    EXPECT_EQ(form.mnurecentfile[1]->text(), "1. /work/beams/hall.vxc");
    EXPECT_EQ(form.mnurecentfile[2]->text(), "2. /work/beams/bridge.vxc");
    EXPECT_FALSE(form.mnurecentfile[3]->isVisible());
    EXPECT_FALSE(form.mnurecentfile[4]->isVisible());
}

TEST_F(Program_start, AnEmptyRecentListLeavesTheEntriesHidden) {
    frmMain& form = Start();
    for (int i = 0; i <= 4; ++i) EXPECT_FALSE(form.mnurecentfile[static_cast<size_t>(i)]->isVisible()) << i;
}

TEST_F(Program_start, ClosingTheMainWindowEndsTheProgramWithoutAQuestion) {
    frmMain& form = Start();
    // A second visible window makes the test meaningful: Qt by itself ends the loop only when the
    // last window closes, so here closing the main window must end it.
    QWidget other;
    other.show();
    ASSERT_TRUE(other.isVisible());
    messages_.messages.clear();

    // The program's event loop, as main() runs it.
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    // Only a safety net, should closing fail to end the loop.
    QTimer safety;
    safety.setSingleShot(true);
    // Code 1 tells the time-out after ten seconds apart from the regular end, which returns 0.
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safety.start(10000);
    // The close request is queued beforehand and runs once this loop has started. A close made
    // before exec() would find no running loop to end.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(messages_.messages.empty());
}

}  // namespace
