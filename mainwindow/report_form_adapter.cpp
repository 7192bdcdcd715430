/*
 * Gives the report the sketch held by the main window for a section type, or the in-memory form's
 * drawing when there is none.
 */
#include "mainwindow/report_form_adapter.h"

#include "mainwindow/frm_main.h"
#include "mainwindow/seam_holder.h"
#include "mainwindow/section_checks.h"
#include "platform/picture_box.h"

QImage Main_window_report_form::Section_sketch(const Section_type& type) const {
    // The picture of the type's sketch box, or the same drawing while the
    // box holds none.
    const auto& table = Section_type_table();
    // Only an element of the table itself has an index to use; a copied Section_type lies outside
    // the range and takes the fallback.
    if (&type >= table.data() && &type < table.data() + table.size()) {
        const auto tab = static_cast<size_t>(&type - table.data());
        const Picture_box* box = form_.*(Section_types()[tab].sketch);
        if (box && !box->Picture().isNull()) return box->Picture();
    }
    return memory_report_form.Section_sketch(type);
}

void Install_report_form(frmMain& form) {
    Install_seam<Main_window_report_form>(form, QStringLiteral("report_form_holder"), report_form, memory_report_form);
}
