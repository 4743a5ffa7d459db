// The short forms that make the YAML pleasant to write, as a table keyed by record class. A form rewrites the
// written tree into the plain field-by-field tree before it is bound, keeping each value's line.
#pragma once

#include "content/Tree.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace lurova::content {

class Report;

class Forms {
public:
    // Rewrites a record's map in place: turns its short keys into fields.
    using MapForm = std::function<void(Node& map, Report& report)>;
    // Turns a single text into the record's map ("yas >= 18"); nothing when the text has no such form.
    using TextForm = std::function<std::optional<Node>(const Node& text, Report& report)>;

    void addMapForm(std::string className, MapForm form);
    void addTextForm(std::string className, TextForm form);

    void expand(std::string_view className, Node& map, Report& report) const;
    std::optional<Node> fromText(std::string_view className, const Node& text, Report& report) const;
    bool hasTextForm(std::string_view className) const;

    // Fields whose texts the user reads, and which therefore need both languages.
    void addSpokenField(std::string className, std::string field);
    bool isSpoken(std::string_view className, std::string_view field) const;

private:
    std::multimap<std::string, MapForm, std::less<>> m_mapForms;
    std::map<std::string, TextForm, std::less<>> m_textForms;
    std::multimap<std::string, std::string, std::less<>> m_spoken;
};

// The forms of the chat records and the settings assets.
const Forms& standardForms();

} // namespace lurova::content
