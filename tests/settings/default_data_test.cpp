// The default-data file: its 66-byte record, reading it back, and what a
// missing, short or damaged file leaves in the data model.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/defaults.h"
#include "analysis/record_files.h"
#include "analysis/services.h"
#include "settings/default_data.h"
#include "tests/support/core/file_faults.h"
#include "tests/support/core/other_user.h"

namespace {

using file_faults::Failing_sink;
using file_faults::Lock_folder;

// Compared character for character, including the two blanks before the comma. A failed load shows
// this text alone, or followed by a line break and a reason, as for a pipe. The failed saves below
// are all expected to carry a reason after the write warning.
const char* const read_warning = "Error occurred trying to Use open Vexo_defaultdata  , please retry.";
const char* const write_warning = "Error occurred trying to Use write Vexo_defaultdata  , please retry.";

// Stands in for the program's services: it keeps each message instead of showing it and answers OK
// at once, so no warning can hold up a test. The list grows until a test clears it, which lets a
// test count the warnings of several calls.
struct Default_data_messages : Services {
    struct Shown {
        std::string text;
        std::string title;
        int style;
    };
    std::vector<Shown> shown;
    int Message_box(const std::string& text, const std::string& title, int style) override {
        shown.push_back({text, title, style});
        return msgbox::answer_ok;
    }
};

// Little-endian images of the values, worked out by hand.
QByteArray Le16(int16_t v) {
    // Through the unsigned type a negative value becomes its two's complement and the shift brings
    // in zeros: -1 is 0xFFFF and gives FF FF, 9 gives 09 00.
    const auto u = static_cast<uint16_t>(v);
    QByteArray b;
    b.append(static_cast<char>(u & 0xFF));
    b.append(static_cast<char>(u >> 8));
    return b;
}
// Takes the bit pattern with memcpy and cuts it up by shifting, so the lowest byte comes first
// whatever the byte order of the machine: 1.0f is 0x3F800000 and gives 00 00 80 3F.
QByteArray Le32f(float v) {
    uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    QByteArray b;
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((u >> (8 * i)) & 0xFF));
    return b;
}
// For comparing floats by their bits. A comparison with == would take 0.0 and -0.0 for equal and a
// NaN for different from itself.
uint32_t Bits(float v) {
    uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    return u;
}

// The settings, the folders and the services pointer are globals shared by all tests. SetUp
// therefore points the folders into a fresh temporary folder and resets the settings, and a test
// changes only what it is about.
class Default_data_file : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        // Only the temporary folder exists at this point; the two levels below it do not. Tests
        // that need the folder before a save make it themselves. The closing slash matters,
        // because the file name is appended directly.
        data_folder = (temp_.path() + "/Velmarok 2020/Vexo EC/").toStdString();
        record_folder = temp_.path().toStdString();
        // The old pointer is kept before it is replaced, so that TearDown can put it back.
        saved_services_ = services;
        services = &messages_;
        Set_builtin_defaults();
    }
    // The message stub is a member and dies with the fixture, so the global pointer must be turned
    // away from it first.
    void TearDown() override { services = saved_services_; }

    // Asks for the path at each call, so it follows a test that moves data_folder.
    QString Path() const { return QString::fromStdString(Default_data_path()); }

    // Makes the folder if needed and replaces the whole file. The assertions need a void function,
    // and a failing one leaves only this helper, not the calling test. The file is closed, and so
    // flushed, when f goes out of scope.
    void Write_file(const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(data_folder)));
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // A file that cannot be opened gives an empty array, the same as an empty file, so a test that
    // must tell the two apart has to ask for the file's existence.
    QByteArray Read_file() const {
        QFile f(Path());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }

    // A model state that differs from the built-in defaults in every field.
    static void Set_distinct_settings() {
        lang = "Nor";
        // The annex code is three characters wide, so the United Kingdom's has a closing blank
        // that belongs to the value.
        annex = "Uk ";
        psi0_index_q1 = 3;
        psi0_index_q2 = 8;
        class_swe = 1;
        class_nor = 1;
        class_fin = 3;
        class_den = 3;
        // Aggregate initialisation follows the order of declaration. All twelve numbers differ, so
        // two factors exchanged on the way to or from the file would show.
        user_lf = {1.11f, 1.12f, 1.13f, 1.14f, 1.21f, 1.22f, 1.23f, 1.24f, 0.31f, 0.32f, 0.33f, 0.34f};
    }

    // The factors in the order of the record: entry i lies at offset 18 + 4 * i. Entry 5,
    // lfN_bruk_b, is at 38.
    static std::vector<float> Factors() {
        const auto& u = user_lf;
        return {u.lfE_bruk_a,  u.lfE_bruk_b,  u.lfE_brudd_a,  u.lfE_brudd_b,  u.lfN_bruk_a,    u.lfN_bruk_b,
                u.lfN_brudd_a, u.lfN_brudd_b, u.lfN_2_bruk_a, u.lfN_2_bruk_b, u.lfN_2_brudd_a, u.lfN_2_brudd_b};
    }

    QTemporaryDir temp_;
    Default_data_messages messages_;
    Services* saved_services_ = nullptr;
};

