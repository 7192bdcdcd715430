/*
 * Stands in for the main window and the services, so that tests can see what the analysis asked of
 * them. Scoped_fakes points the global interfaces at its own two members and restores the earlier
 * pointers when it ends. In between, the form keeps the last value written to each control, while
 * the services append every call to one list in order. Apart from Message_box, which also replies
 * from a queue, the service overrides do nothing but record.
 */
#include "tests/support/core/fakes.h"

#include <algorithm>
#include <charconv>

// A float argument is widened to double first, so 0.1f is recorded as "0.10000000149011612", not
// "0.1". The shortest form may also be scientific: 100000 gives "1e+05". Expected texts are best
// built with this same function.
std::string fake_number(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is cut at result.ptr.
    return std::string(buffer, result.ptr);
}

namespace {
// Looks up without inserting, which operator[] would do, so reading a control never makes it seem
// written. The null pointer keeps "never written" apart from a stored false or empty text.
template <typename V>
const V* find(const std::map<Fake_main_form::Key, V>& map, const std::string& name, int index) {
    auto it = map.find({name, index});
    return it == map.end() ? nullptr : &it->second;
}
}  // namespace

// ---- Fake_main_form --------------------------------------------------------------
void Fake_main_form::Set_text(const std::string& name, int index, const std::string& text) {
    // A second write to the same control replaces the first; only focus changes keep a history.
    texts[{name, index}] = text;
}
std::string Fake_main_form::Text(const std::string& name, int index) const {
    const auto* t = find(texts, name, index);
    return t ? *t : std::string();
}
// Writing false still creates an entry, and that entry is what has_visible looks for.
void Fake_main_form::Set_visible(const std::string& name, int index, bool value) { visible[{name, index}] = value; }
void Fake_main_form::Set_enabled(const std::string& name, int index, bool value) { enabled[{name, index}] = value; }
void Fake_main_form::Set_back_colour(const std::string& name, int index, uint32_t rgb) { colours[{name, index}] = rgb; }
void Fake_main_form::Set_value(const std::string& name, int index, bool value) { values[{name, index}] = value; }
void Fake_main_form::Set_focus(const std::string& name, int index) { focus_calls.push_back({name, index}); }
void Fake_main_form::Set_caption(const std::string& text) { caption = text; }

bool Fake_main_form::has_visible(const std::string& name, int index) const {
    return find(visible, name, index) != nullptr;
}
// False means either hidden or never written; has_visible tells the two apart. is_enabled and
// value read the same way but have no such partner.
bool Fake_main_form::is_visible(const std::string& name, int index) const {
    const auto* v = find(visible, name, index);
    return v && *v;
}
bool Fake_main_form::is_enabled(const std::string& name, int index) const {
    const auto* v = find(enabled, name, index);
    return v && *v;
}
bool Fake_main_form::value(const std::string& name, int index) const {
    const auto* v = find(values, name, index);
    return v && *v;
}
Fake_main_form::Key Fake_main_form::focused() const { return focus_calls.empty() ? Key{"", -1} : focus_calls.back(); }

// ---- Recording_services ----------------------------------------------------------
void Recording_services::record(std::string name, std::vector<std::string> args) {
    calls.push_back({std::move(name), std::move(args)});
}
int Recording_services::count(const std::string& name) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.name == name; }));
}
// Returns copies, so the result stays usable after clear() or further calls.
std::vector<Recording_services::Call> Recording_services::calls_of(const std::string& name) const {
    std::vector<Call> out;
    for (const auto& c : calls)
        if (c.name == name) out.push_back(c);
    return out;
}
std::vector<std::string> Recording_services::names() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.name);
    return out;
}
// Queued answers are kept, so replies set up beforehand still apply after the log is emptied.
void Recording_services::clear() {
    calls.clear();
    messages.clear();
}

