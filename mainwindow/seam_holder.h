#pragma once
// A window's adapter installed as the interface a lower layer reaches it by
// (the project files' project_form, the report's report_form). The adapter
// lives in a child of the form, so it goes when the form does, and the
// interface then falls back to its in-memory stand-in.

#include <QObject>
#include <QString>
#include <type_traits>

template <class Adapter, class Interface>
class Seam_holder : public QObject {
public:
    template <class Form>
    Seam_holder(Form& form, Interface*& seam, Interface& stand_in)
        : QObject(&form), adapter(form), seam_(seam), stand_in_(stand_in) {}
    ~Seam_holder() override {
        if (seam_ == &adapter) seam_ = &stand_in_;
    }
    Adapter adapter;

private:
    Interface*& seam_;
    Interface& stand_in_;
};

// Points seam at form's adapter, made once per form under the holder's name.
template <class Adapter, class Interface, class Form>
void Install_seam(Form& form, const QString& name, Interface*& seam, std::type_identity_t<Interface>& stand_in) {
    using Holder = Seam_holder<Adapter, Interface>;
    // A plain QObject lookup: a template class has no meta-object to cast by.
    QObject* found = form.template findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    auto* holder = static_cast<Holder*>(found);
    if (!holder) {
        holder = new Holder(form, seam, stand_in);
        holder->setObjectName(name);
    }
    seam = &holder->adapter;
}
