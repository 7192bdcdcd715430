// The main window as the engineer meets it, offscreen: started as the program
// starts it, the load windows' boxes filled through the load-box interface,
// then a value changed, the load window's OK pressed (the boxes are read
// again, the beam recalculated and every picture drawn with the real drawing
// services) and the main window repainted. One change per repetition, so that
// the median and the 95th percentile are those of single changes.
//
// The heaviest beam is a project file saved by the program, opened through
// the File menu as the engineer opens it, then changed in a load window and
// in a span box of the main window.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/load_tables.h"
#include "analysis/main_form.h"
#include "analysis/services.h"
#include "common/number_text.h"
#include "loads/frm_load_window.h"
#include "loads/frm_load_window_tables.h"
#include "loads/load_boxes.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/span_handlers.h"
#include "mainwindow/startup.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/style.h"
#include "tests/support/core/worst_case_beam.h"

namespace {

struct Box_text {
    Load_group group;
    Load_kind kind;
    int column;
    int row;  // box row, 0-based
    std::string text;
};

std::string Number_text(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    std::string text = buffer;
    if (Decimal_separator() != '.')
        for (char& c : text)
            if (c == '.') c = Decimal_separator();
    return text;
}

// The worst case's load rows as the boxes would hold them.
std::vector<Box_text> Worst_case_texts(bool concentrated) {
    Worst_case_beam(concentrated);
    std::vector<Box_text> texts;
    for (Load_group group : all_load_groups) {
        const Group_tables tables = Tables_of(group);
        for (Load_kind kind : all_load_kinds)
            for (int row = 1; row <= tables.Count(kind); ++row) {
                texts.push_back({group, kind, load_col::span, row - 1, std::to_string(tables.Span(kind, row))});
                for (int column = 1; column < Load_box_columns(kind); ++column)
                    texts.push_back({group, kind, column, row - 1, Number_text(tables.Value(kind, column, row))});
            }
    }
    return texts;
}

frmMain* window = nullptr;

frmMain& Main_window() {
    if (!window) {
        window = new frmMain;
        Form_Load(*window);
        // Shown, the window is painted only once the platform has exposed it.
        QApplication::processEvents();
    }
    return *window;
}

// The main window repainted as the event loop repaints it after a change:
// every control the change marked (the pictures, the boxes and labels whose
// text changed), with the layouts it asked for.
void Repaint(frmMain&) { QApplication::processEvents(); }

void Press_ok(Load_group group) {
    if (Load_window* window = Existing_load_window(group)) window->Cmdok_Click();
}

// The worst case entered as an engineer would: five spans and their lengths,
// self weight, the arrangements, then every load row.
bool Enter_worst_case(frmMain& form, bool concentrated) {
    const std::vector<Box_text> texts = Worst_case_texts(concentrated);
    Optfelt_Click(form, 4);
    const std::array<const char*, 5> lengths = {"4", "5.5", "6", "5", "4.5"};
    for (int i = 0; i < 5; ++i)
        form.Txtfelt[static_cast<size_t>(i)]->Set_text(QString::fromLatin1(lengths[static_cast<size_t>(i)]));
    Span_lengths_changed(form);
    main_form->Set_value("Check_profilvekt", -1, true);
    for (Load_group group : all_load_groups)
        for (Load_kind kind : all_load_kinds)
            for (int column = 0; column < Load_box_columns(kind); ++column)
                for (int row = 0; row < Load_box_rows(kind); ++row) load_boxes->Set_text(group, kind, column, row, "");
    for (const Box_text& t : texts) load_boxes->Set_text(t.group, t.kind, t.column, t.row, t.text);
    for (Load_group group : all_load_groups) Press_ok(group);
    main_form->Set_value("Opt_loadcomb2", -1, true);
    return nspans == 5 && load_mode == 2 && n_arrangements == 17 && !load_input_error;
}

// Whether the next change of a benchmark puts its first text. Each
// repetition is a call of the benchmark of its own, so each benchmark keeps
// its turn across calls (a static of its own): every repetition changes the
// value.
bool Next_turn(bool& turn) {
    turn = !turn;
    return turn;
}

// One change: the value of a box flips between two texts, OK is pressed in
// its load window and the main window is repainted.
void Change_and_repaint(benchmark::State& state, bool& turn, frmMain& form, Load_group group, Load_kind kind,
                        int column, const std::string& a, const std::string& b) {
    for (auto _ : state) {
        const bool flip = Next_turn(turn);
        load_boxes->Set_text(group, kind, column, 0, flip ? a : b);
        Press_ok(group);
        Repaint(form);
        benchmark::DoNotOptimize(env_m_max[1][2]);
    }
    if (load_input_error || n_arrangements == 0)
        state.SkipWithError("the change was refused or nothing was calculated");
}

// --- the heaviest beam ------------------------------------------------------------

// Two copies of the project file in a folder on disk, opened in turn: the
// program only reports a file that is open already. The record files are
// written into that folder as the program runs. VEXO_BENCH_FOLDER names the
// folder (left in place afterwards, for a look at the record files);
// otherwise a temporary one.
struct Heaviest_beam_files {
    QTemporaryDir temporary;
    QString folder;
    std::array<QString, 2> paths;
    bool ready = false;

