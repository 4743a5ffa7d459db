// A package or save file as JSON, for a person who wants to see what it holds.
#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

#include <optional>

namespace lurova::content {

// The stream as JSON keyed by field name; the reason as `problem` when it is no package or save file.
std::optional<nlohmann::ordered_json> dumpStream(const QByteArray& bytes, QString& problem);

} // namespace lurova::content
