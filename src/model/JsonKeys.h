// Further keys that a record's JSON forms carry for a field, beside the field's own.
#pragma once

#include <array>
#include <string_view>

namespace lurova {

// `alias` is written right after `field` with the same value; on reading, whichever of the two comes later
// wins.
struct JsonAlias {
    std::string_view field;
    std::string_view alias;
};

// Specialised beside a record whose JSON carries a field twice.
template <class T>
inline constexpr std::array<JsonAlias, 0> jsonAliases{};

} // namespace lurova
