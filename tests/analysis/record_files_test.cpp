// The result and geometry record files: their byte layout, the slots they
// keep, and an analysis that goes on when the folder cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/load_cases.h"
#include "analysis/load_factors.h"
#include "analysis/record_files.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/file_faults.h"
#include "tests/support/core/record_bytes.h"
#include "tests/support/core/reset_model.h"
#include "tests/support/core/worst_case_beam.h"

namespace {

namespace fs = std::filesystem;

using test_records::Float_at;
using test_records::Int16_at;
using test_records::Temp_folder;

class Record_files : public ::testing::Test {
protected:
    Temp_folder folder;

    void SetUp() override {
        reset_data_model();
        record_folder = folder.path;
    }
    void TearDown() override {
        record_folder.clear();
        Forget_record_file_failures();
        Drop_record_file_spares();
    }

    // Values that tell span, point and array apart.
    static void Distinct_results(int16_t spans, int16_t points, int16_t supports, float tag) {
        nspans = spans;
        nsup = supports;
        for (int s = 1; s <= spans; ++s) {
            nxtot_s[s] = points;
            for (int p = 1; p <= points; ++p) {
                comb_v[s][p] = tag + s * 1000.0f + p;
                comb_m[s][p] = -(tag + s * 1000.0f + p);
                comb_defl[s][p] = tag + s + p / 1000.0f;
            }
        }
        for (int j = 1; j <= supports; ++j) {
            comb_reaction_v[j] = tag + 10.0f * j;
            comb_reaction_m[j] = -(tag + 10.0f * j);
        }
    }

    static void Geometry(int16_t spans, float length, int16_t arrangements) {
        nspans = spans;
        n_arrangements = arrangements;
        for (int s = 1; s <= spans; ++s) {
            ffl_s[s] = length + s;
            nxtot_s[s] = static_cast<int16_t>(50 + s);
            for (int p = 1; p <= nxtot_s[s]; ++p) xl_s[s][p] = length * 10.0f + s + p / 1000.0f;
        }
    }
};

TEST_F(Record_files, ResultRecordLayout) {
    Distinct_results(2, 51, 3, 0.0f);
    comb_v[3][1] = 99.0f;        // beyond nspans: not written
    comb_v[1][52] = 99.0f;       // beyond the span's points
    comb_reaction_v[4] = 99.0f;  // beyond nsup
    ASSERT_TRUE(Write_result_record(3));
    const auto b = folder.Read(result_file_name);
    ASSERT_EQ(b.size(), 3u * 28040);
    const size_t slot = 2 * 28040;
    for (size_t i = 0; i < slot; ++i) ASSERT_EQ(b[i], 0) << i;  // slots 1 and 2 never written

    // Shear of span 2 at point 3: byte 4 * (2 + 11 * 3) = 140.
    EXPECT_EQ(Float_at(b, slot + 140), 2003.0f);
    for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= 51; ++p) {
            const size_t cell = 4 * (s + 11 * p);
            ASSERT_EQ(Float_at(b, slot + cell), s * 1000.0f + p);
            ASSERT_EQ(Float_at(b, slot + 9328 + cell), -(s * 1000.0f + p));
            ASSERT_EQ(Float_at(b, slot + 18656 + cell), s + p / 1000.0f);
        }
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(Float_at(b, slot + 27984 + 4 * j), 10.0f * j);
        EXPECT_EQ(Float_at(b, slot + 28012 + 4 * j), -10.0f * j);
    }
    // Everything else of the slot is 0: index 0, spans 3..10, points 52..211,
    // supports 4..6.
    size_t nonzero = 0;
    for (size_t i = slot; i < b.size(); ++i) nonzero += b[i] != 0;
    size_t written = 0;
    for (int k = 0; k < 3; ++k)
        for (int s = 1; s <= 2; ++s)
            for (int p = 1; p <= 51; ++p) written += Float_at(b, slot + 9328 * k + 4 * (s + 11 * p)) != 0.0f;
    EXPECT_EQ(written, 3u * 2 * 51);
    for (int s : {0, 3, 10})
        for (int p : {0, 1, 52, 211}) EXPECT_EQ(Float_at(b, slot + 4 * (s + 11 * p)), 0.0f) << s << " " << p;
    EXPECT_EQ(Float_at(b, slot + 27984 + 16), 0.0f);
    EXPECT_EQ(Float_at(b, slot + 27984), 0.0f);
    EXPECT_LE(nonzero, 3u * 2 * 51 * 4 + 6 * 4);
}