    Heaviest_beam_files() {
        const char* chosen = std::getenv("VEXO_BENCH_FOLDER");
        folder = chosen ? QString::fromLocal8Bit(chosen) : temporary.path();
        const QString source = QStringLiteral(VEXO_BENCH_DATA "/heaviest-beam.vxc");
        ready = true;
        for (size_t i = 0; i < paths.size(); ++i) {
            paths[i] = folder + QStringLiteral("/heaviest-beam-%1.vxc").arg(i + 1);
            QFile::remove(paths[i]);
            ready = ready && QFile::copy(source, paths[i]);
        }
    }
};

Heaviest_beam_files& Heaviest_files() {
    static Heaviest_beam_files files;
    return files;
}

// File > Open with the file dialog answered by path; true when it was
// opened without a message.
bool Open_through_file_menu(frmMain& form, const QString& path) {
    File_capture dialog_answers;
    dialog_answers.answers.push_back(path);
    const Message_capture messages;
    form.mnufileitem[1]->trigger();
    return messages.messages.empty() && current_file == path.toStdString();
}

bool Heaviest_beam_open() {
    const Heaviest_beam_files& files = Heaviest_files();
    for (const QString& path : files.paths)
        if (current_file == path.toStdString()) return true;
    return false;
}

bool Open_heaviest_beam(benchmark::State& state, frmMain& form) {
    const Heaviest_beam_files& files = Heaviest_files();
    if (!files.ready) {
        state.SkipWithError("the project file was not copied");
        return false;
    }
    if (Heaviest_beam_open()) return true;
    if (!Open_through_file_menu(form, files.paths[0]) || nspans != 5 || n_arrangements != 17) {
        state.SkipWithError("the heaviest beam was not opened");
        return false;
    }
    return true;
}

// One open per repetition, the copies in turn, and the main window repainted.
void BM_window_heaviest_beam_open(benchmark::State& state) {
    frmMain& form = Main_window();
    if (!Open_heaviest_beam(state, form)) return;
    const Heaviest_beam_files& files = Heaviest_files();
    size_t next = current_file == files.paths[0].toStdString() ? 1 : 0;
    bool opened = true;
    for (auto _ : state) {
        opened = Open_through_file_menu(form, files.paths[next]) && opened;
        Repaint(form);
        next = 1 - next;
        benchmark::DoNotOptimize(env_m_max[1][2]);
    }
    if (!opened || n_arrangements != 17) state.SkipWithError("an open failed or nothing was calculated");
}

// A value of the first G uniform row changed and back, OK in the G window.
void BM_window_heaviest_beam_load_change(benchmark::State& state) {
    frmMain& form = Main_window();
    if (!Open_heaviest_beam(state, form)) return;
    // The file's text, taken at the first repetition; the last puts it back.
    static const std::string shown = load_boxes->Text(Load_group::G, Load_kind::uniform, load_col::q, 0);
    std::string typed = shown;
    const std::optional<float> value = Text_to_number(typed);
    if (!value) {
        state.SkipWithError("the first G uniform row holds no value");
        return;
    }
    static bool turn = false;
    Change_and_repaint(state, turn, form, Load_group::G, Load_kind::uniform, load_col::q, Number_text(*value + 0.5),
                       shown);
    if (n_arrangements != 17) state.SkipWithError("nothing was calculated");
}

// The length of span 3 changed and back in its box of the main window.
void BM_window_heaviest_beam_span_change(benchmark::State& state) {
    frmMain& form = Main_window();
    if (!Open_heaviest_beam(state, form)) return;
    Text_box* box = form.Txtfelt[2];
    // The file's length, taken at the first repetition; the last puts it back.
    // The longer span keeps every load row on it.
    static const QString shown = box->Text();
    static const QString longer = QString::fromStdString(Number_text(ffl_s[3] + 0.5));
    static bool turn = false;
    for (auto _ : state) {
        box->Set_text(Next_turn(turn) ? longer : shown);
        Txtfelt_LostFocus(form, 2);
        Repaint(form);
        benchmark::DoNotOptimize(env_m_max[1][2]);
    }
    if (span_input_error || n_arrangements != 17)
        state.SkipWithError("the change was refused or nothing was calculated");
}

double Percentile_95(const std::vector<double>& v) {
    if (v.empty()) return 0.0;
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    const size_t i = static_cast<size_t>(std::ceil(0.95 * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(i, sorted.size() - 1)];
}

// Argument: 0 the concentrated loads spread over the spans, 1 all on span 3.
void BM_window_worst_case(benchmark::State& state) {
    frmMain& form = Main_window();
    static int entered = -1;
    const int concentrated = static_cast<int>(state.range(0));
    if (entered != concentrated) {
        if (!Enter_worst_case(form, concentrated != 0)) {
            state.SkipWithError("the worst case was not taken");
            return;
        }
        entered = concentrated;
    }
    static bool turn = false;
    Change_and_repaint(state, turn, form, Load_group::G, Load_kind::uniform, load_col::q, "3", "3.5");
    int most = 0;
    for (int s = 1; s <= 5; ++s) most = std::max<int>(most, nxtot_s[s]);
    state.counters["arrangements"] = n_arrangements;
    state.counters["most_points"] = most;
}

// The start-up project as the program opens it: Q1 on span 1 changed.
void BM_window_start_up_beam(benchmark::State& state) {
    frmMain& form = Main_window();
    if (nspans != 2) {
        state.SkipWithError("runs before the worst case only");
        return;
    }
    static bool turn = false;
    Change_and_repaint(state, turn, form, Load_group::Q1, Load_kind::uniform, load_col::q, "4.5", "4");
}

// The start-up project's recalculation alone with the main window's services
// (the load pictures, the result pictures and the section labels drawn).
void BM_window_start_up_recalculation(benchmark::State& state) {
    Main_window();
    if (nspans != 2) {
        state.SkipWithError("runs before the worst case only");
        return;
    }
    for (auto _ : state) {
        Run_calculation();
        benchmark::DoNotOptimize(env_m_max[1][2]);
    }
}

constexpr int changes = 200;

BENCHMARK(BM_window_start_up_recalculation)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(changes)
    ->ComputeStatistics("p95", Percentile_95)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_window_start_up_beam)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(changes)
    ->ComputeStatistics("p95", Percentile_95)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_window_worst_case)
    ->ArgName("concentrated")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(changes)
    ->ComputeStatistics("p95", Percentile_95)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_window_heaviest_beam_open)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(changes)
    ->ComputeStatistics("p95", Percentile_95)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_window_heaviest_beam_load_change)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(changes)
    ->ComputeStatistics("p95", Percentile_95)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_window_heaviest_beam_span_change)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(changes)
    ->ComputeStatistics("p95", Percentile_95)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen, with the data and settings folders in a temporary folder:
    // the benchmark never touches the real home folder.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir home;
    const QByteArray base = home.path().toLocal8Bit();
    setenv("XDG_DATA_HOME", (base + "/data").constData(), 1);
    setenv("XDG_CONFIG_HOME", (base + "/config").constData(), 1);
    setenv("XDG_CACHE_HOME", (base + "/cache").constData(), 1);
    setenv("HOME", base.constData(), 1);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Vexo EC");
    Apply_program_style(app);
    // A text cursor that never blinks: the grab is the same at every run.
    QApplication::setCursorFlashTime(0);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Grab of the last state for a look at what was measured.
    if (const char* png = std::getenv("VEXO_BENCH_GRAB")) Main_window().grab().save(QString::fromLocal8Bit(png));
    delete window;
    return 0;
}
