#include "files/recent_files.h"

#include <QAction>
#include <QVariant>

#include "mainwindow/frm_main.h"
#include "platform/settings_store.h"

namespace {
// The path an entry shows, kept beside its caption: a menu caption treats
// "&" as an access key, so the caption doubles it.
constexpr const char* path_property = "recent_path";
}  // namespace

QString Recent_files_application() { return QStringLiteral("VEXO-VORN "); }
QString Recent_files_section() { return QStringLiteral("Recent Files"); }
QString Recent_file_key(int n) { return QStringLiteral("RecentFile%1").arg(n); }

QString Recent_file(int n)
{
    return Get_setting(Recent_files_application(), Recent_files_section(), Recent_file_key(n));
}

void Set_recent_file(int n, const QString& path)
{
    Save_setting(Recent_files_application(), Recent_files_section(), Recent_file_key(n), path);
}

void Show_recent_files(const std::array<QAction*, 5>& mnurecentfile)
{
    if (Recent_file(1).isEmpty()) return;
    if (mnurecentfile[0]) mnurecentfile[0]->setVisible(true);
    // Only the four keys are read: a store holding more has no entries for them.
    for (int n = 1; n <= recent_file_count; ++n) {
        const QString path = Recent_file(n);
        QAction* entry = mnurecentfile[static_cast<size_t>(n)];
        if (path.isEmpty() || !entry) continue;
        QString caption = QString::number(n) + QStringLiteral(". ") + path;
        entry->setText(caption.replace(u'&', QStringLiteral("&&")));
        entry->setProperty(path_property, path);
        entry->setVisible(true);
    }
}

void Show_recent_files()
{
    if (frmMain* form = frmMain::Instance()) Show_recent_files(form->mnurecentfile);
}

QString Recent_entry_path(const QAction* entry)
{
    if (!entry) return {};
    const QVariant path = entry->property(path_property);
    return path.isValid() ? path.toString() : QString();
}
