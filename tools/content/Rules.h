// The checks of the authored content, as a table: each rule looks at the whole content and reports what it
// finds at the line that holds it. A later area adds its rows to the table.
#pragma once

#include <vector>

namespace lurova::content {

class Content;
class Report;

struct Rule {
    const char* name;
    void (*check)(const Content& content, Report& report);
};

const std::vector<Rule>& contentRules();

// Runs every rule; true when the content is clean.
bool checkContent(Content& content);

} // namespace lurova::content
