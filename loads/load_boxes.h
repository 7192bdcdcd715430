// The boxes of the three load windows are the only store of the load rows.
// The readers reach them through this narrow interface, so that they run
// without widgets: the load windows install their own implementation at
// start-up; until then (and in tests) an in-memory set of boxes serves.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/load_tables.h"  // Load_group, Load_kind, load_col

// Box colours as 0xRRGGBB: the green of a focused or refused box, and white.
inline constexpr uint32_t load_box_error_colour = 0x00FF00;
inline constexpr uint32_t load_box_passed_colour = 0xFFFFFF;

// Rows (boxes 0..rows-1) and columns of each kind.
int16_t Load_box_rows(Load_kind kind);
int Load_box_columns(Load_kind kind);
// The object name of a box array, e.g. "TxtfeltE_j", "TxtQ1N_2_t", "TxtcN".
std::string Load_box_name(Load_group group, Load_kind kind, int column);

struct Load_boxes {
    virtual ~Load_boxes() = default;
    // Text of box `row` (0-based box index) of a column.
    virtual std::string Text(Load_group group, Load_kind kind, int column, int row) const = 0;
    virtual void Set_text(Load_group group, Load_kind kind, int column, int row, const std::string& text) = 0;
    virtual void Set_back_colour(Load_group group, Load_kind kind, int column, int row, uint32_t rgb) = 0;
    virtual void Set_focus(Load_group group, Load_kind kind, int column, int row) = 0;
    // Makes the group's load window visible (without blocking the main window).
    virtual void Show_window(Load_group group) = 0;
    // Runs `show`, which puts up a message box in the current language (a
    // numbered message of loads/messages.h, a value beyond its limit), over
    // the group's load window.
    virtual void Show_message_over(Load_group group, const std::function<void()>& show) = 0;
};

// Boxes kept in memory: what the readers see before the windows exist, and
// what tests fill and examine.
struct Memory_load_boxes : Load_boxes {
    using Key = std::tuple<Load_group, Load_kind, int, int>;  // group, kind, column, row
    std::map<Key, std::string> texts;
    std::map<Key, uint32_t> colours;
    std::optional<Key> focus;
    std::array<bool, 3> window_shown{};  // by group

    std::string Text(Load_group group, Load_kind kind, int column, int row) const override;
    void Set_text(Load_group group, Load_kind kind, int column, int row, const std::string& text) override;
    void Set_back_colour(Load_group group, Load_kind kind, int column, int row, uint32_t rgb) override;
    void Set_focus(Load_group group, Load_kind kind, int column, int row) override;
    void Show_window(Load_group group) override;
    void Show_message_over(Load_group group, const std::function<void()>& show) override;

    // Empties every box and forgets colours, focus and shown windows.
    void Clear();
    // Colour of a box, if anything coloured it.
    std::optional<uint32_t> Colour(Load_group group, Load_kind kind, int column, int row) const;
};

inline Memory_load_boxes memory_load_boxes;
inline Load_boxes* load_boxes = &memory_load_boxes;
