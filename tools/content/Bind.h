// Reads a record from the authored tree, field by field through its field list, so that every record binds
// without code of its own. Omitted fields keep their defaults; a text may be written in both languages.
#pragma once

#include "content/Forms.h"
#include "content/Report.h"
#include "content/Tree.h"
#include "model/Record.h"
#include "platform/Text.h"

#include <QStringList>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace lurova::content {

// A map written as {tr: …, en: …}, or a list of them.
bool isBilingual(const Node& node);

// For a field "title" the field that holds its English form: "titleEn", "titleEng"; for "text2", "textEng2".
std::optional<std::string> englishSibling(std::string_view field,
                                          const std::set<std::string, std::less<>>& fields);

// Binds trees to records and remembers where each value came from. Texts written in both languages take the
// binder's language, or fill a field and its English sibling; each problem goes to the report at its line.
class Binder {
public:
    // A map whose keys are tr and en alone.
    static bool isLanguageMap(const Node& node);

    Binder(Report& report, Language language, const Forms& forms = standardForms())
        : m_report(report), m_language(language), m_forms(forms)
    {}

    Language language() const { return m_language; }
    Report& report() const { return m_report; }

    // Where each bound value was written, by its address; values that were not written are not there. The
    // addresses stay valid while the bound records are not changed.
    template <class T>
    const Where* where(const T& value) const
    {
        const auto it = m_written.find({&value, std::type_index(typeid(T))});
        return it == m_written.end() ? nullptr : &it->second;
    }
    template <class T>
    Where where(const T& value, const Where& fallback) const
    {
        const Where* found = where(value);
        return found ? *found : fallback;
    }

    template <class T>
    void read(const Node& written, T& out)
    {
        if (!written.isNull() || written.where().line > 0)
            m_written[{&out, std::type_index(typeid(T))}] = written.where();
        // A record never has fields named tr and en: there they are its own short form.
        if (Record<T> || !isLanguageMap(written)) {
            readValue(written, out);
            return;
        }
        ++m_chosenDepth;
        readValue(chooseLanguage(written), out);
        --m_chosenDepth;
    }

private:
    template <class T>
    void readValue(const Node& node, T& out)
    {
        if constexpr (std::is_same_v<T, QString>) {
            readText(node, out);
        } else if constexpr (std::is_same_v<T, bool>) {
            readBool(node, out);
        } else if constexpr (std::is_integral_v<T>) {
            readWhole(node, out);
        } else if constexpr (std::is_floating_point_v<T>) {
            readReal(node, out);
        } else if constexpr (NamedEnum<T>) {
            readEnum(node, out);
        } else if constexpr (Record<T>) {
            readRecord(node, out);
        } else if constexpr (IsOptional<T>::value) {
            if (node.isNull()) {
                out.reset();
            } else {
                out.emplace();
                read(node, *out);
            }
        } else if constexpr (IsShared<T>::value) {
            if (node.isNull()) {
                out.reset();
            } else {
                out = std::make_shared<typename T::element_type>();
                read(node, *out);
            }
        } else if constexpr (IsList<T>::value) {
            const std::vector<Node> items = node.asList();
            out.clear();
            out.resize(items.size());
            for (std::size_t i = 0; i < items.size(); ++i)
                read(items[i], out[i]);
        } else {
            static_assert(sizeof(T) == 0, "the content tool does not know this type");
        }
    }

    // YAML writes lists and arrays alike.
    template <class T>
    struct IsList : std::bool_constant<IsVector<T>::value || IsArray<T>::value> {};