TEST_F(Record_files, OtherSlotsKeepTheirRecords) {
    Distinct_results(2, 51, 3, 0.0f);
    ASSERT_TRUE(Write_result_record(2));
    Distinct_results(2, 51, 3, 0.5f);
    ASSERT_TRUE(Write_result_record(1));
    const auto b = folder.Read(result_file_name);
    ASSERT_EQ(b.size(), 2u * 28040);
    EXPECT_EQ(Float_at(b, 28040 + 140), 2003.0f);
    EXPECT_EQ(Float_at(b, 140), 2003.5f);
    EXPECT_FALSE(Write_result_record(0));
    EXPECT_FALSE(Write_result_record(18));
    EXPECT_EQ(folder.Read(result_file_name).size(), 2u * 28040);
}

// The geometry record is read, updated for the current spans and written
// back: spans beyond the current count keep what an earlier run left.
TEST_F(Record_files, GeometryRecordReadUpdatedWrittenBack) {
    Geometry(5, 3.0f, 17);
    ASSERT_TRUE(Write_geometry_record());
    auto b = folder.Read(geometry_file_name);
    ASSERT_EQ(b.size(), 9398u);
    EXPECT_EQ(Int16_at(b, 0), 5);
    EXPECT_EQ(Int16_at(b, 2), 17);

    reset_data_model();
    Geometry(2, 7.0f, 4);
    ASSERT_TRUE(Write_geometry_record());
    b = folder.Read(geometry_file_name);
    ASSERT_EQ(b.size(), 9398u);
    EXPECT_EQ(Int16_at(b, 0), 2);
    EXPECT_EQ(Int16_at(b, 2), 4);
    for (int i = 1; i <= 5; ++i) {
        const float base = i <= 2 ? 7.0f : 3.0f;
        EXPECT_EQ(Float_at(b, 4 + 4 * i), base + i) << i;
        EXPECT_EQ(Int16_at(b, 48 + 2 * i), 50 + i) << i;
        for (int p : {1, 2, 30, 50 + i})
            EXPECT_EQ(Float_at(b, 70 + 4 * (i + 11 * p)), base * 10.0f + i + p / 1000.0f) << i << " " << p;
    }
    EXPECT_EQ(Float_at(b, 4), 0.0f);     // element 0
    EXPECT_EQ(Float_at(b, 9394), 0.0f);  // (10, 211)
}

TEST_F(Record_files, ShortGeometryFileIsCompleted) {
    {
        std::ofstream out(folder.File(geometry_file_name), std::ios::binary);
        out << "abcd";
    }
    Geometry(1, 2.0f, 1);
    ASSERT_TRUE(Write_geometry_record());
    const auto b = folder.Read(geometry_file_name);
    ASSERT_EQ(b.size(), 9398u);
    EXPECT_EQ(Int16_at(b, 0), 1);
    EXPECT_EQ(Float_at(b, 8), 3.0f);
}

TEST_F(Record_files, MissingFolderIsCreated) {
    record_folder = folder.path + "/Velmarok 2020/Vexo EC/";
    Geometry(1, 2.0f, 1);
    ASSERT_TRUE(Write_geometry_record());
    EXPECT_TRUE(fs::exists(folder.path + "/Velmarok 2020/Vexo EC/Geometri"));
}

