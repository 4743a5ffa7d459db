// A family of similar chats (one per card, one per sign) written once as a table and a chat with {column}
// holes, and unfolded into one chat per row before binding.
#pragma once

#include "content/Tree.h"

#include <vector>

namespace lurova::content {

class Report;

// The chats of one file: its list, with each table unfolded in place. A chat made from a row is placed at
// that row's line, so that its problems point to the row.
std::vector<Node> unfoldChats(const Node& file, Report& report);

} // namespace lurova::content
