/*
 * Turns single nodes of the authored tree into texts, flags and numbers, and settles which
 * language of a bilingual node is meant. The templates in the header walk the records and call
 * down to these readers for each leaf. Problems go to the shared report and reading carries on, so
 * one run can show many of them. The readers depend on the current language, the spoken flag and
 * the depth of chosen languages, which the templates set before a call and restore after it.
 */
#include "content/Bind.h"

namespace lurova::content {

namespace {

bool isLanguageKey(std::string_view key)
{
    return key == "tr" || key == "en";
}

} // namespace

// An empty map does not count, and one foreign key is enough to make it an ordinary map. A map
// with tr alone does count; chooseLanguage then reports the missing en.
bool Binder::isLanguageMap(const Node& node)
{
    if (!node.isMap() || node.entries().empty())
        return false;
    for (const Node::Entry& entry : node.entries()) {
        if (!isLanguageKey(entry.key))
            return false;
    }
    return true;
}

// A list counts when all its items do, nested lists included; an empty list does not.
bool isBilingual(const Node& node)
{
    if (node.isSequence()) {
        if (node.items().empty())
            return false;
        for (const Node& item : node.items()) {
            if (!isBilingual(item))
                return false;
        }
        return true;
    }
    return Binder::isLanguageMap(node);
}

// Trailing digits are set aside and put back after the suffix: "text2" splits into "text" and "2",
// then "textEn2" is tried before "textEng2".
std::optional<std::string> englishSibling(std::string_view field,
                                          const std::set<std::string, std::less<>>& fields)
{
    std::string_view base = field;
    std::string_view digits;
    while (!base.empty() && base.back() >= '0' && base.back() <= '9') {
        // Widens the view one character to the left, so "12" is gathered as "2", then "12".
        digits = std::string_view(base.data() + base.size() - 1, digits.size() + 1);
        base.remove_suffix(1);
    }
    for (const char* suffix : {"En", "Eng"}) {
        std::string candidate = std::string(base) + suffix + std::string(digits);
        if (candidate != field && fields.contains(candidate))
            return candidate;
    }
    return std::nullopt;
}

const Node& Binder::chooseLanguage(const Node& node)
{
    for (const char* language : {"tr", "en"}) {
        if (!node.find(language))
            m_report.error(node.where(), QString("missing language: %1").arg(language));
    }
    // Static because a reference to it is returned; a local node would be gone by then.
    static const Node nothing;
    const Node* chosen = node.find(m_language == Language::Turkish ? "tr" : "en");
    return chosen ? *chosen : nothing;
}

bool Binder::hasText(const Node& node)
{
    if (node.isScalar())
        return !node.text().isEmpty();
    if (node.isSequence()) {
        for (const Node& item : node.items()) {
            if (hasText(item))
                return true;
        }
    }
    return false;
}

// A null node fails without a report, so a field left blank keeps its value.
bool Binder::expectText(const Node& node, const char* what)
{
    if (node.isScalar())
        return true;
    if (!node.isNull())
        m_report.error(node.where(), QString("expected %1").arg(what));
    return false;
}

void Binder::readText(const Node& node, QString& out)
{
    if (node.isNull()) {
        out.clear();
        return;
    }
    if (!expectText(node, "a text"))
        return;
    out = node.text();
    // The depth is above zero while a tr or en branch is being read, so a text found there has its
    // language already.
    if (m_spoken && m_chosenDepth == 0 && !out.isEmpty())
        m_report.error(node.where(), "missing language: a text that the user reads needs tr: and en:");
}

void Binder::readBool(const Node& node, bool& out)
{
    if (!expectText(node, "true or false"))
        return;
    const QString text = node.text();
    if (text == "true" || text == "yes")
        out = true;
    else if (text == "false" || text == "no")
        out = false;
    else
        m_report.error(node.where(), QString("expected true or false, not '%1'").arg(text));
}

// Out changes only on success. The bounds are those of the field's own type: 300 for an 8-bit
// unsigned field is reported rather than wrapped to 44.
void Binder::readWhole(const Node& node, qint64& out, qint64 low, qint64 high)
{
    if (!expectText(node, "a whole number"))
        return;
    bool ok = false;
    const qint64 value = node.text().trimmed().toLongLong(&ok);
    if (!ok || value < low || value > high) {
        m_report.error(node.where(), QString("expected a whole number, not '%1'").arg(node.text()));
        return;
    }
    out = value;
}

void Binder::readReal(const Node& node, double& out)
{
    if (!expectText(node, "a number"))
        return;
    bool ok = false;
    const double value = node.text().trimmed().toDouble(&ok);
    if (!ok) {
        m_report.error(node.where(), QString("expected a number, not '%1'").arg(node.text()));
        return;
    }
    out = value;
}

void Binder::unknownValue(const Node& node, std::string_view enumClass, const QStringList& names)
{
    m_report.error(node.where(), QString("'%1' is not a value of %2; one of: %3")
                                     .arg(node.text(), QString::fromUtf8(enumClass.data(), enumClass.size()),
                                          names.join(", ")));
}

} // namespace lurova::content
