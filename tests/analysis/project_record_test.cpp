// The project record: its byte layout both ways, the lengths that make a
// file unreadable, and the check of what a read record may hold.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "analysis/project_record.h"
#include "tests/support/core/case_name.h"
#include "tests/support/core/project_golden.h"
#include "tests/support/core/record_bytes.h"
#include "tests/support/core/reset_model.h"

namespace {

using test_records::Float_at;
using test_records::Int16_at;

Project_record Read(const std::vector<unsigned char>& bytes, Unpack_status expected = Unpack_status::ok) {
    Project_record r;
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    // After a mismatch the caller still gets the record as unpacking left it.
    EXPECT_EQ(Unpack_project_record(bytes.data(), bytes.size(), r), expected);
    return r;
}

TEST(Project_record, TheHandBuiltRecordReadsBackFieldByFieldAndPacksToTheSameBytes) {
    const std::vector<unsigned char> bytes = golden::Record();
    const Project_record r = Read(bytes);
    // The stored name is padded to its fixed width, so just its leading characters are compared.
    EXPECT_EQ(r.project_name.substr(0, golden::Name_cp1252().size()), golden::Name_cp1252());
    EXPECT_EQ(r.nspans, 2);
    EXPECT_EQ(r.ffl_s[1], 5.0f);
    EXPECT_EQ(r.ffl_s[2], 4.0f);
    EXPECT_EQ(r.nsupvenstre_s, "R");
    EXPECT_EQ(r.nsuphoyre_s, "I");
    EXPECT_EQ(r.equation, "610b");
    // The record holds a flag as a 16-bit number, with -1 for on and 0 for off.
    EXPECT_EQ(r.self_weight_on, -1);
    // The first index of value picks the column of the table and the second the row, and rows
    // count from 1.
    EXPECT_EQ(r.load(Load_group::G, Load_kind::trapezoid).value[2][1], 0.5f);  // G trapezoid x1
    EXPECT_EQ(r.load(Load_group::Q1, Load_kind::point).value[1][1], 1.125f);   // Q1 point x
    EXPECT_EQ(r.load(Load_group::Q2, Load_kind::moment).span[1], 1.0f);        // Q2 moment span, an int16 on disk
    EXPECT_EQ(r.load(Load_group::Q2, Load_kind::moment).count, 1);
    EXPECT_EQ(r.dim(Record_dim::h_h)[2], 500.0f);
    EXPECT_EQ(r.section_type, "H       ");
    EXPECT_TRUE(Check_project_record(r).ok());
    const auto again = Pack_project_record(r);
    ASSERT_TRUE(again);
    // Comparing all the bytes also covers the fields not looked at above, the reserved stretches
    // among them: whatever unpacking reads, packing has to give back.
    EXPECT_EQ(*again, bytes);
}

TEST(Project_record, LongerSupportCodesMoveEveryLaterField) {
    Project_record r = Read(golden::Record());
    // The support codes are the two texts of variable length in the record, each behind a 16-bit
    // length. One more character in each makes 3993 + 2 = 3995 bytes.
    r.nsupvenstre_s = "RR";
    r.nsuphoyre_s = "II";
    const auto bytes = Pack_project_record(r);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 3995u);
    // The left length stands at 169 and its text at 171 and 172, so the right length moves from
    // 172 to 173 and its text fills 175 and 176.
    EXPECT_EQ(Int16_at(*bytes, 169), 2);
    EXPECT_EQ(Int16_at(*bytes, 173), 2);
    // reserved_1 now starts at 177: the annex at 549 + 2.
    EXPECT_EQ(std::string(bytes->begin() + 551, bytes->begin() + 554), "Nor");
    // The section type at 3885 + 2, reserved_6 from 3899 to the end.
    EXPECT_EQ(std::string(bytes->begin() + 3887, bytes->begin() + 3895), "H       ");
    // h_h starts at 2841 in the record with one-letter codes. The 2 is the shift, and the 8 skips
    // elements 0 and 1 of four bytes each.
    EXPECT_EQ(Float_at(*bytes, 2841 + 2 + 8), 500.0f);
    const Project_record back = Read(*bytes);
    EXPECT_EQ(back.section_type, "H       ");
    // Codes the program does not know keep the file from opening.
    EXPECT_EQ(Check_project_record(back).kind, Record_problem::Kind::unknown_code);
}