// The layout has no padding: two codes of 3 bytes, six 16-bit integers and twelve 4-byte floats
// make 6 + 12 + 48 = 66 bytes. The offsets are written out here instead of being taken from the
// packing code, so a field that moves there fails the test.
TEST_F(Default_data_file, SavedRecordHasEveryFieldAtItsOffset) {
    Set_distinct_settings();
    ASSERT_TRUE(Save_default_data());
    const QByteArray file = Read_file();
    ASSERT_EQ(file.size(), 66);

    struct Field {
        const char* name;
        int offset;
        QByteArray bytes;
    };
    // Each offset is the one before plus the width of that field. The codes end at 6, the integers
    // at 18 and the last factor at 62 + 4 = 66. Files already saved depend on these positions.
    const Field fields[] = {
        {"lang", 0, "Nor"},
        {"annex", 3, QByteArray("Uk ", 3)},
        {"psi0_index_q1", 6, Le16(3)},
        {"psi0_index_q2", 8, Le16(8)},
        {"class_swe", 10, Le16(1)},
        {"class_nor", 12, Le16(1)},
        {"class_fin", 14, Le16(3)},
        {"class_den", 16, Le16(3)},
        {"lfE_bruk_a", 18, Le32f(1.11f)},
        {"lfE_bruk_b", 22, Le32f(1.12f)},
        {"lfE_brudd_a", 26, Le32f(1.13f)},
        {"lfE_brudd_b", 30, Le32f(1.14f)},
        {"lfN_bruk_a", 34, Le32f(1.21f)},
        {"lfN_bruk_b", 38, Le32f(1.22f)},
        {"lfN_brudd_a", 42, Le32f(1.23f)},
        {"lfN_brudd_b", 46, Le32f(1.24f)},
        {"lfN_2_bruk_a", 50, Le32f(0.31f)},
        {"lfN_2_bruk_b", 54, Le32f(0.32f)},
        {"lfN_2_brudd_a", 58, Le32f(0.33f)},
        {"lfN_2_brudd_b", 62, Le32f(0.34f)},
    };
    // Compared as hex text, so that a failure prints readable bytes together with the field's
    // name.
    for (const Field& f : fields) EXPECT_EQ(file.mid(f.offset, f.bytes.size()).toHex(), f.bytes.toHex()) << f.name;
    // A known bit pattern, to be sure the floats are little-endian IEEE singles.
    EXPECT_EQ(Le32f(1.0f).toHex(), QByteArray("0000803f"));
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(Default_data_file, ReadingBackRestoresEverySettingBitForBit) {
    Set_distinct_settings();
    const std::vector<float> written = Factors();
    ASSERT_TRUE(Save_default_data());
    const QByteArray first = Read_file();

    // The model must be put back to other values before the load; otherwise the checks would pass
    // even if nothing were read.
    Set_builtin_defaults();
    Load_default_data();
    EXPECT_EQ(lang, "Nor");
    EXPECT_EQ(annex, "Uk ");
    EXPECT_EQ(psi0_index_q1, 3);
    EXPECT_EQ(psi0_index_q2, 8);
    EXPECT_EQ(class_swe, 1);
    EXPECT_EQ(class_nor, 1);
    EXPECT_EQ(class_fin, 3);
    EXPECT_EQ(class_den, 3);
    const std::vector<float> read = Factors();
    // Bit for bit, since a factor that went through text or a double and was rounded could
    // otherwise look almost right.
    for (size_t i = 0; i < read.size(); ++i) EXPECT_EQ(Bits(read[i]), Bits(written[i])) << "factor " << i;
    EXPECT_TRUE(messages_.shown.empty());

    // Written again from what was read: the same 66 bytes.
    ASSERT_TRUE(Save_default_data());
    EXPECT_EQ(Read_file(), first);
}

TEST_F(Default_data_file, SavingCreatesTheFolderAndKeepsTheTailOfALongerFile) {
    ASSERT_FALSE(QDir(QString::fromStdString(data_folder)).exists());
    ASSERT_TRUE(Save_default_data());
    // The second save meets an existing file of 66 bytes. The size checked below shows that it
    // replaces the record and does not append another.
    ASSERT_TRUE(Save_default_data());
    EXPECT_TRUE(QDir(QString::fromStdString(data_folder)).exists());
    EXPECT_EQ(Read_file().size(), 66);

    // 66 bytes of record and 10 of tail make 76. The save may replace only the first 66.
    QByteArray longer = Read_file() + QByteArray("tail bytes");
    Write_file(longer);
    // One changed field proves that the record was written again: its three bytes at offset 3 must
    // change while the tail stays.
    annex = "Swe";
    ASSERT_TRUE(Save_default_data());
    const QByteArray after = Read_file();
    ASSERT_EQ(after.size(), 76);
    EXPECT_EQ(after.mid(3, 3), QByteArray("Swe"));
    EXPECT_EQ(after.mid(66), QByteArray("tail bytes"));
}

// The file dialogs go on starting where the user last opened or saved.
TEST_F(Default_data_file, SavingLeavesTheFolderOfTheFileDialogsAlone) {
    last_dir = "/projects/beams";
    ASSERT_TRUE(Save_default_data());
    EXPECT_EQ(last_dir, "/projects/beams");
}

TEST_F(Default_data_file, AFolderThatCannotBeMadeGivesTheWriteWarning) {
    // A plain file stands where the folder should be.
    QFile blocker(temp_.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path now runs through the plain file, so the folder cannot be created, whatever rights
    // the user has.
    data_folder = (temp_.path() + "/blocker/Vexo EC/").toStdString();
    EXPECT_FALSE(Save_default_data());
    ASSERT_EQ(messages_.shown.size(), 1u);
    // SetUp left the language at English, so the reason is English too. The path in it is the
    // complete path of the data file, not that of the blocking file.
    EXPECT_EQ(messages_.shown[0].text,
              std::string(write_warning) + "\nThe file " + Default_data_path() +
                  " could not be written: a file stands where a folder of the path should be.");
    EXPECT_EQ(messages_.shown[0].style, msgbox::exclamation);
}

// A missing file is the normal state before the first save and no error. Loading must not create
// the file or its folder.
TEST_F(Default_data_file, NoFileKeepsTheBuiltInDefaultsSilentlyAndCreatesNothing) {
    Load_default_data();
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_FALSE(QDir(QString::fromStdString(data_folder)).exists());
    EXPECT_EQ(lang, "Eng");
    EXPECT_EQ(annex, "Euc");
    EXPECT_EQ(psi0_index_q1, 5);
    EXPECT_EQ(psi0_index_q2, 5);
    EXPECT_EQ(class_nor, 2);
    // Sweden starts in class 3, the other three countries in class 2.
    EXPECT_EQ(class_swe, 3);
    EXPECT_EQ(class_fin, 2);
    EXPECT_EQ(class_den, 2);
    // In the order of Factors(). The comparison is exact, which works because the defaults are the
    // same float literals.
    const std::vector<float> expected = {1.0f, 1.0f, 1.35f, 1.1475f, 1.0f, 1.0f, 1.05f, 1.5f, 0.7f, 0.7f, 1.05f, 1.05f};
    EXPECT_EQ(Factors(), expected);
}

TEST_F(Default_data_file, AShortFileWarnsOnceAndTakesOnlyTheWholeFields) {
    Set_distinct_settings();
    // Packed directly from the model, so the test gets a full record without saving one first.
    Default_record_bytes full = Pack_default_record(Default_record_from_model());
    // 21 bytes: the codes, indices and classes, and three bytes of a factor.
    const QByteArray short_file(reinterpret_cast<const char*>(full.data()), 21);
    Write_file(short_file);
    Set_builtin_defaults();

    Load_default_data();
    // One warning for the whole file, although all twelve factors are missing or cut.
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, read_warning);
    EXPECT_EQ(messages_.shown[0].style, msgbox::exclamation);
    EXPECT_EQ(annex, "Uk ");
    EXPECT_EQ(psi0_index_q2, 8);
    EXPECT_EQ(class_den, 3);
    EXPECT_EQ(user_lf.lfE_bruk_a, 1.0f);  // cut short: the default stays
    EXPECT_EQ(user_lf.lfN_2_brudd_b, 1.05f);
    // Reading never writes.
    EXPECT_EQ(Read_file(), short_file);
}

// Unlike a missing file, an empty one is damaged: it has no whole field, so it warns and every
// default stays.
TEST_F(Default_data_file, AnEmptyFileWarnsAndKeepsEveryDefault) {
    Write_file(QByteArray());
    Load_default_data();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, read_warning);
    EXPECT_EQ(annex, "Euc");
    EXPECT_EQ(class_swe, 3);
    EXPECT_EQ(user_lf.lfE_brudd_a, 1.35f);
    EXPECT_EQ(Read_file().size(), 0);
}

