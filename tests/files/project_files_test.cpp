// Saving and opening projects in the running program: the record written
// byte for byte, a project restored field by field, round trips over a
// table of projects, files that must not open, saves that must not damage
// the old file, and the File menu's and the recent list's edge cases.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/load_tables.h"
#include "analysis/points.h"
#include "analysis/project_record.h"
#include "analysis/record_files.h"
#include "files/project_files.h"
#include "files/project_form.h"
#include "files/recent_files.h"
#include "loads/frm_load_window.h"
#include "loads/load_boxes.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/new_project.h"
#include "mainwindow/program_services.h"
#include "mainwindow/section_defaults.h"
#include "mainwindow/startup.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"
#include "tests/support/core/case_name.h"
#include "tests/support/core/file_faults.h"
#include "tests/support/core/other_user.h"
#include "tests/support/core/project_golden.h"
#include "tests/support/core/record_bytes.h"

namespace {

using Bytes = std::vector<unsigned char>;
using G = Load_group;
using K = Load_kind;

// Nine significant digits tell any two different floats apart, so equal texts mean equal float
// values. Doubles such as emod are compared to nine digits only. A NaN prints as a text too, so
// two snapshots holding one still compare equal, which a plain == on the numbers would not give.
std::string Number(double v) {
    std::ostringstream s;
    s.precision(9);
    s << v;
    return s.str();
}

// What an open restores, and optionally the analysis results, as texts by
// name: two equal maps mean the same project and the same results.
std::map<std::string, std::string> Model_snapshot(bool with_results) {
    // The map is keyed by field name, so a failing comparison can say which field differs. What
    // goes in depends on the project itself: spans, rows and dimensions not in use are left out,
    // because an open need not restore them.
    std::map<std::string, std::string> m;
    auto put = [&](const std::string& name, double v) { m[name] = Number(v); };
    m["project_name"] = project_name.str();
    m["project_id"] = project_id.str();
    m["lang"] = lang.str();
    put("nspans", nspans);
    // The span arrays are used from index 1, and the loop stops at nspans: with two spans ffl_s1
    // and ffl_s2 are compared, while whatever is left in ffl_s[3] to ffl_s[5] plays no part.
    for (int i = 1; i <= nspans; ++i) put("ffl_s" + std::to_string(i), ffl_s[i]);
    m["supports"] = nsupvenstre_s + "/" + nsuphoyre_s;
    // A beam of n spans has n + 1 supports, so five spans give sup_type1 to sup_type6. The second
    // limit keeps the index at 6 or below even if nspans is out of range.
    for (int i = 1; i <= nspans + 1 && i <= 6; ++i) m["sup_type" + std::to_string(i)] = sup_type[i];
    m["annex"] = annex.str();
    put("load_mode", load_mode);
    m["equation"] = equation.str();
    put("psi0_q1", psi0_index_q1);
    put("psi0_q2", psi0_index_q2);
    // Just the class of the project's own annex is compared. An open leaves the other annexes'
    // classes as they were, so including them would report differences that are correct behaviour.
    // For the annexes Euc, "Uk " and Use there is no class key at all.
    if (annex == "Nor") put("class", class_nor);
    if (annex == "Swe") put("class", class_swe);
    if (annex == "Fin") put("class", class_fin);
    if (annex == "Den") put("class", class_den);
    put("self_weight_on", self_weight_on);
    // The density counts only while self weight is switched on. Without it a project may come back
    // with another density and still be the same project here.
    if (self_weight_on) put("density", density);
    // The twelve factors are read through a pointer to the first, so this relies on them lying
    // side by side as floats, beginning with lfE_bruk_a. A member added among them or given
    // another type would shift the values under the names user_lf0 to user_lf11.
    const float* u = &user_lf.lfE_bruk_a;
    for (int i = 0; i < 12; ++i) put("user_lf" + std::to_string(i), u[i]);
    // These nine factors are compared for the annex Use alone, the one annex for which Set_case
    // gives lf values of its own. The pointer walk needs nine adjacent floats beginning with
    // lf_g_sls.
    if (annex == "Use") {
        const float* f = &lf.lf_g_sls;
        for (int i = 0; i < 9; ++i) put("lf" + std::to_string(i), f[i]);
    }
    Project_record r;
    Fill_project_record(r);  // the tables as the record holds them
    for (const Load_group g : all_load_groups)
        for (const Load_kind k : all_load_kinds) {
            const Record_load_table& t = r.load(g, k);
            const std::string name =
                "table" + std::to_string(static_cast<int>(g)) + std::to_string(static_cast<int>(k));
            put(name + "count", t.count);
            // Rows run from 1 to the count, and the count has a key of its own. A lost row
            // therefore shows up twice, as a changed count and as missing row keys, while
            // leftovers beyond the count are ignored.
            for (int i = 1; i <= t.count; ++i) {
                put(name + "span" + std::to_string(i), t.span[static_cast<size_t>(i)]);
                // The number of value columns depends on the kind of load, and the span number is
                // kept apart from them. Column 0 here is thus the first value after the span, not
                // the span itself as in the load windows' boxes.
                for (int c = 0; c < Record_value_columns(k); ++c)
                    put(name + "v" + std::to_string(c) + "_" + std::to_string(i),
                        t.value[static_cast<size_t>(c)][static_cast<size_t>(i)]);
            }
        }
    m["material"] = material_name.str();
    put("emod", emod);
    m["section_type"] = section_type.str();
    // Dimensions equal to zero get no key, which leaves out the arrays of the unused section
    // types. A dimension lost on the way then appears as a missing key, and one that turns up from
    // nowhere changes the size of the map.
    for (int d = 0; d < record_dim_count; ++d)
        for (int i = 1; i <= nspans; ++i)
            if (r.dims[static_cast<size_t>(d)][static_cast<size_t>(i)] != 0.0f)
                put("dim" + std::to_string(d) + "_" + std::to_string(i),
                    r.dims[static_cast<size_t>(d)][static_cast<size_t>(i)]);
    for (int s = 0; s < 6; ++s) put("same" + std::to_string(s), r.same_all[static_cast<size_t>(s)]);
    // Results are optional because they are derived, not stored as project input. With them in the
    // snapshot, equality also shows that the analysis ran again on the opened data and came to the
    // same numbers.
    if (with_results) {
        put("n_arrangements", n_arrangements);
        for (int s = 1; s <= nspans; ++s) {
            const std::string sp = std::to_string(s) + "_";
            put("nxtot" + sp, nxtot_s[s]);
            // Each span has its own number of points, so the key joins span and point: point 3 of
            // span 1 gives x1_3, mmax1_3 and so on. The number of points is compared as well,
            // under nxtot1_ for span 1.
            for (int p = 1; p <= nxtot_s[s]; ++p) {
                const std::string at = sp + std::to_string(p);
                put("x" + at, xl_s[s][p]);
                put("mmax" + at, env_m_max[s][p]);
                put("mmin" + at, env_m_min[s][p]);
                put("vmax" + at, env_v_max[s][p]);
                put("vmin" + at, env_v_min[s][p]);
                put("dmax" + at, env_defl_max[s][p]);
                put("dmin" + at, env_defl_min[s][p]);
            }
            put("mom_max" + sp, mom_max[s]);
            put("sigma_max" + sp, sigma_max[s]);
            put("tau" + sp, tau[s]);
        }
        // Reactions belong to nodes, not spans, so there is one more of them than there are spans.
        for (int j = 1; j <= nspans + 1; ++j) {
            put("rvmax" + std::to_string(j), env_reaction_v_max[j]);
            put("rvmin" + std::to_string(j), env_reaction_v_min[j]);
            put("rmmax" + std::to_string(j), env_reaction_m_max[j]);
        }
    }
    return m;
}

// Reads in binary, byte for byte. A file that is missing or cannot be opened gives an empty vector
// and no error, so callers find out through their checks of size or content.
Bytes Read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so a shorter content leaves no tail of a longer earlier file. Failures to write
// are not reported here.
void Write_file(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Hidden files are listed too, so a temporary file with a leading dot cannot escape the tests that
// expect nothing beside the project. Subfolders are left out.
std::vector<std::string> Folder_listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const QString& n : QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden))
        names.push_back(n.toStdString());
    return names;
}

