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
#include "tests/support/core/other_user.h"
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
        // No temporary file, and no hidden copy of the file that was written.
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

// ---- what stands at the names, and what stays open --------------------------------------

using Beam = void (*)();
void Heaviest_spread() { Worst_case_beam(false); }
void Heaviest_on_span_3() { Worst_case_beam(true); }

// The descriptors this process holds open on anything in folder.
std::vector<std::string> Open_in(const std::string& folder) {
    std::vector<std::string> open;
    std::error_code ec;
    for (fs::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code link_ec;
        const std::string target = fs::read_symlink(it->path(), link_ec).string();
        if (!link_ec && target.compare(0, folder.size(), folder) == 0) open.push_back(target);
    }
    return open;
}

// Between analyses nothing of the folder is held open and nothing but the two
// files stands there (so its disk can be ejected, and no copy hides beside
// them); the files are those of the last analysis.
TEST_F(Record_files, AnalysesHoldNothingOpenAndLeaveNothingBesideTheFiles) {
    Scoped_fakes fakes;
    const std::vector<std::string> only_files = {geometry_file_name, result_file_name};
    Bytes previous;
    for (Beam beam : {Heaviest_spread, Heaviest_on_span_3, Start_up_beam}) {
        reset_data_model();
        beam();
        record_folder = folder.path;
        Run_calculation();
        EXPECT_EQ(Open_in(folder.path), std::vector<std::string>{});
        EXPECT_EQ(Listing(folder.path), only_files);
        const Bytes results = folder.Read(result_file_name);
        EXPECT_EQ(results.size(), 17u * result_rec_len) << "the later slots stay";
        EXPECT_NE(results, previous) << "each analysis changed the file";
        previous = results;
    }
    EXPECT_TRUE(fakes.services_fake.messages.empty());
}

// A link at a record file's name, to a longer file with its own mode: the
// link is replaced by the record file, whose size is the records' alone and
// whose mode is that of a new file; the linked file keeps its bytes, its
// mode and its time.
TEST_F(Record_files, ALinkAtARecordFilesNameIsReplacedAndTheLinkedFileLeftAlone) {
    Scoped_fakes fakes;
    Temp_folder elsewhere;
    struct Linked {
        const char* name;
        size_t size;
        size_t records;
    };
    const Linked files[] = {{result_file_name, 640000, 17u * result_rec_len},
                            {geometry_file_name, 20000, static_cast<size_t>(geometry_rec_len)}};
    std::vector<struct stat> before;
    for (const Linked& f : files) {
        ASSERT_TRUE(file_faults::Write_all(elsewhere.File(f.name), Bytes(f.size, 0x77)));
        ASSERT_EQ(chmod(elsewhere.File(f.name).c_str(), 0604), 0);
        ASSERT_EQ(symlink(elsewhere.File(f.name).c_str(), folder.File(f.name).c_str()), 0);
        struct stat st {};
        ASSERT_EQ(stat(elsewhere.File(f.name).c_str(), &st), 0);
        before.push_back(st);
    }
    Heaviest_spread();
    const mode_t mask = umask(022);
    Run_calculation();
    umask(mask);
    EXPECT_TRUE(fakes.services_fake.messages.empty());
    for (size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(files[i].name);
        struct stat st {};
        ASSERT_EQ(lstat(folder.File(files[i].name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0644u);
        EXPECT_EQ(static_cast<size_t>(st.st_size), files[i].records) << "nothing of the linked file copied";
        struct stat now {};
        ASSERT_EQ(stat(elsewhere.File(files[i].name).c_str(), &now), 0);
        EXPECT_EQ(now.st_mode, before[i].st_mode);
        EXPECT_EQ(now.st_mtim.tv_nsec, before[i].st_mtim.tv_nsec);
        EXPECT_EQ(now.st_atim.tv_nsec, before[i].st_atim.tv_nsec) << "not even read";
        EXPECT_EQ(file_faults::Read_all(elsewhere.File(files[i].name)), Bytes(files[i].size, 0x77));
    }
    EXPECT_EQ(Listing(folder.path), (std::vector<std::string>{geometry_file_name, result_file_name}));
}

// A FIFO no one writes to in the place of "Resultater": the analysis does not
// wait on it, the geometry file is written, and the message names the file
// and the reason once over two analyses.
TEST_F(Record_files, AFifoInPlaceOfTheResultsIsSaidOnceAndNeverWaitedOn) {
    Scoped_fakes fakes;
    ASSERT_EQ(mkfifo(folder.File(result_file_name).c_str(), 0644), 0);
    Start_up_beam();
    Run_calculation();
    Run_calculation();
    EXPECT_NE(env_m_max[1][2], 0.0f);
    EXPECT_EQ(folder.Read(geometry_file_name).size(), static_cast<size_t>(geometry_rec_len));
    struct stat st {};
    ASSERT_EQ(lstat(folder.File(result_file_name).c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(fakes.services_fake.messages.size(), 1u);
    EXPECT_EQ(fakes.services_fake.messages[0].text,
              "The analysis is complete, but a file of its results could not be written.\nThe file " +
                  folder.File(result_file_name) +
                  " could not be written: it is a device, a pipe or a socket, not a file.");
    EXPECT_EQ(Listing(folder.path), (std::vector<std::string>{geometry_file_name, result_file_name}));
}

// A record file the user may not write (0444 in a folder open to all) is
// refused for a user without root's rights, its old bytes kept, and said
// once over two analyses.
TEST_F(Record_files, AWriteProtectedRecordFileIsRefusedForAUserAndSaidOnce) {
    const Bytes old(17u * 28040, 0x33);
    ASSERT_TRUE(file_faults::Write_all(folder.File(result_file_name), old));
    ASSERT_EQ(chmod(folder.File(result_file_name).c_str(), 0444), 0);
    ASSERT_EQ(chmod(folder.path.c_str(), 0777), 0);
    const std::string expected =
        "The analysis is complete, but a file of its results could not be written.\nThe file " +
        folder.File(result_file_name) + " could not be written: writing there is not permitted.";
    const int seen = other_user::Run_as_nobody([&] {
        Scoped_fakes fakes;
        Start_up_beam();
        Run_calculation();
        Run_calculation();
        const auto& messages = fakes.services_fake.messages;
        if (messages.size() != 1) return 1;
        if (messages[0].text != expected) return 2;
        return folder.Read(geometry_file_name).size() == static_cast<size_t>(geometry_rec_len) ? 0 : 3;
    });
    if (seen < 0) GTEST_SKIP() << "no other user to write as";
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(folder.Read(result_file_name), old);
    EXPECT_EQ(Listing(folder.path), (std::vector<std::string>{geometry_file_name, result_file_name}));
}

}  // namespace
