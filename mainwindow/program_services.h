#pragma once
// The program's own services: each operation that the analysis and the
// windows call through Services goes to the module that provides it
// (message boxes, the numbered messages, the pictures of the main window,
// the load input, the result views, the captions and annex panels, the
// default data and the recent-file list).

#include "mainwindow/main_window_services.h"

struct Program_services : Main_window_services {
    int Message_box(const std::string& text, const std::string& title, int style) override;
    void Show_message_eng(int16_t& number) override;
    void Show_message_nor(int16_t& number) override;

    void Clear_picture(const std::string& picture) override;
    void Set_scale(const std::string& picture, float x1, float y1, float x2, float y2) override;

    void Redraw_load_pictures() override;
    void Clear_permanent_loads() override;
    void Clear_q1_loads() override;
    void Clear_q2_loads() override;
    void Compact_permanent_load_rows() override;
    void Compact_q1_load_rows() override;

    void Plot_max_results(const std::string& moment_picture, const std::string& deflection_picture) override;
    void Plot_beam_geometry(const std::string& picture, float& margin, float& top) override;
    void Set_section_prop_label(const std::string& name, int index, const std::string& text) override;

    void Load_default_data() override;

    void Show_recent_files() override;
    void File_menu(int16_t& action) override;
    void Open_recent_file(int16_t& k) override;
    void Set_span_draw_widths(float& margin) override;

    void Print_report() override;
};