// Runs each test against a freshly loaded main window, with a temporary folder for its files and
// two captures in place of the user: files_ holds queued answers to file dialogs and the requests
// made, messages_ the texts of message boxes. Much of the program's state is global, so SetUp and
// TearDown between them reset what one test could hand on to the next. Open, Save_as and Save go
// through File_menu, the way the user does, and the tests then look at globals, boxes and files.
class Project_files : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept so that TearDown can put it back. program_services_ is a member and dies with the
        // fixture, so the global pointer must not be left aimed at it.
        saved_services_ = services;
        // These flags are globals that an earlier test may have left on. They are cleared before
        // Form_Load, so that the start-up project is not judged by another test's input errors.
        geometry_error = false;
        span_input_error = false;
        unstable = false;
        // The recent list lives in the settings store, which outlasts a test. Emptying it here and
        // again in TearDown lets the tests expect "" in unused places, whichever test ran before.
        for (int n = 1; n <= 4; ++n) Delete_setting("VEXO-VORN ", "Recent Files", Recent_file_key(n));
        // Only load windows that exist already are hidden. Asking through Existing_load_window and
        // testing for null passes over a group that has no window yet.
        for (Load_group g : {G::G, G::Q1, G::Q2})
            if (Load_window* w = Existing_load_window(g)) w->hide();
        form_ = std::make_unique<frmMain>();
        Form_Load(*form_, program_services_);
        QApplication::processEvents();
        folder_ = temp_.path;
        // Cleared after the form has loaded, so that the first dialog starts in its default folder
        // and messages from start-up are not counted among those of the test.
        last_dir.clear();
        messages_.messages.clear();
    }
    void TearDown() override {
        // The form goes first, while services still holds what it held during the test. Putting
        // the old pointer back earlier would let the form's destruction run with other services
        // than it was loaded with.
        form_.reset();
        services = saved_services_;
        record_folder.clear();
        last_dir.clear();
        for (int n = 1; n <= 4; ++n) Delete_setting("VEXO-VORN ", "Recent Files", Recent_file_key(n));
    }

    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    // The answer must be queued before the command runs, because the dialog takes it while
    // File_menu is still at work. An empty path stands for a cancelled dialog.
    void Open(const std::string& path) {
        files_.answers.push_back(QString::fromStdString(path));
        int16_t action = 1;
        File_menu(action);
    }
    void Save_as(const std::string& path) {
        files_.answers.push_back(QString::fromStdString(path));
        int16_t action = 3;
        File_menu(action);
    }
    // Queues no answer, since a project that has a file needs no dialog. If the program asks for a
    // name after all, as it does for "New File", the request is recorded and counts as cancelled.
    void Save() {
        int16_t action = 2;
        File_menu(action);
    }
    // Returns four entries, the newest first, with "" for each unused place. Comparisons must
    // therefore spell out the empty places too.
    std::vector<std::string> Recent_list() const {
        std::vector<std::string> list;
        for (int n = 1; n <= 4; ++n) list.push_back(Recent_file(n).toStdString());
        return list;
    }
    std::string First_message_line() const {
        if (messages_.messages.empty()) return "<none>";
        const std::string text = messages_.messages.front().text.toStdString();
        return text.substr(0, text.find('\n'));
    }
    std::string All_messages() const {
        std::string all;
        for (const Message_record& m : messages_.messages) all += m.text.toStdString() + " | ";
        return all;
    }
    // Columns and rows count from 0 here, while the tables count rows from 1: row 1 in a box is
    // index 2 in qE_j. Column 0 is the span number, and the values follow from column 1.
    std::string Box(G g, K k, int column, int row) const {
        const Text_box* box = Load_window_of(g).Box(k, column, row);
        return box ? box->text().toStdString() : "<none>";
    }

    // Members are destroyed in reverse order, so the temporary folder, declared first, goes last,
    // after the form, the services and the captures that might still refer to something in it.
    test_records::Temp_folder temp_;
    std::string folder_;
    Message_capture messages_;
    File_capture files_;
    Program_services program_services_;
    std::unique_ptr<frmMain> form_;
    Services* saved_services_ = nullptr;
};

// ---- the record byte for byte ------------------------------------------------------

// The data model and the two text boxes holding the golden project.
void Set_golden_project(frmMain& form) {
    // The texts go into the boxes and not into project_name and project_id, because a save takes
    // them over from the boxes and would overwrite values set directly.
    form.txtprosjekt->Set_text(QString::fromUtf8(golden::Name_utf8()));
    form.txtid->Set_text(QStringLiteral("Bjelke B2"));
    lang = "Eng";
    nspans = 2;
    nnodes = 3;
    ffl_s = {0, 5.0f, 4.0f, 7.0f, 7.0f, 7.0f};  // hidden spans are not written
    // Just the two end supports are given. The support between the spans is not set here, and the
    // writer test looks at what has become of it.
    nsupvenstre_s = "R";
    nsuphoyre_s = "I";
    annex = "Nor";
    load_mode = 2;
    equation = "610b";
    psi0_index_q1 = 5;
    psi0_index_q2 = 3;
    // The class of the record's own annex is 1 and the others are 2 or 3, so a class taken from
    // the wrong annex would show as a wrong byte.
    class_nor = 1, class_swe = 3, class_fin = 2, class_den = 2;
    self_weight_on = true;
    density = 7850.0f;
    lf = {1.0f, 1.35f, 1.2015f, 1.0f, 1.5f, 1.5f, 1.0f, 1.05f, 1.05f};
    user_lf = {1.0f, 1.0f, 1.35f, 1.1475f, 1.0f, 1.0f, 1.05f, 1.5f, 0.7f, 0.7f, 1.05f, 1.05f};
    // Rows start at index 1, and the leading 0 fills the unused place. The uniform table holds 2.0
    // on span 1 and 2.5 on span 2.
    antE_j = 2, feltE_j = {0, 1, 2, 3}, qE_j = {0, 2.0f, 2.5f, 9.0f};  // row 3 beyond the count
    // A trapezoid row reads span, first value, second value, first position, second position: on
    // span 1 the load goes from 1 at 0.5 to 3 at 4. The boxes show these in columns 0 to 4, so
    // column 4 of this row must read "4.00".
    antE_t = 1, feltE_t[1] = 1, q1E_t[1] = 1, q2E_t[1] = 3, aE_t[1] = 0.5f, bE_t[1] = 4;
    antE_p = 1, feltE_p[1] = 2, pE[1] = 10, cE[1] = 2;
    antE_m = 1, feltE_m[1] = 1, mE[1] = 5, dE[1] = 2.5f;
    antN_j = 2, feltN_j[1] = 1, qN_j[1] = 4, feltN_j[2] = 2, qN_j[2] = 4;
    antN_t = 1, feltN_t[1] = 2, q1N_t[1] = 2, q2N_t[1] = 2, aN_t[1] = 1, bN_t[1] = 3;
    // The position 1.125 has three decimals on purpose. A box that showed two would round it, and
    // the reader test checks that both the table and the box keep 1.125.
    antN_p = 1, feltN_p[1] = 1, pN[1] = 6, cN[1] = 1.125f;
    antN_m = 1, feltN_m[1] = 2, mN[1] = -3, dN[1] = 1;
    antN_2_j = 1, feltN_2_j[1] = 2, qN_2_j[1] = 1.5f;
    antN_2_t = 1, feltN_2_t[1] = 1, q1N_2_t[1] = 0.5f, q2N_2_t[1] = 1.5f, aN_2_t[1] = 0, bN_2_t[1] = 2;
    antN_2_p = 1, feltN_2_p[1] = 2, pN_2[1] = 3, cN_2[1] = 2;
    antN_2_m = 1, feltN_2_m[1] = 1, mN_2[1] = 2, dN_2[1] = 4;
    material_name = "Steel  ";
    emod = 210000.0;
    section_type = "H       ";
    b1_h = {0, 300, 300}, b2_h = {0, 200, 200}, h_h = {0, 600, 500};
    tf1_h = {0, 25, 25}, tf2_h = {0, 15, 15}, tw_h = {0, 12, 12};
    same_all_h = false;
    same_all_box = true;  // another type's flag: not written
    b1_box = {0, 1, 2, 3, 4, 5};
}

TEST_F(Project_files, TheWriterProducesTheHandBuiltRecordByteForByte) {
    Set_golden_project(*form_);
    const std::string path = Path("golden.vxc");
    // Calls the writer directly, without the File menu, so that nothing but the record itself is
    // tested. The precondition is that the golden project stands in the globals and the two text
    // boxes.
    ASSERT_TRUE(Save_project_file(path, false)) << All_messages();
    const Bytes written = Read_file(path);
    const Bytes expected = golden::Record();
    // The length is settled before single bytes are compared, because written is indexed by
    // position. The comparison then stops at the first difference, whose number leads to the
    // field. The casts to int make the failure print numbers and not characters.
    ASSERT_EQ(written.size(), 3993u);
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(static_cast<int>(written[i]), static_cast<int>(expected[i])) << "byte " << i;
    EXPECT_EQ(sup_type[2], "R");
    EXPECT_EQ(project_name.trimmed(), std::string(golden::Name_utf8()));
}

