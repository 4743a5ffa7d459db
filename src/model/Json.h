// Records as JSON objects keyed by field name, in declaration order: the device file, the online user record
// and the settings assets.
//
// Reading starts from the value given (a new record keeps its defaults for every key the JSON lacks). Unknown
// keys are ignored unless the reading asks otherwise. A value of the wrong kind is an error that names the
// field, like "renderedTexts[0].isOpened: expected true or false". Null reads as an absent value, an empty
// text or list or a new record, and leaves a number or a flag as it was; enumerations travel as their
// numbers.
#pragma once

#include "model/JsonKeys.h"
#include "model/Record.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lurova {

using Json = nlohmann::ordered_json;

struct JsonReading {
    // Settings assets that our own tool writes may refuse keys that no field has.
    bool rejectUnknownKeys = false;
};

class JsonRecordError : public std::runtime_error {
public:
    JsonRecordError(const std::string& path, const std::string& problem)
        : std::runtime_error(path.empty() ? problem : path + ": " + problem)
    {}
};

namespace json_detail {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {
    using Item = T;
};
template <class T>
struct IsList<Array<T>> : std::true_type {
    using Item = T;
};

Json floatJson(float value);
std::string kindOf(const Json& json);
[[noreturn]] void fail(const std::string& path, const std::string& expected, const Json& found);
std::optional<qint64> wholeNumber(const Json& json);

inline std::string member(const std::string& path, std::string_view name)
{
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

template <class T>
Json write(const T& value);

template <Record T>
Json writeRecord(const T& record)
{
    Json object = Json::object();
    forEachField(record, [&](std::string_view name, const auto& field) {
        object[std::string(name)] = write(field);
        for (const auto& alias : jsonAliases<T>) {
            if (alias.field == name) {
                object[std::string(alias.alias)] = object[std::string(name)];
            }
        }
    });
    return object;
}

template <class T>
Json write(const T& value)
{
    if constexpr (std::is_same_v<T, QString>) {
        return value.toStdString();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return floatJson(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        return value ? write(*value) : Json(nullptr);
    } else if constexpr (IsList<T>::value) {
        Json array = Json::array();
        for (const auto& item : value) {
            array.push_back(write(item));
        }
        return array;
    } else {
        static_assert(Record<T>, "a type the JSON forms do not know");
        return writeRecord(value);
    }
}

template <class T>
void read(const Json& json, T& value, const std::string& path, const JsonReading& reading);

template <Record T>
void readRecord(const Json& json, T& record, const std::string& path, const JsonReading& reading)
{
    if (!json.is_object()) {
        fail(path, "an object", json);
    }
    if (reading.rejectUnknownKeys) {
        for (const auto& [key, item] : json.items()) {
            bool known = false;
            forEachField(record, [&](std::string_view name, const auto&) { known = known || name == key; });
            for (const auto& alias : jsonAliases<T>) {
                known = known || alias.alias == key;
            }
            if (!known) {
                throw JsonRecordError(member(path, key), "no such field");
            }
        }
    }
    forEachField(record, [&](std::string_view name, auto& field) {
        auto found = json.find(std::string(name));
        for (const auto& alias : jsonAliases<T>) {
            if (alias.field == name) {
                // Both keys may be there: the later one holds.
                for (auto it = json.begin(); it != json.end(); ++it) {
                    if (it.key() == name || it.key() == alias.alias) {
                        found = it;
                    }
                }
            }
        }
        if (found != json.end()) {
            read(*found, field, member(path, found.key()), reading);
        }
    });
}

template <class T>
void read(const Json& json, T& value, const std::string& path, const JsonReading& reading)
{
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        // A number that could not be written (not finite) comes back as null and keeps the default.
        if (json.is_null()) {
            return;
        }
    }
    if constexpr (std::is_same_v<T, QString>) {
        if (json.is_null()) {
            value.clear();
        } else if (json.is_string()) {
            value = QString::fromStdString(json.get_ref<const std::string&>());
        } else {
            fail(path, "a text", json);
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            fail(path, "true or false", json);
        }
        value = json.get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
        const double number = json.is_number() ? json.get<double>() : 0;
        if (!json.is_number() || std::abs(number) > std::numeric_limits<T>::max()) {
            fail(path, "a number", json);
        }
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        const auto number = wholeNumber(json);
        if (!number || *number < std::numeric_limits<T>::min() || *number > std::numeric_limits<T>::max()) {
            fail(path, "a whole number of " + std::to_string(sizeof(T) * 8) + " bits", json);
        }
        value = static_cast<T>(*number);
    } else if constexpr (std::is_enum_v<T>) {
        const auto number = wholeNumber(json);
        if (!number || *number < 0 || *number >= static_cast<qint64>(EnumInfo<T>::names.size())) {
            fail(path, "one of the numbers 0 to " + std::to_string(EnumInfo<T>::names.size() - 1), json);
        }
        value = static_cast<T>(*number);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            read(json, value.emplace(), path, reading);
        }
    } else if constexpr (IsShared<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            auto made = std::make_shared<typename T::element_type>();
            read(json, *made, path, reading);
            value = std::move(made);
        }
    } else if constexpr (IsList<T>::value) {
        value.clear();
        if (json.is_null()) {
            return;
        }
        if (!json.is_array()) {
            fail(path, "a list", json);
        }
        value.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            read(json[i], value.emplace_back(), path + "[" + std::to_string(i) + "]", reading);
        }
    } else {
        static_assert(Record<T>, "a type the JSON forms do not know");
        if (json.is_null()) {
            value = T{};
        } else {
            readRecord(json, value, path, reading);
        }
    }
}

} // namespace json_detail

// Any value the records are made of: a record, a list, a text, a number, an enumeration.
template <class T>
Json toJson(const T& value)
{
    return json_detail::write(value);
}

template <class T>
QByteArray toJsonText(const T& value, int indent = -1)
{
    return QByteArray::fromStdString(toJson(value).dump(indent));
}

// Reads into `value` what the JSON holds. Throws JsonRecordError.
template <class T>
void readJson(const Json& json, T& value, JsonReading reading = {})
{
    json_detail::read(json, value, std::string(), reading);
}

// A new value with what the JSON holds, or nothing with the reason in `error`.
template <class T>
std::optional<T> fromJson(const Json& json, QString* error = nullptr, JsonReading reading = {})
{
    T value{};
    try {
        readJson(json, value, reading);
    } catch (const JsonRecordError& failure) {
        if (error) {
            *error = QString::fromStdString(failure.what());
        }
        return std::nullopt;
    }
    return value;
}

// The same from JSON text; text that is not JSON is an error too.
Json parseJson(QByteArrayView text, QString* error);

template <class T>
std::optional<T> fromJsonText(QByteArrayView text, QString* error = nullptr, JsonReading reading = {})
{
    const Json json = parseJson(text, error);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return fromJson<T>(json, error, reading);
}

} // namespace lurova