TEST_F(Default_data_file, AnInvalidFieldFallsBackAloneWithOneWarning) {
    // One damaged field: where it starts, the bytes put there, and a check that this field has its
    // default. The bytes are as long as the field, so the record keeps its 66 bytes and its other
    // offsets.
    struct Case {
        const char* name;
        int offset;
        QByteArray bytes;
        std::function<void()> expect_default;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The cases lie at or beyond the limits. An index may not be -1 or 9, while 8 is taken
    // elsewhere. Class 3 is refused for Norway but taken for Finland and Denmark. A factor of 0.01
    // is refused, so the limit itself is outside. The explicit length 3 keeps the zero byte in the
    // annex case, which a plain string would lose.
    const Case cases[] = {
        {"unknown annex", 3, "Xyz", [] { EXPECT_EQ(annex, "Euc"); }},
        {"annex without its blank", 3, QByteArray("Uk\0", 3), [] { EXPECT_EQ(annex, "Euc"); }},
        {"psi0 index 9", 6, Le16(9), [] { EXPECT_EQ(psi0_index_q1, 5); }},
        {"psi0 index -1", 8, Le16(-1), [] { EXPECT_EQ(psi0_index_q2, 5); }},
        {"Swedish class 0", 10, Le16(0), [] { EXPECT_EQ(class_swe, 3); }},
        {"Norwegian class 3", 12, Le16(3), [] { EXPECT_EQ(class_nor, 2); }},
        {"Finnish class 4", 14, Le16(4), [] { EXPECT_EQ(class_fin, 2); }},
        {"Danish class 0", 16, Le16(0), [] { EXPECT_EQ(class_den, 2); }},
        {"factor 0.01", 18, Le32f(0.01f), [] { EXPECT_EQ(user_lf.lfE_bruk_a, 1.0f); }},
        {"factor zero", 30, Le32f(0.0f), [] { EXPECT_EQ(user_lf.lfE_brudd_b, 1.1475f); }},
        {"negative factor", 46, Le32f(-1.5f), [] { EXPECT_EQ(user_lf.lfN_brudd_b, 1.5f); }},
        {"factor not a number", 62, Le32f(nan), [] { EXPECT_EQ(user_lf.lfN_2_brudd_b, 1.05f); }},
        {"infinite factor", 50, Le32f(std::numeric_limits<float>::infinity()),
         [] { EXPECT_EQ(user_lf.lfN_2_bruk_a, 0.7f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_builtin_defaults();
        Set_distinct_settings();
        // Each case starts from a valid record with no default in it, so a default found after the
        // load can only come from refusing the field.
        Default_record_bytes rec = Pack_default_record(Default_record_from_model());
        QByteArray bytes(reinterpret_cast<const char*>(rec.data()), 66);
        bytes.replace(c.offset, c.bytes.size(), c.bytes);
        Write_file(bytes);
        Set_builtin_defaults();
        // The list is shared by all the cases, and the count of one below is meant for this load
        // alone.
        messages_.shown.clear();

        Load_default_data();
        ASSERT_EQ(messages_.shown.size(), 1u);
        EXPECT_EQ(messages_.shown[0].text, read_warning);
        c.expect_default();
        // The fields around it are still taken from the file.
        if (c.offset != 10) {
            // Skipped for the case that damages this very field, where the default 3 is right and
            // not the file's 1.
            EXPECT_EQ(class_swe, 1);
        }
        if (c.offset != 3) {
            EXPECT_EQ(annex, "Uk ");
        }
        if (c.offset != 42) {
            EXPECT_EQ(user_lf.lfN_brudd_a, 1.23f);
        }
    }
}

// The counterpart of the refused 0.01: 0.011 must be taken without a warning.
TEST_F(Default_data_file, AFactorJustAboveTheLimitIsTaken) {
    Set_distinct_settings();
    user_lf.lfE_bruk_a = 0.011f;
    ASSERT_TRUE(Save_default_data());
    Set_builtin_defaults();
    Load_default_data();
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(user_lf.lfE_bruk_a, 0.011f);
}

TEST_F(Default_data_file, AFileThatCannotBeOpenedWarnsAndChangesNothing) {
    // A folder in the file's place exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(Path()));
    Load_default_data();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, read_warning);
    EXPECT_EQ(annex, "Euc");
    EXPECT_EQ(class_nor, 2);
}

TEST_F(Default_data_file, ASaveThatCannotWriteSaysSoAndLeavesTheOldFileWhole) {
    Set_distinct_settings();
    ASSERT_TRUE(Save_default_data());
    const QByteArray old_bytes = Read_file() + QByteArray("tail bytes");
    Write_file(old_bytes);

    const QString folder = QString::fromStdString(data_folder);
    // Skipped where the lock has no effect, because the save would then succeed and prove nothing.
    if (!Lock_folder(data_folder, true)) GTEST_SKIP() << "the folder cannot be made unwritable here";
    annex = "Swe";
    // The result is kept and the folder unlocked before any check. A failing assertion in between
    // would leave the test with the folder locked, and the temporary folder could not be cleared
    // away.
    const bool saved = Save_default_data();
    Lock_folder(data_folder, false);

    EXPECT_FALSE(saved);
    ASSERT_EQ(messages_.shown.size(), 1u);
    // The settings above chose Norwegian, so the reason is Norwegian while the first line stays
    // English.
    EXPECT_EQ(messages_.shown[0].text, std::string(write_warning) + "\nFilen " + Default_data_path() +
                                           " kunne ikke skrives: det er ikke tillatt å skrive der.");
    EXPECT_EQ(Read_file(), old_bytes);
    // Hidden files are counted too, since a temporary file may have a name that starts with a dot.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
}

// The disk is full after N bytes: before the record, inside it, at its end,
// inside the tail, one byte short of the whole. The old record and its tail
// stay byte for byte, and the warning names the file and the reason, once.
TEST_F(Default_data_file, ADiskFullAfterNBytesLeavesTheOldFileWithItsTail) {
    Set_distinct_settings();
    ASSERT_TRUE(Save_default_data());
    // 66 + 5000 = 5066 bytes, so the 5065 below fails on the very last byte.
    const QByteArray old_bytes = Read_file() + QByteArray(5000, 't');
    Write_file(old_bytes);
    const std::string folder = data_folder;
    annex = "Swe";
    for (const char* language : {"Eng", "Nor"})
        for (long n : {0L, 20L, 66L, 2000L, 5065L}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(n));
            // The language is part of the record as well as the choice of the message's words, so
            // it must be set before the save.
            lang = language;
            messages_.shown.clear();
            bool saved = true;
            {
                // The fault lasts only for this block. The file is read and the folder listed
                // after it has ended.
                Failing_sink disk(n);
                saved = Save_default_data();
            }
            EXPECT_FALSE(saved);
            ASSERT_EQ(messages_.shown.size(), 1u);
            const std::string reason =
                lang == "Eng" ? "\nThe file " + Default_data_path() + " could not be written: the disk is full."
                              : "\nFilen " + Default_data_path() + " kunne ikke skrives: disken er full.";
            EXPECT_EQ(messages_.shown[0].text, write_warning + reason);
            EXPECT_EQ(messages_.shown[0].style, msgbox::exclamation);
            EXPECT_EQ(Read_file(), old_bytes);
            // Nothing but the data file may remain; a half-written temporary file would show here.
            EXPECT_EQ(file_faults::Listing(folder), std::vector<std::string>{default_file_name});
        }
}

// A real full disk where the machine allows one: an old file of 5066 bytes
// (the record and a tail) on a small tmpfs filled to the last byte.
TEST_F(Default_data_file, ARealFullDiskLeavesTheOldFileWithItsTail) {
    file_faults::Small_disk disk(16);
    if (!disk.mounted()) GTEST_SKIP() << "a small tmpfs needs root";
    // The small disk itself is the data folder, so no folder has to be made on it.
    data_folder = disk.path + "/";
    Set_distinct_settings();
    ASSERT_TRUE(Save_default_data());
    const QByteArray old_bytes = Read_file() + QByteArray(5000, 't');
    Write_file(old_bytes);
    // Filled only after the old file is in place. A result of zero would mean that nothing was
    // filled and the save might find room.
    ASSERT_GT(disk.Fill(), 0);
    annex = "Swe";
    EXPECT_FALSE(Save_default_data());
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text,
              write_warning + ("\nFilen " + Default_data_path() + " kunne ikke skrives: disken er full."));
    EXPECT_EQ(Read_file(), old_bytes);
    EXPECT_EQ(file_faults::Listing(disk.path), (std::vector<std::string>{default_file_name, "filler"}));
}

}  // namespace