TEST_F(Project_files, TheReaderRestoresEveryFieldItOwns) {
    const std::string path = Path("golden.vxc");
    Write_file(path, golden::Record());
    // What the open must change, and what it must keep.
    class_swe = 1, class_fin = 1, class_den = 1;
    // The density and cur_span are set to values the open must replace, by 7850 and 1. The three
    // foreign classes at 1 and the tube diameter of 111 must survive, since the record's annex is
    // Nor and its section is H.
    density = 2700.0f;
    cur_span = 2;
    d_tube = {0, 111, 111, 111, 111, 111};
    Project_record r;
    const Bytes bytes = golden::Record();
    // Unpacking and checking come before the two Open calls, which write to the globals and the
    // window. A record that fails either step must not get that far.
    ASSERT_EQ(Unpack_project_record(bytes.data(), bytes.size(), r), Unpack_status::ok);
    ASSERT_TRUE(Check_project_record(r).ok());
    Open_bjelk(r);
    Open_vorn(r);
    // The two Open calls leave data_loading on, and whoever calls them has to switch it off. An
    // open through the File menu ends with it off, but this test goes round the menu.
    EXPECT_TRUE(data_loading);
    data_loading = false;
    EXPECT_TRUE(messages_.messages.empty()) << All_messages();

    std::string name = golden::Name_utf8();
    // The padding counts characters while resize counts bytes, and letters outside ASCII take more
    // than one byte in UTF-8. Adding 60 - 28 = 32 blanks to the byte length gives the right text
    // however many bytes the name has.
    name.resize(name.size() + 60 - 28, ' ');  // 28 characters, padded to 60
    EXPECT_EQ(project_name.str(), name);
    // "Bjelke B2" has 9 characters, and 9 + 51 = 60.
    EXPECT_EQ(project_id.str(), "Bjelke B2" + std::string(51, ' '));
    // The boxes without the padding.
    EXPECT_EQ(form_->txtprosjekt->text().toStdString(), golden::Name_utf8());
    EXPECT_EQ(form_->txtid->text().toStdString(), "Bjelke B2");
    EXPECT_EQ(lang, "Eng");
    EXPECT_EQ(nspans, 2);
    // Buttons and boxes count from 0, spans from 1: Optfelt[1] stands for two spans, and
    // Txtfelt[0] shows the length of span 1. The boxes with index 2 to 4, for spans 3 to 5, must
    // be hidden.
    EXPECT_TRUE(form_->Optfelt[1]->isChecked());
    EXPECT_EQ(form_->Txtfelt[0]->text(), "5.000");
    EXPECT_EQ(form_->Txtfelt[1]->text(), "4.000");
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(form_->Txtfelt[static_cast<size_t>(i)]->isHidden()) << i;
    EXPECT_EQ(sup_type[1], "R");
    EXPECT_EQ(sup_type[2], "R");
    EXPECT_EQ(sup_type[3], "I");
    EXPECT_EQ(annex, "Nor");
    EXPECT_EQ(equation, "610b");
    EXPECT_TRUE(form_->Opt_610b->isChecked());
    EXPECT_EQ(load_mode, 2);
    EXPECT_TRUE(form_->Opt_loadcomb2->isChecked());
    EXPECT_EQ(psi0_index_q1, 5);
    EXPECT_EQ(psi0_index_q2, 3);
    EXPECT_EQ(class_nor, 1);
    EXPECT_EQ(class_swe, 1);  // only the class of the record's own annex
    EXPECT_EQ(class_fin, 1);
    EXPECT_EQ(class_den, 1);
    EXPECT_TRUE(self_weight_on);
    EXPECT_TRUE(form_->Check_profilvekt->isChecked());
    EXPECT_EQ(density, 7850.0f);
    EXPECT_EQ(lf.lf_g_610b, 1.2015f);
    EXPECT_EQ(lf.lf_q2_610b, 1.05f);
    EXPECT_EQ(user_lf.lfE_brudd_b, 1.1475f);
    EXPECT_EQ(user_lf.lfN_2_bruk_a, 0.7f);

    // Every group and kind, in the tables and in the load windows' boxes.
    EXPECT_EQ(antE_j, 2);
    EXPECT_EQ(feltE_j[2], 2);
    EXPECT_EQ(qE_j[2], 2.5f);
    EXPECT_EQ(Box(G::G, K::uniform, 0, 1), "2");
    EXPECT_EQ(Box(G::G, K::uniform, 1, 1), "2.50");
    EXPECT_EQ(antE_t, 1);
    EXPECT_EQ(aE_t[1], 0.5f);
    EXPECT_EQ(Box(G::G, K::trapezoid, 4, 0), "4.00");
    EXPECT_EQ(feltE_p[1], 2);
    EXPECT_EQ(Box(G::G, K::point, 1, 0), "10.00");
    EXPECT_EQ(mE[1], 5.0f);
    EXPECT_EQ(Box(G::G, K::moment, 2, 0), "2.50");
    EXPECT_EQ(antN_j, 2);
    EXPECT_EQ(q2N_t[1], 2.0f);
    EXPECT_EQ(cN[1], 1.125f);
    // A position the box's two decimals would move keeps all its digits.
    EXPECT_EQ(Box(G::Q1, K::point, 2, 0), "1.125");
    EXPECT_EQ(mN[1], -3.0f);
    EXPECT_EQ(Box(G::Q1, K::moment, 1, 0), "-3.00");
    EXPECT_EQ(feltN_2_j[1], 2);
    EXPECT_EQ(Box(G::Q2, K::uniform, 0, 0), "2");
    EXPECT_EQ(bN_2_t[1], 2.0f);
    EXPECT_EQ(feltN_2_p[1], 2);
    EXPECT_EQ(dN_2[1], 4.0f);
    EXPECT_EQ(Box(G::Q2, K::moment, 2, 0), "4.00");
    EXPECT_EQ(antN_2_m, 1);

    EXPECT_EQ(material_name, "Steel  ");
    EXPECT_TRUE(form_->Opt_steel->isChecked());
    EXPECT_EQ(emod, 210000.0);
    EXPECT_EQ(section_type, "H       ");
    EXPECT_EQ(h_h[1], 600.0f);
    EXPECT_EQ(h_h[2], 500.0f);
    EXPECT_EQ(tf2_h[2], 15.0f);
    EXPECT_EQ(d_tube[1], 111.0f);  // another type keeps its values
    EXPECT_FALSE(same_all_h);
    EXPECT_TRUE(form_->Opttverrsnitt[1]->isChecked());
    EXPECT_EQ(form_->sstab_fratverrsnittstype->Tab(), 3);
    // The picture must follow the section type of the record: the one for H is shown and the one
    // for Box is not.
    EXPECT_FALSE(form_->Pic_h_tot->isHidden());
    EXPECT_TRUE(form_->Pic_box_tot->isHidden());
    // The dimension boxes show one span at a time. 600.0 is the height of span 1, where span 2
    // would give 500.0, so this also tells which span the boxes are on.
    EXPECT_EQ(form_->Txt_h_h->text(), "600.0");
    EXPECT_EQ(form_->Txt_tf2_h->text(), "15.0");
    EXPECT_TRUE(form_->Opt_feltnr_prop[0]->isChecked());
    EXPECT_TRUE(form_->Opt_feltnr_prop[2]->isHidden());
    // The boxes show span 1: an edit after the open goes to span 1.
    EXPECT_EQ(cur_span, 1);
}

// ---- round trips ---------------------------------------------------------------------

struct Project_case {
    const char* name;
    int spans;
    // Codes carry their trailing blanks, eight characters for a section ("Te      ") and three for
    // an annex ("Uk "). Set_section compares them exactly, so a code without its blanks would set
    // no dimensions at all.
    const char* section;
    const char* annex;
    const char* lang = "Eng";
    // From here on the fields have defaults, so a case lists only as many values as it needs. The
    // cases are written by position, so a new field belongs at the end, or the existing cases
    // would fill the wrong members.
    bool self_weight = false;
    bool full_tables = false;
    const char* left = "R";
    const char* right = "R";
};

// Fills the arrays of one section type and leaves the others alone. The factor is 1.1 for span 1
// and 1.2 for span 2, so an H section is 660 high in the first and 720 in the second. Dimensions
// swapped or copied between spans therefore show up in the round trip.
void Set_section(const std::string& type, int spans) {
    section_type = type;
    for (int i = 1; i <= spans; ++i) {
        const float k = 1.0f + 0.1f * static_cast<float>(i);  // a different section per span
        if (type == "Firk    ") b1_firk[i] = 200 * k, h_firk[i] = 400 * k;
        if (type == "Tube    ") d_tube[i] = 300 * k, t_tube[i] = 12;
        if (type == "Te      ") b1_te[i] = 300, h_te[i] = 500 * k, tf_te[i] = 20, tw_te[i] = 12;
        if (type == "H       ")
            b1_h[i] = 300, b2_h[i] = 200, h_h[i] = 600 * k, tf1_h[i] = 25, tf2_h[i] = 15, tw_h[i] = 12;
        if (type == "Box     ")
            b1_box[i] = 300, b2_box[i] = 300, h_box[i] = 500 * k, tf1_box[i] = 20, tf2_box[i] = 20, tw_box[i] = 10;
        if (type == "Generell")
            iyy_generell[i] = 8e8f * k, wyy_generell[i] = 3e6f, azz_generell[i] = 7000, a_generell[i] = 15000;
    }
    // The dimensions differ from span to span, so no type may be marked as the same in all spans.
    same_all_firk = same_all_tube = same_all_te = same_all_h = same_all_box = same_all_generell = false;
}

// Rows typed into the load windows, as an engineer would.
void Type_row(G g, K k, int row, std::vector<std::string> texts) {
    // The position in the list is the column, and the row counts from 0. For example {"2", "1",
    // "4", "0.5", "3.5"} is a trapezoid on span 2 going from 1 at 0.5 to 4 at 3.5.
    for (size_t c = 0; c < texts.size(); ++c) load_boxes->Set_text(g, k, static_cast<int>(c), row, texts[c]);
}

