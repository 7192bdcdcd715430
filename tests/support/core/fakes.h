#pragma once
// Fakes of the main window and of the neighbouring services for the core
// tests. Install them with Scoped_fakes; everything the analysis does through
// them is recorded for the test to inspect.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/main_form.h"
#include "analysis/services.h"

// The controls of the main window as maps keyed by (object name, index);
// index -1 for a control that is not in an array.
struct Fake_main_form : Main_form {
    using Key = std::pair<std::string, int>;

    std::map<Key, std::string> texts;
    std::map<Key, bool> visible;
    std::map<Key, bool> enabled;
    std::map<Key, uint32_t> colours;
    std::map<Key, bool> values;
    std::vector<Key> focus_calls;  // every Set_focus in order
    std::string caption;

    void Set_text(const std::string& name, int index, const std::string& text) override;
    std::string Text(const std::string& name, int index) const override;
    void Set_visible(const std::string& name, int index, bool value) override;
    void Set_enabled(const std::string& name, int index, bool value) override;
    void Set_back_colour(const std::string& name, int index, uint32_t rgb) override;
    void Set_value(const std::string& name, int index, bool value) override;
    void Set_focus(const std::string& name, int index) override;
    void Set_caption(const std::string& text) override;

    // The text of a control; "" when it was never written.
    std::string text(const std::string& name, int index = -1) const { return Text(name, index); }
    // Whether a visibility (enabled, value) was written, and what.
    bool has_visible(const std::string& name, int index = -1) const;
    bool is_visible(const std::string& name, int index = -1) const;
    bool is_enabled(const std::string& name, int index = -1) const;
    bool value(const std::string& name, int index = -1) const;
    // The control last given the focus; ("", -1) when none.
    Key focused() const;
};

// Services that record every call by name with its arguments as texts.
struct Recording_services : Services {
    struct Call {
        std::string name;
        std::vector<std::string> args;
    };
    struct Message {
        std::string text;
        std::string title;
        int style = 0;
    };

    std::vector<Call> calls;
    std::vector<Message> messages;  // every Message_box, in order
    // Answers returned by Message_box, front first; answer_ok once empty.
    std::deque<int> answers;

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
    void Set_main_captions_eng() override;
    void Set_main_captions_nor() override;
    void Set_section_captions_eng() override;
    void Set_section_captions_nor() override;
    void Show_annex_controls_nor() override;
    void Show_annex_controls_swe() override;
    void Show_annex_controls_ec() override;
    void Show_annex_controls_fin() override;
    void Show_annex_controls_den() override;
    void Show_annex_controls_uk() override;
    void Show_annex_controls_user() override;

    // Records a call; for fakes derived from this one.
    void record(std::string name, std::vector<std::string> args = {});
    // Number of calls of that name.
    int count(const std::string& name) const;
    // The calls of that name, in order.
    std::vector<Call> calls_of(const std::string& name) const;
    // The names of all calls, in order.
    std::vector<std::string> names() const;
    void clear();
};

// Number as the fakes record it: shortest text that reads back the same
// (10 -> "10", 0.5 -> "0.5").
std::string fake_number(double value);

// Installs the fakes as main_form, main_form_2 and services for the lifetime
// of the object and puts the previous ones back afterwards.
struct Scoped_fakes {
    Fake_main_form form;
    Recording_services services_fake;

    Scoped_fakes();
    ~Scoped_fakes();
    Scoped_fakes(const Scoped_fakes&) = delete;
    Scoped_fakes& operator=(const Scoped_fakes&) = delete;

private:
    Main_form* old_form_;
    Main_form* old_form_2_;
    Services* old_services_;
};