namespace {

// A default-data file behind a link (into another folder): Save to file
// writes the file the link names, the link stays, and the start reads it
// back through the link.
TEST_F(Default_data_file, ALinkedFileIsSavedThroughTheLinkAndReadBack) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const std::string real = elsewhere.path().toStdString() + "/defaults.dat";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(data_folder)));
    // The link is made before its target exists, so the first save has to create the file at the
    // far end.
    ASSERT_TRUE(QFile::link(QString::fromStdString(real), Path()));
    Set_distinct_settings();
    ASSERT_TRUE(Save_default_data()) << (messages_.shown.empty() ? "" : messages_.shown[0].text);
    // Replacing the path by renaming a new file over it would have turned the link into a plain
    // file; this shows that the link is still there.
    EXPECT_EQ(QFileInfo(Path()).symLinkTarget().toStdString(), real);
    EXPECT_EQ(file_faults::Read_all(real).size(), 66u);
    EXPECT_EQ(file_faults::Listing(data_folder), std::vector<std::string>{default_file_name});
    // Both folders are listed, because a temporary file could be left beside the link or beside
    // the target.
    EXPECT_EQ(file_faults::Listing(elsewhere.path().toStdString()), std::vector<std::string>{"defaults.dat"});

    Set_builtin_defaults();
    Load_default_data();
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(annex, "Uk ");
    EXPECT_EQ(class_fin, 3);
}