struct Length_case {
    const char* name;
    size_t size;               // bytes of the file (the golden record cut or padded)
    int left_code_length = 1;  // length prefix of the left support code
    Unpack_status status;
};

class Project_record_length : public ::testing::TestWithParam<Length_case> {};

TEST_P(Project_record_length, OnlyTheRecordsOwnBytesCount) {
    const Length_case& c = GetParam();
    std::vector<unsigned char> bytes = golden::Record();
    // Shortening cuts the record and lengthening pads it with a byte that is not zero, so a reader
    // that took in the padding would not see harmless zeros.
    bytes.resize(c.size, 0xA5);  // whatever follows the record
    // The length prefix takes bytes 169 and 170, low byte first, so a file shorter than 171 bytes
    // has no complete prefix to change. The high byte stays 0, which lets one byte set lengths up
    // to 255.
    if (c.size >= 171) bytes[169] = static_cast<unsigned char>(c.left_code_length);
    Project_record r;
    EXPECT_EQ(Unpack_project_record(bytes.data(), bytes.size(), r), c.status);
}

// The slot is 4003 bytes, so 3991 + 12 = 4003 just fits and 3991 + 13 = 4004 is one too many. That
// last file has 5000 bytes, enough to hold the text, which shows that the limit is the slot and
// not the file size. One byte less than the record's 3993 is already truncated.
INSTANTIATE_TEST_SUITE_P(Files, Project_record_length,
                         ::testing::Values(Length_case{"empty", 0, 1, Unpack_status::truncated},
                                           Length_case{"cut_to_1000", 1000, 1, Unpack_status::truncated},
                                           Length_case{"one_byte_short", 3992, 1, Unpack_status::truncated},
                                           Length_case{"exact_record", 3993, 1, Unpack_status::ok},
                                           Length_case{"full_slot", 4003, 1, Unpack_status::ok},
                                           Length_case{"past_the_slot", 5000, 1, Unpack_status::ok},
                                           // A left code of L bytes takes in the right one's three
                                           // bytes and leaves an empty right code: 3991 + L bytes.
                                           Length_case{"strings_fill_the_slot", 5000, 12, Unpack_status::ok},
                                           Length_case{"strings_pass_the_slot", 5000, 13, Unpack_status::past_slot},
                                           Length_case{"string_longer_than_the_slot", 5000, 255,
                                                       Unpack_status::past_slot}),
                         test_cases::Case_name);

struct Problem_case {
    const char* name;
    // A plain function pointer, so the lambdas in the table may not capture anything.
    void (*change)(Project_record&);
    Record_problem::Kind kind;
    // The name the check reports for the offending field, or null where the changed record is
    // still accepted.
    const char* field;
};

constexpr float nan_value = std::numeric_limits<float>::quiet_NaN();
constexpr float inf_value = std::numeric_limits<float>::infinity();

class Project_record_check : public ::testing::TestWithParam<Problem_case> {};

TEST_P(Project_record_check, RefusesWhatWouldBreakTheArraysOrTheAnalysis) {
    const Problem_case& c = GetParam();
    // The unchanged record passes the check, so the one change made next is the sole cause of any
    // problem reported.
    Project_record r = Read(golden::Record());
    c.change(r);
    const Record_problem p = Check_project_record(r);
    EXPECT_EQ(p.kind, c.kind);
    if (c.field) {
        EXPECT_EQ(p.field, c.field);
    }
}

