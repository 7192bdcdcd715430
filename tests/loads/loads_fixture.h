// Shared set-up of the load-input tests: a reference beam of two 5 m spans on
// rollers, empty load boxes held in memory, and a services object that
// captures every message box instead of showing it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "analysis/services.h"
#include "common/number_text.h"
#include "loads/load_boxes.h"
#include "tests/support/core/beam_setup.h"

struct Captured_message {
    std::string text;
    std::string title;
    int style = -1;
};

struct Load_message_services : Services {
    std::vector<Captured_message> shown;
    int Message_box(const std::string& text, const std::string& title, int style) override {
        shown.push_back({text, title, style});
        return msgbox::answer_ok;
    }
};

// Everything the readers read or write, back to the state at process start.
inline void Reset_load_input_state() {
    Clear_load_tables();
    g_point_npos = {};
    g_point_pos = {};
    q1_point_npos = {};
    q1_point_pos = {};
    q2_point_npos = {};
    q2_point_pos = {};
    g_mom_npos = {};
    g_mom_pos = {};
    q1_mom_npos = {};
    q1_mom_pos = {};
    q2_mom_npos = {};
    q2_mom_pos = {};
    no_load_g = no_load_q1 = no_load_q2 = false;
    span_loaded = {};
    overlap_found = double_uniform = duplicate_position = shared_support_moment = no_loads = false;
    load_input_error = false;
    nxtot_s = {};
    xl_s = {};
    nxplot_s = {};
    xplot_s = {};
    nspans = 0;
    ffl_s = {};
    nnodes = 0;
    sup_type = {};
    nsupvenstre_s.clear();
    nsuphoyre_s.clear();
    lang = "Eng";
    decimal_comma = false;
    self_weight_on = false;
}

// Spans of the given lengths with the given end codes; inner supports rollers.
inline void Set_test_beam(std::initializer_list<float> lengths, const std::string& left = "R",
                          const std::string& right = "R") {
    nspans = static_cast<int16_t>(lengths.size());
    nnodes = static_cast<int16_t>(nspans + 1);
    int s = 1;
    for (float length : lengths) ffl_s[s++] = length;
    sup_type = {};
    for (int node = 1; node <= nnodes; ++node) sup_type[node] = "R";
    sup_type[1] = left;
    sup_type[nnodes] = right;
    nsupvenstre_s = left;
    nsuphoyre_s = right;
}

// A steel general section on every span (Iyy 8e7 mm4) and the Eurocode
// factors of 6.10a: on the test beam nothing but the loads blocks the analysis.
inline void Set_steel_general_section() {
    section_type = "Generell";
    for (int s = 0; s <= 5; ++s) {
        iyy_generell[s] = 8.0e7f;
        wyy_generell[s] = 5.0e5f;
        azz_generell[s] = 2.0e3f;
        a_generell[s] = 5.0e3f;
    }
    same_all_generell = true;
    emod = 210000.0;
    density = 7850.0f;
    annex = "Euc";
    equation = "610a";
}

class Loads_test : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_load_input_state();
        Set_test_beam({5.0f, 5.0f});
        memory_load_boxes.Clear();
        old_boxes_ = load_boxes;
        load_boxes = &memory_load_boxes;
        old_services_ = services;
        services = &capture_;
    }
    void TearDown() override {
        services = old_services_;
        load_boxes = old_boxes_;
        memory_load_boxes.Clear();
        Reset_load_input_state();
    }

    // Writes the texts of one row of boxes, column 0 (span) first.
    static void Put(Load_group g, Load_kind k, int row, std::initializer_list<const char*> texts) {
        int column = 0;
        for (const char* text : texts) memory_load_boxes.Set_text(g, k, column++, row, text);
    }
    static std::string Box(Load_group g, Load_kind k, int column, int row) {
        return memory_load_boxes.Text(g, k, column, row);
    }
    // The boxes coloured green, as (column, row), in order.
    static std::vector<std::pair<int, int>> Green_boxes(Load_group g, Load_kind k) {
        std::vector<std::pair<int, int>> green;
        for (const auto& [key, rgb] : memory_load_boxes.colours) {
            const auto& [group, kind, column, row] = key;
            if (group == g && kind == k && rgb == load_box_error_colour) green.emplace_back(column, row);
        }
        return green;
    }

    Load_message_services capture_;

private:
    Load_boxes* old_boxes_ = nullptr;
    Services* old_services_ = nullptr;
};