// Sets the whole project in the globals first and types the loads last, so that their span numbers
// and positions belong to the beam already in place. Nothing is calculated here: the caller runs
// the analysis.
void Set_case(frmMain& form, const Project_case& c) {
    form.txtprosjekt->Set_text(QString::fromStdString(std::string("Round trip ") + c.name));
    form.txtid->Set_text(QStringLiteral("Bjelke 7"));
    lang = c.lang;
    annex = c.annex;
    nspans = static_cast<int16_t>(c.spans);
    nnodes = static_cast<int16_t>(c.spans + 1);
    // The lengths run 4.75, 5.5, 6.25, 7.0 and 7.75. The shortest is 4.75, so the load positions
    // used below, at most 3.75, lie inside every span.
    for (int i = 1; i <= c.spans; ++i) ffl_s[i] = 4.0f + 0.75f * static_cast<float>(i);
    nsupvenstre_s = c.left;
    nsuphoyre_s = c.right;
    sup_type[1] = c.left;
    // Interior nodes are rollers, and the two ends come from the case. With one span the loop does
    // nothing, and sup_type[1] and sup_type[2] are the two ends.
    for (int n = 2; n <= c.spans; ++n) sup_type[n] = "R";
    sup_type[c.spans + 1] = c.right;
    load_mode = c.spans > 1 ? 2 : 1;
    equation = "610a";
    psi0_index_q1 = 4;
    psi0_index_q2 = 6;
    class_nor = 1, class_swe = 2, class_fin = 3, class_den = 1;
    self_weight_on = c.self_weight;
    density = 7850.0f;
    user_lf = {1.1f, 1.0f, 1.3f, 1.2f, 1.0f, 1.0f, 1.4f, 1.6f, 0.8f, 0.7f, 1.1f, 1.2f};
    if (std::string(c.annex) == "Use") lf = {1.0f, 1.3f, 1.2f, 1.0f, 1.4f, 1.6f, 0.8f, 1.1f, 1.2f};
    material_name = "Steel  ";
    emod = 210000.0;
    Set_section(c.section, c.spans);
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);

    // The start-up project may have loads of its own. Without clearing the tables, rows that the
    // case does not type over would stay and become part of it.
    services->Clear_permanent_loads();
    services->Clear_q1_loads();
    services->Clear_q2_loads();
    if (c.full_tables) {
        for (G g : {G::G, G::Q1, G::Q2}) {
            // Five uniform rows and ten trapezoids and points fill their tables to the brim: the
            // files with 6 and 11 rows further down are refused as too long. This tries the last
            // row of each table in every load group.
            for (int i = 0; i < 5; ++i) Type_row(g, K::uniform, i, {std::to_string(i + 1), "2.25"});
            for (int i = 0; i < 10; ++i) {
                // Rows 0 to 4 go to spans 1 to 5, and rows 5 to 9 to the same spans again. The
                // second pass gets other positions: on span 1 the trapezoid of row 0 lies from
                // 0.25 to 1.125 and that of row 5 from 2.5 to 3.75, so the two rows cannot be
                // confused.
                const bool second = i >= 5;
                Type_row(g, K::trapezoid, i,
                         {std::to_string(i % 5 + 1), "1.5", "3", second ? "2.5" : "0.25", second ? "3.75" : "1.125"});
                Type_row(g, K::point, i, {std::to_string(i % 5 + 1), "7.5", second ? "3.2" : "1.6"});
            }
            // There are six moment rows, so row 5 comes back to span 1 and stands at 3.1, away
            // from row 0 at 1.4.
            for (int i = 0; i < 6; ++i)
                Type_row(g, K::moment, i, {std::to_string(i % 5 + 1), "-4", i >= 5 ? "3.1" : "1.4"});
        }
    } else {
        Type_row(G::G, K::uniform, 0, {"1", "3.5"});
        // The point load goes to the last span, which is span 1 in a beam of one span. The
        // trapezoid on span 2 further down has to be left out in that case.
        Type_row(G::G, K::point, 0, {std::to_string(c.spans), "12", "2.2"});
        Type_row(G::Q1, K::uniform, 0, {"1", "5"});
        if (c.spans > 1) Type_row(G::Q1, K::trapezoid, 0, {"2", "1", "4", "0.5", "3.5"});
        Type_row(G::Q2, K::moment, 0, {"1", "6.125", "1.3"});
    }
}

// Joins the fixture with a case as parameter. SetUp and TearDown run around each case, so the
// cases do not build on one another.
class Project_round_trip : public Project_files, public ::testing::WithParamInterface<Project_case> {};

TEST_P(Project_round_trip, SaveNewAndOpenGiveTheSameProjectAndResults) {
    const Project_case& c = GetParam();
    Set_case(*form_, c);
    // The analysis must run before the save, so that the first snapshot holds results. The checks
    // after it make sure that the case is a valid project, since two failed analyses could agree
    // as well.
    Run_calculation();
    ASSERT_TRUE(messages_.messages.empty()) << All_messages();
    ASSERT_GT(n_arrangements, 0);

    const std::string path = Path(std::string(c.name) + ".vxc");
    Save_as(path);
    ASSERT_TRUE(messages_.messages.empty()) << All_messages();
    EXPECT_EQ(current_file, path);
    // The save took the project texts over from their boxes.
    EXPECT_EQ(project_name.trimmed(), std::string("Round trip ") + c.name);
    // Taken after the save, because the save itself changes the model: it carries the project
    // texts from the boxes into project_name and project_id.
    const auto before = Model_snapshot(true);

    // Another project in between, with other codes and factors.
    lang = "Eng";
    // The project in between overwrites the globals with other values and is calculated too.
    // Without it, an open that restored nothing would still find the old project and its results
    // in place and pass.
    New_project(*form_);
    annex = "Swe";
    psi0_index_q1 = 0;
    psi0_index_q2 = 8;
    class_nor = class_swe = class_fin = class_den = 2;
    user_lf = {};
    lf = {};
    emod = 70000;
    material_name = "Alu    ";
    self_weight_on = !c.self_weight;
    Run_calculation();
    // The save made this path the current file, and opening the current file is refused with a
    // message. Another name here lets the open go ahead.
    current_file = "New File";
    messages_.messages.clear();

    Open(path);
    EXPECT_TRUE(messages_.messages.empty()) << All_messages();
    EXPECT_EQ(current_file, path);
    EXPECT_FALSE(data_loading);
    const auto after = Model_snapshot(true);
    // Each field is compared on its own, so one run lists all that differ, with both values. The
    // loop sees just the keys of the first snapshot; the comparison of sizes after it catches keys
    // that only the second one has.
    for (const auto& [key, value] : before) {
        auto it = after.find(key);
        EXPECT_TRUE(it != after.end() && it->second == value)
            << key << ": " << value << " became " << (it == after.end() ? "<none>" : it->second);
    }
    EXPECT_EQ(after.size(), before.size());
}

INSTANTIATE_TEST_SUITE_P(
    Projects, Project_round_trip,
    ::testing::Values(Project_case{"one_span_rectangle", 1, "Firk    ", "Euc", "Eng", false, false, "I", "F"},
                      Project_case{"two_spans_tube_norway", 2, "Tube    ", "Nor", "Nor", true},
                      Project_case{"three_spans_te_sweden", 3, "Te      ", "Swe", "Eng", false, false, "I", "R"},
                      Project_case{"four_spans_box_finland", 4, "Box     ", "Fin", "Eng", true, false, "R", "I"},
                      Project_case{"five_spans_h_denmark_full", 5, "H       ", "Den", "Eng", false, true},
                      Project_case{"five_spans_general_uk_full", 5, "Generell", "Uk ", "Eng", true, true, "I", "I"},
                      Project_case{"three_spans_h_user_factors", 3, "H       ", "Use", "Eng", true}),
    test_cases::Case_name);

// ---- files that must not open ----------------------------------------------------------

struct Bad_file {
    const char* name;
    // Receives a valid golden record and damages it in place. A plain function pointer is enough
    // because none of the lambdas captures anything.
    void (*make)(Bytes&);
    const char* first_line;  // "incompatible" for the incompatibility text
    const char* reason;      // a part of the reason line
};

// Writes the four bytes with the lowest first, whatever the byte order of the machine: 1.0f is
// 3F800000 and becomes 00 00 80 3F. at() throws if the place lies outside the record, so a wrong
// offset fails loudly.
void Put_f32(Bytes& b, size_t at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i) b.at(at + static_cast<size_t>(i)) = static_cast<unsigned char>(bits >> (8 * i));
}
// Also lowest byte first: 6 becomes 06 00 and -1 becomes FF FF. The step through uint16_t keeps
// the sign out of the shift.
void Put_i16(Bytes& b, size_t at, int16_t v) {
    b.at(at) = static_cast<unsigned char>(v & 0xFF);
    b.at(at + 1) = static_cast<unsigned char>((static_cast<uint16_t>(v) >> 8) & 0xFF);
}

class Project_bad_file : public Project_files, public ::testing::WithParamInterface<Bad_file> {};

TEST_P(Project_bad_file, IsRefusedWithItsReasonAndChangesNothing) {
    const Bad_file& c = GetParam();
    // A project that was saved and is open.
    const std::string own = Path("own.vxc");
    // Gives the program a named project first, with its own caption, list entry and record folder.
    // Only then can a refused open be seen to have left them alone.
    Save_as(own);
    ASSERT_EQ(current_file, own);
    Bytes bytes = golden::Record();
    c.make(bytes);
    const std::string path = Path("bad.vxc");
    Write_file(path, bytes);

    // The state is noted after bad.vxc has been written, so the listing already contains it and a
    // later difference comes from the open. Results are included, since a refusal must not throw
    // away the analysis of the project that stays open.
    const auto model = Model_snapshot(true);
    const std::string caption = form_->windowTitle().toStdString();
    const auto recent = Recent_list();
    const auto listing = Folder_listing(folder_);
    const QString name_box = form_->txtprosjekt->text();
    const std::string records = record_folder;
    messages_.messages.clear();

    Open(path);

    ASSERT_EQ(messages_.messages.size(), 1u) << All_messages();
    const std::string incompatible = "Input file not compatible with Vexo Version   1.3.1";
    // The short word in the table stands for the long incompatibility text, and any other entry is
    // taken as the first line itself.
    EXPECT_EQ(First_message_line(), std::string(c.first_line) == "incompatible" ? incompatible : c.first_line);
    EXPECT_NE(messages_.messages.front().text.toStdString().find(c.reason), std::string::npos) << All_messages();
    EXPECT_EQ(Model_snapshot(true), model);
    EXPECT_EQ(current_file, own);
    EXPECT_EQ(form_->windowTitle().toStdString(), caption);
    EXPECT_EQ(Recent_list(), recent);
    EXPECT_EQ(Folder_listing(folder_), listing);
    // The box is compared as well as the model, because a project half read in could have reached
    // the window before it was refused.
    EXPECT_EQ(form_->txtprosjekt->text(), name_box);
    EXPECT_EQ(record_folder, records);
    EXPECT_FALSE(data_loading);
}

constexpr const char* open_bjelk = "Error occurred trying to Use Open_bjelk  , please retry.";

