// Any stream that the document reader accepts, as JSON: what a person reads to see what a file holds.
#pragma once

#include "platform/nrbf/NrbfDocument.h"

#include <nlohmann/json.hpp>

namespace lurova::nrbf {

// A record becomes an object keyed by member name, in the stream's order; a generic list the array of its
// entries; an enumeration value its number; an array an array; null stays null. An object that several
// members share appears at each of them.
Result<nlohmann::ordered_json> toJson(const Document& document);

} // namespace lurova::nrbf
