/*
 * Reads and writes string settings through short-lived QSettings objects. Each function opens its
 * own store, already inside the section's group, and the store's destruction at the end of the
 * call writes out pending changes.
 */
#include "platform/settings_store.h"

#include <QSettings>
#include <memory>

namespace {
// One INI file per application in the user's configuration folder
// ("Velmarok 2020/<application>.ini"), one group per section.
std::unique_ptr<QSettings> Section(const QString& application, const QString& section) {
    auto store = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Velmarok 2020"), application);
    store->beginGroup(section);
    return store;
}
}  // namespace

QString Get_setting(const QString& application, const QString& section, const QString& key,
                    const QString& default_value) {
    // The temporary store lives until the whole expression is done, so the value is a QString
    // before it closes.
    return Section(application, section)->value(key, default_value).toString();
}

void Save_setting(const QString& application, const QString& section, const QString& key, const QString& value) {
    Section(application, section)->setValue(key, value);
}

void Save_settings(const QString& application, const QString& section,
                   const std::vector<std::pair<QString, QString>>& values) {
    // One store serves the whole list, so it is opened and written out once; a key listed twice
    // keeps its last value.
    const auto store = Section(application, section);
    for (const auto& [key, value] : values) store->setValue(key, value);
}

void Delete_setting(const QString& application, const QString& section, const QString& key) {
    Section(application, section)->remove(key);
}

std::vector<std::pair<QString, QString>> Get_all_settings(const QString& application, const QString& section) {
    const auto store = Section(application, section);
    std::vector<std::pair<QString, QString>> all;
    // childKeys lists only keys directly in the group; a key containing a slash lies in a subgroup
    // and is left out.
    for (const QString& key : store->childKeys()) all.emplace_back(key, store->value(key).toString());
    return all;
}