// A folder that cannot hold files (a plain file stands in its way) or no folder
// at all: nothing is written, the analysis runs and its results are those of a
// run that could write.
TEST_F(Record_files, UnwritableFolderLeavesTheAnalysisRunning) {
    Scoped_fakes fakes;
    {
        std::ofstream blocker(folder.File("blocker"));
        blocker << "x";
    }
    const auto run = [] {
        Clear_all_load_rows();
        EXPECT_TRUE(Set_beam({5.0f, 5.0f}, "R", "R"));
        antN_j = 2;
        feltN_j[1] = 1;
        qN_j[1] = 10.0f;
        feltN_j[2] = 2;
        qN_j[2] = 10.0f;
        annex = "Euc";
        equation = "610b";
        psi0_index_q1 = psi0_index_q2 = 5;
        Set_load_factors();
        defl_comb_1 = true;
        Clear_load_case_results();
        Clear_combination_results();
        Clear_envelopes();
        Run_load_arrangements();
        return std::vector<float>{env_m_max[1][2],       env_m_min[1][Nearest_point(1, 2.2)],
                                  env_reaction_v_max[2], env_reaction_v_min[1],
                                  comb_reaction_v[3],    env_defl_min[1][30]};
    };
    const auto good = run();
    EXPECT_NEAR(good[0], 46.875f, 1e-3);
    EXPECT_EQ(folder.Read(result_file_name).size(), 4u * 28040);

    for (const std::string& bad : {folder.File("blocker") + "/sub", std::string()}) {
        SCOPED_TRACE(bad);
        reset_data_model();
        record_folder = bad;
        EXPECT_EQ(run(), good);
        EXPECT_EQ(n_arrangements, 4);
        EXPECT_FALSE(Write_result_record(1));
        EXPECT_FALSE(Write_geometry_record());
    }
}

// ---- a failed write --------------------------------------------------------------------

using file_faults::Failing_sink;
using file_faults::Listing;
using file_faults::Temporaries_of;
using Bytes = std::vector<unsigned char>;

// Old record files with bytes no analysis writes, in folder.
void Old_record_files(const std::string& folder, Bytes& results, Bytes& geometry) {
    results.assign(17u * 28040, 0x33);
    geometry.assign(9398u + 10, 0x44);  // with a tail of its own
    ASSERT_TRUE(file_faults::Write_all(folder + "/" + result_file_name, results));
    ASSERT_TRUE(file_faults::Write_all(folder + "/" + geometry_file_name, geometry));
}

std::vector<float> Shown_results() {
    return {env_m_max[1][2], env_m_min[1][20], env_reaction_v_max[2], env_defl_min[1][30], comb_reaction_v[3]};
}