using K = Record_problem::Kind;
// The counts lie one past their limits: 5 spans, 5 uniform rows, 10 trapezoid rows and 6 moment
// rows. A bad number inside a load table is reported under the name of that table's row count, as
// antN_t for the Q1 trapezoids. The accepted cases put bad values where the record's own choices
// leave them unused: it has 2 spans, the annex "Nor" and section type H, so ffl_s[3], class_swe
// and d_tube do not matter.
INSTANTIATE_TEST_SUITE_P(
    Records, Project_record_check,
    ::testing::Values(
        Problem_case{"span_count_0", [](Project_record& r) { r.nspans = 0; }, K::span_count, "nspans"},
        Problem_case{"span_count_6", [](Project_record& r) { r.nspans = 6; }, K::span_count, "nspans"},
        Problem_case{"span_count_minus_1", [](Project_record& r) { r.nspans = -1; }, K::span_count, "nspans"},
        Problem_case{"uniform_rows_6", [](Project_record& r) { r.load(Load_group::G, Load_kind::uniform).count = 6; },
                     K::row_count, "antE_j"},
        Problem_case{"trapezoid_rows_11",
                     [](Project_record& r) { r.load(Load_group::G, Load_kind::trapezoid).count = 11; }, K::row_count,
                     "antE_t"},
        Problem_case{"q2_moment_rows_7", [](Project_record& r) { r.load(Load_group::Q2, Load_kind::moment).count = 7; },
                     K::row_count, "antN_2_m"},
        Problem_case{"negative_rows", [](Project_record& r) { r.load(Load_group::Q1, Load_kind::point).count = -1; },
                     K::negative_row_count, "antN_p"},
        Problem_case{"nan_span_length", [](Project_record& r) { r.ffl_s[2] = nan_value; }, K::not_finite, "ffl_s"},
        Problem_case{"infinite_span_length", [](Project_record& r) { r.ffl_s[1] = inf_value; }, K::not_finite, "ffl_s"},
        Problem_case{"nan_load",
                     [](Project_record& r) { r.load(Load_group::Q1, Load_kind::trapezoid).value[2][1] = nan_value; },
                     K::not_finite, "antN_t"},
        Problem_case{"nan_dimension", [](Project_record& r) { r.dim(Record_dim::tf2_h)[2] = nan_value; }, K::not_finite,
                     "tf2_h"},
        Problem_case{"infinite_e", [](Project_record& r) { r.e_modulus = 1.0 / 0.0; }, K::not_finite, "e_modulus"},
        Problem_case{"unknown_section_type", [](Project_record& r) { r.section_type = "I       "; }, K::unknown_code,
                     "section_type"},
        Problem_case{"unknown_support", [](Project_record& r) { r.nsuphoyre_s = "X"; }, K::unknown_code, "nsuphoyre_s"},
        Problem_case{"unknown_annex", [](Project_record& r) { r.annex = "Ger"; }, K::unknown_code, "annex"},
        Problem_case{"unknown_material", [](Project_record& r) { r.material_name = "Glass  "; }, K::unknown_code,
                     "material_name"},
        Problem_case{"psi0_index_9", [](Project_record& r) { r.psi0_index_q2 = 9; }, K::psi0_index, "psi0_index_q2"},
        Problem_case{"own_class_out_of_range", [](Project_record& r) { r.class_nor = 3; }, K::class_range, "class_nor"},
        // What the restore does not take is not looked at.
        Problem_case{"other_annex_class", [](Project_record& r) { r.class_swe = 0; }, K::none, nullptr},
        Problem_case{"nan_beyond_the_spans", [](Project_record& r) { r.ffl_s[3] = nan_value; }, K::none, nullptr},
        Problem_case{"nan_beyond_the_rows",
                     [](Project_record& r) { r.load(Load_group::G, Load_kind::uniform).value[0][3] = nan_value; },
                     K::none, nullptr},
        Problem_case{"nan_density_without_self_weight",
                     [](Project_record& r) {
                         // The record has self-weight switched on, so it is switched off here to
                         // leave the density unused.
                         r.self_weight_on = 0;
                         r.density = nan_value;
                     },
                     K::none, nullptr},
        Problem_case{"nan_in_another_section_type", [](Project_record& r) { r.dim(Record_dim::d_tube)[1] = nan_value; },
                     K::none, nullptr},
        // A row on a span outside the beam is the load readers' to refuse.
        Problem_case{"row_on_span_9",
                     [](Project_record& r) { r.load(Load_group::G, Load_kind::uniform).span[1] = 9.0f; }, K::none,
                     nullptr}),
    test_cases::Case_name);

TEST(Project_record, StoredSpanNumbersBecomeSixteenBitSpanNumbers) {
    struct Case {
        float stored;
        int16_t span;
    };
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. A value outside the 16-bit range, or
    // one that is not a number, becomes 0, which names no span. -1 passes through unchanged, so a
    // result still has to be checked against the beam.
    for (const Case& c : {Case{1.0f, 1}, Case{4.0f, 4}, Case{2.4f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-1.0f, -1},
                          Case{32767.0f, 32767}, Case{40000.0f, 0}, Case{-1e30f, 0}, Case{nan_value, 0}})
        EXPECT_EQ(Record_span_number(c.stored), c.span) << c.stored;
}

class Project_record_fill : public ::testing::Test {
protected:
    // Fill_project_record reads the global data model, and also changes it, so each test starts
    // from a reset model and leaves one behind.
    void SetUp() override { reset_data_model(); }
    void TearDown() override { reset_data_model(); }
};

