// The checks of the texts as templates: every placeholder is one that a stage fills, no block is cut short by
// a placeholder nested in it, and no chat variable is printed that may be unset and has no default.
#pragma once

namespace lurova::content {

class Content;
class Report;

void templatesAreFilled(const Content& content, Report& report);

} // namespace lurova::content
