#include "files/recent_files.h"

#include <QAction>
#include <QVariant>
#include <utility>
#include <vector>

#include "files/project_form.h"
#include "platform/settings_store.h"

namespace {
// The path an entry shows, kept beside its caption: a menu caption treats
// "&" as an access key, so the caption doubles it.
constexpr const char* path_property = "recent_path";
}  // namespace

QString Recent_files_application() { return QStringLiteral("VEXO-VORN "); }
QString Recent_files_section() { return QStringLiteral("Recent Files"); }
QString Recent_file_key(int n) { return QStringLiteral("RecentFile%1").arg(n); }

QString Recent_file(int n) {
    return Get_setting(Recent_files_application(), Recent_files_section(), Recent_file_key(n));
}

void Set_recent_file(int n, const QString& path) {
    Save_setting(Recent_files_application(), Recent_files_section(), Recent_file_key(n), path);
}

void Show_recent_entry(QAction* entry, int n, const QString& path) {
    if (!entry) return;
    if (n > 0) {
        QString caption = QString::number(n) + QStringLiteral(". ") + path;
        entry->setText(caption.replace(u'&', QStringLiteral("&&")));
        entry->setProperty(path_property, path);
    }
    entry->setVisible(true);
}

namespace {

// Shows the list through show(n, path), as both forms of the menu need.
template <class Show>
void Show_list(Show&& show) {
    if (Recent_file(1).isEmpty()) return;
    show(0, QString());
    // Only the four keys are read: a store holding more has no entries for them.
    for (int n = 1; n <= recent_file_count; ++n) {
        const QString path = Recent_file(n);
        if (!path.isEmpty()) show(n, path);
    }
}

}  // namespace

void Show_recent_files(const std::array<QAction*, 5>& mnurecentfile) {
    Show_list([&](int n, const QString& path) { Show_recent_entry(mnurecentfile[static_cast<size_t>(n)], n, path); });
}

void Show_recent_files() {
    Show_list([](int n, const QString& path) { project_form->Show_recent_entry(n, path.toStdString()); });
}

QString Recent_entry_path(const QAction* entry) {
    if (!entry) return {};
    const QVariant path = entry->property(path_property);
    return path.isValid() ? path.toString() : QString();
}

namespace {

// The entries that change, written to the store at once (one write of the
// file instead of one per entry).
void Set_recent_files(const std::vector<std::pair<int, QString>>& entries) {
    std::vector<std::pair<QString, QString>> values;
    for (const auto& [n, path] : entries) values.emplace_back(Recent_file_key(n), path);
    Save_settings(Recent_files_application(), Recent_files_section(), values);
}

}  // namespace

void Push_recent_file(const std::string& path) {
    std::vector<std::pair<int, QString>> entries;
    for (int i = 3; i >= 1; --i) {
        const QString value = Recent_file(i);
        if (!value.isEmpty()) entries.emplace_back(i + 1, value);
    }
    entries.emplace_back(1, QString::fromStdString(path));
    Set_recent_files(entries);
}

void Promote_recent_file(const std::string& path, int16_t k) {
    std::vector<std::pair<int, QString>> entries;
    if (k >= 2 && k <= recent_file_count)
        for (int i = k; i >= 2; --i) entries.emplace_back(i, Recent_file(i - 1));
    entries.emplace_back(1, QString::fromStdString(path));
    Set_recent_files(entries);
}

void Add_recent_file(const std::string& path) {
    for (int16_t k = 1; k <= recent_file_count; ++k) {
        if (project_form->Recent_entry_path(k) == path) {
            Promote_recent_file(path, k);
            return;
        }
    }
    Push_recent_file(path);
}