// The start-up beam (one load case, mode 1) and the heaviest beam (17
// arrangements in one write); the disk full after N bytes of one file or of
// both. The file that fails keeps its old bytes, no temporary file is left,
// the results are those of a run that could write, and one message names the
// file and the reason after the drawing.
TEST_F(Record_files, AFullDiskKeepsTheOldFilesAndIsSaidOnceAfterTheDrawing) {
    struct Case {
        const char* name;
        bool worst;
        const char* failing;  // part of the failing file's name; "" both
        long room;
    };
    const Case cases[] = {
        {"start-up beam, both files", false, "", 0},
        {"start-up beam, results cut", false, result_file_name, 10000},
        {"heaviest beam, geometry cut", true, geometry_file_name, 100},
        {"heaviest beam, results one byte short", true, result_file_name, 17L * 28040 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto beam = [&] {
            reset_data_model();
            Forget_record_file_failures();
            c.worst ? Worst_case_beam(false) : Start_up_beam();
        };
        Scoped_fakes fakes;
        Temp_folder good_folder;
        beam();
        record_folder = good_folder.path;
        Run_calculation();
        const std::vector<float> good = Shown_results();
        ASSERT_NE(good[0], 0.0f);
        ASSERT_TRUE(fakes.services_fake.messages.empty());

        Bytes old_results, old_geometry;
        Old_record_files(folder.path, old_results, old_geometry);
        beam();
        record_folder = folder.path;
        fakes.services_fake.clear();
        {
            Failing_sink disk(c.room, c.failing);
            Run_calculation();
        }
        EXPECT_EQ(Shown_results(), good);
        const std::string failing = c.failing;
        const bool results_fail = failing.empty() || failing == result_file_name;
        const bool geometry_fail = failing.empty() || failing == geometry_file_name;
        const Bytes results_now = folder.Read(result_file_name), geometry_now = folder.Read(geometry_file_name);
        if (results_fail) {
            EXPECT_EQ(results_now, old_results);
        }
        if (geometry_fail) {
            EXPECT_EQ(geometry_now, old_geometry);
        }
        EXPECT_NE(results_now == old_results && geometry_now == old_geometry, !failing.empty())
            << "the file that could be written is new";
        // No temporary file of a file that failed; the one that was written
        // keeps its old file hidden beside it for the next write.
        EXPECT_EQ(Temporaries_of(folder.path, result_file_name).size(), results_fail ? 0u : 1u);
        EXPECT_EQ(Temporaries_of(folder.path, geometry_file_name).size(), geometry_fail ? 0u : 1u);
        Drop_record_file_spares();
        EXPECT_EQ(Listing(folder.path), (std::vector<std::string>{geometry_file_name, result_file_name}));

        ASSERT_EQ(fakes.services_fake.messages.size(), 1u);
        std::string expected = results_fail && geometry_fail
                                   ? "The analysis is complete, but the files of its results could not be written."
                                   : "The analysis is complete, but a file of its results could not be written.";
        if (results_fail)
            expected += "\nThe file " + folder.File(result_file_name) + " could not be written: the disk is full.";
        if (geometry_fail)
            expected += "\nThe file " + folder.File(geometry_file_name) + " could not be written: the disk is full.";
        EXPECT_EQ(fakes.services_fake.messages[0].text, expected);
        EXPECT_EQ(fakes.services_fake.messages[0].style, msgbox::ok_only + msgbox::exclamation);
        const std::vector<std::string> names = fakes.services_fake.names();
        const auto drawn = std::find(names.begin(), names.end(), "Plot_max_results");
        const auto said = std::find(names.begin(), names.end(), "Message_box");
        EXPECT_LT(drawn - names.begin(), said - names.begin()) << "the message comes after the drawing";
    }
}

// The same failure at every keystroke is said once; it is said again after
// a write of that file succeeded, or in another folder, and in Norwegian
// when the program speaks Norwegian.
TEST_F(Record_files, AFailureIsSaidAgainOnlyAfterASuccessOrInAnotherFolder) {
    Scoped_fakes fakes;
    Start_up_beam();
    Forget_record_file_failures();
    Temp_folder other;
    struct Step {
        const char* name;
        const std::string* folder;
        bool full;
        size_t messages_after;
    };
    const Step steps[] = {
        {"first failure", &folder.path, true, 1},     {"keystroke", &folder.path, true, 1},
        {"keystroke again", &folder.path, true, 1},   {"another folder", &other.path, true, 2},
        {"back to the first", &folder.path, true, 3}, {"a write succeeds", &folder.path, false, 3},
        {"full again", &folder.path, true, 4},        {"and again", &folder.path, true, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        record_folder = *step.folder;
        if (step.full) {
            Failing_sink disk(0, result_file_name);
            Run_calculation();
        } else {
            Run_calculation();
        }
        EXPECT_EQ(fakes.services_fake.messages.size(), step.messages_after);
    }
    lang = "Nor";
    record_folder = other.path;
    {
        Failing_sink disk(0);
        Run_calculation();
    }
    ASSERT_EQ(fakes.services_fake.messages.size(), 5u);
    EXPECT_EQ(fakes.services_fake.messages[4].text,
              "Beregningen er fullført, men filene med resultatene kunne ikke skrives.\nFilen " +
                  other.File(result_file_name) + " kunne ikke skrives: disken er full.\nFilen " +
                  other.File(geometry_file_name) + " kunne ikke skrives: disken er full.");
}

// A real full disk where the machine allows one: the old files (about
// 480 kB of results) stay, and the analysis shows its results.
TEST_F(Record_files, ARealFullDiskKeepsTheOldFiles) {
    file_faults::Small_disk disk(1024);
    if (!disk.mounted()) GTEST_SKIP() << "a small tmpfs needs root";
    Scoped_fakes fakes;
    Bytes old_results, old_geometry;
    Old_record_files(disk.path, old_results, old_geometry);
    ASSERT_GT(disk.Fill(), 0);
    Forget_record_file_failures();
    Worst_case_beam(false);
    record_folder = disk.path;
    Run_calculation();
    EXPECT_NE(env_m_max[1][2], 0.0f);
    EXPECT_EQ(file_faults::Read_all(disk.path + "/" + result_file_name), old_results);
    EXPECT_EQ(file_faults::Read_all(disk.path + "/" + geometry_file_name), old_geometry);
    EXPECT_EQ(Listing(disk.path), (std::vector<std::string>{geometry_file_name, result_file_name, "filler"}));
    ASSERT_EQ(fakes.services_fake.messages.size(), 1u);
    EXPECT_NE(fakes.services_fake.messages[0].text.find("the disk is full"), std::string::npos);
}

// ---- the spare kept for the next write ------------------------------------------------

ino_t Inode_of(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

using Beam = void (*)();
void Heaviest_spread() { Worst_case_beam(false); }
void Heaviest_on_span_3() { Worst_case_beam(true); }

// Both files after each analysis of a row of beams (17 slots, then one slot
// over the 17, and back).
using File_pair = std::pair<Bytes, Bytes>;
const Beam beam_row[] = {Heaviest_spread, Heaviest_on_span_3, Start_up_beam,
                         Heaviest_spread, Start_up_beam,      Heaviest_on_span_3};

// Written over the spare after every analysis, the files come out byte for
// byte as written into a new temporary file each time (the spares dropped
// before every analysis), with one spare each, written over in turn.
TEST_F(Record_files, RepeatedAnalysesWriteOverTheSpareByteForByteAsIntoNewFiles) {
    Scoped_fakes fakes;
    const auto run_row = [&](const Temp_folder& where, bool keep_spares) {
        std::vector<File_pair> files;
        for (Beam beam : beam_row) {
            if (!keep_spares) Drop_record_file_spares();
            reset_data_model();
            beam();
            record_folder = where.path;
            std::vector<ino_t> spares_before;
            for (const char* name : {result_file_name, geometry_file_name}) {
                const std::vector<std::string> t = Temporaries_of(where.path, name);
                spares_before.push_back(t.size() == 1 ? Inode_of(where.path + "/" + t[0]) : 0);
            }
            Run_calculation();
            files.emplace_back(where.Read(result_file_name), where.Read(geometry_file_name));
            if (!keep_spares) continue;
            const bool first = files.size() == 1;
            int i = 0;
            for (const char* name : {result_file_name, geometry_file_name}) {
                SCOPED_TRACE(name);
                EXPECT_EQ(Temporaries_of(where.path, name).size(), first ? 0u : 1u);
                if (spares_before[static_cast<size_t>(i)] != 0) {
                    EXPECT_EQ(Inode_of(where.File(name)), spares_before[static_cast<size_t>(i)]);
                }
                EXPECT_EQ(spares_before[static_cast<size_t>(i)] != 0, files.size() > 2);
                ++i;
            }
        }
        return files;
    };
    const std::vector<File_pair> over_spares = run_row(folder, true);
    Drop_record_file_spares();
    Temp_folder fresh;
    const std::vector<File_pair> into_new_files = run_row(fresh, false);
    ASSERT_EQ(over_spares.size(), std::size(beam_row));
    for (size_t i = 0; i < over_spares.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(over_spares[i].first.size(), 17u * result_rec_len);
        EXPECT_TRUE(over_spares[i] == into_new_files[i]);
        if (i > 0) {
            EXPECT_NE(over_spares[i].first, over_spares[i - 1].first) << "each analysis changed the file";
        }
    }
    EXPECT_TRUE(fakes.services_fake.messages.empty());
}

// The disk full after N bytes written over a spare: the file that fails keeps
// its bytes and loses its spare, the other one is new and keeps its spare,
// the message is said once; the next analysis writes both right again.
TEST_F(Record_files, AFullDiskThroughTheSpareKeepsTheOldFiles) {
    struct Case {
        const char* failing;  // part of the failing file's name; "" both
        long room;
    };
    const Case cases[] = {
        {result_file_name, 0},     {result_file_name, 1},
        {result_file_name, 10000}, {result_file_name, 17L * 28040 - 1},
        {geometry_file_name, 100}, {"", 0},
    };
    // The same two analyses into a folder of their own (the geometry file
    // keeps points an earlier analysis wrote beyond the current ones).
    Temp_folder control;
    for (Beam beam : {Heaviest_spread, Heaviest_on_span_3}) {
        reset_data_model();
        beam();
        record_folder = control.path;
        Scoped_fakes fakes;
        Run_calculation();
    }
    Drop_record_file_spares();
    const File_pair expected(control.Read(result_file_name), control.Read(geometry_file_name));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.failing) + " " + std::to_string(c.room));
        Scoped_fakes fakes;
        Temp_folder here;
        reset_data_model();
        Heaviest_spread();
        record_folder = here.path;
        Run_calculation();
        Run_calculation();
        ASSERT_EQ(Temporaries_of(here.path, result_file_name).size(), 1u);
        ASSERT_EQ(Temporaries_of(here.path, geometry_file_name).size(), 1u);
        const File_pair old(here.Read(result_file_name), here.Read(geometry_file_name));

        reset_data_model();
        Heaviest_on_span_3();
        record_folder = here.path;
        {
            Failing_sink disk(c.room, c.failing);
            Run_calculation();
        }
        const std::string failing = c.failing;
        const bool results_fail = failing.empty() || failing == result_file_name;
        const bool geometry_fail = failing.empty() || failing == geometry_file_name;
        EXPECT_EQ(here.Read(result_file_name), results_fail ? old.first : expected.first);
        EXPECT_EQ(here.Read(geometry_file_name), geometry_fail ? old.second : expected.second);
        EXPECT_EQ(Temporaries_of(here.path, result_file_name).size(), results_fail ? 0u : 1u);
        EXPECT_EQ(Temporaries_of(here.path, geometry_file_name).size(), geometry_fail ? 0u : 1u);
        ASSERT_EQ(fakes.services_fake.messages.size(), 1u);
        EXPECT_NE(fakes.services_fake.messages[0].text.find("the disk is full"), std::string::npos);

        Run_calculation();
        EXPECT_EQ(File_pair(here.Read(result_file_name), here.Read(geometry_file_name)), expected);
        EXPECT_EQ(Temporaries_of(here.path, result_file_name).size(), 1u);
        EXPECT_EQ(Temporaries_of(here.path, geometry_file_name).size(), 1u);
        Drop_record_file_spares();
        EXPECT_EQ(Listing(here.path), (std::vector<std::string>{geometry_file_name, result_file_name}));
    }
}