// Each file breaks one thing in the golden record. The span lengths start at 125 with index 0,
// four bytes each, so 129 is span 1 and 133 is span 2. Counts are tried just past their limits: 0
// and 6 where 1 to 5 spans are allowed, 6 and 11 rows where 5 and 10 fit, and 3992 bytes where the
// record has 3993.
INSTANTIATE_TEST_SUITE_P(
    Files, Project_bad_file,
    ::testing::Values(Bad_file{"empty_file", [](Bytes& b) { b.clear(); }, "incompatible", "shorter"},
                      Bad_file{"cut_to_1000_bytes", [](Bytes& b) { b.resize(1000); }, "incompatible", "shorter"},
                      Bad_file{"one_byte_short", [](Bytes& b) { b.resize(3992); }, "incompatible", "shorter"},
                      Bad_file{"strings_past_the_slot",
                               [](Bytes& b) {
                                   // Made longer first, so that the file cannot be refused as too
                                   // short. The refusal then has to come from the value written at
                                   // 169.
                                   b.resize(4500, 0);
                                   Put_i16(b, 169, 40);
                               },
                               "incompatible", "4003"},
                      Bad_file{"span_count_0", [](Bytes& b) { Put_i16(b, 123, 0); }, open_bjelk, "0 spans"},
                      Bad_file{"span_count_6", [](Bytes& b) { Put_i16(b, 123, 6); }, open_bjelk, "6 spans"},
                      Bad_file{"span_count_minus_1", [](Bytes& b) { Put_i16(b, 123, -1); }, open_bjelk, "-1 spans"},
                      Bad_file{"uniform_row_count_6", [](Bytes& b) { Put_i16(b, 792, 6); }, open_bjelk, "antE_j"},
                      Bad_file{"trapezoid_row_count_11", [](Bytes& b) { Put_i16(b, 1014, 11); }, open_bjelk, "antE_t"},
                      Bad_file{"uniform_row_count_minus_1", [](Bytes& b) { Put_i16(b, 792, -1); }, open_bjelk,
                               "\nA load table gives a negative number of rows (antE_j)."},
                      Bad_file{"nan_span_length",
                               [](Bytes& b) { Put_f32(b, 129, std::numeric_limits<float>::quiet_NaN()); },
                               "incompatible", "no number (ffl_s)"},
                      Bad_file{"infinite_span_length",
                               [](Bytes& b) { Put_f32(b, 133, std::numeric_limits<float>::infinity()); },
                               "incompatible", "no number (ffl_s)"},
                      Bad_file{"unknown_section_type", [](Bytes& b) { std::memcpy(&b[3885], "Rund    ", 8); },
                               "incompatible", "unknown code (section_type)"},
                      Bad_file{"psi0_index_9", [](Bytes& b) { Put_i16(b, 558, 9); }, "incompatible", "psi0 index"}),
    test_cases::Case_name);

// A row count below 0 is no table too long: its second line says so, in
// either language.
TEST(Open_refusal, ANegativeRowCountIsToldAsSuch) {
    struct Case {
        const char* language;
        int16_t count;
        const char* second_line;
    };
    const Case cases[] = {
        {"Eng", -1, "A load table gives a negative number of rows (antN_p)."},
        {"Nor", -1, "En lasttabell oppgir et negativt antall rader (antN_p)."},
        {"Eng", -32768, "A load table gives a negative number of rows (antN_p)."},
        {"Eng", 11, "A load table holds more rows than it can take (antN_p)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        Project_record record;
        // A valid number of spans, so that the first problem the check meets is the one in the
        // load table.
        record.nspans = 2;
        // This is the table reported as antN_p, which holds ten rows. 11 is the first count too
        // many, and -32768 is the lowest value the field can hold.
        record.loads[1][2].count = c.count;
        const Record_problem problem = Check_project_record(record);
        const std::string message = Open_refusal_message(Unpack_status::ok, problem, record.nspans, c.language);
        EXPECT_EQ(message, std::string(open_bjelk) + "\n" + c.second_line);
    }
}

TEST_F(Project_files, BytesAfterTheRecordAreNeverLookedAt) {
    for (size_t size : {size_t{4003}, size_t{6000}}) {
        Bytes bytes = golden::Record();
        // The record ends at 3993 bytes, so 10 and 2007 bytes of 0xC3 follow it. A filler other
        // than zero would be noticed if any of it were read as data.
        bytes.resize(size, 0xC3);
        const std::string path = Path("tail" + std::to_string(size) + ".vxc");
        Write_file(path, bytes);
        messages_.messages.clear();
        Open(path);
        EXPECT_TRUE(messages_.messages.empty()) << size << ": " << All_messages();
        EXPECT_EQ(current_file, path);
        EXPECT_EQ(nspans, 2);
        EXPECT_GT(n_arrangements, 0);
    }
}

TEST_F(Project_files, ALoadRowOnASpanOutsideTheBeamOpensTheProjectWithThatRowsMessage) {
    Bytes bytes = golden::Record();
    // Span numbers are stored as four-byte floats starting at 704 with index 0, so row 2 lies at
    // 704 + 4 * 2 = 712.
    Put_f32(bytes, 704 + 8, 9.0f);  // G uniform row 2 on span 9
    const std::string path = Path("span9.vxc");
    Write_file(path, bytes);
    Open(path);
    EXPECT_EQ(current_file, path);
    EXPECT_EQ(nspans, 2);
    EXPECT_EQ(ffl_s[2], 4.0f);
    // Unlike the refused files, this one opens with the faulty row in its box, where the user can
    // see and correct it. load_input_error stays on, and the project still enters the recent list.
    EXPECT_EQ(Box(G::G, K::uniform, 0, 1), "9");
    EXPECT_NE(All_messages().find("Span number > number of spans"), std::string::npos) << All_messages();
    EXPECT_TRUE(load_input_error);
    EXPECT_FALSE(data_loading);
    EXPECT_EQ(Recent_list()[0], path);
}

TEST_F(Project_files, OpeningNeverCreatesAFile) {
    const std::string path = Path("missing.vxc");
    const std::string caption = form_->windowTitle().toStdString();
    Open(path);
    ASSERT_EQ(messages_.messages.size(), 1u);
    EXPECT_EQ(messages_.messages[0].text.toStdString(), "Cannot find file : -" + path);
    EXPECT_EQ(messages_.messages[0].title, "Open file");
    // A file opened in a mode that creates it would leave an empty project behind at a mistyped
    // path, so the disk is checked after the message, and once more for the other language.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
    EXPECT_EQ(current_file, "New File");
    EXPECT_EQ(form_->windowTitle().toStdString(), caption);
    EXPECT_EQ(Recent_list()[0], "");
    lang = "Nor";
    Open(path);
    EXPECT_EQ(messages_.messages.back().text.toStdString(), "Følgende fil finnes ikke : -" + path);
    EXPECT_EQ(messages_.messages.back().title, "Open file");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
}

TEST_F(Project_files, AfterAnOpenStabilityAndSpanLengthsAreDerivedAgain) {
    // Analysed start-up project first: its results must not survive.
    ASSERT_GT(n_arrangements, 0);
    struct Case {
        const char* name;
        void (*make)(Bytes&);
        bool unstable;
        bool span_error;
    };
    // Bytes 171 and 174 are the codes of the left and right support, and 129 is the length of span
    // 1. Each case raises one of the two flags and expects the other off, so the second case also
    // shows that unstable is cleared again.
    for (const Case& c : {Case{"free_ends", [](Bytes& b) { b[171] = 'F', b[174] = 'F'; }, true, false},
                          Case{"zero_length", [](Bytes& b) { Put_f32(b, 129, 0.0f); }, false, true}}) {
        Bytes bytes = golden::Record();
        c.make(bytes);
        const std::string path = Path(std::string(c.name) + ".vxc");
        Write_file(path, bytes);
        Open(path);
        EXPECT_EQ(current_file, path) << c.name;
        EXPECT_EQ(unstable, c.unstable) << c.name;
        EXPECT_EQ(span_input_error, c.span_error) << c.name;
        // The file counts as opened although it cannot be analysed. The number of arrangements and
        // the envelopes must then be zero, or the window could show the earlier project's results
        // for this one.
        EXPECT_EQ(n_arrangements, 0) << c.name;
        EXPECT_EQ(env_m_max[1][2], 0.0f) << c.name;
        EXPECT_FALSE(data_loading);
    }
    // The last project opened was the one with the zero length, so the box of span 1 must still
    // carry its marking.
    EXPECT_EQ(form_->Txtfelt[0]->Back_colour(), QColor(0, 255, 0));
}

// A longer beam opened over a shorter one: the current beam's right end
// (fixed, then free) sits on a node that is interior in the file's beam and
// must become a roller there like every other interior node.
TEST_F(Project_files, OpeningALongerBeamPutsRollersOnEveryInteriorNode) {
    Bytes bytes = golden::Record();
    Put_i16(bytes, 123, 3);             // three spans
    // 125 + 4 * 3 = 137 is the length of span 3, counted from the unused index 0 like the others.
    Put_f32(bytes, 125 + 4 * 3, 3.0f);  // span 3 of 3.0 m
    bytes[174] = 'R';                   // on rollers at both ends
    // The golden record has dimensions for two spans, so the third needs its own. The six arrays
    // follow one another 44 bytes apart in the order b1, b2, h, tf1, tf2, tw; their element for
    // span 3 lies 12 bytes in, at 2765 for the first.
    const size_t h_arrays[6] = {2753, 2797, 2841, 2885, 2929, 2973};
    const float span3[6] = {300, 200, 500, 25, 15, 12};
    for (int a = 0; a < 6; ++a) Put_f32(bytes, h_arrays[a] + 4 * 3, span3[a]);
    const std::string path = Path("three_spans.vxc");
    Write_file(path, bytes);

    for (const char* right : {"I", "F"}) {
        SCOPED_TRACE(std::string("the current right end ") + right);
        New_project(*form_);
        ASSERT_EQ(nspans, 2);
        // With two spans node 3 is the right end. In the three-span beam of the file the same node
        // is interior, so a support code left over here would end up in the middle of the opened
        // beam.
        nsuphoyre_s = right;
        sup_type[3] = right;
        Run_calculation();
        messages_.messages.clear();

        Open(path);
        EXPECT_TRUE(messages_.messages.empty()) << All_messages();
        ASSERT_EQ(current_file, path);
        ASSERT_EQ(nspans, 3);
        EXPECT_EQ(sup_type[1], "R");
        EXPECT_EQ(sup_type[2], "R");
        EXPECT_EQ(sup_type[3], "R");
        EXPECT_EQ(sup_type[4], "R");
        EXPECT_FALSE(unstable);
        // Rollers take no moment; the analysis of the opened beam ran.
        EXPECT_GT(n_arrangements, 0);
        for (int node = 1; node <= 4; ++node) {
            EXPECT_EQ(env_reaction_m_max[node], 0.0f) << "node " << node;
            EXPECT_EQ(env_reaction_m_min[node], 0.0f) << "node " << node;
        }
        // A reaction range above zero shows that node 3 really carries the beam. Moments of zero
        // alone would also be found at a node with no support at all.
        EXPECT_GT(env_reaction_v_max[3] - env_reaction_v_min[3], 0.0f);
    }
}

// ---- saving ------------------------------------------------------------------------------

TEST_F(Project_files, ASaveThatCannotBeCompletedLeavesTheOldFileByteForByte) {
    const std::string path = Path("kept.vxc");
    const Bytes old(5000, 0x5A);
    Write_file(path, old);
    current_file = path;

    // The write is cut off after 1000 bytes.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default the signal sent at the size limit ends the process. When it is ignored, the write
    // fails with an error that the save can report.
    auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers the soft limit alone. The hard limit stays, so the old value can be set again
    // afterwards without special rights.
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    Save();
    // Limit and signal handler are put back before anything is asserted. A failing ASSERT leaves
    // the function at once, and the limit would otherwise hold for every later test and its
    // output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    ASSERT_EQ(messages_.messages.size(), 1u) << All_messages();
    EXPECT_EQ(messages_.messages[0].text.toStdString(),
              "Error encountered while trying to Savefile rutine.\nThe file " + path +
                  " could not be written: the file is too large.");
    EXPECT_EQ(Read_file(path), old);
    EXPECT_EQ(Folder_listing(folder_), std::vector<std::string>{"kept.vxc"});
}

// The disk is full after N bytes of the 3993-byte record: the old file stays
// byte for byte, no temporary file is left, and the message names the file
// and the reason once, after the routine's own line.
TEST_F(Project_files, ADiskFullAfterNBytesLeavesTheOldFileAndSaysWhy) {
    // room is the number of bytes that still go through. 0 fails at the very start and 3992 at the
    // last byte of the record, where all but one byte is already written.
    struct Case {
        const char* language;
        bool save_as;
        long room;
        std::string expected;  // after the path
    };
    const Case cases[] = {
        {"Eng", false, 0, " could not be written: the disk is full."},
        {"Eng", false, 1000, " could not be written: the disk is full."},
        {"Eng", true, 3992, " could not be written: the disk is full."},
        {"Nor", true, 2000, " kunne ikke skrives: disken er full."},
    };
    const std::string path = Path("kept.vxc");
    const Bytes old(5000, 0x5A);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.save_as ? " save as " : " save ") + std::to_string(c.room));
        Write_file(path, old);
        lang = c.language;
        current_file = c.save_as ? "New File" : path;
        messages_.messages.clear();
        {
            // The inner block ends the simulated full disk right after the save, so the checks
            // that follow read the folder under normal conditions.
            file_faults::Failing_sink disk(c.room);
            if (c.save_as)
                Save_as(path);
            else
                Save();
        }
        ASSERT_EQ(messages_.messages.size(), 1u) << All_messages();
        // The two routines have first lines of their own, and only that of Save ends in a full
        // stop. The reason below follows the language, while this line stays the same in both.
        const std::string head = c.save_as ? "Error encountered while trying to saveasfile rutine"
                                           : "Error encountered while trying to Savefile rutine.";
        const std::string file = std::string(c.language) == "Eng" ? "\nThe file " : "\nFilen ";
        EXPECT_EQ(messages_.messages[0].text.toStdString(), head + file + path + c.expected);
        EXPECT_EQ(Read_file(path), old);
        EXPECT_EQ(Folder_listing(folder_), std::vector<std::string>{"kept.vxc"});
        // A failed Save As must not take over the new name. The project is still "New File", and
        // the path does not enter the recent list.
        EXPECT_EQ(current_file, c.save_as ? "New File" : path);
        EXPECT_EQ(Recent_list()[0], "");
    }
    // lang is global, and the loop ends on "Nor".
    lang = "Eng";
}

