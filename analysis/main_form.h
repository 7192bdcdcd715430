#pragma once
// The analysis reaches the controls of the main window only through this
// interface. The main window implements it by object name; tests use a
// map-backed fake. A control that is not part of a control array has index -1.

#include <cstdint>
#include <string>

struct Main_form {
    virtual ~Main_form() = default;

    // Text of a text box, or the caption of a label, frame, button or window.
    virtual void Set_text(const std::string& name, int index, const std::string& text) {
        (void)name;
        (void)index;
        (void)text;
    }
    virtual std::string Text(const std::string& name, int index) const {
        (void)name;
        (void)index;
        return {};
    }
    virtual void Set_visible(const std::string& name, int index, bool visible) {
        (void)name;
        (void)index;
        (void)visible;
    }
    virtual void Set_enabled(const std::string& name, int index, bool enabled) {
        (void)name;
        (void)index;
        (void)enabled;
    }
    // Background colour as 0xRRGGBB.
    virtual void Set_back_colour(const std::string& name, int index, uint32_t rgb) {
        (void)name;
        (void)index;
        (void)rgb;
    }
    // Value of an option button or check box (true = selected / checked).
    // Writing a value raises the control's own event, as a user's change does.
    virtual void Set_value(const std::string& name, int index, bool value) {
        (void)name;
        (void)index;
        (void)value;
    }
    virtual void Set_focus(const std::string& name, int index) {
        (void)name;
        (void)index;
    }
    // The caption of the main window itself.
    virtual void Set_caption(const std::string& text) { (void)text; }
    // The outer size of the main window in twips, as it is now (windows that
    // size themselves from it read it when they open); the nominal size
    // when there is no window.
    virtual double Outer_width() const { return 15360; }
    virtual double Outer_height() const { return 10800; }
};

// A form that does nothing, so that code running before the window exists
// (and tests that do not care) never meets a null pointer.
inline Main_form null_main_form;
inline Main_form* main_form = &null_main_form;
// A second reference to the main window, used by the recent-file menu.
inline Main_form* main_form_2 = &null_main_form;
