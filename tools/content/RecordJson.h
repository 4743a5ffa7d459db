// A bound value as JSON keyed by field name, the form in which the app reads its settings assets:
// enumerations as their numbers, absent values as null, lists and arrays as arrays.
#pragma once

#include "model/Record.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace lurova::content {

template <class T>
nlohmann::ordered_json recordJson(const T& value);

namespace detail {
template <class T>
struct IsSequence : std::false_type {};
template <class T>
struct IsSequence<std::vector<T>> : std::true_type {};
template <class T>
struct IsSequence<Array<T>> : std::true_type {};
} // namespace detail

template <class T>
nlohmann::ordered_json recordJson(const T& value)
{
    if constexpr (std::is_same_v<T, QString>) {
        return value.toStdString();
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (Record<T>) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        forEachField(value, [&](std::string_view name, const auto& member) {
            object[std::string(name)] = recordJson(member);
        });
        return object;
    } else if constexpr (detail::IsSequence<T>::value) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& item : value)
            array.push_back(recordJson(item));
        return array;
    } else {
        // std::optional and std::shared_ptr: null when absent.
        return value ? recordJson(*value) : nlohmann::ordered_json();
    }
}

} // namespace lurova::content