TEST_F(Project_files, ASaveIntoAFolderThatIsNotWritableSaysSo) {
    const std::string locked = Path("locked");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(locked)));
    const std::string path = locked + "/old.vxc";
    const Bytes old = golden::Record();
    Write_file(path, old);
    // Root passes permissions by: the folder is made immutable instead.
    if (!file_faults::Lock_folder(locked, true)) GTEST_SKIP() << "the folder cannot be made unwritable here";
    Save_as(path);
    const std::vector<std::string> listing = Folder_listing(locked);
    // Unlocked before the first ASSERT, because an early return would leave behind a folder that
    // cannot be emptied and removed.
    file_faults::Lock_folder(locked, false);
    ASSERT_EQ(messages_.messages.size(), 1u) << All_messages();
    EXPECT_EQ(messages_.messages[0].text.toStdString(),
              "Error encountered while trying to saveasfile rutine\nThe file " + path +
                  " could not be written: writing there is not permitted.");
    EXPECT_EQ(Read_file(path), old);
    EXPECT_EQ(listing, std::vector<std::string>{"old.vxc"});
    EXPECT_EQ(current_file, "New File");
    EXPECT_EQ(Recent_list()[0], "");
}

// A real full disk where the machine allows one: a small tmpfs filled to
// the last byte, under Save and Save As.
TEST_F(Project_files, ARealFullDiskLeavesTheOldFileAndSaysWhy) {
    // Where no such disk can be mounted the test is skipped, and the simulated one above remains
    // the check of this behaviour.
    file_faults::Small_disk disk(16);
    if (!disk.mounted()) GTEST_SKIP() << "a small tmpfs needs root";
    const std::string path = disk.path + "/kept.vxc";
    const Bytes old(5000, 0x5A);
    Write_file(path, old);
    // The old file is written while there is still room, and the rest is filled afterwards. A
    // complete new copy then finds no space, and the old content must not be given up for it.
    ASSERT_GT(disk.Fill(), 0);
    for (const bool save_as : {false, true}) {
        SCOPED_TRACE(save_as ? "save as" : "save");
        current_file = save_as ? "New File" : path;
        messages_.messages.clear();
        if (save_as)
            Save_as(path);
        else
            Save();
        ASSERT_EQ(messages_.messages.size(), 1u) << All_messages();
        EXPECT_EQ(messages_.messages[0].text.toStdString(),
                  std::string(save_as ? "Error encountered while trying to saveasfile rutine"
                                      : "Error encountered while trying to Savefile rutine.") +
                      "\nThe file " + path + " could not be written: the disk is full.");
        EXPECT_EQ(Read_file(path), old);
        // The file that fills the disk is expected in the listing. Anything beyond these two would
        // be a leftover of the failed save.
        EXPECT_EQ(file_faults::Listing(disk.path), (std::vector<std::string>{"filler", "kept.vxc"}));
        EXPECT_EQ(current_file, save_as ? "New File" : path);
    }
}

TEST_F(Project_files, ASaveReplacesAnOldFileOnlyWithTheCompleteRecord) {
    const std::string path = Path("replaced.vxc");
    Write_file(path, Bytes(6000, 0xEE));
    current_file = path;
    Save();
    EXPECT_TRUE(messages_.messages.empty()) << All_messages();
    const Bytes written = Read_file(path);
    ASSERT_EQ(written.size(), 3993u);  // no tail of the old file
    // The length alone says little about the content, so the bytes are read back and checked as a
    // record. The two spans are those of the start-up project.
    Project_record r;
    ASSERT_EQ(Unpack_project_record(written.data(), written.size(), r), Unpack_status::ok);
    EXPECT_TRUE(Check_project_record(r).ok());
    EXPECT_EQ(r.nspans, 2);
    // Save keeps the caption and the list.
    EXPECT_EQ(Recent_list()[0], "");
    // A project with a current file is saved without asking for a name. The list stays empty
    // because the path was set by hand and Save adds no entry.
    EXPECT_TRUE(files_.requests.empty());
}

