#pragma once
// What the report needs of the main window: the sketch of a section type as
// its section panel shows it. The main window installs its own
// implementation at start-up; until then (and in tests) an in-memory form
// serves, which draws the sketch itself.

#include <QImage>
#include <QSize>

#include "analysis/sections.h"
#include "views/section_sketch.h"

struct Report_form {
    virtual ~Report_form() = default;

    // The sketch of the section type; a null image prints none.
    virtual QImage Section_sketch(const Section_type& type) const = 0;
};

// The form kept in memory: the sketch drawn at the size of the window's
// sketch box.
struct Memory_report_form : Report_form {
    QImage Section_sketch(const Section_type& type) const override {
        return Draw_section_sketch(type.shape, QSize(110, 110));
    }
};

inline Memory_report_form memory_report_form;
inline Report_form* report_form = &memory_report_form;