// A FIFO no one writes to in the file's place: the start goes on with the
// built-in defaults and Save to file refuses it, each at once, with a
// message naming the file; the FIFO stays.
TEST_F(Default_data_file, AFifoInTheFilesPlaceIsRefusedAtTheStartAndAtTheSave) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(data_folder)));
    ASSERT_TRUE(other_user::Make_fifo(Default_data_path()));
    // Opening a FIFO for reading normally waits until someone opens it for writing. The kind of
    // file has to be found out without such a wait, or the test would hang here.
    Load_default_data();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, std::string(read_warning) + "\nThe file " + Default_data_path() +
                                           " could not be read: it is a device, a pipe or a socket, not a file.");
    EXPECT_EQ(annex, "Euc");
    EXPECT_EQ(class_nor, 2);

    // Changed between the two calls, so the second reason is expected in Norwegian.
    lang = "Nor";
    EXPECT_FALSE(Save_default_data());
    // The list is not cleared in between: one message from the load and one from the save.
    ASSERT_EQ(messages_.shown.size(), 2u);
    EXPECT_EQ(messages_.shown[1].text,
              std::string(write_warning) + "\nFilen " + Default_data_path() +
                  " kunne ikke skrives: det er en enhet, et rør eller en sokkel, ikke en fil.");
    struct stat st {};
    // lstat looks at the entry itself without opening it, so the check cannot wait on the FIFO.
    ASSERT_EQ(lstat(Default_data_path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(file_faults::Listing(data_folder), std::vector<std::string>{default_file_name});
}

// A write-protected file is refused for a user without root's rights, with
// the reason that exists for it, and keeps its bytes.
TEST_F(Default_data_file, AWriteProtectedFileIsRefusedForAUser) {
    Set_distinct_settings();
    ASSERT_TRUE(Save_default_data());
    const QByteArray old_bytes = Read_file();
    // Root may write in spite of these bits, which is why the save below has to run as another
    // user.
    ASSERT_EQ(chmod(Default_data_path().c_str(), 0444), 0);
    // The folders open to all: only the file itself is protected.
    for (const QString& f : {temp_.path(), temp_.path() + "/Velmarok 2020", QString::fromStdString(data_folder)})
        ASSERT_EQ(chmod(f.toLocal8Bit().constData(), 0777), 0);
    annex = "Swe";
    const std::string expected = std::string(write_warning) + "\nThe file " + Default_data_path() +
                                 " could not be written: writing there is not permitted.";
    // The checks are made inside the call and come back as one number: 0 when the save failed with
    // exactly the expected message, 1 otherwise. A negative number means that the call could not
    // be made as another user.
    const int seen = other_user::Run_as_nobody([&] {
        lang = "Eng";
        const bool saved = Save_default_data();
        return !saved && messages_.shown.size() == 1 && messages_.shown[0].text == expected ? 0 : 1;
    });
    if (seen < 0) GTEST_SKIP() << "no other user to write as";
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(Read_file(), old_bytes);
}

}  // namespace