// A project behind a link (into another folder), saved with Save As and Save
// and opened again: the file the link names holds the record, the link stays
// a link, and the caption, the current file, the recent list and the record
// folder keep the name the user chose. A link to nothing makes the file it
// names; a loop of links is refused with its reason.
TEST_F(Project_files, AProjectBehindALinkIsSavedThroughItAndKeepsItsName) {
    test_records::Temp_folder elsewhere;
    const std::string real = elsewhere.File("real.vxc");
    const std::string link = Path("linked.vxc");
    for (const bool file_there : {true, false}) {
        SCOPED_TRACE(file_there ? "link to a file" : "link to nothing");
        QFile::remove(QString::fromStdString(real));
        // Removing a link removes the link and not the file it names, so both have to go before
        // the next round can create them afresh.
        QFile::remove(QString::fromStdString(link));
        if (file_there) Write_file(real, Bytes(6000, 0xEE));
        ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
        messages_.messages.clear();
        Save_as(link);
        EXPECT_TRUE(messages_.messages.empty()) << All_messages();
        // Read through the real path and not the link. A save that put a new file in the link's
        // place would leave 6000 old bytes here, or no file at all in the second round.
        EXPECT_EQ(Read_file(real).size(), 3993u);
        EXPECT_EQ(QFileInfo(QString::fromStdString(link)).symLinkTarget().toStdString(), real);
        EXPECT_EQ(current_file, link);
        EXPECT_EQ(Recent_list()[0], link);
        EXPECT_EQ(form_->windowTitle().toStdString(), "Vexo EC : " + link);
        // The folder taken over is the one where the link stands, not the one the link leads to.
        EXPECT_EQ(record_folder, folder_);
        // Nothing else may remain beside the real file, wherever the save made its temporary copy.
        EXPECT_EQ(file_faults::Listing(elsewhere.path), std::vector<std::string>{"real.vxc"});

        // A new text tells this save from the one before, so the open below shows that Save, too,
        // wrote through the link.
        form_->txtprosjekt->Set_text(QStringLiteral("Through the link"));
        Save();
        EXPECT_TRUE(messages_.messages.empty()) << All_messages();
        EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink());
        Open(Path("missing.vxc"));  // refused: the project stays
        // The link is still the current file, and opening that is refused. Another name makes the
        // program really read it again.
        current_file = "New File";
        Open(link);
        EXPECT_EQ(form_->txtprosjekt->text(), QStringLiteral("Through the link"));
        EXPECT_EQ(current_file, link);
        EXPECT_EQ(file_faults::Listing(elsewhere.path), std::vector<std::string>{"real.vxc"});
    }

    const std::string loop = Path("loop.vxc");
    // The link names itself, so following it never arrives at a file. The save must end with the
    // reason and keep the project's earlier name.
    ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
    messages_.messages.clear();
    Save_as(loop);
    ASSERT_EQ(messages_.messages.size(), 1u) << All_messages();
    EXPECT_EQ(messages_.messages[0].text.toStdString(),
              "Error encountered while trying to saveasfile rutine\nThe file " + loop +
                  " could not be written: its links lead round in a loop.");
    EXPECT_EQ(current_file, link);
}

// A project file of mode 0444 in a folder open to all, saved by a user
// without root's rights, with Save and with Save As: refused with the
// routine's message and the reason, its bytes kept. Root may write it.
TEST_F(Project_files, AWriteProtectedProjectIsRefusedForAUser) {
    const std::string path = Path("protected.vxc");
    const Bytes old(5000, 0x5A);
    Write_file(path, old);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    // Anyone may create and replace files in this folder, so the refusal has to come from the mode
    // of the file itself. Without that check, putting a new file in its place would succeed in
    // spite of the protection.
    ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
    const std::string reason = "\nThe file " + path + " could not be written: writing there is not permitted.";
    for (const bool save_as : {false, true}) {
        SCOPED_TRACE(save_as ? "save as" : "save");
        current_file = save_as ? "New File" : path;
        messages_.messages.clear();
        const std::string expected = std::string(save_as ? "Error encountered while trying to saveasfile rutine"
                                                         : "Error encountered while trying to Savefile rutine.") +
                                     reason;
        // The comparison is made inside the callback, and only its outcome is returned: 0 when the
        // one expected message came, 1 otherwise. A negative value means that it could not be run
        // as another user.
        const int seen = other_user::Run_as_nobody([&] {
            if (save_as)
                Save_as(path);
            else
                Save();
            return messages_.messages.size() == 1 && messages_.messages[0].text.toStdString() == expected ? 0 : 1;
        });
        if (seen < 0) GTEST_SKIP() << "no other user to write as";
        EXPECT_EQ(seen, 0);
        EXPECT_EQ(Read_file(path), old);
        EXPECT_EQ(Folder_listing(folder_), std::vector<std::string>{"protected.vxc"});
    }
    // Root is not bound by the file mode, so here the save goes through and the full record
    // replaces the 5000 old bytes.
    if (geteuid() == 0) {
        current_file = path;
        Save();
        EXPECT_TRUE(messages_.messages.empty()) << All_messages();
        EXPECT_EQ(Read_file(path).size(), 3993u);
    }
}

// A FIFO no one writes to in the place of the project: Save As and Save
// refuse it at once, naming the file, and the FIFO stays.
TEST_F(Project_files, AFifoInPlaceOfTheProjectIsRefusedAtOnce) {
    const std::string path = Path("fifo.vxc");
    // Opening a pipe for writing normally waits until someone reads from it. A save that did so
    // would hang the test, so the kind of file has to be found out first.
    ASSERT_TRUE(other_user::Make_fifo(path));
    Save_as(path);
    ASSERT_EQ(messages_.messages.size(), 1u) << All_messages();
    EXPECT_EQ(messages_.messages[0].text.toStdString(),
              "Error encountered while trying to saveasfile rutine\nThe file " + path +
                  " could not be written: it is a device, a pipe or a socket, not a file.");
    EXPECT_EQ(current_file, "New File");
    current_file = path;
    Save();
    ASSERT_EQ(messages_.messages.size(), 2u) << All_messages();
    EXPECT_EQ(messages_.messages[1].text.toStdString(),
              "Error encountered while trying to Savefile rutine.\nThe file " + path +
                  " could not be written: it is a device, a pipe or a socket, not a file.");
    // The path must still exist and still not be a regular file: a save that replaced the pipe
    // with a project would fail the second check.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).exists());
    EXPECT_FALSE(QFileInfo(QString::fromStdString(path)).isFile());
}

// A name of 250 bytes (123 Norwegian letters and ".vxc") saves and opens
// again, and nothing stands beside it.
TEST_F(Project_files, AProjectWithA250ByteNameSavesAndReopens) {
    std::string name;
    // Each letter takes two bytes, so 123 * 2 + 4 = 250. Common file systems allow 255 bytes in a
    // name, so a temporary name made by adding more than five bytes to this one would be too long.
    for (int i = 0; i < 123; ++i) name += "\xc3\xa6";  // "æ"
    name += ".vxc";
    ASSERT_EQ(name.size(), 250u);
    const std::string path = Path(name);
    form_->txtprosjekt->Set_text(QStringLiteral("Lang"));
    Save_as(path);
    EXPECT_TRUE(messages_.messages.empty()) << All_messages();
    EXPECT_EQ(Folder_listing(folder_), std::vector<std::string>{name});
    Save();
    EXPECT_TRUE(messages_.messages.empty()) << All_messages();
    form_->txtprosjekt->Set_text(QStringLiteral("Other"));
    // Makes another file current, with another text in the box, so that opening the long name is
    // not refused and the text found afterwards must come from its file.
    Save_as(Path("other.vxc"));
    Open(path);
    EXPECT_TRUE(messages_.messages.empty()) << All_messages();
    EXPECT_EQ(form_->txtprosjekt->text(), QStringLiteral("Lang"));
    EXPECT_EQ(current_file, path);
}

// ---- the File menu and the recent list -------------------------------------------------------

TEST_F(Project_files, ProjectsNeverSavedAskForANameInEveryLanguage) {
    for (const char* language : {"Eng", "Nor"}) {
        lang = language;
        current_file = "New File";
        files_.requests.clear();
        messages_.messages.clear();
        // No answer is queued, so the dialog returns as cancelled. The request is still recorded,
        // which shows that the program asked once and not twice.
        Save();  // cancelled
        ASSERT_EQ(files_.requests.size(), 1u) << language;
        EXPECT_EQ(files_.requests[0].title, "Save As");
        EXPECT_EQ(files_.requests[0].kind, File_request::Kind::save);
        EXPECT_EQ(files_.requests[0].default_suffix, "vxc");
        ASSERT_EQ(messages_.messages.size(), 1u);
        EXPECT_EQ(messages_.messages[0].text,
                  std::string(language) == "Eng" ? "Cancel were pressed" : "Avbryt ble trykket");
        EXPECT_EQ(messages_.messages[0].title, std::string(language) == "Eng" ? "Save file" : "Lagre fil");
    }
    // "New File" is a marker and not a path. Used as one, it would create a file of that name in
    // the working directory, in either spelling.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("New File")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("New file")));
}

