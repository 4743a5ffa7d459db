// What the person who runs the app may configure: addresses and keys, in one commented file.
#pragma once

#include <QHash>
#include <QProcessEnvironment>
#include <QString>

namespace lurova {

// The known names, with their explanations, are the table in Settings.cpp.
class Settings {
public:
    static constexpr const char* kFileName = "settings.conf";

    // Reads the file, writing a commented one when there is none. A variable of the environment overrides
    // it: "ai.key" by LUROVA_AI_KEY.
    static Settings load(const QString& path, const QProcessEnvironment& environment);
    // Every name with its variable and meaning, for --help.
    static QString describe();

    // Empty when unset.
    QString value(const QString& name) const;
    void set(const QString& name, const QString& value) { m_values.insert(name, value); }

private:
    QHash<QString, QString> m_values;
};

} // namespace lurova
