/*
 * Maps box coordinates to widget names and keeps an in-memory set of boxes that can stand in for
 * the load windows. The row and column counts come from Size_of, and a kind it does not know gives
 * 0, so loops over it do nothing. The memory boxes use one key of group, kind, column and row for
 * texts, colours and focus alike.
 */
#include "loads/load_boxes.h"

int16_t Load_box_rows(Load_kind kind) {
    const Load_kind_size* size = Size_of(kind);
    return size ? size->rows : int16_t{0};
}

int Load_box_columns(Load_kind kind) {
    const Load_kind_size* size = Size_of(kind);
    return size ? size->columns : 0;
}

std::string Load_box_name(Load_group group, Load_kind kind, int column) {
    const char* suffix = group == Load_group::G ? "E" : group == Load_group::Q1 ? "N" : "N_2";
    const std::string s = suffix;
    switch (kind) {
    case Load_kind::uniform: {
        static const char* const head[] = {"Txtfelt", "TxtQ"};
        if (column < 0 || column > 1) return {};
        // Group Q2 with column 1 gives "TxtQ" + "N_2" + "_j", that is "TxtQN_2_j".
        return head[column] + s + "_j";
    }
    case Load_kind::trapezoid: {
        static const char* const head[] = {"Txtfelt", "TxtQ1", "TxtQ2", "Txta", "Txtb"};
        if (column < 0 || column > 4) return {};
        return head[column] + s + "_t";
    }
    // Here only the span box carries an ending for the kind; the letters p and c already keep the
    // other two names apart from the moment boxes m and d.
    case Load_kind::point:
        if (column == 0) return "Txtfelt" + s + "_p";
        if (column == 1) return "Txtp" + s;
        if (column == 2) return "Txtc" + s;
        return {};
    case Load_kind::moment:
        if (column == 0) return "Txtfelt" + s + "_m";
        if (column == 1) return "Txtm" + s;
        if (column == 2) return "Txtd" + s;
        return {};
    }
    return {};
}

std::string Memory_load_boxes::Text(Load_group group, Load_kind kind, int column, int row) const {
    auto it = texts.find({group, kind, column, row});
    return it == texts.end() ? std::string() : it->second;
}

void Memory_load_boxes::Set_text(Load_group group, Load_kind kind, int column, int row, const std::string& text) {
    // An empty text is kept as no entry at all, which Text reads back as an empty string.
    if (text.empty())
        texts.erase({group, kind, column, row});
    else
        texts[{group, kind, column, row}] = text;
}

void Memory_load_boxes::Set_back_colour(Load_group group, Load_kind kind, int column, int row, uint32_t rgb) {
    colours[{group, kind, column, row}] = rgb;
}

void Memory_load_boxes::Set_focus(Load_group group, Load_kind kind, int column, int row) {
    focus = Key{group, kind, column, row};
}

void Memory_load_boxes::Show_window(Load_group group) { window_shown[static_cast<size_t>(group)] = true; }

void Memory_load_boxes::Show_message_over(Load_group, const std::function<void()>& show) { show(); }

void Memory_load_boxes::Clear() {
    texts.clear();
    colours.clear();
    focus.reset();
    window_shown = {};
}

std::optional<uint32_t> Memory_load_boxes::Colour(Load_group group, Load_kind kind, int column, int row) const {
    auto it = colours.find({group, kind, column, row});
    if (it == colours.end()) return std::nullopt;
    return it->second;
}