TEST_F(Project_files, TheDialogsStartInTheDocumentsFolderThenInTheFolderLastUsed) {
    Save_as("");  // cancelled
    ASSERT_EQ(files_.requests.size(), 1u);
    // SetUp has cleared last_dir, so this is the start folder of a user who has not yet opened or
    // saved anything.
    EXPECT_EQ(files_.requests[0].initial_folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const std::string sub = Path("sub");
    QDir().mkpath(QString::fromStdString(sub));
    Save_as(sub + "/a.vxc");
    // A completed Save As sets both folders. The cancelled one before it had no path to take a
    // folder from.
    EXPECT_EQ(last_dir, sub);
    EXPECT_EQ(record_folder, sub);
    Open("");  // cancelled
    EXPECT_EQ(files_.requests.back().initial_folder, QString::fromStdString(sub));
    EXPECT_EQ(files_.requests.back().title, "Open");
    EXPECT_EQ(messages_.messages.back().text, "Cancel were pressed   ");
}

TEST_F(Project_files, FileCommandsTakeOverTheValueBeingTyped) {
    form_->show();
    form_->activateWindow();
    form_->txtprosjekt->setFocus();
    QApplication::processEvents();
    form_->txtprosjekt->setText(QStringLiteral("Typed, not left"));
    form_->Txtfelt[1]->setFocus();
    QApplication::processEvents();
    Focus_events::Flush();
    // The box keeps the focus while the menu command runs, so the value has not been taken over by
    // leaving the box. The save must do that itself, or the file would hold the old length of span
    // 2.
    form_->Txtfelt[1]->setText(QStringLiteral("6.5"));
    const std::string path = Path("typed.vxc");
    Save_as(path);
    EXPECT_EQ(ffl_s[2], 6.5f);
    Project_record r;
    const Bytes bytes = Read_file(path);
    ASSERT_EQ(Unpack_project_record(bytes.data(), bytes.size(), r), Unpack_status::ok);
    EXPECT_EQ(r.ffl_s[2], 6.5f);
    EXPECT_EQ(r.project_name.substr(0, 15), "Typed, not left");
}

// A reopened project's texts stand in their boxes without the padding, so
// that a word typed at the end follows the text and is saved with it; the
// file keeps the 60 characters of each.
TEST_F(Project_files, ProjectTextsReopenWithoutTheirBlanks) {
    form_->txtprosjekt->Set_text(QStringLiteral("Bru"));
    form_->txtid->Set_text(QStringLiteral("  B2"));
    const std::string a = Path("a.vxc"), b = Path("b.vxc"), c = Path("c.vxc");
    Save_as(a);
    // The second save makes b the current file, since a could not be opened again while it is the
    // open one.
    Save_as(b);
    Open(a);
    EXPECT_EQ(form_->txtprosjekt->text(), QStringLiteral("Bru"));
    // Leading blanks are the user's own.
    EXPECT_EQ(form_->txtid->text(), QStringLiteral("  B2"));
    // "Bru" and 57 blanks make 60 characters: the model keeps the padding that the box leaves out.
    EXPECT_EQ(project_name.str(), "Bru" + std::string(57, ' '));

    // Moves the cursor to the end without selecting and inserts there, as typing does. If the box
    // still held the padding, the words would come after the 60th character and be cut off. As it
    // is, 13 characters and 47 blanks are saved.
    form_->txtprosjekt->end(false);
    form_->txtprosjekt->insert(QStringLiteral(" over elva"));
    Save_as(c);
    Project_record r;
    const Bytes bytes = Read_file(c);
    ASSERT_EQ(Unpack_project_record(bytes.data(), bytes.size(), r), Unpack_status::ok);
    EXPECT_EQ(r.project_name, "Bru over elva" + std::string(47, ' '));
    EXPECT_EQ(r.project_id, "  B2" + std::string(56, ' '));
}

// A record whose texts were never filled out to their 60 characters holds
// NULs where a saved one holds blanks: they are padding too.
TEST_F(Project_files, ProjectTextsReopenWithoutTrailingNuls) {
    struct Case {
        const char* name;
        std::string padding;  // after the text, to 60 bytes
    };
    // The padding is built by count, because a string literal would end at its first NUL. The
    // second case mixes blanks and NULs, so both kinds have to be stripped in one go.
    const Case cases[] = {
        {"NULs", std::string(57, '\0')},
        {"blanks, then NULs", std::string(20, ' ') + std::string(37, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = golden::Record();
        const std::string name = "Bru" + c.padding, id = "B2 " + c.padding.substr(1);
        // The project name begins at byte 0 of the record and the id at byte 60, so the name's 60
        // bytes end just before the id.
        std::copy(name.begin(), name.end(), bytes.begin());
        std::copy(id.begin(), id.end(), bytes.begin() + 60);
        const std::string path = Path(std::string("nuls ") + c.name + ".vxc");
        Write_file(path, bytes);
        Open(path);
        EXPECT_EQ(form_->txtprosjekt->text().toStdString(), "Bru");
        EXPECT_EQ(form_->txtid->text().toStdString(), "B2");
    }
}

TEST_F(Project_files, EdgeCasesOfOpenAndSaveAs) {
    const std::string a = Path("a.vxc");
    Save_as(a);
    // The caption of the analysis, "Title : path", from the save on.
    EXPECT_EQ(form_->windowTitle().toStdString(), "Vexo EC : " + a);
    // The caption set by the save must be the same one the analysis sets, so calling its routine
    // again may not change it.
    Set_window_title();
    EXPECT_EQ(form_->windowTitle().toStdString(), "Vexo EC : " + a);
    EXPECT_EQ(Recent_list()[0], a);
    // Menu entries are numbered from 1 like the list itself, and mnurecentfile[0] must be visible
    // once there is an entry.
    EXPECT_EQ(form_->mnurecentfile[1]->text().toStdString(), "1. " + a);
    EXPECT_TRUE(form_->mnurecentfile[0]->isVisible());

    // The file that is open.
    messages_.messages.clear();
    Open(a);
    ASSERT_EQ(messages_.messages.size(), 1u);
    EXPECT_EQ(messages_.messages[0].text, " File is allready open");
    lang = "Nor";
    Open(a);
    EXPECT_EQ(messages_.messages.back().text, " Filen er  åpen");
    lang = "Eng";

    // A project text of 70 characters keeps its first 60; a short one is padded.
    form_->txtprosjekt->Set_text(QString(70, u'x'));
    const std::string b = Path("b.vxc");
    Save_as(b);
    form_->txtprosjekt->Set_text(QStringLiteral("Kort"));
    const std::string c = Path("c.vxc");
    Save_as(c);
    Open(b);
    EXPECT_EQ(form_->txtprosjekt->text(), QString(60, u'x'));
    Open(c);
    EXPECT_EQ(form_->txtprosjekt->text(), QStringLiteral("Kort"));
    // The newest comes first. Three saves give c, b, a; opening b gives b, c, a; opening c gives
    // c, b, a again. An open moves an entry to the top just as a save does.
    EXPECT_EQ(Recent_list(), (std::vector<std::string>{c, b, a, ""}));

    // Save As under a listed path promotes it instead of listing it twice.
    Save_as(a);
    EXPECT_EQ(Recent_list(), (std::vector<std::string>{a, c, b, ""}));
    // Four more: the oldest drop out.
    for (const char* n : {"d.vxc", "e.vxc"}) Save_as(Path(n));
    // Before these saves the list is a, c, b. Saving d gives d, a, c, b, and saving e pushes out
    // b, since there are four places.
    EXPECT_EQ(Recent_list(), (std::vector<std::string>{Path("e.vxc"), Path("d.vxc"), a, c}));

    // The edited span follows the boxes, which show span 1.
    cur_span = 2;
    // b has dropped out of the recent list but can still be opened through the dialog.
    Open(b);
    EXPECT_EQ(cur_span, 1);
}

TEST_F(Project_files, RecentEntriesOpenTheirFileAndMoveToTheTop) {
    const std::string a = Path("a.vxc"), b = Path("b.vxc"), c = Path("c.vxc");
    for (const std::string& p : {a, b, c}) Save_as(p);
    ASSERT_EQ(Recent_list(), (std::vector<std::string>{c, b, a, ""}));
    messages_.messages.clear();
    // After saving a, b and c the list is c, b, a, so a is entry 3. Opening it makes the order a,
    // c, b, and b is entry 3 from then on.
    form_->mnurecentfile[3]->trigger();  // a
    EXPECT_TRUE(messages_.messages.empty()) << All_messages();
    EXPECT_EQ(current_file, a);
    EXPECT_EQ(Recent_list(), (std::vector<std::string>{a, c, b, ""}));
    EXPECT_EQ(form_->windowTitle().toStdString(), "Vexo EC : " + a);
    // The entry of the open project.
    form_->mnurecentfile[1]->trigger();
    ASSERT_EQ(messages_.messages.size(), 1u);
    EXPECT_EQ(messages_.messages[0].text, " File er allerede open");
    // An entry whose file is gone: nothing changes, nothing is created.
    QFile::remove(QString::fromStdString(b));
    messages_.messages.clear();
    form_->mnurecentfile[3]->trigger();
    EXPECT_EQ(current_file, a);
    EXPECT_EQ(First_message_line(), "Cannot find file : -" + b);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(b)));
    // The entry of a missing file stays where it was: a failed open neither removes it nor moves
    // it up.
    EXPECT_EQ(Recent_list(), (std::vector<std::string>{a, c, b, ""}));
}

TEST_F(Project_files, TheOpenedProjectShowsInTheWindow) {
    const std::string path = Path("golden.vxc");
    Write_file(path, golden::Record());
    form_->show();
    Open(path);
    QApplication::processEvents();
    EXPECT_TRUE(messages_.messages.empty()) << All_messages();
    // The golden record has the annex Nor, and the caption names it, unlike the plain "Vexo EC" of
    // the tests above.
    EXPECT_EQ(form_->windowTitle().toStdString(), "Vexo EC+NA/Norway : " + path);
    // A grab for looking at the restored window and its load picture.
    const char* env_out = std::getenv("VEXO_TEST_OUTPUT");
    const QString folder =
        env_out ? QString::fromLocal8Bit(env_out) : QCoreApplication::applicationDirPath() + "/test-output";
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(form_->grab().save(folder + "/main_window_opened_project.png", "PNG"));
    EXPECT_EQ(form_->mnurecentfile[1]->text().toStdString(), "1. " + path);
    // The menu has not been popped up, so it is given its proper size before the picture is taken.
    form_->mnufile->adjustSize();
    EXPECT_TRUE(form_->mnufile->grab().save(folder + "/file_menu_recent_files.png", "PNG"));
}

TEST_F(Project_files, TheMenuSavesAndOpensThroughItsItems) {
    const std::string path = Path("menu.vxc");
    // Here the menu items themselves are triggered and not File_menu, which tests their
    // connection. Item 3 is Save As and item 1 is Open, the same numbers as the actions used in
    // the helpers.
    files_.answers.push_back(QString::fromStdString(path));
    form_->mnufileitem[3]->trigger();
    EXPECT_EQ(current_file, path);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
    // The one queued answer was used up by the save, so this dialog returns as cancelled.
    form_->mnufileitem[1]->trigger();  // cancelled: the caption is kept
    EXPECT_EQ(saved_caption, form_->windowTitle().toStdString());
    EXPECT_EQ(messages_.messages.back().title, "Open file");
}

}  // namespace
