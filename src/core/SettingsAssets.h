// The authored configuration that ships with the app, one JSON file per asset under settings/.
#pragma once

#include "model/Json.h"
#include "platform/Files.h"
#include "platform/ShippedFiles.h"

#include <QDebug>

namespace lurova {

// The asset of that name, or a new one when it is not shipped; one that cannot be read is reported.
template <class T>
T loadSettingsAsset(const ShippedFiles& shipped, const QString& name)
{
    const QString path = shipped.path("settings/" + name + ".json");
    const auto bytes = readFile(path);
    if (!bytes) {
        qInfo().noquote() << "No settings asset" << name << "is shipped; its defaults apply.";
        return T{};
    }
    QString error;
    auto asset = fromJsonText<T>(*bytes, &error);
    if (!asset) {
        qWarning().noquote() << QString("%1: %2").arg(path, error);
        return T{};
    }
    return std::move(*asset);
}

} // namespace lurova