// Each box is logged twice, as a call with texts and as a Message with its style still a number.
// One answer is used up per box: with 6 and 7 queued, three boxes return 6, 7 and answer_ok.
int Recording_services::Message_box(const std::string& text, const std::string& title, int style) {
    record("Message_box", {text, title, std::to_string(style)});
    messages.push_back({text, title, style});
    if (answers.empty()) return msgbox::answer_ok;
    const int a = answers.front();
    answers.pop_front();
    return a;
}
// The number is passed by reference but only read, so the caller's variable keeps its value. The
// same holds for the other reference parameters below.
void Recording_services::Show_message_eng(int16_t& number) { record("Show_message_eng", {std::to_string(number)}); }
void Recording_services::Show_message_nor(int16_t& number) { record("Show_message_nor", {std::to_string(number)}); }
void Recording_services::Clear_picture(const std::string& picture) { record("Clear_picture", {picture}); }
void Recording_services::Set_scale(const std::string& picture, float x1, float y1, float x2, float y2) {
    record("Set_scale", {picture, fake_number(x1), fake_number(y1), fake_number(x2), fake_number(y2)});
}
void Recording_services::Redraw_load_pictures() { record("Redraw_load_pictures"); }
// Only the request is logged; the load tables keep their rows, so a test that needs them empty
// must clear them itself.
void Recording_services::Clear_permanent_loads() { record("Clear_permanent_loads"); }
void Recording_services::Clear_q1_loads() { record("Clear_q1_loads"); }
void Recording_services::Clear_q2_loads() { record("Clear_q2_loads"); }
void Recording_services::Compact_permanent_load_rows() { record("Compact_permanent_load_rows"); }
void Recording_services::Compact_q1_load_rows() { record("Compact_q1_load_rows"); }
void Recording_services::Plot_max_results(const std::string& moment_picture, const std::string& deflection_picture) {
    record("Plot_max_results", {moment_picture, deflection_picture});
}
// Records margin and top as they arrive and computes no new values for them.
void Recording_services::Plot_beam_geometry(const std::string& picture, float& margin, float& top) {
    record("Plot_beam_geometry", {picture, fake_number(margin), fake_number(top)});
}
void Recording_services::Set_section_prop_label(const std::string& name, int index, const std::string& text) {
    record("Set_section_prop_label", {name, std::to_string(index), text});
}
void Recording_services::Load_default_data() { record("Load_default_data"); }
void Recording_services::Show_recent_files() { record("Show_recent_files"); }
void Recording_services::File_menu(int16_t& action) { record("File_menu", {std::to_string(action)}); }
void Recording_services::Open_recent_file(int16_t& k) { record("Open_recent_file", {std::to_string(k)}); }
void Recording_services::Set_span_draw_widths(float& margin) { record("Set_span_draw_widths", {fake_number(margin)}); }
void Recording_services::Print_report() { record("Print_report"); }
void Recording_services::Set_main_captions_eng() { record("Set_main_captions_eng"); }
void Recording_services::Set_main_captions_nor() { record("Set_main_captions_nor"); }
void Recording_services::Set_section_captions_eng() { record("Set_section_captions_eng"); }
void Recording_services::Set_section_captions_nor() { record("Set_section_captions_nor"); }
void Recording_services::Show_annex_controls_nor() { record("Show_annex_controls_nor"); }
void Recording_services::Show_annex_controls_swe() { record("Show_annex_controls_swe"); }
void Recording_services::Show_annex_controls_ec() { record("Show_annex_controls_ec"); }
void Recording_services::Show_annex_controls_fin() { record("Show_annex_controls_fin"); }
void Recording_services::Show_annex_controls_den() { record("Show_annex_controls_den"); }
void Recording_services::Show_annex_controls_uk() { record("Show_annex_controls_uk"); }
void Recording_services::Show_annex_controls_user() { record("Show_annex_controls_user"); }

// ---- Scoped_fakes ----------------------------------------------------------------
Scoped_fakes::Scoped_fakes() : old_form_(main_form), old_form_2_(main_form_2), old_services_(services) {
    // The earlier pointers were saved in the initialiser list, before these lines replace them.
    // Both form pointers share one fake, so writes through either land in the same maps.
    main_form = &form;
    main_form_2 = &form;
    services = &services_fake;
}
// Nested instances must end in reverse order, as block scope ensures; otherwise a pointer to a
// destroyed fake would be put back.
Scoped_fakes::~Scoped_fakes() {
    main_form = old_form_;
    main_form_2 = old_form_2_;
    services = old_services_;
}