    const Node& chooseLanguage(const Node& node);
    void readText(const Node& node, QString& out);
    void readBool(const Node& node, bool& out);
    void readWhole(const Node& node, qint64& out, qint64 low, qint64 high);
    template <class T>
    void readWhole(const Node& node, T& out)
    {
        qint64 value = out;
        readWhole(node, value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        out = static_cast<T>(value);
    }
    void readReal(const Node& node, double& out);
    template <class T>
    void readReal(const Node& node, T& out)
    {
        double value = out;
        readReal(node, value);
        out = static_cast<T>(value);
    }
    bool expectText(const Node& node, const char* what);
    void unknownValue(const Node& node, std::string_view enumClass, const QStringList& names);

    template <NamedEnum E>
    void readEnum(const Node& node, E& out)
    {
        if (!expectText(node, "a value name"))
            return;
        if (auto value = enumFromName<E>(node.text().toStdString())) {
            out = *value;
            return;
        }
        QStringList names;
        for (std::string_view name : EnumInfo<E>::names)
            names << QString::fromUtf8(name.data(), qsizetype(name.size()));
        unknownValue(node, EnumInfo<E>::className, names);
    }

    template <Record T>
    void readRecord(const Node& written, T& out)
    {
        constexpr std::string_view className = RecordInfo<T>::className;
        Node node = written;
        if (node.isNull())
            return;
        if (!node.isMap()) {
            std::optional<Node> expanded;
            if (node.isScalar())
                expanded = m_forms.fromText(className, node, m_report);
            if (!expanded) {
                if (!(node.isScalar() && m_forms.hasTextForm(className)))
                    m_report.error(node.where(),
                                   QString("expected the fields of %1")
                                       .arg(QString::fromUtf8(className.data(), className.size())));
                return;
            }
            node = std::move(*expanded);
        }
        m_forms.expand(className, node, m_report);

        std::set<std::string, std::less<>> names;
        forEachField(out, [&](std::string_view name, auto&) { names.emplace(name); });
        for (const Node::Entry& entry : node.entries()) {
            if (!names.contains(entry.key))
                m_report.error(entry.where, QString("unknown field '%1' of %2")
                                                .arg(QString::fromStdString(entry.key),
                                                     QString::fromUtf8(className.data(), className.size())));
        }

        // A field written in both languages fills its English sibling too, unless that is written on its own.
        std::map<std::string, const Node*, std::less<>> englishFrom;
        for (const Node::Entry& entry : node.entries()) {
            const auto sibling = englishSibling(entry.key, names);
            if (!sibling)
                continue;
            if (isBilingual(entry.value) && !node.find(*sibling)) {
                englishFrom[*sibling] = &entry.value;
            } else if (!isBilingual(entry.value) && !node.find(*sibling) && hasText(entry.value)) {
                m_report.error(entry.where,
                               QString("missing language: '%1' has no English '%2'; write it as tr: "
                                       "and en:")
                                   .arg(QString::fromStdString(entry.key), QString::fromStdString(*sibling)));
            }
        }

        forEachField(out, [&](std::string_view name, auto& member) {
            if (const auto it = englishFrom.find(name); it != englishFrom.end()) {
                withLanguage(Language::English, [&] { read(*it->second, member); });
                return;
            }
            const Node::Entry* entry = node.entry(name);
            if (!entry)
                return;
            const bool split = isBilingual(entry->value) && englishSibling(name, names).has_value();
            const bool wasSpoken = std::exchange(m_spoken, m_forms.isSpoken(className, name));
            const int wasChosen = std::exchange(m_chosenDepth, 0);
            if (split)
                withLanguage(Language::Turkish, [&] { read(entry->value, member); });
            else
                read(entry->value, member);
            m_spoken = wasSpoken;
            m_chosenDepth = wasChosen;
        });
    }

    template <class Step>
    void withLanguage(Language language, Step step)
    {
        const Language was = std::exchange(m_language, language);
        step();
        m_language = was;
    }
    static bool hasText(const Node& node);

    Report& m_report;
    Language m_language;
    const Forms& m_forms;
    bool m_spoken = false;
    int m_chosenDepth = 0;
    std::map<std::pair<const void*, std::type_index>, Where> m_written;
};

} // namespace lurova::content