// The spares stay in the folder the files go into: another folder takes them
// away from the old one at its first write, and the program's end (the call,
// or the process ending) removes them. A forked child ending leaves its
// parent's spares alone.
TEST_F(Record_files, AnotherFolderAndTheProgramsEndRemoveTheSpares) {
    Scoped_fakes fakes;
    Start_up_beam();
    const std::vector<std::string> only_files = {geometry_file_name, result_file_name};
    const auto spares_in = [](const std::string& where) {
        return Temporaries_of(where, result_file_name).size() + Temporaries_of(where, geometry_file_name).size();
    };
    Run_calculation();
    Run_calculation();
    EXPECT_EQ(spares_in(folder.path), 2u);

    Temp_folder other;
    record_folder = other.path;
    Run_calculation();
    EXPECT_EQ(Listing(folder.path), only_files);
    EXPECT_EQ(spares_in(other.path), 0u);  // no old files there to swap with
    Run_calculation();
    EXPECT_EQ(spares_in(other.path), 2u);
    Drop_record_file_spares();
    EXPECT_EQ(Listing(other.path), only_files);

    // A process that ends removes its spares; its parent's stay.
    record_folder = folder.path;
    Run_calculation();
    EXPECT_EQ(spares_in(folder.path), 2u);
    Temp_folder child_folder;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        record_folder = child_folder.path;
        Run_calculation();
        Run_calculation();
        std::exit(spares_in(child_folder.path) == 2 ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Listing(child_folder.path), only_files);
    EXPECT_EQ(spares_in(folder.path), 2u);
    EXPECT_EQ(spares_in(other.path), 0u);
}

}  // namespace
