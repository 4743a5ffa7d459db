// JSON that comes from outside the app (files, replies), read with its nesting bounded. The parser does not
// recurse, but copying, comparing or writing a value does, so text nested many thousands deep would
// overflow the stack long after it was read.
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace lurova {

// Deeper than anything the app stores or any service sends.
constexpr int kDeepestOutsideJson = 128;

// A discarded value when the text is not JSON or nests deeper than the bound.
template <class Json = nlohmann::json>
Json parseOutsideJson(std::string_view text)
{
    bool tooDeep = false;
    Json value = Json::parse(
        text.begin(), text.end(),
        [&tooDeep](int depth, typename Json::parse_event_t, Json&) {
            tooDeep = tooDeep || depth > kDeepestOutsideJson;
            return !tooDeep;
        },
        false);
    return tooDeep ? Json(Json::value_t::discarded) : value;
}

} // namespace lurova
