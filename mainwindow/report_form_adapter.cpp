#include "mainwindow/report_form_adapter.h"

#include <QObject>

#include "mainwindow/frm_main.h"
#include "mainwindow/section_checks.h"
#include "platform/picture_box.h"

QImage Main_window_report_form::Section_sketch(const Section_type& type) const {
    // The picture of the type's sketch box, or the same drawing while the
    // box holds none.
    const auto& table = Section_type_table();
    if (&type >= table.data() && &type < table.data() + table.size()) {
        const auto tab = static_cast<size_t>(&type - table.data());
        const Picture_box* box = form_.*(Section_types()[tab].sketch);
        if (box && !box->Picture().isNull()) return box->Picture();
    }
    return memory_report_form.Section_sketch(type);
}

namespace {

// Lives as a child of the form, so the interface goes when the form does.
class Report_form_holder : public QObject {
public:
    explicit Report_form_holder(frmMain& form) : QObject(&form), adapter(form) {
        setObjectName(QStringLiteral("report_form_holder"));
        report_form = &adapter;
    }
    ~Report_form_holder() override {
        if (report_form == &adapter) report_form = &memory_report_form;
    }
    Main_window_report_form adapter;
};

}  // namespace

void Install_report_form(frmMain& form) {
    QObject* found = form.findChild<QObject*>(QStringLiteral("report_form_holder"), Qt::FindDirectChildrenOnly);
    auto* holder = found ? static_cast<Report_form_holder*>(found) : new Report_form_holder(form);
    report_form = &holder->adapter;
}
