#pragma once
// The per-user settings store: string values under an application name, a
// section and a key (an INI file in the user's configuration folder).

#include <QString>
#include <utility>
#include <vector>

// The value stored under application/section/key, or default_value when the
// key was never written.
QString Get_setting(const QString& application, const QString& section, const QString& key,
                    const QString& default_value = {});

void Save_setting(const QString& application, const QString& section, const QString& key, const QString& value);

// Several keys of one section, in order, written to the store at once.
void Save_settings(const QString& application, const QString& section,
                   const std::vector<std::pair<QString, QString>>& values);

void Delete_setting(const QString& application, const QString& section, const QString& key);

// Every key of a section with its value, in the store's key order.
std::vector<std::pair<QString, QString>> Get_all_settings(const QString& application, const QString& section);