TEST_F(Project_record_fill, WritesOnlyTheCountedRowsTheSpansAndTheCurrentSectionType) {
    nspans = 3;
    nnodes = 4;
    ffl_s = {0, 4, 5, 6, 7, 8};  // spans 4 and 5 hidden
    nsupvenstre_s = "F";
    nsuphoyre_s = "I";
    // Three spans have supports 1 to 4. Numbers 2 and 3 are the interior ones and are given other
    // codes than "R", so that the change to rollers can be seen.
    sup_type = {"", "F", "I", "F", "I", "", ""};
    section_type = "Generell";
    // Element 0 and spans 4 and 5 hold values too, which must come out as 0 in the record.
    iyy_generell = {9, 1, 2, 3, 4, 5};
    same_all_generell = true;
    b1_h = {0, 300, 300, 300, 300, 300};  // another type: not written
    antE_j = 3;
    feltE_j = {0, 1, 2, 4, 5, 5};  // row 4 and 5 beyond the count
    qE_j = {0, 1, 2, 3, 9, 9};
    antN_2_j = 3;
    feltN_2_j = {0, 1, 2, 4, 5, 5};
    Project_record r;
    ASSERT_EQ(Fill_project_record(r), Fill_status::ok);
    const auto bytes = Pack_project_record(r);
    ASSERT_TRUE(bytes);
    // Both support codes are one letter long, so the fixed byte positions used below hold.
    ASSERT_EQ(bytes->size(), 3993u);
    // Element 0 of ffl_s lies at 125 and span 1 at 129. Spans 4 and 5 hold 7 and 8 in the model
    // but 0 in the record.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Float_at(*bytes, 125 + 4 * i), i <= 3 ? ffl_s[i] : 0.0f) << i;
    // G span numbers as float32, Q2 as int16; rows beyond the count stay 0.
    const float g_spans[6] = {0, 1, 2, 4, 0, 0};
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(Float_at(*bytes, 704 + 4 * i), g_spans[i]) << i;
    EXPECT_EQ(Int16_at(*bytes, 792), 3);
    // Q2 had the same rows as G, so the same expected numbers serve for both, here at two bytes
    // per element instead of four.
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(Int16_at(*bytes, 1864 + 2 * i), static_cast<int16_t>(g_spans[i])) << i;
    // The interior supports become rollers in the data model only.
    EXPECT_EQ(sup_type[2], "R");
    EXPECT_EQ(sup_type[3], "R");
    // iyy_gen at 3325: spans 1..3; b1_h at 2753 all 0; same_all_gen at 3467.
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(Float_at(*bytes, 3325 + 4 * i), (i >= 1 && i <= 3) ? iyy_generell[i] : 0) << i;
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(Float_at(*bytes, 2753 + 4 * i), 0.0f) << i;
    EXPECT_EQ(Int16_at(*bytes, 3467), -1);
    EXPECT_EQ(Int16_at(*bytes, 3463), 0);
}

TEST_F(Project_record_fill, ATableTooLongForTheRecordFillsNothingWritable) {
    nspans = 2;
    // One row more than the ten a trapezoid table of the record can hold.
    antE_t = 11;
    Project_record r;
    EXPECT_EQ(Fill_project_record(r), Fill_status::beam_half_failed);
    // The row count goes back to a valid value below, so that the span count, one above the limit
    // of 5, is the only reason for the second failure.
    nspans = 6;
    antE_t = 0;
    EXPECT_EQ(Fill_project_record(r), Fill_status::beam_half_failed);
}

TEST_F(Project_record_fill, ProjectTextsAreCutOrPaddedToSixtyCharacters) {
    nspans = 1;
    for (const std::string& text : {std::string(70, 'x'), std::string("Kort"), std::string(60, 'y')}) {
        project_name = text;
        // A fresh record for each text, so nothing of the longer name before it can remain behind
        // "Kort".
        Project_record r;
        ASSERT_EQ(Fill_project_record(r), Fill_status::ok);
        const auto bytes = Pack_project_record(r);
        // The project name is the first field and takes bytes 0 to 59.
        const std::string stored(bytes->begin(), bytes->begin() + 60);
        // substr cuts the 70 characters to 60 and leaves a shorter text whole; resize then adds
        // the blanks, 56 of them for "Kort".
        std::string expected = text.substr(0, 60);
        expected.resize(60, ' ');
        EXPECT_EQ(stored, expected);
    }
}

}  // namespace
