#include "platform/settings_store.h"

#include <QSettings>

// One INI file per application in the user's configuration folder
// ("Velmarok 2020/<application>.ini"), one group per section.
#define VEXO_STORE(application) \
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmarok 2020"), application)

QString Get_setting(const QString& application, const QString& section, const QString& key,
                    const QString& default_value) {
    VEXO_STORE(application);
    store.beginGroup(section);
    return store.value(key, default_value).toString();
}

void Save_setting(const QString& application, const QString& section, const QString& key,
                  const QString& value) {
    VEXO_STORE(application);
    store.beginGroup(section);
    store.setValue(key, value);
}

void Delete_setting(const QString& application, const QString& section, const QString& key) {
    VEXO_STORE(application);
    store.beginGroup(section);
    store.remove(key);
}

std::vector<std::pair<QString, QString>> Get_all_settings(const QString& application,
                                                          const QString& section) {
    VEXO_STORE(application);
    store.beginGroup(section);
    std::vector<std::pair<QString, QString>> all;
    for (const QString& key : store.childKeys()) all.emplace_back(key, store.value(key).toString());
    return all;
}
